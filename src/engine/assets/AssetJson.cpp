/*
 * Turns parsed JSON values into floats, integers, vectors, rectangles and colours, checking type,
 * length and range before a result is stored. The vector and rectangle readers and the array form
 * of ReadColor go through ReadFloats, which applies ReadFloat to each element, so one bad element
 * refuses the whole value. No state is kept between calls.
 */
#include "engine/assets/AssetJson.h"

#include <cmath>
#include <limits>

#include "engine/math/ColorUtility.h"
#include "runtime/json/JsonConvert.h"

namespace engine::assetjson {

namespace {

// The elements are gathered in tmp first, so [1, "x"] fails on its second element without having
// written 1 to out. count must not exceed 4, the size of tmp.
bool ReadFloats(const sys::Json& v, float* out, size_t count) {
  if (!v.is_array() || v.size() != count) return false;
  float tmp[4];
  for (size_t i = 0; i < count; ++i) {
    if (!ReadFloat(v[i], tmp[i])) return false;
  }
  for (size_t i = 0; i < count; ++i) out[i] = tmp[i];
  return true;
}

}  // namespace

bool ReadFloat(const sys::Json& v, float& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  // 1e39 is a finite double but lies beyond the float range, so it is refused before the narrowing
  // cast.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

bool ReadInt(const sys::Json& v, int32_t& out) {
  if (v.is_number_integer()) {
    if (v.is_number_unsigned()) {
      auto u = v.get<uint64_t>();
      // Compared while still 64 bits wide: 2147483648 is refused here, whereas casting to int32_t
      // first would hide the overflow.
      if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
      out = static_cast<int32_t>(u);
      return true;
    }
    auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(i);
    return true;
  }
  // 3.0 is accepted as 3; 3.5 is not an integer.
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int32_t>::min() ||
        d > std::numeric_limits<int32_t>::max()) {
      return false;
    }
    out = static_cast<int32_t>(d);
    return true;
  }
  return false;
}

bool ReadVector2(const sys::Json& v, Vector2& out) {
  float f[2];
  if (!ReadFloats(v, f, 2)) return false;
  out = Vector2(f[0], f[1]);
  return true;
}

bool ReadVector3(const sys::Json& v, Vector3& out) {
  float f[3];
  if (!ReadFloats(v, f, 3)) return false;
  out = Vector3(f[0], f[1], f[2]);
  return true;
}

bool ReadVector4(const sys::Json& v, Vector4& out) {
  float f[4];
  if (!ReadFloats(v, f, 4)) return false;
  out = Vector4(f[0], f[1], f[2], f[3]);
  return true;
}

bool ReadRect(const sys::Json& v, Rect& out) {
  float f[4];
  if (!ReadFloats(v, f, 4)) return false;
  out = Rect(f[0], f[1], f[2], f[3]);
  return true;
}

bool ReadColor(const sys::Json& v, Color& out) {
  if (v.is_string()) {
    Color c;
    if (!ColorUtility::TryParseHtmlString(v.get_ref<const std::string&>(), c)) return false;
    out = c;
    return true;
  }
  // Alpha starts at 1 and a three-element array leaves it so: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
  float f[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  if (v.is_array() && v.size() == 3) {
    if (!ReadFloats(v, f, 3)) return false;
  } else if (!ReadFloats(v, f, 4)) {
    return false;
  }
  out = Color(f[0], f[1], f[2], f[3]);
  return true;
}

}  // namespace engine::assetjson
