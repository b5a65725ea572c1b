/*
 * Gives out a port's stroll points from lists gathered once from the linked containers. Each
 * getter first calls Cache, which fills the lists on the first call, and then returns plain
 * pointers to the points still alive. The exit getter also draws one of the ways at random, so its
 * result can differ between calls.
 */
#include "game/wharf/PortCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "game/floor/StrollPoint.h"

namespace Marovia {

ENGINE_COMPONENT_FIELDS(PortCtrl, "PortCtrl", [](engine::FieldList<PortCtrl>& f) {
  f.Link("standPointsCon", &PortCtrl::standPointsCon);
  f.Link("enterStairPointsCon", &PortCtrl::enterStairPointsCon);
  f.Link("exitPointsCon", &PortCtrl::exitPointsCon);
  f.Link("waysCon", &PortCtrl::waysCon);
  f.Link("conParent", &PortCtrl::conParent);
  f.Link("SmokingPos", &PortCtrl::SmokingPos);
  f.Link("Smoking", &PortCtrl::Smoking);
  f.Link("buildList", &PortCtrl::buildList);
  f.Link("portInvestPos", &PortCtrl::portInvestPos);
});

PortCtrl::~PortCtrl() = default;

// A container that isn't linked gives an empty list, so a port may lack any of them.
PortCtrl::Points PortCtrl::Collect(engine::Transform* con) {
  Points out;
  if (!con) return out;
  for (StrollPoint* p : con->gameObject()->GetComponentsInChildren<StrollPoint>(false)) out.emplace_back(p);
  return out;
}

// The cached references can outlive their points, so the lists are filtered at each request. The
// pointers returned are meant for prompt use, not for keeping.
std::vector<StrollPoint*> PortCtrl::Alive(const Points& points) {
  std::vector<StrollPoint*> out;
  for (const auto& p : points)
    if (StrollPoint* s = p.Get()) out.push_back(s);
  return out;
}

void PortCtrl::Cache() {
  // Points added or switched on after the first read are not picked up.
  if (cached_) return;
  cached_ = true;
  _standPoints = Collect(standPointsCon.Get());
  _enterStairPoints = Collect(enterStairPointsCon.Get());
  _exitPoints = Collect(exitPointsCon.Get());
  _wayPoints.clear();
  // A missing way still gets an empty entry and can be drawn; the exit walk then gains no points.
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
  // Starts from a fresh copy, so the way drawn last time is dropped and _exitPoints stays
  // unchanged.
  _dismissPoints = _exitPoints;
  if (!_wayPoints.empty()) {
    // The upper bound is left out of the draw: 3 ways give an index from 0 to 2.
    const Points& way = _wayPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(_wayPoints.size())))];
    _dismissPoints.insert(_dismissPoints.end(), way.begin(), way.end());
  }
  return Alive(_dismissPoints);
}

}  // namespace Marovia
