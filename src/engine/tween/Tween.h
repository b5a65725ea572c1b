#pragma once
// Base of every tween (value tweens and sequences): the timeline with delay and loops, play state,
// settings and callbacks. Tweens are shared objects: the engine keeps each live one until it is
// killed, callers keep the handle they were given as long as they like, and every call on a killed
// tween does nothing, so a late Kill is always safe.
//
// Time: a tween first waits its delay, then plays `loops` cycles of `duration` seconds (-1 loops:
// for ever). It is advanced once per frame by the engine (scaled time, or unscaled time once
// SetUpdate(true) made it independent), times Tweens::timeScale() and its own time scale.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace engine {

class GameObject;
class Sequence;

using TweenCallback = std::function<void()>;
using WaypointCallback = std::function<void(int32_t)>;

namespace detail {
class TweenManager;
}

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- control (no effect on a killed tween, nor on one nested in a sequence: control the
  // sequence instead) ---
  // Stops the tween for good; with `complete` it first jumps to its end, firing the callbacks on
  // the way. OnKill runs last.
  void Kill(bool complete = false);
  void Pause();
  // Resumes in the current direction; a tween that already reached the end of that direction
  // stays where it is.
  void Play();
  void TogglePause();
  void PlayForward();
  // Plays towards the start; reaching it fires OnRewind and pauses the tween.
  void PlayBackwards();
  // Back to the start (without callbacks) and playing forward again.
  void Restart(bool includeDelay = true);
  // Back to the start without callbacks, paused; then OnRewind.
  void Rewind(bool includeDelay = true);
  // Jumps to the end, firing what lies on the way, OnComplete included. Nothing for endless loops.
  void Complete();
  // Jumps to `position` seconds (loops included, delay excluded) without callbacks.
  void Goto(float position, bool andPlay = false);

  // --- state ---
  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_; }
  bool IsComplete() const { return complete_; }
  bool IsBackwards() const { return backwards_; }
  // True once the start values were read (after the delay, on the first frame that plays it).
  bool IsInitialized() const { return startedUp_; }
  // One cycle, or all loops (infinity for endless loops).
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  float ElapsedDelay() const { return elapsedDelay_; }
  float Delay() const { return delay_; }
  int32_t CompletedLoops() const;
  int32_t Loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  const TweenId& id() const { return id_; }
  float timeScale() const { return timeScale_; }
  bool autoKill() const { return autoKill_; }
  bool isIndependentUpdate() const { return independent_; }
  UpdateType updateType() const { return updateType_; }
  Ease ease() const { return ease_; }
  // True when it was added to a sequence (the sequence then drives it).
  bool IsSequenced() const { return sequenced_; }

 protected:
  Tween();

  // One move along the tween's own cycle [0, duration], in the cycle's direction (already turned
  // for odd yoyo loops).
  struct Step {
    double from = 0.0;
    double to = 0.0;
    int32_t loop = 0;        // index of the cycle (incremental loops offset by it)
    bool forward = true;
    bool fromStart = false;  // a fresh start of a cycle: things sitting exactly at `from` count too
    bool silent = false;     // a jump: values move, no callbacks fire
  };

  // Reads the start values; called once, before the first move.
  virtual void Startup() {}
  virtual void Apply(const Step& step) = 0;
  // False when the animated object is gone (the tween then does nothing more).
  virtual bool TargetAlive() const;

  // Moves to `position` (loops included, clamped to [0, full length]). `direction` +1/-1 forces the
  // direction (needed when the position does not change, as for zero-length tweens); 0 derives it.
  void MoveTo(double position, bool silent, int direction = 0);
  // The eased fraction of cycle position `t`.
  float EasedFraction(double t) const;
  // Runs a callback; an exception is logged and the tween engine goes on.
  static void Fire(const TweenCallback& callback);
  static void FireWaypoint(const WaypointCallback& callback, int32_t index);
  // Kills without callbacks (target destroyed, engine reset).
  void Drop();
  void StartupOnce();
  // Delay plus all loops; what the tween takes inside a sequence.
  double Span() const;
  double FullLength() const;

  // --- settings (written through TweenOf's chained setters) ---
  void SetEaseValue(Ease ease, float overshootOrAmplitude, float period);
  void SetEaseCurve(const AnimationCurve& curve);
  void SetLoopsValue(int32_t loops, LoopType type);
  void SetDelayValue(float delay);
  void SetIdValue(TweenId id) { id_ = std::move(id); }
  void SetTargetValue(Object* target);
  void SetLinkValue(GameObject* link);
  void SetAutoKillValue(bool autoKill) { autoKill_ = autoKill; }
  void SetUpdateValue(UpdateType type, bool independent);
  void SetTimeScaleValue(float scale) { timeScale_ = scale; }

  friend class Sequence;
  friend class detail::TweenManager;
  friend class Tweens;

  // Timeline.
  float delay_ = 0.0f;
  float elapsedDelay_ = 0.0f;
  bool delayComplete_ = true;
  float duration_ = 0.0f;
  int32_t loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  double position_ = 0.0;  // loops included, delay excluded
  bool zeroAtEnd_ = false;  // zero-length tweens: which side they sit on
  bool appliedOnce_ = false;
  bool freshStart_ = true;

  // State.
  bool active_ = true;
  bool playing_ = true;
  bool backwards_ = false;
  bool complete_ = false;
  bool startedUp_ = false;
  bool startFired_ = false;
  bool sequenced_ = false;

  // Settings.
  bool autoKill_ = true;
  bool independent_ = false;
  UpdateType updateType_ = UpdateType::Normal;
  float timeScale_ = 1.0f;
  Ease ease_ = Ease::OutQuad;
  float overshoot_ = -1.0f;
  float period_ = 0.0f;
  std::shared_ptr<const AnimationCurve> curve_;
  TweenId id_;
  const void* targetKey_ = nullptr;
  Ref<Object> target_;
  Ref<Object> link_;
  bool hasLink_ = false;

  // Callbacks.
  TweenCallback onStart_, onPlay_, onPause_, onUpdate_, onStepComplete_, onComplete_, onKill_, onRewind_;
  WaypointCallback onWaypointChange_;
};

using TweenPtr = std::shared_ptr<Tween>;

// The chained setters, answering the tween itself with its own type, so that
// `auto t = TweenScale(rect, 1.0f, 0.3f)->SetEase(Ease::OutBack)->SetDelay(0.1f);` keeps a Tweener.
template <class Self>
class TweenOf : public Tween {
 public:
  std::shared_ptr<Self> SetEase(Ease ease) { return Set([&] { SetEaseValue(ease, -1.0f, 0.0f); }); }
  // Back: overshoot; Elastic: amplitude; Flash: number of flashes.
  std::shared_ptr<Self> SetEase(Ease ease, float overshootOrAmplitude) {
    return Set([&] { SetEaseValue(ease, overshootOrAmplitude, 0.0f); });
  }
  std::shared_ptr<Self> SetEase(Ease ease, float amplitude, float period) {
    return Set([&] { SetEaseValue(ease, amplitude, period); });
  }
  // The curve read over 0..1 of each cycle.
  std::shared_ptr<Self> SetEase(const AnimationCurve& curve) { return Set([&] { SetEaseCurve(curve); }); }
  // -1: endless.
  std::shared_ptr<Self> SetLoops(int32_t loops) { return Set([&] { SetLoopsValue(loops, loopType_); }); }
  std::shared_ptr<Self> SetLoops(int32_t loops, LoopType type) { return Set([&] { SetLoopsValue(loops, type); }); }
  std::shared_ptr<Self> SetDelay(float delay) { return Set([&] { SetDelayValue(delay); }); }
  std::shared_ptr<Self> SetId(TweenId id) { return Set([&] { SetIdValue(std::move(id)); }); }
  // The object the tween animates: it is killed (without callbacks) once that object is destroyed,
  // and Tweens's calls by object find it.
  std::shared_ptr<Self> SetTarget(Object* target) { return Set([&] { SetTargetValue(target); }); }
  // Kills the tween (without callbacks) when `link` is destroyed.
  std::shared_ptr<Self> SetLink(GameObject* link) { return Set([&] { SetLinkValue(link); }); }
  std::shared_ptr<Self> SetAutoKill(bool autoKill = true) { return Set([&] { SetAutoKillValue(autoKill); }); }
  // true: runs in unscaled time, unaffected by the engine's time scale.
  std::shared_ptr<Self> SetUpdate(bool isIndependentUpdate) {
    return Set([&] { SetUpdateValue(updateType_, isIndependentUpdate); });
  }
  std::shared_ptr<Self> SetUpdate(UpdateType type, bool isIndependentUpdate = false) {
    return Set([&] { SetUpdateValue(type, isIndependentUpdate); });
  }
  std::shared_ptr<Self> SetTimeScale(float scale) { return Set([&] { SetTimeScaleValue(scale); }); }

  std::shared_ptr<Self> OnStart(TweenCallback cb) { return Set([&] { onStart_ = std::move(cb); }); }
  std::shared_ptr<Self> OnPlay(TweenCallback cb) { return Set([&] { onPlay_ = std::move(cb); }); }
  std::shared_ptr<Self> OnPause(TweenCallback cb) { return Set([&] { onPause_ = std::move(cb); }); }
  std::shared_ptr<Self> OnUpdate(TweenCallback cb) { return Set([&] { onUpdate_ = std::move(cb); }); }
  std::shared_ptr<Self> OnStepComplete(TweenCallback cb) { return Set([&] { onStepComplete_ = std::move(cb); }); }
  std::shared_ptr<Self> OnComplete(TweenCallback cb) { return Set([&] { onComplete_ = std::move(cb); }); }
  std::shared_ptr<Self> OnKill(TweenCallback cb) { return Set([&] { onKill_ = std::move(cb); }); }
  std::shared_ptr<Self> OnRewind(TweenCallback cb) { return Set([&] { onRewind_ = std::move(cb); }); }
  // Path tweens: called with the index of each point reached (0 is where the path starts).
  std::shared_ptr<Self> OnWaypointChange(WaypointCallback cb) { return Set([&] { onWaypointChange_ = std::move(cb); }); }

 protected:
  TweenOf() = default;
  std::shared_ptr<Self> Me() { return std::static_pointer_cast<Self>(shared_from_this()); }

 private:
  template <class F>
  std::shared_ptr<Self> Set(F&& change) {
    if (active_) change();
    return Me();
  }
};

}  // namespace engine
