#include "game/ship/WhartCtrl.h"

#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "game/floor/StrollPoint.h"

namespace Marovia {

namespace {
std::vector<StrollPoint*> Alive(const std::vector<engine::Ref<StrollPoint>>& points) {
  std::vector<StrollPoint*> out;
  for (const auto& p : points)
    if (StrollPoint* s = p.Get()) out.push_back(s);
  return out;
}
}  // namespace

WhartCtrl::~WhartCtrl() = default;

std::vector<StrollPoint*> WhartCtrl::GetEnterStairPoints() const { return Alive(EnterStairPoints); }
std::vector<StrollPoint*> WhartCtrl::GetDismissPoints() const { return Alive(DismissPoints); }

void WhartCtrl::ReadFields(const engine::ComponentFields& f) {
  f.ReferenceList("EnterStairPoints", EnterStairPoints);
  f.ReferenceList("DismissPoints", DismissPoints);
}

ENGINE_TEMPLATE_COMPONENT(WhartCtrl, "WhartCtrl");

}  // namespace Marovia
