/*
 * Readers behind the typed adapters: an answer they cannot read leaves as a BridgeAnswerError, the
 * one error type callers need to expect for bad text.
 */
#include "common/bridges/FlattenAction.h"
#include "runtime/json/JsonConvert.h"

namespace Brisel::flatten_detail {

bool ReadBool(BoolReading reading, const std::optional<std::string>& text) {
  // The text is not trimmed here, so " True " is false in this reading but true as a Word; null is
  // false here and an error there.
  if (reading == BoolReading::LowerCaseTrue) return text && sys::ToLowerInvariant(*text) == "true";
  if (text) {
    std::string word = sys::Trim(*text);
    if (sys::EqualsIgnoreCase(word, "true")) return true;
    if (sys::EqualsIgnoreCase(word, "false")) return false;
  }
  throw BridgeAnswerError("String was not recognized as a valid Boolean.");
}

sys::Json ReadObject(const std::optional<std::string>& text, const char* what) {
  if (!text) throw BridgeAnswerError(std::string("answer has no value for a ") + what);
  sys::Json json;
  try {
    json = sys::ParseJson(*text);
  } catch (const std::exception&) {
    throw BridgeAnswerError(std::string("answer is not JSON for a ") + what);
  }
  if (!json.is_object()) throw BridgeAnswerError(std::string("answer is not a JSON object for a ") + what);
  return json;
}

}  // namespace Brisel::flatten_detail
