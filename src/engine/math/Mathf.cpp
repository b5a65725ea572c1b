/*
 * Implements the wrapping, angle, smoothing, power-of-two, noise and colour-curve helpers. The
 * angle functions build on Repeat, which reduces a difference to one turn before the shorter way
 * round is chosen. SmoothDamp keeps its state in the caller's velocity, and the noise reads one
 * shared table built on first use.
 */
#include "engine/math/Mathf.h"

#include "runtime/math/Math.h"

#include <cstdint>

namespace engine {

// Subtracts whole lengths, rounding down: for (-1, 3) the floor is -1, so -1 + 3 = 2. The clamp
// catches results that float rounding pushes just outside. The length must not be zero, which
// would give NaN.
float Mathf::Repeat(float t, float length) {
  return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

// Folds a cycle of twice the length: for (4, 3), 3 - |4 - 3| = 2, already on the way back.
float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

// From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// The result isn't wrapped: 350 to 10 at t = 1 returns 370.
float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Restating the target relative to current makes MoveTowards take the short way: 350 to 10 with
  // a step of 5 aims at 370 and returns 355.
  target = current + delta;
  return MoveTowards(current, target, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // Keeps the division below finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A rational approximation of e^-x, the decay over this step.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;

  // Limiting the distance to the target is what limits the speed; originalTo keeps the real target
  // for the overshoot test.
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;

  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;

  // Never overshoot the target.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    // Output already equals the target, so the velocity ends at 0; the check avoids 0 / 0 on a
    // zero time step.
    currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
  }
  return output;
}

// Moves the target within half a turn of current, so the spring takes the short way; the result
// may leave 0..360.
float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// The shared runtime helpers, so the engine and the game round the same way.
double Mathf::RoundHalfEven(double value) { return sys::Math::Round(value); }

int32_t Mathf::SaturateToInt(double value) { return sys::SaturatingCast<int32_t>(value); }

int32_t Mathf::NextPowerOfTwo(int32_t value) {
  if (value <= 0) return 0;
  if (value > (1 << 30)) return 1 << 30;
  // Subtracting one first keeps exact powers unchanged: 8 becomes 7, then 8. For 5, the shifts
  // fill 4 to 7, and adding one gives 8.
  uint32_t v = static_cast<uint32_t>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int32_t>(v + 1u);
}

int32_t Mathf::ClosestPowerOfTwo(int32_t value) {
  if (value <= 0) return 0;
  int32_t next = NextPowerOfTwo(value);
  int32_t prev = next >> 1;
  if (value > next) return next;  // beyond the largest answer
  if (prev == 0) return next;
  // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8, while 5 gives 4.
  return (value - prev < next - value) ? prev : next;
}

namespace {

// Fixed permutation of 0..255 built once from a small integer hash, so the noise is the same
// everywhere and needs no table in the source.
struct Permutation {
  // The 256 entries are stored twice so that nested lookups need no wrapping: the largest index is
  // 255 + 255 + 1 = 511.
  uint8_t p[512];
  Permutation() {
    uint8_t base[256];
    for (int i = 0; i < 256; ++i) base[i] = static_cast<uint8_t>(i);
    // The seed must be non-zero, since the xorshift steps would keep zero at zero. Changing it
    // changes the noise everywhere.
    uint32_t s = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
      s ^= s << 13;
      s ^= s >> 17;
      s ^= s << 5;
      int j = static_cast<int>(s % static_cast<uint32_t>(i + 1));
      uint8_t t = base[i];
      base[i] = base[j];
      base[j] = t;
    }
    for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
  }
};

const Permutation& Perm() {
  static const Permutation perm;
  return perm;
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join smoothly.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double Grad(int hash, double x, double y) {
  // Eight directions around the circle.
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

}  // namespace

float Mathf::PerlinNoise(float xf, float yf) {
  // Infinities and NaN must be stopped here, as converting them to an integer below is undefined.
  if (!std::isfinite(xf) || !std::isfinite(yf)) return 0.5f;
  const uint8_t* p = Perm().p;
  double x = xf, y = yf;
  double fx = std::floor(x), fy = std::floor(y);
  // The mask wraps negative cells too (-1 becomes 255), so the pattern repeats every 256 units.
  int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
  int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
  x -= fx;
  y -= fy;
  double u = Fade(x), v = Fade(y);
  int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
  int ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
  double x1 = Grad(aa, x, y) + u * (Grad(ba, x - 1.0, y) - Grad(aa, x, y));
  double x2 = Grad(ab, x, y - 1.0) + u * (Grad(bb, x - 1.0, y - 1.0) - Grad(ab, x, y - 1.0));
  double n = x1 + v * (x2 - x1);  // within [-1, 1]
  return Clamp01(static_cast<float>((n + 1.0) * 0.5));
}

float Mathf::GammaToLinearSpace(float value) {
  double c = value;
  if (c <= 0.04045) return static_cast<float>(c / 12.92);
  return static_cast<float>(std::pow((c + 0.055) / 1.055, 2.4));
}

float Mathf::LinearToGammaSpace(float value) {
  double c = value;
  // Returning early keeps negative input away from pow, which gives NaN for a negative base with a
  // fractional exponent.
  if (c <= 0.0) return 0.0f;
  if (c <= 0.0031308) return static_cast<float>(c * 12.92);
  return static_cast<float>(1.055 * std::pow(c, 1.0 / 2.4) - 0.055);
}

}  // namespace engine
