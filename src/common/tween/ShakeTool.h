#pragma once
// Shakes a value around where it started with smooth noise: full strength for the first half of
// the time, fading linearly to nothing at the end, then puts the value back exactly. A shake runs
// as a per-frame routine of the runner set with SetMono, in scaled game time, and stops with that
// runner (the value then keeps its last shaken value and the completion does not run).
#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace Vosk {
class LifetimeMonoUtility;
}

namespace Marovia {

// State of one running shake, one record per value kind.
struct ShakeDataRandom1 {
  float magnitude = 0.0f;
  float speed = 0.0f;
  float duration = 0.0f;
  float elapsed = 0.0f;
  float deltaTime = 0.0f;
  float random = 0.0f;
};

struct ShakeDataRandom2 {
  float magnitude = 0.0f;
  float speed = 0.0f;
  float duration = 0.0f;
  float elapsed = 0.0f;
  float deltaTime = 0.0f;
  float random1 = 0.0f;
  float random2 = 0.0f;
};

struct ShakeDataRandom3 {
  float magnitude = 0.0f;
  float speed = 0.0f;
  float duration = 0.0f;
  float elapsed = 0.0f;
  float deltaTime = 0.0f;
  float random1 = 0.0f;
  float random2 = 0.0f;
  float random3 = 0.0f;
};

class ShakeTool {
 public:
  // Noise seeds are drawn from [-RandomRange, RandomRange].
  static constexpr float RandomRange = 1234.5f;

  // The component that runs the shake routines (a scope's frame component).
  static void SetMono(Vosk::LifetimeMonoUtility* monoUtility);
  static Vosk::LifetimeMonoUtility* Mono();

  // Starts a shake of a float, Vector2 or Vector3 (the kind `OnGetOriginal` answers): the value
  // to shake around is read once, every shaken value goes to `OnShake`, and at the end `OnShake`
  // gets the start value again before `OnComplete` (may be empty) runs. The first step runs
  // within this call. Throws std::logic_error when no live runner was set.
  template <class Get, class Set>
  static void Shake(float magnitude, float speed, float duration, Get OnGetOriginal, Set OnShake,
                    std::function<void()> OnComplete = nullptr) {
    using V = std::decay_t<std::invoke_result_t<Get&>>;
    static_assert(std::is_same_v<V, float> || std::is_same_v<V, engine::Vector2> || std::is_same_v<V, engine::Vector3>,
                  "ShakeTool::Shake shakes a float, a Vector2 or a Vector3");
    Start(ShakeRoutine(magnitude, speed, duration, std::function<V()>(std::move(OnGetOriginal)),
                       std::function<void(V)>(std::move(OnShake)), std::move(OnComplete)));
  }

  // One noise step: advances `data.elapsed` by `data.deltaTime` and answers the shaken value.
  static float ShakeFloat(ShakeDataRandom1& data, float original);
  static void ShakeVector2(ShakeDataRandom2& data, engine::Vector2 original, engine::Vector2& result);
  static void ShakeVector3(ShakeDataRandom3& data, engine::Vector3 original, engine::Vector3& result);

 private:
  static void Start(engine::Routine routine);
  static engine::Routine ShakeRoutine(float magnitude, float speed, float duration, std::function<float()> get,
                                      std::function<void(float)> onShake, std::function<void()> onComplete);
  static engine::Routine ShakeRoutine(float magnitude, float speed, float duration,
                                      std::function<engine::Vector2()> get,
                                      std::function<void(engine::Vector2)> onShake, std::function<void()> onComplete);
  static engine::Routine ShakeRoutine(float magnitude, float speed, float duration,
                                      std::function<engine::Vector3()> get,
                                      std::function<void(engine::Vector3)> onShake, std::function<void()> onComplete);
};

}  // namespace Marovia
