#include "game/wharf/PortCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "game/floor/StrollPoint.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(PortCtrl, "PortCtrl");

PortCtrl::~PortCtrl() = default;

std::unique_ptr<engine::Component> PortCtrl::Clone() const {
  auto c = std::make_unique<PortCtrl>();
  c->standPointsCon = standPointsCon;
  c->enterStairPointsCon = enterStairPointsCon;
  c->exitPointsCon = exitPointsCon;
  c->waysCon = waysCon;
  c->conParent = conParent;
  c->SmokingPos = SmokingPos;
  c->Smoking = Smoking;
  c->buildList = buildList;
  c->portInvestPos = portInvestPos;
  return c;
}

PortCtrl::Points PortCtrl::Collect(engine::Transform* con) {
  Points out;
  if (!con) return out;
  for (StrollPoint* p : con->gameObject()->GetComponentsInChildren<StrollPoint>(false)) out.emplace_back(p);
  return out;
}

std::vector<StrollPoint*> PortCtrl::Alive(const Points& points) {
  std::vector<StrollPoint*> out;
  for (const auto& p : points)
    if (StrollPoint* s = p.Get()) out.push_back(s);
  return out;
}

void PortCtrl::Cache() {
  if (cached_) return;
  cached_ = true;
  _standPoints = Collect(standPointsCon.Get());
  _enterStairPoints = Collect(enterStairPointsCon.Get());
  _exitPoints = Collect(exitPointsCon.Get());
  _wayPoints.clear();
  for (const auto& way : waysCon) _wayPoints.push_back(Collect(way.Get()));
}

std::vector<StrollPoint*> PortCtrl::GetStandPoints() {
  Cache();
  return Alive(_standPoints);
}

std::vector<StrollPoint*> PortCtrl::GetEnterStairPoints() {
  Cache();
  return Alive(_enterStairPoints);
}

std::vector<StrollPoint*> PortCtrl::GetExitPoints() {
  Cache();
  _dismissPoints = _exitPoints;
  if (!_wayPoints.empty()) {
    const Points& way = _wayPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(_wayPoints.size())))];
    _dismissPoints.insert(_dismissPoints.end(), way.begin(), way.end());
  }
  return Alive(_dismissPoints);
}

void PortCtrl::ReadFields(const engine::ComponentFields& f) {
  f.Reference("standPointsCon", standPointsCon);
  f.Reference("enterStairPointsCon", enterStairPointsCon);
  f.Reference("exitPointsCon", exitPointsCon);
  f.ReferenceList("waysCon", waysCon);
  f.Reference("conParent", conParent);
  f.Reference("SmokingPos", SmokingPos);
  f.Reference("Smoking", Smoking);
  f.Reference("buildList", buildList);
  f.Reference("portInvestPos", portInvestPos);
}

}  // namespace Marovia
