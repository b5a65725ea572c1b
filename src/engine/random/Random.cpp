#include "engine/random/Random.h"

#include <cmath>

#include "runtime/core/StaticState.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586476925;

Random::State Seeded(int32_t seed) {
  // Spread the seed over the four words with a linear recurrence, so nearby seeds give unrelated
  // streams and no seed gives the all-zero state.
  Random::State s;
  s.s0 = static_cast<uint32_t>(seed);
  s.s1 = s.s0 * 1812433253u + 1u;
  s.s2 = s.s1 * 1812433253u + 1u;
  s.s3 = s.s2 * 1812433253u + 1u;
  return s;
}

struct Stream {
  Random::State state = Seeded(Random::kDefaultSeed);
};

// The shared stream, back at the default seed after every reset.
Stream& Shared() { return sys::Singleton<Stream>::I(); }

}  // namespace

uint32_t Random::NextUInt() {
  State& s = Shared().state;
  uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

void Random::InitState(int32_t seed) { Shared().state = Seeded(seed); }

Random::State Random::state() { return Shared().state; }

void Random::SetState(const State& s) {
  if (s.s0 == 0 && s.s1 == 0 && s.s2 == 0 && s.s3 == 0) {
    Shared().state = Seeded(kDefaultSeed);
  } else {
    Shared().state = s;
  }
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (minInclusive == maxExclusive) return minInclusive;
  // The span in unsigned arithmetic: int extremes never overflow.
  if (minInclusive < maxExclusive) {
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + NextUInt() % span);
  }
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
  return static_cast<int32_t>(static_cast<int64_t>(minInclusive) - NextUInt() % span);
}

float Random::value() {
  // 23 random bits over 2^23 - 1 steps: both 0 and 1 can come out.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  float t = value();
  if (t >= 1.0f) return maxInclusive;
  return minInclusive + (maxInclusive - minInclusive) * t;
}

Vector2 Random::insideUnitCircle() {
  double angle = value() * kTwoPi;
  double r = std::sqrt(static_cast<double>(value()));
  return {static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle))};
}

Vector3 Random::onUnitSphere() {
  double z = 2.0 * value() - 1.0;
  double angle = value() * kTwoPi;
  double r = std::sqrt(1.0 - z * z);
  return {static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)), static_cast<float>(z)};
}

Vector3 Random::insideUnitSphere() {
  Vector3 dir = onUnitSphere();
  float r = static_cast<float>(std::cbrt(static_cast<double>(value())));
  return dir * r;
}

Quaternion Random::rotationUniform() {
  // Uniform unit quaternion from three uniform numbers.
  double u1 = value(), u2 = value() * kTwoPi, u3 = value() * kTwoPi;
  double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
  return {static_cast<float>(a * std::sin(u2)), static_cast<float>(a * std::cos(u2)),
          static_cast<float>(b * std::sin(u3)), static_cast<float>(b * std::cos(u3))};
}

}  // namespace engine
