/*
 * Static entry points that act on the manager's top-level tweens, by key or all at once. Control
 * calls go through ForEach or ForAll, which walk a snapshot and return how many tweens the action
 * ran on. Queries and bulk control look the manager up without creating it and answer zero, false
 * or an empty list when there is none. Setting the global time scale or the log hook does create
 * it, because the value has to be stored somewhere.
 */
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

template <class F>
int32_t ForEach(const TweenId& key, F&& action) {
  auto* m = detail::TweenManager::IfExists();
  if (!m) return 0;
  int32_t n = 0;
  for (auto& t : m->Matching(key)) {
    // An action can fire callbacks that kill tweens further along the snapshot; those are skipped
    // and not counted. With three matches, if killing the first also kills the second, the result
    // is 2. A tween the action leaves unchanged, such as one already paused, still counts.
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

float Tweens::timeScale() {
  auto* m = detail::TweenManager::IfExists();
  return m ? m->timeScale : 1.0f;
}

void Tweens::SetTimeScale(float scale) {
  detail::TweenManager::I().timeScale = (scale >= 0.0f) ? scale : 0.0f;  // negative or NaN: stopped
}

// The qualified name is needed because inside this class `Sequence` means the method.
std::shared_ptr<::engine::Sequence> Tweens::Sequence() { return detail::Launch<::engine::Sequence>(); }

int32_t Tweens::Kill(const TweenId& key, bool complete) {
  return ForEach(key, [&](Tween& t) { t.Kill(complete); });
}
int32_t Tweens::KillAll(bool complete) {
  return ForAll([&](Tween& t) { t.Kill(complete); });
}
int32_t Tweens::Pause(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.Pause(); });
}
int32_t Tweens::PauseAll() {
  return ForAll([](Tween& t) { t.Pause(); });
}
int32_t Tweens::Play(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.Play(); });
}
int32_t Tweens::PlayAll() {
  return ForAll([](Tween& t) { t.Play(); });
}
int32_t Tweens::PlayForward(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.PlayForward(); });
}
int32_t Tweens::PlayBackwards(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.PlayBackwards(); });
}
int32_t Tweens::TogglePause(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.TogglePause(); });
}
int32_t Tweens::Complete(const TweenId& key) {
  return ForEach(key, [](Tween& t) { t.Complete(); });
}
int32_t Tweens::CompleteAll() {
  return ForAll([](Tween& t) { t.Complete(); });
}
int32_t Tweens::Restart(const TweenId& key, bool includeDelay) {
  return ForEach(key, [&](Tween& t) { t.Restart(includeDelay); });
}
int32_t Tweens::Rewind(const TweenId& key, bool includeDelay) {
  return ForEach(key, [&](Tween& t) { t.Rewind(includeDelay); });
}
int32_t Tweens::SetTimeScale(const TweenId& key, float scale) {
  // Stored unchecked, unlike the global scale; at zero, below zero or NaN, Update leaves the tween
  // where it is.
  return ForEach(key, [&](Tween& t) { t.timeScale_ = scale; });
}

bool Tweens::IsTweening(const TweenId& key, bool alsoCheckIfIsPlaying) {
  auto* m = detail::TweenManager::IfExists();
  if (!m) return false;
  for (auto& t : m->Matching(key))
    if (!alsoCheckIfIsPlaying || t->IsPlaying()) return true;
  return false;
}

// Paused tweens count, nested ones do not: a sequence holding three tweens adds 1.
int32_t Tweens::TotalActiveTweens() {
  auto* m = detail::TweenManager::IfExists();
  return m ? static_cast<int32_t>(m->Live().size()) : 0;
}

int32_t Tweens::TotalPlayingTweens() { return static_cast<int32_t>(PlayingTweens().size()); }

std::vector<TweenPtr> Tweens::PlayingTweens() {
  std::vector<TweenPtr> out;
  auto* m = detail::TweenManager::IfExists();
  if (!m) return out;
  for (auto& t : m->Live())
    if (t->IsPlaying()) out.push_back(t);
  return out;
}

std::vector<TweenPtr> Tweens::TweensById(const TweenId& id, bool playingOnly) {
  std::vector<TweenPtr> out;
  auto* m = detail::TweenManager::IfExists();
  // Tweens without an id hold an empty one, so an empty key would otherwise match all of them.
  if (!m || id.empty()) return out;
  for (auto& t : m->Live())
    if (t->id() == id && (!playingOnly || t->IsPlaying())) out.push_back(t);
  return out;
}

std::vector<TweenPtr> Tweens::TweensByTarget(const Object* target, bool playingOnly) {
  std::vector<TweenPtr> out;
  auto* m = detail::TweenManager::IfExists();
  if (!m || !target) return out;
  const void* key = static_cast<const void*>(target);
  // Compares the target alone, whereas Matching also accepts a tween whose id is this object.
  for (auto& t : m->Live())
    if (t->targetKey_ == key && (!playingOnly || t->IsPlaying())) out.push_back(t);
  return out;
}

void Tweens::SetOnWillLog(std::function<bool(LogType, const std::string&)> hook) {
  detail::TweenManager::I().onWillLog = std::move(hook);
}

void Tweens::Clear() {
  // The global time scale and the log hook survive this; the list of tweens is what gets emptied.
  if (auto* m = detail::TweenManager::IfExists()) m->Clear();
}

}  // namespace engine
