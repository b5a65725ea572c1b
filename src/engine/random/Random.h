#pragma once
// The engine's random generator: one shared xorshift128 stream, seedable and with a state that can
// be saved and restored. Starts from a fixed seed, and every StaticState reset puts it back there,
// so runs are reproducible. Main thread only, as the engine's is.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
 public:
  // The seed the stream starts from after a reset.
  static constexpr int32_t kDefaultSeed = 0x5EED;

  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  static void InitState(int32_t seed);
  static State state();
  // A state of all zeros would repeat zeros forever; it is replaced by the default seed's state.
  static void SetState(const State& s);

  // In [min, max). Equal bounds give min; reversed bounds (max < min) give a value in (max, min].
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  // In [min, max], both ends included (reversed bounds work the same way).
  static float Range(float minInclusive, float maxInclusive);
  // In [0, 1], both ends included.
  static float value();

  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
  static Vector3 insideUnitSphere();
  // A uniformly distributed rotation.
  static Quaternion rotationUniform();
  static Quaternion rotation() { return rotationUniform(); }

  // The next raw 32-bit output (for tests and for the helpers above).
  static uint32_t NextUInt();
};

}  // namespace engine
