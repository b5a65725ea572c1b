#pragma once
// The live tweens and the frame hooks that advance them. Internal to the tween engine: game code
// goes through Tweens and the shortcuts. Created on first use, dropped by StaticState resets.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& I();
  // Null when none exists yet (nothing to do then).
  static TweenManager* IfExists();

  // Starts driving a new top-level tween.
  void Add(TweenPtr tween);
  // Advances the tweens of one update type by this frame's time.
  void Update(UpdateType type);

  // Top-level live tweens, in creation order (a copy: safe to act on while iterating).
  std::vector<TweenPtr> Live() const;
  // Top-level live tweens whose id or target is `key`.
  std::vector<TweenPtr> Matching(const TweenId& key) const;
  // Kills every tween without callbacks.
  void Clear();

  float timeScale = 1.0f;
  std::function<bool(LogType, const std::string&)> onWillLog;

  // A private random stream for shakes, so shaking never moves the game's own random numbers.
  uint32_t NextRandom();
  float RandomRange(float min, float max);

 private:
  void Prune();

  std::vector<TweenPtr> tweens_;
  PhaseHookId updateHook_ = 0;
  PhaseHookId lateHook_ = 0;
  uint32_t random_ = 0x9E3779B9u;
  int32_t updating_ = 0;
};

// The tween engine's own log line, passed first through Tweens's log hook.
void TweenLog(LogType type, const std::string& text);

}  // namespace engine::detail
