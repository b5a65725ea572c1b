#pragma once
// Dates and durations in JSON: a plain DateTime as the ISO text "yyyy-MM-ddTHH:mm:ss.FFFFFFFK"
// (universal with "Z", local with its offset, unspecified with neither), a TimeSpan in the
// constant form "[-][d.]hh:mm:ss[.fffffff]". Both also serve as map keys in the same forms.
#include <string>
#include <string_view>

#include "runtime/json/JsonAdapter.h"
#include "runtime/json/JsonError.h"
#include "runtime/time/DateTime.h"
#include "runtime/time/TimeSpan.h"

namespace sys {

template <>
struct JsonAdapter<DateTime> {
  static void Write(Json& out, const DateTime& value);
  static void Read(const Json& in, DateTime& value);
};

template <>
struct JsonAdapter<TimeSpan> {
  static void Write(Json& out, const TimeSpan& value);
  static void Read(const Json& in, TimeSpan& value);
};

template <>
struct JsonKeyAdapter<DateTime> {
  static std::string ToText(const DateTime& key);
  static bool FromText(std::string_view text, DateTime& key);
};

template <>
struct JsonKeyAdapter<TimeSpan> {
  static std::string ToText(const TimeSpan& key);
  static bool FromText(std::string_view text, TimeSpan& key);
};

}  // namespace sys
