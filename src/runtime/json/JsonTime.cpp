/*
 * Converts dates and durations to and from JSON text. The value adapters first require a JSON
 * string, then leave the parsing to the key adapters, so values and map keys accept the same
 * forms. A key adapter reports bad text as false, which the value adapter turns into a JsonError
 * quoting that text.
 */
#include "runtime/json/JsonTime.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace sys {
namespace {

const std::string& TextOf(const Json& in, const char* what) {
  if (!in.is_string()) {
    throw JsonError(std::string("Expected ") + what + " text but found " + JsonKindName(in) + ".");
  }
  // The reference points into `in`, so it must not outlive that value.
  return in.get_ref<const std::string&>();
}

}  // namespace

void JsonAdapter<DateTime>::Write(Json& out, const DateTime& value) { out = value.ToIsoString(); }

void JsonAdapter<DateTime>::Read(const Json& in, DateTime& value) {
  const std::string& text = TextOf(in, "a date");
  if (!JsonKeyAdapter<DateTime>::FromText(text, value)) throw JsonError("Could not read '" + text + "' as a date.");
}

void JsonAdapter<TimeSpan>::Write(Json& out, const TimeSpan& value) { out = value.ToString("c"); }

void JsonAdapter<TimeSpan>::Read(const Json& in, TimeSpan& value) {
  const std::string& text = TextOf(in, "a duration");
  if (!JsonKeyAdapter<TimeSpan>::FromText(text, value)) {
    throw JsonError("Could not read '" + text + "' as a duration.");
  }
}

std::string JsonKeyAdapter<DateTime>::ToText(const DateTime& key) { return key.ToIsoString(); }

bool JsonKeyAdapter<DateTime>::FromText(std::string_view text, DateTime& key) {
  try {
    // Text the parser rejects by throwing ends as false too, like text it merely fails to match.
    return DateTime::TryParseIso(text, key);
  } catch (const std::exception&) {
    return false;  // a text out of the calendar's range
  }
}

std::string JsonKeyAdapter<TimeSpan>::ToText(const TimeSpan& key) { return key.ToString("c"); }

bool JsonKeyAdapter<TimeSpan>::FromText(std::string_view text, TimeSpan& key) {
  try {
    return TimeSpan::TryParse(text, key);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace sys
