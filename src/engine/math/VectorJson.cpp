#include "engine/math/VectorJson.h"

#include "runtime/json/JsonConvert.h"
#include "runtime/json/JsonSettings.h"

namespace sys {
namespace {

// Reads into a copy, so a bad component leaves the vector as it was.
template <class V>
void ReadVectorComponents(const Json& in, V& v, int count) {
  static constexpr const char* kNames[] = {"x", "y", "z"};
  if (!in.is_object()) json_detail::ThrowKind("an object", in);
  V read = v;
  for (int i = 0; i < count; ++i) {
    const Json* component = json_detail::FindSettingsMember(in, kNames[i]);
    if (component != nullptr) json_detail::ReadMember(kNames[i], [&] { read[i] = json_detail::ReadFloat(*component); });
  }
  v = read;
}

}  // namespace

void JsonAdapter<engine::Vector2>::Read(const Json& in, engine::Vector2& v) { ReadVectorComponents(in, v, 2); }

void JsonAdapter<engine::Vector3>::Read(const Json& in, engine::Vector3& v) { ReadVectorComponents(in, v, 3); }

}  // namespace sys
