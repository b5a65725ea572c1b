/*
 * Keeps a tween's place on its time line and its play state. MoveTo splits a move into steps that
 * stay inside single cycles, gives each to the subclass through Apply, then fires the callbacks;
 * Restart, Rewind, Complete and Goto set flags around a call to it. Callbacks may kill the tween,
 * so active_ is checked again after code that can run them. While a sequence owns the tween, the
 * control methods do nothing.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

void LogCallbackError(const std::string& what) {
  detail::TweenLog(LogType::Warning,
                   "An error inside a tween callback was caught; the tween goes on. The error: " + what);
}

// Index of the cycle that a move starting at `pos` runs in.
int64_t CycleForward(double pos, double d) {
  // Rounding in pos / d can land on the wrong side of a boundary, so the index is corrected by
  // multiplying back. Exactly on a boundary the later cycle is chosen (pos 2, d 1 gives 2); with
  // the earlier one MoveTo would take a step of no length and its loop would not end.
  auto k = static_cast<int64_t>(std::floor(pos / d));
  if (static_cast<double>(k + 1) * d <= pos) ++k;
  if (static_cast<double>(k) * d > pos) --k;
  return k;
}

int64_t CycleBackward(double pos, double d) {
  // The mirror case: on a boundary the earlier cycle is chosen, so pos 2 with d 1 gives 1. At pos
  // 0 the result is -1, which MoveTo raises to 0.
  auto k = static_cast<int64_t>(std::ceil(pos / d)) - 1;
  if (static_cast<double>(k) * d >= pos) --k;
  if (static_cast<double>(k + 1) * d < pos) ++k;
  return k;
}

}  // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

void Tween::Fire(const TweenCallback& callback) {
  if (!callback) return;
  // Errors stop here, so a throwing callback cannot break off MoveTo or Kill halfway through their
  // bookkeeping.
  try {
    callback();
  } catch (const std::exception& e) {
    LogCallbackError(e.what());
  } catch (...) {
    LogCallbackError("unknown exception");
  }
}

void Tween::FireWaypoint(const WaypointCallback& callback, int32_t index) {
  if (!callback) return;
  Fire([&] { callback(index); });
}

bool Tween::TargetAlive() const {
  // The key stays set after the object is gone, so a key with an empty Ref means the target was
  // destroyed, while no key means there is no target to lose.
  if (targetKey_ && !target_) return false;
  if (hasLink_ && !link_) return false;
  return true;
}

double Tween::FullLength() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration_) * loops_;
}

double Tween::Span() const {
  // Endless loops cannot sit inside a sequence; they count once there.
  int32_t loops = loops_ < 0 ? 1 : loops_;
  return static_cast<double>(delay_) + static_cast<double>(duration_) * loops;
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  return static_cast<float>(FullLength());
}

float Tween::Elapsed(bool includeLoops) const {
  if (includeLoops || duration_ <= 0.0f) return static_cast<float>(position_);
  double d = duration_;
  // Without this a finished tween would show 0, as its position is a whole number of cycles.
  if (complete_) return duration_;
  return static_cast<float>(position_ - std::floor(position_ / d) * d);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  if (duration_ <= 0.0f) return complete_ || zeroAtEnd_ ? 1.0f : 0.0f;
  if (includeLoops) {
    if (loops_ < 0) return Elapsed(false) / duration_;
    return static_cast<float>(position_ / FullLength());
  }
  return Elapsed(false) / duration_;
}

int32_t Tween::CompletedLoops() const {
  if (duration_ <= 0.0f) return complete_ ? (loops_ < 0 ? 1 : loops_) : 0;
  // The small addition keeps a quotient such as 2.9999999999 from counting as 2.
  auto k = static_cast<int64_t>(std::floor(position_ / duration_ + 1e-9));
  if (loops_ >= 0 && k > loops_) k = loops_;
  return static_cast<int32_t>(std::min<int64_t>(k, std::numeric_limits<int32_t>::max()));
}

float Tween::EasedFraction(double t) const {
  double f = duration_ > 0.0f ? t / duration_ : (zeroAtEnd_ ? 1.0 : 0.0);
  auto x = static_cast<float>(f);
  if (curve_) return Easing::Evaluate(*curve_, x);
  return Easing::Evaluate(ease_, x, overshoot_, period_);
}

void Tween::SetEaseValue(Ease ease, float overshootOrAmplitude, float period) {
  auto n = static_cast<int32_t>(ease);
  // Unset and numbers outside the list fall back to the default ease.
  ease_ = (n <= 0 || n > static_cast<int32_t>(Ease::InOutFlash)) ? Easing::kDefaultEase : ease;
  overshoot_ = overshootOrAmplitude;
  period_ = period;
  curve_.reset();
}

void Tween::SetEaseCurve(const AnimationCurve& curve) {
  ease_ = Ease::CustomCurve;
  // curve_ wins over ease_ in EasedFraction until SetEaseValue clears it.
  curve_ = std::make_shared<const AnimationCurve>(curve);
}

void Tween::SetLoopsValue(int32_t loops, LoopType type) {
  if (startedUp_) return;  // the timeline is fixed once playing
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
}

void Tween::SetDelayValue(float delay) {
  // A sequence has already used the delay to lay out its time line, so the delay may not change
  // afterwards.
  if (startedUp_ || sequenced_) return;
  delay_ = (delay > 0.0f) ? delay : 0.0f;  // NaN too
  elapsedDelay_ = 0.0f;
  delayComplete_ = delay_ <= 0.0f;
}

void Tween::SetTargetValue(Object* target) {
  target_ = Ref<Object>(target);
  targetKey_ = target ? static_cast<const void*>(static_cast<const Object*>(target)) : nullptr;
}

void Tween::SetLinkValue(GameObject* link) {
  link_ = Ref<Object>(link);
  hasLink_ = link != nullptr;
}

void Tween::SetUpdateValue(UpdateType type, bool independent) {
  updateType_ = type;
  independent_ = independent;
}

void Tween::StartupOnce() {
  if (startedUp_) return;
  startedUp_ = true;
  Startup();
}

// A direction of 0 is worked out from the target, or from backwards_ when already there. A silent
// move still applies the values but fires no callbacks, leaves playing_ alone and does not
// auto-kill.
void Tween::MoveTo(double target, bool silent, int direction) {
  if (!active_) return;
  auto keep = shared_from_this();  // callbacks may drop the last outside handle
  StartupOnce();
  if (!silent && !startFired_) {
    startFired_ = true;
    Fire(onStart_);
    if (!active_) return;
  }
  const double total = FullLength();
  if (!(target >= 0.0)) target = 0.0;
  if (target > total) target = total;
  const double cur = position_;
  bool forward = direction != 0 ? direction > 0 : (target != cur ? target > cur : !backwards_);
  int64_t steps = 0;

  if (duration_ <= 0.0f) {
    // Zero length: a jump to one end or the other.
    if (appliedOnce_ && zeroAtEnd_ == forward) return;
    zeroAtEnd_ = forward;
    Step s;
    s.forward = forward;
    s.fromStart = forward;
    s.silent = silent;
    Apply(s);
    if (!active_) return;
    position_ = 0.0;
    if (forward) steps = loops_ < 0 ? 1 : loops_;
  } else {
    if (target == cur && appliedOnce_) return;
    const double d = duration_;
    double pos = cur;
    bool fresh = freshStart_ || !appliedOnce_;
    bool first = true;
    while (first || pos != target) {
      first = false;
      int64_t k = forward ? CycleForward(pos, d) : CycleBackward(pos, d);
      if (k < 0) k = 0;
      double start = static_cast<double>(k) * d;
      double end = start + d;
      // No step crosses a cycle boundary. Without Yoyo, going from 0.8 to 1.3 with duration 1
      // gives 0.8 to 1, a silent jump back to 0, then 0 to 0.3 in the next cycle.
      double segEnd = forward ? std::min(target, end) : std::max(target, start);
      bool odd = loopType_ == LoopType::Yoyo && (k % 2 == 1);
      Step s;
      s.loop = static_cast<int32_t>(std::min<int64_t>(k, std::numeric_limits<int32_t>::max()));
      // Odd Yoyo cycles run mirrored: with duration 2, going from position 3 to 4 becomes 1 to 0,
      // and forward is flipped to match.
      s.from = odd ? d - (pos - start) : pos - start;
      s.to = odd ? d - (segEnd - start) : segEnd - start;
      s.forward = odd ? !forward : forward;
      // Tells Apply that time 0 itself counts as reached, which a sequence needs to fire callbacks
      // placed at 0.
      s.fromStart = fresh && forward && !odd && pos == start;
      s.silent = silent;
      Apply(s);
      fresh = false;
      if (!active_) return;
      pos = segEnd;
      if (forward && pos == end) {
        ++steps;
        if (pos < total && loopType_ != LoopType::Yoyo) {
          // Next cycle starts over: jump back to its start without callbacks.
          Step jump;
          jump.loop = s.loop + 1;
          jump.from = d;
          jump.to = 0.0;
          jump.forward = false;
          jump.silent = true;
          Apply(jump);
          if (!active_) return;
          fresh = true;
        }
      } else if (!forward && pos == start && pos > 0.0) {
        ++steps;
        if (loopType_ != LoopType::Yoyo) {
          // Going backwards, the earlier cycle is entered at its end, so the value is put there
          // first.
          Step jump;
          jump.loop = s.loop > 0 ? s.loop - 1 : 0;
          jump.from = 0.0;
          jump.to = d;
          jump.forward = true;
          jump.silent = true;
          Apply(jump);
          if (!active_) return;
        }
      }
      if (pos == target) break;
    }
    position_ = target;
    freshStart_ = fresh;  // ended right on a restart: the next cycle begins fresh on the next frame
  }
  if (duration_ <= 0.0f) freshStart_ = false;
  appliedOnce_ = true;
  const bool atEnd = forward && (duration_ <= 0.0f || target >= total);
  const bool atStart = !forward && (duration_ <= 0.0f || target <= 0.0);
  // Position and completion are stored before the callbacks below run, so those see the new state.
  complete_ = atEnd;
  if (silent) return;

  Fire(onUpdate_);
  if (!active_) return;
  for (int64_t i = 0; i < steps && active_; ++i) Fire(onStepComplete_);
  if (!active_) return;
  if (atEnd) {
    // A child may be run back over by its sequence, so it is neither stopped nor killed at its
    // end.
    if (!sequenced_) playing_ = false;
    Fire(onComplete_);
    if (active_ && autoKill_ && !sequenced_) Kill();
  } else if (atStart && !sequenced_) {
    playing_ = false;
    Fire(onRewind_);
  }
}

void Tween::Drop() {
  // Ends the tween without onKill_, and also while it sits in a sequence, where Kill refuses.
  active_ = false;
  playing_ = false;
}

void Tween::Kill(bool complete) {
  if (!active_ || sequenced_) return;
  auto keep = shared_from_this();
  if (complete) {
    Complete();
    // Complete may already have killed the tween through autoKill_; going on would fire onKill_
    // twice.
    if (!active_) return;
  }
  active_ = false;
  playing_ = false;
  Fire(onKill_);
}

void Tween::Pause() {
  if (!active_ || sequenced_) return;
  if (playing_) {
    playing_ = false;
    Fire(onPause_);
  }
}

void Tween::Play() {
  if (!active_ || sequenced_ || playing_) return;
  bool atEnd = !backwards_ && complete_;
  // A tween with no room left in its direction does not play. Zero length needs its own test
  // because position_ is then 0 at both ends.
  bool atStart = backwards_ && position_ <= 0.0 && !(duration_ <= 0.0f && zeroAtEnd_);
  if (atEnd || atStart) return;
  playing_ = true;
  Fire(onPlay_);
}

void Tween::TogglePause() {
  if (IsPlaying())
    Pause();
  else
    Play();
}

void Tween::PlayForward() {
  if (!active_ || sequenced_) return;
  backwards_ = false;
  Play();
}

void Tween::PlayBackwards() {
  if (!active_ || sequenced_) return;
  backwards_ = true;
  Play();
}

void Tween::Restart(bool includeDelay) {
  if (!active_ || sequenced_) return;
  auto keep = shared_from_this();
  // The move is silent, so going back to the start fires neither onUpdate_ nor onRewind_.
  if (startedUp_) MoveTo(0.0, true, -1);
  if (!active_) return;
  freshStart_ = true;
  complete_ = false;
  backwards_ = false;
  if (includeDelay) {
    elapsedDelay_ = 0.0f;
    delayComplete_ = delay_ <= 0.0f;
  }
  if (!playing_) {
    playing_ = true;
    Fire(onPlay_);
  }
}

void Tween::Rewind(bool includeDelay) {
  if (!active_ || sequenced_) return;
  auto keep = shared_from_this();
  if (startedUp_) MoveTo(0.0, true, -1);
  if (!active_) return;
  // Items at time 0 count as reached anew on the next play. backwards_ is left as it was, unlike
  // in Restart.
  freshStart_ = true;
  complete_ = false;
  playing_ = false;
  if (includeDelay) {
    elapsedDelay_ = 0.0f;
    delayComplete_ = delay_ <= 0.0f;
  }
  Fire(onRewind_);
}

void Tween::Complete() {
  // Endless loops are refused because FullLength is infinite for them and MoveTo would step
  // through cycles without end.
  if (!active_ || sequenced_ || loops_ < 0 || complete_) return;
  auto keep = shared_from_this();
  delayComplete_ = true;
  elapsedDelay_ = delay_;
  backwards_ = false;
  MoveTo(FullLength(), false, 1);
}

void Tween::Goto(float position, bool andPlay) {
  if (!active_ || sequenced_) return;
  auto keep = shared_from_this();
  delayComplete_ = true;
  elapsedDelay_ = delay_;
  // The position counts through all loops, and a negative number or NaN becomes 0. As the move is
  // silent, reaching the end this way fires no onComplete_ and does not auto-kill.
  double p = position > 0.0f ? position : 0.0;
  MoveTo(p, true, p >= position_ ? 1 : -1);
  if (!active_) return;
  // A tween that is complete has nothing left to play forwards, so andPlay has no effect there.
  playing_ = andPlay && !(complete_ && !backwards_);
}

}  // namespace engine
