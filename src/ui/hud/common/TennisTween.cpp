/*
 * Keeps a ball moving between two skeleton players by running one tween sequence forwards and
 * backwards. Callbacks near each end of the flight start a player's swing, and the swing's
 * animation event then turns the ball round. IsStart and IsEnd hold the current direction, so that
 * a callback passed on the way out does not start a swing. The flight has to be built before the
 * first swing, since the event needs a sequence to play.
 */
#include "ui/hud/common/TennisTween.h"

#include "common/tween/TweenTools.h"
#include "engine/core/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/state/MaroviaManager.h"

namespace Marovia {

TennisTween::~TennisTween() {
  if (sequence) sequence->Kill();
}

void TennisTween::OnEnable() {
  isEndAnima = false;
  StartCoroutine(StartRally(engine::Ref<TennisTween>(this)));
}

// Static with a Ref, since the component may be destroyed during the wait; self is tested before
// it is used again.
engine::Routine TennisTween::StartRally(engine::Ref<TennisTween> self) {
  co_await engine::WaitForSeconds{StartDelay};
  if (!self) co_return;
  self->BuildFlight();
  self->PlayStartAnima();
}

void TennisTween::BuildFlight() {
  engine::Transform* from = startPos.Get();
  engine::Transform* to = endPos.Get();
  engine::Transform* flying = ball.Get();
  if (!from || !to || !flying) return;
  const engine::Vector3 start = from->position(), end = to->position();
  // The curve's middle point is the one TweenTools gives, moved by 1 in both x and y. Only x and y
  // of the three points go into the curve.
  const engine::Vector3 c = TweenTools::I().Point(start, end);
  std::vector<engine::Vector3> path =
      TweenTools::I().BezierCurveWithThree({start.x, start.y}, {c.x + 1.0f, c.y + 1.0f}, {end.x, end.y}, 5);
  // A flight left from an earlier activation would drive the same ball: only the newest flies.
  if (sequence) sequence->Kill();
  ++flightsBuilt_;
  engine::Ref<TennisTween> self(this);
  sequence = engine::Tweens::Sequence();
  sequence->Append(engine::TweenPath(flying, std::move(path), FlightDuration, engine::PathType::Linear, engine::PathMode::Full3D, 10)
                       ->SetEase(engine::Ease::Linear));
  // Flying forwards, IsStart is true and this callback does nothing at 0.2 s; at 0.8 s IsEnd is
  // false, so the second player swings. Flying back, IsEnd is true and 0.8 s is ignored, while 0.2
  // s starts the first player.
  sequence->InsertCallback(FirstHitAt, [self] {
    if (TennisTween* t = self.Get(); t && !t->IsStart) t->PlayStartAnima();
  });
  sequence->InsertCallback(SecondHitAt, [self] {
    if (TennisTween* t = self.Get(); t && !t->IsEnd) t->PlayEndAnima();
  });
  // Without auto-kill the sequence survives reaching an end and can be played the other way.
  sequence->SetId(MaroviaManager::AnimKey)->SetTimeScale(MaroviaManager::I().GameSpeed)->SetAutoKill(false);
  // The ball waits here until the first swing's event plays the sequence.
  sequence->Pause();
}

void TennisTween::PlayStartAnima() { Hit(firstPlayer.Get(), true); }
void TennisTween::PlayEndAnima() { Hit(secondPlayer.Get(), false); }

void TennisTween::Hit(engine::skeleton::SkeletonAnimation* player, bool forward) {
  if (!player || !player->AnimationState()) return;
  auto entry = player->AnimationState()->SetAnimation(0, HitAnimation, false);
  if (!entry) return;
  engine::Ref<TennisTween> self(this);
  engine::Ref<engine::skeleton::SkeletonAnimation> hitter(player);
  // The handlers belong to this swing's track entry, so each call of Hit adds its own.
  entry->Event.Add([self, forward](engine::skeleton::TrackEntry*, const engine::skeleton::Event& e) {
    TennisTween* t = self.Get();
    if (!t || e.Data.Name != t->EventName) return;
    // The flags change at the moment of contact, not when the swing starts, together with the
    // ball's direction.
    t->IsStart = forward;
    t->IsEnd = !forward;
    if (!t->sequence) return;
    if (forward) {
      t->sequence->PlayForward();
    } else {
      t->sequence->PlayBackwards();
    }
  });
  entry->Complete.Add([self, hitter](engine::skeleton::TrackEntry*) {
    TennisTween* t = self.Get();
    engine::skeleton::SkeletonAnimation* sk = hitter.Get();
    if (!t || !sk) return;
    // The skeleton is set up afresh before it stands, so AnimationState is fetched again
    // afterwards.
    sk->Initialize(true);
    if (!t->isEndAnima && sk->AnimationState()) sk->AnimationState()->SetAnimation(0, StandAnimation, false);
  });
}

void TennisTween::OnDestroy() {
  // Keeps a swing that completes later from starting the stand animation.
  isEndAnima = true;
  if (sequence) sequence->Kill();
  sequence.reset();
}

void TennisTween::ReadFields(const engine::ComponentFields& fields) {
  fields.Reference("startPos", startPos);
  fields.Reference("endPos", endPos);
  fields.Reference("ball", ball);
  fields.Reference("firstPlayer", firstPlayer);
  fields.Reference("secondPlayer", secondPlayer);
  EventName = fields.GetString("EventName", EventName);
}

ENGINE_TEMPLATE_COMPONENT(TennisTween, "TennisTween");

}  // namespace Marovia
