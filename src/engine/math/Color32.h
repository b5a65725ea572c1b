/*
 * Stores a colour in four bytes and converts implicitly to and from Color, so either type can be
 * passed where the other is expected. Going to bytes loses precision and range; a byte colour
 * survives the trip through Color unchanged.
 */
#pragma once
// RGBA colour in bytes. From Color: each channel clamped to 0..1, times 255, rounded (halves to
// even); to Color: channel / 255.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  Color32(Color c) : r(Channel(c.r)), g(Channel(c.g)), b(Channel(c.b)), a(Channel(c.a)) {}
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }

  static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  // Channels outside 0..255 are clamped rather than wrapped.
  static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
    // The bytes promote to int, so q - p may be negative: 200 to 100 at 0.5 gives 150. The result
    // is truncated, so 0 to 255 at 0.5 gives 127, not 128.
    auto ch = [t](uint8_t p, uint8_t q) {
      float v = p + (q - p) * t;
      return static_cast<uint8_t>(Mathf::Clamp(Mathf::SaturateToInt(v), 0, 255));
    };
    return {ch(x.r, y.r), ch(x.g, y.g), ch(x.b, y.b), ch(x.a, y.a)};
  }

  std::string ToString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
  }

 private:
  // A NaN passes through Clamp01 and becomes 0 in the integer conversion.
  static uint8_t Channel(float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); }
};

}  // namespace engine
