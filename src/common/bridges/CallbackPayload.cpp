/*
 * Turns answer texts into payloads and back. Both readers share one parse: the strict one runs the
 * lenient one and then also demands a readable value, so the two cannot disagree on the
 * identifier.
 */
#include "common/bridges/CallbackPayload.h"

#include "runtime/json/JsonConvert.h"

namespace Brisel {

namespace {

// A member that is absent or null reads as null; a text as itself; anything else is malformed.
bool ReadText(const sys::Json& obj, const char* key, std::optional<std::string>& out) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) {
    out.reset();
    return true;
  }
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

std::optional<sys::Json> ParseObject(std::string_view json) {
  auto parsed = sys::TryParseJson(json);
  // An array such as [1] parses well but is refused here, so the member lookups that follow work
  // on an object.
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

}  // namespace

std::optional<CallbackPayload> CallbackPayload::FromJson(std::string_view json) {
  bool valueOk = false;
  auto payload = FromJsonLenient(json, valueOk);
  if (!payload || !valueOk) return std::nullopt;
  return payload;
}

std::optional<CallbackPayload> CallbackPayload::FromJsonLenient(std::string_view json, bool& valueOk) {
  // Set before any return, so a caller who gets nothing also sees false.
  valueOk = false;
  auto obj = ParseObject(json);
  if (!obj) return std::nullopt;
  CallbackPayload payload;
  if (!ReadText(*obj, "identifier", payload.identifier)) return std::nullopt;
  // For {"identifier":"a","value":5} the payload comes back with identifier a, a null value and
  // valueOk false; FromJson turns the same text into nothing.
  valueOk = ReadText(*obj, "value", payload.value);
  return payload;
}

std::string CallbackPayload::ToJson() const {
  sys::Json out;
  out["identifier"] = identifier ? sys::Json(*identifier) : sys::Json(nullptr);
  out["value"] = value ? sys::Json(*value) : sys::Json(nullptr);
  return sys::DumpJson(out);
}

std::string CallbackPayload::WrapValue(const std::string& identifier, const std::string& value) {
  return CallbackPayload{identifier, value}.ToJson();
}

}  // namespace Brisel
