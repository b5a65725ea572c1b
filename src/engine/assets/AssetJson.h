#pragma once
// Small readers of the value shapes the asset and template files use. Each returns false (and
// leaves the output alone) when the value has another shape, so callers can name the bad field.
//   number          1.5
//   Vector2/3/4     [x, y] / [x, y, z] / [x, y, z, w]
//   Rect            [x, y, width, height]
//   Color           [r, g, b] or [r, g, b, a] (0..1), or "#RRGGBB" / "#RRGGBBAA" / a colour name
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "runtime/json/JsonError.h"

namespace engine::assetjson {

bool ReadFloat(const sys::Json& v, float& out);
bool ReadInt(const sys::Json& v, int32_t& out);
bool ReadVector2(const sys::Json& v, Vector2& out);
bool ReadVector3(const sys::Json& v, Vector3& out);
bool ReadVector4(const sys::Json& v, Vector4& out);
bool ReadRect(const sys::Json& v, Rect& out);
bool ReadColor(const sys::Json& v, Color& out);

}  // namespace engine::assetjson
