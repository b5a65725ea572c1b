#pragma once
// The answer of a native request: {"identifier": …, "value": …}, both texts. A missing key reads
// as null. Anything else (not JSON, not an object, a key holding a non-text) is refused: the
// native side is outside input, so a malformed answer never reaches a callback.
#include <optional>
#include <string>
#include <string_view>

namespace Brisel {

struct CallbackPayload {
  std::optional<std::string> identifier;
  std::optional<std::string> value;

  // Reads a payload; nothing when the text is not a payload of that shape.
  static std::optional<CallbackPayload> FromJson(std::string_view json);
  // Like FromJson, but keeps a text identifier even when the value is malformed, so that the
  // answer can still be consumed as a failure. `valueOk` tells whether the value was readable.
  static std::optional<CallbackPayload> FromJsonLenient(std::string_view json, bool& valueOk);
  // Both keys; null members are written as null.
  std::string ToJson() const;
  static std::string WrapValue(const std::string& identifier, const std::string& value);
};

}  // namespace Brisel
