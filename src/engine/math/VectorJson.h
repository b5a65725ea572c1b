#pragma once
// Reading the engine's float vectors from JSON, {"x": 1, "y": 0.5, "z": 0}, for settings that hold
// one. The components present are read (a Vector2 ignores "z"); a component that is not a number is
// a JsonError naming it, and the vector keeps its value. Include where such a record is read.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "runtime/json/JsonAdapter.h"
#include "runtime/json/JsonFwd.h"

namespace sys {

template <>
struct JsonAdapter<engine::Vector2> {
  static void Read(const Json& in, engine::Vector2& v);
};

template <>
struct JsonAdapter<engine::Vector3> {
  static void Read(const Json& in, engine::Vector3& v);
};

}  // namespace sys
