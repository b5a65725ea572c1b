#pragma once
// Dates and durations as invariant text: a date as "MM/dd/yyyy HH:mm:ss" (no fraction, no zone), a
// duration in the constant form "[-][d.]hh:mm:ss[.fffffff]".
#include <optional>
#include <string>
#include <string_view>

#include "runtime/time/DateTime.h"
#include "runtime/time/TimeSpan.h"

namespace Vosk {

struct DTCommon {
  static constexpr std::string_view DT_FORMAT_MINUTE = "mm\\:ss";
  static constexpr std::string_view DT_FORMAT_HOUR = "hh\\:mm\\:ss";
  static constexpr std::string_view DT_FORMAT_DAY = "yyyy\\/MM\\/dd";
  static constexpr std::string_view DATETIME_FORMAT = "MM/dd/yyyy HH:mm:ss";
  static constexpr std::string_view TIMESPAN_FORMAT = "c";
};

class Extend {
 public:
  static std::string ToStr(sys::DateTime dateTime);
  // Absent text gives the minimum date; text that is not a date gives it too.
  static sys::DateTime ToDateTime(const std::optional<std::string>& str);
  static std::string ToStr(sys::TimeSpan timeSpan);
  // Only the constant form is read; any other text gives zero.
  static sys::TimeSpan ToTimeSpan(const std::optional<std::string>& str);
  static std::string ToStrFormat(sys::DateTime dateTime, std::string_view format);
  static std::string ToStrFormat(sys::TimeSpan timeSpan, std::string_view format);
};

}  // namespace Vosk
