/*
 * Parses JSON text, passes the value to the caller's reader and turns JSON errors from either step
 * into false.
 */
#include "framework/json/JsonUtils.h"
#include "runtime/json/JsonConvert.h"

namespace Vosk {

bool JsonUtils::ParseInto(std::string_view data, const std::function<void(const sys::Json&)>& read) {
  if (data.empty()) return false;
  try {
    // A reader that throws midway may leave its target partly filled, so callers discard it on
    // false.
    read(sys::ParseJson(data));
    return true;
  } catch (const sys::JsonError&) {
    return false;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace Vosk
