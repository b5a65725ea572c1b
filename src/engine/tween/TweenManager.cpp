/*
 * Holds one shared list of tweens and moves it forward from two engine phase hooks, one per update
 * type. Each pass skips entries that are dead, sequenced or of the other type, uses up the delay,
 * then hands the new position to MoveTo. Finished entries stay in the list until Prune runs after
 * the pass. Live and Matching answer with copies of the shared pointers, so acting on a result
 * never disturbs the list.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "runtime/core/StaticState.h"

namespace engine::detail {

TweenManager::TweenManager() {
  updateHook_ = Engine::AddPhaseHook(FramePhase::Update, "tweens", [this] { Update(UpdateType::Normal); });
  lateHook_ = Engine::AddPhaseHook(FramePhase::LateUpdate, "tweens.late", [this] { Update(UpdateType::Late); });
}

TweenManager::~TweenManager() {
  // The hooks capture `this`, so they go before the list does. Drop then deactivates tweens whose
  // handles outlive the manager.
  Engine::RemovePhaseHook(updateHook_);
  Engine::RemovePhaseHook(lateHook_);
  for (auto& t : tweens_) t->Drop();
}

TweenManager& TweenManager::I() { return sys::Singleton<TweenManager>::I(); }

TweenManager* TweenManager::IfExists() {
  return sys::Singleton<TweenManager>::Exists() ? &sys::Singleton<TweenManager>::I() : nullptr;
}

void TweenManager::Add(TweenPtr tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Update(UpdateType type) {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // Tweens created by callbacks during this pass first move on the next frame. Indexes, not
  // iterators: callbacks may add tweens or clear the list; a moving tween keeps itself alive.
  const size_t count = tweens_.size();
  // A counter rather than a flag: if a callback runs Update again, the inner Prune must not shift
  // the indexes of the outer loop.
  ++updating_;
  for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (!t->active_ || t->sequenced_ || t->updateType_ != type) continue;
    if (!t->TargetAlive()) {
      t->Drop();
      continue;
    }
    if (!t->playing_) continue;
    float dt = (t->independent_ ? unscaled : scaled) * timeScale * t->timeScale_;
    // Written as a negation so that NaN and negative time scales stop here as well.
    if (!(dt > 0.0f)) continue;  // nothing moves (time scale 0)
    // Delay first; moving backwards skips it.
    if (!t->backwards_ && !t->delayComplete_) {
      t->elapsedDelay_ += dt;
      if (t->elapsedDelay_ < t->delay_) continue;
      // The part of the frame beyond the delay still moves the tween: delay 0.5, elapsed 0.48 and
      // dt 0.05 leave 0.03.
      dt = t->elapsedDelay_ - t->delay_;
      t->elapsedDelay_ = t->delay_;
      t->delayComplete_ = true;
    }
    double target = t->position_ + (t->backwards_ ? -static_cast<double>(dt) : static_cast<double>(dt));
    // The direction is explicit because the position may not change, as when the delay ends
    // exactly on this frame.
    t->MoveTo(target, false, t->backwards_ ? -1 : 1);
  }
  --updating_;
  Prune();
}

void TweenManager::Prune() {
  if (updating_ > 0) return;
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t->active_ || t->sequenced_; });
}

std::vector<TweenPtr> TweenManager::Live() const {
  std::vector<TweenPtr> out;
  out.reserve(tweens_.size());
  for (auto& t : tweens_)
    if (t->active_ && !t->sequenced_) out.push_back(t);
  return out;
}

std::vector<TweenPtr> TweenManager::Matching(const TweenId& key) const {
  std::vector<TweenPtr> out;
  if (key.empty()) return out;
  const void* object = key.object();
  for (auto& t : tweens_) {
    if (!t->active_ || t->sequenced_) continue;
    // For a number or text key `object` is null, and that test keeps tweens without a target from
    // matching.
    if (t->id_ == key || (object && t->targetKey_ == object)) out.push_back(t);
  }
  return out;
}

void TweenManager::Clear() {
  // Emptying the list first also ends an Update pass that is under way, through its size check.
  auto all = std::move(tweens_);
  tweens_.clear();
  for (auto& t : all) t->Drop();
}

uint32_t TweenManager::NextRandom() {
  // xorshift32
  uint32_t x = random_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  random_ = x;
  return x;
}

float TweenManager::RandomRange(float min, float max) {
  // The divisor is the largest draw, so `max` itself can be returned.
  double unit = static_cast<double>(NextRandom()) / 4294967295.0;
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

void TweenLog(LogType type, const std::string& text) {
  TweenManager* m = TweenManager::IfExists();
  if (m && m->onWillLog) {
    bool write = true;
    try {
      write = m->onWillLog(type, text);
    } catch (...) {
      write = true;  // a failing hook must not hide the line
    }
    if (!write) return;
  }
  Debug::Write(type, text);
}

}  // namespace engine::detail
