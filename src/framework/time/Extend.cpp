/*
 * Converts dates and durations to text and back, giving the minimum date or zero for text that
 * does not parse. A caller cannot tell such text from a stored minimum or zero, which is why
 * DateTimeEx reads its dates through ReadSavedText instead.
 */
#include "framework/time/Extend.h"

namespace Vosk {

std::string Extend::ToStr(sys::DateTime dateTime) { return dateTime.ToString(DTCommon::DATETIME_FORMAT); }

sys::DateTime Extend::ToDateTime(const std::optional<std::string>& str) {
  if (!str) return sys::DateTime::MinValue();
  sys::DateTime result;
  if (sys::DateTime::TryParseExact(*str, DTCommon::DATETIME_FORMAT, sys::DateTimeStyles::None, result)) return result;
  // Reached by text in another form, such as a date without a time.
  if (sys::DateTime::TryParse(*str, result)) return result;
  return sys::DateTime::MinValue();
}

std::string Extend::ToStr(sys::TimeSpan timeSpan) { return timeSpan.ToString(DTCommon::TIMESPAN_FORMAT); }

sys::TimeSpan Extend::ToTimeSpan(const std::optional<std::string>& str) {
  if (!str) return sys::TimeSpan::Zero();
  sys::TimeSpan result;
  if (sys::TimeSpan::TryParseExact(*str, DTCommon::TIMESPAN_FORMAT, result)) return result;
  return sys::TimeSpan::Zero();
}

std::string Extend::ToStrFormat(sys::DateTime dateTime, std::string_view format) { return dateTime.ToString(format); }

std::string Extend::ToStrFormat(sys::TimeSpan timeSpan, std::string_view format) { return timeSpan.ToString(format); }

}  // namespace Vosk
