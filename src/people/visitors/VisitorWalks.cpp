/*
 * Moves a visitor along stroll points in three walks: up the wharf stairs and aboard, off the
 * ship, and through the port. They share one scheme: the points become local positions, the path
 * length gives a duration, and a tween sequence plays a start delay that grows with the visitor's
 * index, then the path. Waypoint callbacks turn the visitor and, on the two wharf walks, switch
 * its depth. A walk kills the earlier sequence of its own kind before building a new one and
 * leaves the other two kinds alone.
 */
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorParts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/floor/FloorManager.h"
#include "game/floor/StrollPoint.h"
#include "game/ship/WhartCtrl.h"
#include "framework/scope/ScopeService.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenId.h"
#include "engine/math/Vector3.h"

namespace Marovia {

namespace {

// The points' positions in `space`, at depth z.
std::vector<engine::Vector3> LocalPoints(engine::Transform* space, const std::vector<StrollPoint*>& points, float z) {
  // A null `space` leaves x and y in world coordinates. The point's own z is dropped either way,
  // so the path keeps one depth.
  std::vector<engine::Vector3> out;
  out.reserve(points.size());
  for (StrollPoint* p : points) {
    engine::Vector3 v = space ? space->InverseTransformPoint(p->transform()->position()) : p->transform()->position();
    v.z = z;
    out.push_back(v);
  }
  return out;
}

// The path length without its first segment.
float LengthAfterFirst(const std::vector<engine::Vector3>& pts) {
  // Counting starts at the second point, so the way from the first to the second adds nothing:
  // points at x = 0, 3, 7 and 9 give 4 + 2 = 6, not 9. Two points or fewer give 0.
  float d = 0.0f;
  for (size_t i = 2; i < pts.size(); ++i) d += engine::Vector3::Distance(pts[i - 1], pts[i]);
  return d;
}
}  // namespace

// ---- wharf and port walks ----

void Visitor::IntoShipWalk(WhartCtrl* whartCtrl, const std::vector<StrollPoint*>& points, int32_t index,
                           std::function<void()> onComplete) {
  // The path is the enter stairs followed by the caller's points less the last one. `onComplete`
  // runs at the fifth boarding point if the manual operation is complete by then, else at the end
  // of the path.
  PlayAnimation(A::Back_idle, true, true);
  KillSeq(_walkInSeq);
  std::vector<StrollPoint*> all = whartCtrl ? whartCtrl->GetEnterStairPoints() : std::vector<StrollPoint*>{};
  const auto stairs = static_cast<int32_t>(all.size());
  all.insert(all.end(), points.begin(), points.end());
  if (!all.empty()) all.pop_back();
  const std::vector<engine::Vector3> pts =
      LocalPoints(whartCtrl ? whartCtrl->transform() : nullptr, all, transform()->localPosition().z);
  const float duration = LengthAfterFirst(pts) / WalkInWharfSpeed;
  MaroviaSaveModel* save = _saveModel ? _saveModel : Vosk::Service<MaroviaSaveModel>(ThisScope());
  const engine::Ref<Visitor> self(this);
  // Both the waypoint callback and the end callback can report the boarding. They share this one
  // function and empty it as they call it, so the caller hears of it once at most.
  auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
  std::vector<PersonDir> dirs;
  for (StrollPoint* p : all) dirs.push_back(static_cast<PersonDir>(p->PersonDir));

  _walkInSeq = engine::Tweens::Sequence();
  _walkInSeq->SetId(engine::TweenId(MaroviaManager::AnimKey))->SetTimeScale(MaroviaManager::I().GameSpeed);
  _walkInSeq->AppendInterval(static_cast<float>(index) * 0.05f);
  _walkInSeq->Append(
      engine::TweenLocalPath(transform(), pts, duration, engine::PathType::Linear, engine::PathMode::TopDown2D)
          ->SetEase(engine::Ease::Linear)
          ->OnWaypointChange([self, dirs, stairs, index, save, done](int32_t i) {
            Visitor* v = self.Get();
            if (!v) return;
            if (i >= 0 && i < static_cast<int32_t>(dirs.size())) v->ChangePlayerAnimation(dirs[static_cast<size_t>(i)]);
            // `j` counts from the first boarding point. With 3 stair points, j == 1 is path point
            // 4 and j == 4 is path point 7.
            const int32_t j = i - stairs;
            if (j == 1) {
              v->SetAnimConZ(WharfDepth);
              if (index == 0) UserManager::IntoShipVibration();
            } else if (j == 4 && save && save->IsManualOperationComplete()) {
              v->SetAnimConZ(0.0f);
              if (auto cb = std::exchange(*done, nullptr)) cb();
            }
          }));
  _walkInSeq->OnComplete([self, save, done] {
    Visitor* v = self.Get();
    if (!v) return;
    v->ShowPlayer(true);
    v->PlayAnimation(A::Back_idle, true, true);
    // Without a completed manual operation the fifth point leaves the depth alone, so it is set
    // here, and the walk animation replaces the idle one just started.
    if (!save || !save->IsManualOperationComplete()) {
      v->SetAnimConZ(0.0f);
      v->PlayAnimation(A::Front_walk, true, true);
    }
    // A gangway too short for the fifth boarding point still brings its walker aboard.
    if (auto cb = std::exchange(*done, nullptr)) {
      v->SetAnimConZ(0.0f);
      cb();
    }
  });
}

// The path is the caller's points, then the wharf's dismiss points if there is a wharf.
// `onOutShip` marks the passage from the first list to the second, `onComplete` the end.
void Visitor::ExitShipWalk(WhartCtrl* whartCtrl, const std::vector<StrollPoint*>& points, int32_t index,
                           std::function<void()> onOutShip, std::function<void()> onComplete) {
  SetAnimConZ(WharfDepth);
  PlayAnimation(A::Front_idle, false, true);
  KillSeq(_walkOutSeq);
  MaroviaManager& m = MaroviaManager::I();
  if (!m.PauseMark)
    if (engine::skeleton::SkeletonAnimation* sk = PersonSk.Get()) sk->SetTimeScale(m.GameSpeed);
  std::vector<StrollPoint*> all = points;
  if (whartCtrl) {
    auto dismiss = whartCtrl->GetDismissPoints();
    all.insert(all.end(), dismiss.begin(), dismiss.end());
  }
  const std::vector<engine::Vector3> pts =
      LocalPoints(whartCtrl ? whartCtrl->transform() : nullptr, all, transform()->localPosition().z);
  const float duration = LengthAfterFirst(pts) / WalkInWharfSpeed;
  const engine::Ref<Visitor> self(this);
  std::vector<PersonDir> dirs;
  for (StrollPoint* p : all) dirs.push_back(static_cast<PersonDir>(p->PersonDir));
  // The index of the first dismiss point in the joined list: 4 ship points hold indices 0 to 3, so
  // `onOutShip` runs at waypoint 4.
  const auto inside = static_cast<int32_t>(points.size());
  auto outShip = std::make_shared<std::function<void()>>(std::move(onOutShip));

  _walkOutSeq = engine::Tweens::Sequence();
  _walkOutSeq->SetId(engine::TweenId(MaroviaManager::AnimKey))->SetTimeScale(m.GameSpeed);
  auto startWalking = [self] {
    if (Visitor* v = self.Get()) {
      v->ShowPlayer(true);
      v->PlayAnimation(A::Front_walk, false, true);
    }
  };
  // Index 0 starts walking at once. The others stand idle until their delay is over, and index 4
  // waits 4 * 0.05 = 0.2.
  if (index > 0) {
    _walkOutSeq->AppendInterval(static_cast<float>(index) * 0.05f);
    _walkOutSeq->AppendCallback(startWalking);
  } else {
    startWalking();
  }
  _walkOutSeq->Append(
      engine::TweenLocalPath(transform(), pts, duration, engine::PathType::Linear, engine::PathMode::Ignore)
          ->SetEase(engine::Ease::Linear)
          ->OnWaypointChange([self, dirs, inside, outShip](int32_t i) {
            Visitor* v = self.Get();
            if (!v) return;
            if (i >= 0 && i < static_cast<int32_t>(dirs.size())) v->ChangePlayerAnimation(dirs[static_cast<size_t>(i)]);
            if (i == 3) v->SetAnimConZ(0.0f);
            if (i == inside && *outShip) (*outShip)();
          }));
  _walkOutSeq->OnComplete(std::move(onComplete));
}

void Visitor::PortVisitorWalk(engine::Transform* walkPoint, const std::vector<StrollPoint*>& points, int32_t index,
                              std::function<void()> onComplete) {
  PlayAnimation(A::Back_idle, true, true);
  KillSeq(_portWalkSeq);
  std::vector<engine::Vector3> pts = LocalPoints(walkPoint, points, transform()->localPosition().z);
  // The last point is shifted by index so that visitors do not stop on one spot: index 3 ends at x
  // - 0.63 and y + 0.06. The length is measured afterwards, so the duration fits the shifted path.
  if (!pts.empty()) {
    pts.back().x += -0.21f * static_cast<float>(index);
    pts.back().y += 0.02f * static_cast<float>(index);
  }
  const float duration = LengthAfterFirst(pts) / PortWalkSpeed;
  const engine::Ref<Visitor> self(this);
  std::vector<PersonDir> dirs;
  for (StrollPoint* p : points) dirs.push_back(static_cast<PersonDir>(p->PersonDir));

  _portWalkSeq = engine::Tweens::Sequence();
  _portWalkSeq->SetId(engine::TweenId(MaroviaManager::AnimKey))->SetTimeScale(MaroviaManager::I().GameSpeed);
  // The three delays add up and grow with the index: index 2 with a draw of 3 waits 0.3 + 6 + 1 =
  // 7.3, and index 0 does not wait.
  _portWalkSeq->AppendInterval(static_cast<float>(index) * 0.15f);
  _portWalkSeq->AppendInterval(static_cast<float>(engine::Random::Range(2, 5) * index));
  _portWalkSeq->AppendInterval(static_cast<float>(index) * 0.5f);
  _portWalkSeq->Append(
      engine::TweenLocalPath(transform(), pts, duration, engine::PathType::Linear, engine::PathMode::TopDown2D)
          ->SetEase(engine::Ease::Linear)
          ->OnWaypointChange([self, dirs](int32_t i) {
            Visitor* v = self.Get();
            // Takes the facing of the next point, not of the one just reached: with 4 points,
            // waypoint 2 applies entry 3, and waypoint 3 changes nothing.
            if (v && i + 1 < static_cast<int32_t>(dirs.size())) v->ChangeCamelAnimation(dirs[static_cast<size_t>(i + 1)]);
          })
          ->OnComplete([self] {
            if (Visitor* v = self.Get()) v->ShowPlayer(false);
          }));
  // Shows the visitor again after the path's own end callback has hidden it.
  _portWalkSeq->OnComplete([self, onComplete = std::move(onComplete)] {
    Visitor* v = self.Get();
    if (!v) return;
    v->ShowPlayer(true);
    v->PlayAnimation(A::Front_walk, true, true);
    v->SetAnimConZ(0.0f);
    if (onComplete) onComplete();
  });
}

}  // namespace Marovia
