// Out-of-line members of the float vector types.
#include <cstdio>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

namespace {

// Each value is printed with two decimals, so {1, 2.5} gives "(1.00, 2.50)" and an empty list
// gives "()".
std::string Fixed2(std::initializer_list<float> values) {
  std::string out = "(";
  bool first = true;
  for (float v : values) {
    // The largest float has 39 digits before the point, so with sign, point, two decimals and
    // terminator it fits in 64.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    if (!first) out += ", ";
    out += buf;
    first = false;
  }
  out += ")";
  return out;
}

// One critically damped spring step for N components, limited to maxSpeed as a vector.
template <int N>
void SmoothDampN(const float* current, float* target, float* velocity, float smoothTime, float maxSpeed,
                 float deltaTime, float* output) {
  // The floor keeps the division below finite when smoothTime is zero or negative.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A rational approximation of e^-x: x = 1 gives 1 / 2.715, about 0.368.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  float change[N], originalTo[N];
  float sqrmag = 0.0f;
  for (int i = 0; i < N; ++i) {
    change[i] = current[i] - target[i];
    // Kept because target is overwritten below, while the overshoot test needs the goal the caller
    // asked for.
    originalTo[i] = target[i];
    sqrmag += change[i] * change[i];
  }
  float maxChange = maxSpeed * smoothTime;
  // Scaling by the whole length keeps the direction: maxSpeed 10 and smoothTime 0.5 cut a longer
  // change to length 5.
  if (sqrmag > maxChange * maxChange) {
    float mag = Mathf::Sqrt(sqrmag);
    for (int i = 0; i < N; ++i) change[i] = change[i] / mag * maxChange;
  }
  float overshoot = 0.0f;
  for (int i = 0; i < N; ++i) {
    target[i] = current[i] - change[i];
    float temp = (velocity[i] + omega * change[i]) * deltaTime;
    velocity[i] = (velocity[i] - omega * temp) * exp;
    output[i] = target[i] + (change[i] + temp) * exp;
    // Sums a dot product that turns positive once the output has passed the goal: from 0 towards
    // 10, an output of 11 adds 10 * 1.
    overshoot += (originalTo[i] - current[i]) * (output[i] - originalTo[i]);
  }
  // Never overshoot the target.
  if (overshoot > 0.0f) {
    for (int i = 0; i < N; ++i) {
      output[i] = originalTo[i];
      velocity[i] = 0.0f;
    }
  }
}

}  // namespace

std::string Vector2::ToString() const { return Fixed2({x, y}); }
std::string Vector3::ToString() const { return Fixed2({x, y, z}); }
std::string Vector4::ToString() const { return Fixed2({x, y, z, w}); }

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // The step works on arrays it may overwrite; only the velocity goes back to the caller, who must
  // hand it in again on the next step.
  float c[2] = {current.x, current.y}, t[2] = {target.x, target.y}, v[2] = {currentVelocity.x, currentVelocity.y};
  float o[2];
  SmoothDampN<2>(c, t, v, smoothTime, maxSpeed, deltaTime, o);
  currentVelocity = {v[0], v[1]};
  return {o[0], o[1]};
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  float c[3] = {current.x, current.y, current.z}, t[3] = {target.x, target.y, target.z};
  float v[3] = {currentVelocity.x, currentVelocity.y, currentVelocity.z};
  float o[3];
  SmoothDampN<3>(c, t, v, smoothTime, maxSpeed, deltaTime, o);
  currentVelocity = {v[0], v[1], v[2]};
  return {o[0], o[1], o[2]};
}

}  // namespace engine
