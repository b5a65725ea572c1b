/*
 * Offers static commands and queries over the tweens held by the shared TweenManager. Commands
 * pass a small action to ForEach, for the tweens matching a key, or to ForAll, for the live ones,
 * and return how many tweens it was applied to. Queries walk the manager's lists themselves. Both
 * look the manager up with IfExists, so with no manager they answer zero, false or an empty list.
 */
#include "engine/tween/DOTween.h"

namespace engine {
namespace {

template <class F>
int32_t ForEach(const TweenId& key, F&& action) {
  auto* m = detail::TweenManager::IfExists();
  if (!m) return 0;
  int32_t n = 0;
  for (auto& t : m->Matching(key)) {
    // Checked right before the action, so a tween that is no longer active by then is neither
    // touched nor counted.
    if (!t->IsActive()) continue;
    action(*t);
    ++n;
  }
  return n;
}

template <class F>
int32_t ForAll(F&& action) {
  auto* m = detail::TweenManager::IfExists();
  if (!m) return 0;
  int32_t n = 0;
  for (auto& t : m->Live()) {
    if (!t->IsActive()) continue;
    action(*t);
    ++n;
  }
  return n;
}

}  // namespace

float DOTween::timeScale() {
  auto* m = detail::TweenManager::IfExists();
  // Without a manager there is no stored scale, and 1 is reported.
  return m ? m->timeScale : 1.0f;
}

void DOTween::SetTimeScale(float scale) {
  // Comparisons with NaN are false, so testing for >= 0 sends NaN to the zero branch; -2 becomes 0
  // and 0.5 stays.
  detail::TweenManager::I().timeScale = (scale >= 0.0f) ? scale : 0.0f;  // negative or NaN: stopped
}

// Inside the class, Sequence names this method, so the type has to be written in full.
std::shared_ptr<::engine::Sequence> DOTween::Sequence() { return detail::Launch<::engine::Sequence>(); }

int32_t DOTween::Kill(const TweenId& key, bool complete) {
  return ForEach(key, [&](Tween& t) { t.Kill(complete); });
}
int32_t DOTween::KillAll(bool complete) {
  return ForAll([&](Tween& t) { t.Kill(complete); });
}
int32_t DOTween::Pause(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.Pause(); });
}
int32_t DOTween::PauseAll() {
  return ForAll([](Tween& t) { t.Pause(); });
}
int32_t DOTween::Play(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.Play(); });
}
int32_t DOTween::PlayAll() {
  return ForAll([](Tween& t) { t.Play(); });
}
int32_t DOTween::PlayForward(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.PlayForward(); });
}
int32_t DOTween::PlayBackwards(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.PlayBackwards(); });
}
int32_t DOTween::TogglePause(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.TogglePause(); });
}
int32_t DOTween::Complete(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.Complete(); });
}
int32_t DOTween::CompleteAll() {
  return ForAll([](Tween& t) { t.Complete(); });
}
int32_t DOTween::Restart(const TweenId& key, bool includeDelay) {
  return ForEach(key, [&](Tween& t) { t.Restart(includeDelay); });
}
int32_t DOTween::Rewind(const TweenId& key, bool includeDelay) {
  return ForEach(key, [&](Tween& t) { t.Rewind(includeDelay); });
}
int32_t DOTween::SetTimeScale(const TweenId& key, float scale) {
  // Sets the scale of each matching tween and leaves the manager's global timeScale alone.
  return ForEach(key, [&](Tween& t) { t.timeScale_ = scale; });
}

bool DOTween::IsTweening(const TweenId& key, bool alsoCheckIfIsPlaying) {
  auto* m = detail::TweenManager::IfExists();
  if (!m) return false;
  // Stops at the first hit. A match that is not playing gives true without the flag and false with
  // it.
  for (auto& t : m->Matching(key))
    if (!alsoCheckIfIsPlaying || t->IsPlaying()) return true;
  return false;
}

int32_t DOTween::TotalActiveTweens() {
  auto* m = detail::TweenManager::IfExists();
  return m ? static_cast<int32_t>(m->Live().size()) : 0;
}

int32_t DOTween::TotalPlayingTweens() { return static_cast<int32_t>(PlayingTweens().size()); }

std::vector<TweenPtr> DOTween::PlayingTweens() {
  std::vector<TweenPtr> out;
  auto* m = detail::TweenManager::IfExists();
  if (!m) return out;
  for (auto& t : m->Live())
    if (t->IsPlaying()) out.push_back(t);
  return out;
}

std::vector<TweenPtr> DOTween::TweensById(const TweenId& id, bool playingOnly) {
  std::vector<TweenPtr> out;
  auto* m = detail::TweenManager::IfExists();
  // An empty id finds nothing; compared below, it would equal the id of tweens that have an empty
  // one.
  if (!m || id.empty()) return out;
  for (auto& t : m->Live())
    if (t->id() == id && (!playingOnly || t->IsPlaying())) out.push_back(t);
  return out;
}

std::vector<TweenPtr> DOTween::TweensByTarget(const Object* target, bool playingOnly) {
  std::vector<TweenPtr> out;
  auto* m = detail::TweenManager::IfExists();
  if (!m || !target) return out;
  // The target is compared by address only and is not dereferenced here. A null target has already
  // returned an empty list.
  const void* key = static_cast<const void*>(target);
  for (auto& t : m->Live())
    if (t->targetKey_ == key && (!playingOnly || t->IsPlaying())) out.push_back(t);
  return out;
}

void DOTween::SetOnWillLog(std::function<bool(LogType, const std::string&)> hook) {
  detail::TweenManager::I().onWillLog = std::move(hook);
}

void DOTween::Clear() {
  // Clearing does not create a manager just to empty it.
  if (auto* m = detail::TweenManager::IfExists()) m->Clear();
}

}  // namespace engine
