/*
 * Walks a group of camels along a chain of waypoints with path tweens. Enabling the component
 * waits half a second, then StartCamel makes or reuses the camels, draws a start for each and
 * hands them to Walk. When a walk completes, Loop sends that camel over the whole chain through
 * Walk again, so the cycle feeds itself. The index k ties a camel in trans to its start, points
 * and positions, so these lists must keep the same order. Floor changes only switch the camels'
 * visibility.
 */
#include "game/scenery/CamelCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"

namespace Marovia {

using engine::Vector3;

CamelCtrl::~CamelCtrl() = default;

// Can run many times, but the flag keeps the floor subscription single; it lasts until OnDestroy,
// not merely until the component is disabled. Each enabling also draws new starts.
void CamelCtrl::OnEnable() {
  if (!listening_) FloorManager::ListenFloorChange(this);
  listening_ = true;
  StartCoroutine(DelayStart());
}

engine::Routine CamelCtrl::DelayStart() {
  co_await engine::WaitForSeconds{0.5f};
  StartCamel();
}

void CamelCtrl::OnDestroy() {
  // The tweens are killed while the camel transforms are still known, so no walk goes on driving
  // them after this component is gone.
  for (auto& t : trans)
    if (t) {
      engine::TweenKill(t.Get());
      t->gameObject()->SetActive(false);
    }
  if (listening_) FloorManager::RemoveListenFloorChange(this);
  listening_ = false;
}

void CamelCtrl::FloorChange(int32_t cur) {
  for (auto& t : trans) {
    if (!t) return;
    t->gameObject()->SetActive(cur == FloorManager::OutsideFloorId);
  }
}

std::vector<CamelPoint*> CamelCtrl::Waypoints() const {
  std::vector<CamelPoint*> out;
  if (!waysCon) return out;
  // Children without a CamelPoint are skipped, so an index into the result need not match the
  // child index. The order of the children is the order of the route.
  for (int32_t i = 0; i < waysCon->childCount(); ++i)
    if (auto* p = waysCon->GetChild(i)->gameObject()->GetComponent<CamelPoint>()) out.push_back(p);
  return out;
}

// The sum starts with the leg from point 1 to point 2. For (0,0), (3,0), (3,7) it counts only the
// 7 units of the second leg, giving 7 / 0.7 = 10 s for the whole path. Fewer than three points
// give 0. Depth is ignored.
float CamelCtrl::WalkDuration(const std::vector<Vector3>& points) {
  double length = 0.0;
  for (size_t i = 2; i < points.size(); ++i) {
    const double dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y;
    length += std::sqrt(dx * dx + dy * dy);
  }
  return static_cast<float>(length) / WalkSpeed;
}

void CamelCtrl::StartCamel() {
  // Camels from an earlier start are hidden and reused; only the first start instantiates them.
  // Those that get no start below stay hidden.
  if (!trans.empty()) {
    for (auto& t : trans)
      if (t) t->gameObject()->SetActive(false);
  } else if (camel) {
    for (int32_t i = 0; i < CamelCount; ++i) {
      engine::GameObject* go = engine::Instantiate(camel->gameObject(), camelParent.Get());
      go->transform()->SetLocalRotation(engine::Quaternion::identity);
      go->SetActive(false);
      trans.emplace_back(go->transform());
    }
  }
  const std::vector<CamelPoint*> points = Waypoints();
  // Leaves every drawn start at least three points to walk, so WalkDuration has a leg to count.
  // With 10 waypoints the starts are 0 to 7; with 6 they are 0 to 3, so only four of five camels
  // walk.
  const int32_t starts = static_cast<int32_t>(points.size()) - 2;  // never one of the last two
  int32_t count = static_cast<int32_t>(trans.size());
  if (starts < count) {
    // Too short a chain for distinct starts: fewer camels walk rather than drawing forever.
    engine::Debug::LogWarning("CamelCtrl: " + std::to_string(points.size()) + " waypoints start only " +
                              std::to_string(std::max(starts, 0)) + " of " + std::to_string(count) + " camels");
    count = std::max(starts, 0);
  }
  rangePoint.clear();
  allPoints.clear();
  allVe3.clear();
  // Draws again on a duplicate. This ends only because count was capped at the number of possible
  // starts; with a count of zero nothing is drawn at all.
  while (static_cast<int32_t>(rangePoint.size()) < count) {
    const int32_t start = engine::Random::Range(0, starts);
    if (std::find(rangePoint.begin(), rangePoint.end(), start) != rangePoint.end()) continue;
    rangePoint.push_back(start);
    std::vector<engine::Ref<CamelPoint>> mine;
    std::vector<Vector3> positions;
    // Each camel gets the tail of the chain from its start: start 4 of 10 waypoints yields points
    // 4 to 9. Points and positions are filled together so that one index fits both.
    for (size_t i = static_cast<size_t>(start); i < points.size(); ++i) {
      mine.emplace_back(points[i]);
      positions.push_back(points[i]->transform()->position());
    }
    allPoints.push_back(std::move(mine));
    allVe3.push_back(std::move(positions));
  }
  for (size_t k = 0; k < rangePoint.size(); ++k) {
    std::vector<CamelPoint*> mine;
    for (auto& p : allPoints[k]) mine.push_back(p.Get());
    Walk(k, mine, allVe3[k]);
  }
}

// Expects the looks as children of the camel's first child. Exactly one of them is left active,
// and a camel without that structure is left as it is.
void CamelCtrl::ShowOneVariant(engine::Transform* camelObj) {
  if (camelObj->childCount() == 0) return;
  engine::Transform* variants = camelObj->GetChild(0);
  const int32_t n = variants->childCount();
  if (n == 0) return;
  const int32_t chosen = engine::Random::Range(0, n);
  for (int32_t i = 0; i < n; ++i) variants->GetChild(i)->gameObject()->SetActive(i == chosen);
}

void CamelCtrl::Walk(size_t k, const std::vector<CamelPoint*>& points, const std::vector<Vector3>& positions) {
  engine::Transform* t = trans[k].Get();
  if (!t || positions.empty()) return;
  // A reused camel may still be on its earlier path; without this two tweens would move it, and
  // the old one's completion would start a further loop.
  engine::TweenKill(t);
  t->SetPosition(positions.front());
  t->gameObject()->SetActive(true);
  ShowOneVariant(t);
  // The callbacks outlive this call, so they capture Refs and test them before use instead of
  // holding raw pointers.
  std::vector<engine::Ref<CamelPoint>> refs(points.begin(), points.end());
  engine::Ref<CamelCtrl> self(this);
  engine::Ref<engine::Transform> camelRef(t);
  engine::TweenPath(t, positions, WalkDuration(positions), engine::PathType::Linear)
      ->SetEase(engine::Ease::Linear)
      ->SetId(MaroviaManager::AnimKey)
      ->SetTimeScale(MaroviaManager::I().GameSpeed)
      ->OnWaypointChange([self, camelRef, refs](int32_t i) {
        // A negative index must be dropped before the cast to size_t, where it would wrap. The
        // direction comes from the point after the reported one: with three points, index 0 reads
        // point 1, and index 2 has no successor, so the camel keeps its look.
        if (!self || !camelRef || i < 0) return;
        const size_t next = static_cast<size_t>(i) + 1;
        if (next < refs.size() && refs[next]) self->ChangeCamelAnimation(camelRef.Get(), refs[next]->camelDir);
      })
      ->OnComplete([self, k] {
        if (self) self->Loop(k);
      });
}

// The skeleton is initialized anew before the animation is chosen, so the choice lands on the
// fresh state. The full chain is gathered on the first loop and shared by all camels; waypoints
// moved later do not change it.
void CamelCtrl::Loop(size_t k) {
  engine::Transform* t = k < trans.size() ? trans[k].Get() : nullptr;
  if (!t) return;
  if (auto* ske = t->gameObject()->GetComponentInChildren<engine::skeleton::SkeletonAnimation>(true))
    ske->Initialize(true);
  ChangeCamelAnimation(t, CamelDir::Up);
  if (allPointsList.empty()) {
    for (CamelPoint* p : Waypoints()) {
      allPointsList.emplace_back(p);
      allVe3List.push_back(p->transform()->position());
    }
  }
  std::vector<CamelPoint*> points;
  for (auto& p : allPointsList) points.push_back(p.Get());
  Walk(k, points, allVe3List);
}

// Two clips serve four directions by mirroring: the sign of the x scale flips the camel, so Up is
// b_walk at -0.18 and Rigth is b_walk at +0.18. None returns before anything is touched and keeps
// the current look.
void CamelCtrl::ChangeCamelAnimation(engine::Transform* camelObj, CamelDir camelDir) {
  float x = 0.0f;
  const std::string* anim = nullptr;
  switch (camelDir) {
    case CamelDir::Up: x = -CamelScale; anim = &b_walk; break;
    case CamelDir::Down: x = -CamelScale; anim = &z_walk; break;
    case CamelDir::Left: x = CamelScale; anim = &z_walk; break;
    case CamelDir::Rigth: x = CamelScale; anim = &b_walk; break;
    default: return;
  }
  camelObj->SetLocalScale(Vector3(x, CamelScale, CamelScale));
  auto* ske = camelObj->gameObject()->GetComponentInChildren<engine::skeleton::SkeletonAnimation>(true);
  if (ske && ske->AnimationState()) ske->AnimationState()->SetAnimation(0, *anim, true);
}

ENGINE_COMPONENT_FIELDS(CamelCtrl, "CamelCtrl", [](engine::FieldList<CamelCtrl>& f) {
  f.Value("CamelCount", &CamelCtrl::CamelCount);
  f.Link("camel", &CamelCtrl::camel);
  f.Link("camelParent", &CamelCtrl::camelParent);
  f.Link("waysCon", &CamelCtrl::waysCon);
  f.Value("b_walk", &CamelCtrl::b_walk);
  f.Value("z_walk", &CamelCtrl::z_walk);
});

}  // namespace Marovia
