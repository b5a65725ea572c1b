#include "game/ship/WhartCtrl.h"

#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "game/floor/StrollPoint.h"
#include "game/scope/MaroviaLifetimeScope.h"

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

std::type_index WhartCtrl::LifeScopeType() const { return std::type_index(typeid(MaroviaLifetimeScope)); }

std::vector<StrollPoint*> WhartCtrl::GetEnterStairPoints() const { return Alive(EnterStairPoints); }
std::vector<StrollPoint*> WhartCtrl::GetDismissPoints() const { return Alive(DismissPoints); }

void WhartCtrl::BeginLeaveWhart() {
  auto* save = thisScope_ ? thisScope_->Get<MaroviaSaveModel>(false) : nullptr;
  if (save && save->TutorialData && save->TutorialData->ManualOperation) {
    AudioManager::PlayOnce(AudioCommon::Begin_Sail);
    UserManager::BeginSailVibration();
  }
  gameObject()->SetActive(false);
}

void WhartCtrl::ReadFields(const engine::ComponentFields& f) {
  f.ReferenceList("EnterStairPoints", EnterStairPoints);
  f.ReferenceList("DismissPoints", DismissPoints);
}

ENGINE_TEMPLATE_COMPONENT(WhartCtrl, "WhartCtrl");

}  // namespace Marovia
