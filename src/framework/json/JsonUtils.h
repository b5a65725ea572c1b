#pragma once
// Objects to compact JSON text and back. Reads never fail on bad JSON: an absent or empty text,
// malformed text or a value that does not fit gives the target type's default (null for a record
// held as std::shared_ptr). Records are read into a fresh object built by its constructor, so
// members missing from the text keep the constructor's values and constructor-filled lists and
// maps are filled in place.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/json/JsonConvert.h"

namespace Vosk {

class JsonUtils {
 public:
  // Compact text; an absent reference writes "null".
  template <class T>
  static std::string ToJson(const T& obj) {
    return sys::ToJsonString(obj);
  }

  // T is the value type, or std::shared_ptr<Record> for a record ("null" reads as null).
  template <class T>
  static T ToObject(const std::optional<std::string>& data) {
    if (!data) return T{};
    return ToObject<T>(std::string_view(*data));
  }
  template <class T>
  static T ToObject(std::string_view data) {
    T value{};
    if (!ParseInto(data, [&value](const sys::Json& json) { sys::FromJson(json, value); })) return T{};
    return value;
  }
  // Parses the text and hands the value to `read`; false for empty or bad text, or a value `read`
  // refuses with a JSON error. Compiled once, so each type read adds only its own conversion.
  static bool ParseInto(std::string_view data, const std::function<void(const sys::Json&)>& read);
  template <class T>
  static T ToObject(const std::string& data) {
    return ToObject<T>(std::string_view(data));
  }
  template <class T>
  static T ToObject(const char* data) {
    return data ? ToObject<T>(std::string_view(data)) : T{};
  }

  // An already parsed value; null pointer (absent) gives the default.
  template <class T>
  static T ToObjectEx(const sys::Json* token) {
    if (!token) return T{};
    try {
      return Convert<T>(*token);
    } catch (const sys::JsonError&) {
      return T{};
    } catch (const nlohmann::json::exception&) {
      return T{};
    }
  }
  template <class T>
  static T ToObjectEx(const sys::Json& token) {
    return ToObjectEx<T>(&token);
  }

 private:
  template <class T>
  static T Convert(const sys::Json& json) {
    T value{};
    sys::FromJson(json, value);
    return value;
  }
};

}  // namespace Vosk
