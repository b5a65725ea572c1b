/*
 * Runs a shake as a coroutine that adds fading Perlin noise to a start value and hands each result
 * to a callback. ShakeBody serves all three value kinds: MakeData and StepOf are overloaded on the
 * value type, so the template finds the matching record and noise step. The runner lives in a
 * singleton that SetMono fills, and Start throws without a live one. A step moves the clock
 * itself, so deltaTime must be set before each step.
 */
#include "common/tween/ShakeTool.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "runtime/core/StaticState.h"

namespace Marovia {

using engine::Vector2;
using engine::Vector3;

namespace {

struct ShakeRunner {
  engine::Ref<Vosk::LifetimeMonoUtility> mono;
};

ShakeRunner& Runner() { return sys::Singleton<ShakeRunner>::I(); }

// A random starting place in the noise keeps two shakes with equal settings from moving alike.
float Seed() { return engine::Random::Range(-ShakeTool::RandomRange, ShakeTool::RandomRange); }

// Full strength for the first half, then fading linearly to 0 at the end.
float Strength(float magnitude, float t) { return t < 0.5f ? magnitude : magnitude * (1.0f - t) * 2.0f; }

// Advances the clock of a shake and answers the noise parameter of this step.
template <class Data>
float Advance(Data& data, float& t) {
  // The clock moves before the value is computed, so the first step is already one frame in. With
  // duration 2, speed 10 and elapsed reaching 0.5, t is 0.25 and the answer is 2.5.
  data.elapsed += data.deltaTime;
  t = data.elapsed / data.duration;
  return t * data.speed;
}

float Noise(float x, float y) { return 2.0f * engine::Mathf::PerlinNoise(x, y) - 1.0f; }

// The unnamed last argument only selects the overload by its type; its value is not used.
ShakeDataRandom1 MakeData(float magnitude, float speed, float duration, float) {
  ShakeDataRandom1 d{magnitude, speed, duration, 0.0f, 0.0f, 0.0f};
  d.random = Seed();
  return d;
}
ShakeDataRandom2 MakeData(float magnitude, float speed, float duration, Vector2) {
  ShakeDataRandom2 d{magnitude, speed, duration, 0.0f, 0.0f, 0.0f, 0.0f};
  d.random1 = Seed();
  d.random2 = Seed();
  return d;
}
ShakeDataRandom3 MakeData(float magnitude, float speed, float duration, Vector3) {
  ShakeDataRandom3 d{magnitude, speed, duration, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  d.random1 = Seed();
  d.random2 = Seed();
  d.random3 = Seed();
  return d;
}

float StepOf(ShakeDataRandom1& d, float original) { return ShakeTool::ShakeFloat(d, original); }
Vector2 StepOf(ShakeDataRandom2& d, Vector2 original) {
  Vector2 r;
  ShakeTool::ShakeVector2(d, original, r);
  return r;
}
Vector3 StepOf(ShakeDataRandom3& d, Vector3 original) {
  Vector3 r;
  ShakeTool::ShakeVector3(d, original, r);
  return r;
}

template <class V>
engine::Routine ShakeBody(float magnitude, float speed, float duration, std::function<V()> get,
                          std::function<void(V)> onShake, std::function<void()> onComplete) {
  // Each step offsets this kept value, not the last shaken one, so the offsets do not add up over
  // time.
  const V original = get ? get() : V{};
  auto data = MakeData(magnitude, speed, duration, original);
  // A duration of 0 or less skips the loop, and with it the division by the duration; the start
  // value is still written and the completion still runs.
  while (data.elapsed < data.duration) {
    data.deltaTime = engine::Time::deltaTime();
    V value = StepOf(data, original);
    if (onShake) onShake(value);
    co_await engine::NextFrame{};
  }
  // Back exactly where it started, whatever moved it meanwhile.
  if (onShake) onShake(original);
  if (onComplete) onComplete();
}

}  // namespace

void ShakeTool::SetMono(Vosk::LifetimeMonoUtility* monoUtility) { Runner().mono = monoUtility; }

Vosk::LifetimeMonoUtility* ShakeTool::Mono() {
  // Asking for the runner must not create the singleton, so its existence is tested first.
  if (!sys::Singleton<ShakeRunner>::Exists()) return nullptr;
  return Runner().mono.Get();
}

void ShakeTool::Start(engine::Routine routine) {
  Vosk::LifetimeMonoUtility* mono = Mono();
  if (!mono) throw std::logic_error("ShakeTool: SetMono needs a live runner before a shake can start");
  mono->StartCoroutine(std::move(routine));
}

float ShakeTool::ShakeFloat(ShakeDataRandom1& data, float original) {
  float t = 0.0f;
  float s = Advance(data, t);
  float v = data.magnitude * Noise(data.random + s, data.random + s);
  // The same fade as Strength, applied to noise that is already scaled: with magnitude 2, noise
  // 0.5 and t 0.75, v is 1 and the offset 0.5.
  float offset = t < 0.5f ? v : v * (1.0f - t) * 2.0f;
  return original + offset;
}

void ShakeTool::ShakeVector2(ShakeDataRandom2& data, Vector2 original, Vector2& result) {
  float t = 0.0f;
  float s = Advance(data, t);
  float strength = Strength(data.magnitude, t);
  // x and y walk different lines of the noise, each from its own seed, so they do not move in
  // step.
  result.x = original.x + Noise(data.random1 + s, 0.0f) * strength;
  result.y = original.y + Noise(0.0f, s + data.random2) * strength;
}

void ShakeTool::ShakeVector3(ShakeDataRandom3& data, Vector3 original, Vector3& result) {
  float t = 0.0f;
  float s = Advance(data, t);
  float strength = Strength(data.magnitude, t);
  result.x = original.x + Noise(data.random1 + s, 0.0f) * strength;
  result.y = original.y + Noise(0.0f, s + data.random2) * strength;
  // z walks the diagonal, a third path beside the two lines used for x and y.
  result.z = original.z + Noise(s + data.random3, s + data.random3) * strength;
}

// These overloads let the template in the header reach ShakeBody, which is defined only here.
engine::Routine ShakeTool::ShakeRoutine(float magnitude, float speed, float duration, std::function<float()> get,
                                        std::function<void(float)> onShake, std::function<void()> onComplete) {
  return ShakeBody<float>(magnitude, speed, duration, std::move(get), std::move(onShake), std::move(onComplete));
}

engine::Routine ShakeTool::ShakeRoutine(float magnitude, float speed, float duration, std::function<Vector2()> get,
                                        std::function<void(Vector2)> onShake, std::function<void()> onComplete) {
  return ShakeBody<Vector2>(magnitude, speed, duration, std::move(get), std::move(onShake), std::move(onComplete));
}

engine::Routine ShakeTool::ShakeRoutine(float magnitude, float speed, float duration, std::function<Vector3()> get,
                                        std::function<void(Vector3)> onShake, std::function<void()> onComplete) {
  return ShakeBody<Vector3>(magnitude, speed, duration, std::move(get), std::move(onShake), std::move(onComplete));
}

}  // namespace Marovia
