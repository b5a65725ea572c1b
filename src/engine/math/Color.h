/*
 * Holds a colour as four floats with per-channel arithmetic, blending and conversions to Vector4,
 * HSV, text and the linear or gamma curve. Operators work on alpha like any other channel, whereas
 * the colour-space conversions, grayscale and maxColorComponent leave it out. Results are new
 * values, so no operation here changes its operands. The curve and angle-free maths come from
 * Mathf, and the HSV and text bodies are defined out of line.
 */
#pragma once
// RGBA colour in floats (0..1 nominally, not clamped). == is approximate as for Vector4.
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  // A default colour is fully transparent black, equal to `clear`; the constructor below makes
  // three-channel colours opaque.
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr explicit operator Vector4() const { return {r, g, b, a}; }

  // Only declared here because Color is still incomplete inside its own body; the constexpr
  // definitions follow the struct.
  static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

  // Returns a copy, so channels can't be assigned through the index. An index outside 0..3 throws.
  float operator[](int index) const {
    switch (index) {
      case 0: return r;
      case 1: return g;
      case 2: return b;
      case 3: return a;
      default: throw std::out_of_range("Invalid Color index(" + std::to_string(index) + ")!");
    }
  }

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  // Alpha is scaled too: white * 0.5 is (0.5, 0.5, 0.5, 0.5), half transparent as well as darker.
  friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
  friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
  // Exact comparison, unlike ==; a NaN channel makes a colour unequal even to itself.
  bool Equals(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

  static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  // A t outside 0..1 extrapolates: from 0 to 1 with t = 1.5 a channel becomes 1.5.
  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }

  // The weights add up to 1, so white gives 1 and a grey gives its own level, within float
  // rounding.
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  Color linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
  }
  // Negative channels come out as 0, because LinearToGammaSpace returns 0 for them.
  Color gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
  }

  // Hue, saturation and value in 0..1.
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
  static Color HSVToRGB(float h, float s, float v);

  // "RGBA(1.000, 0.000, 0.000, 1.000)"
  std::string ToString() const;
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not pure (1, 1, 0): in bytes this is 255, 235, 4, so it differs from the "yellow" that
// ColorUtility parses.
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
