#pragma once
// A point in time kept in a saved record as text ({"str":"03/05/2024 07:08:09"}), turned back into
// a date lazily on the first read. Every write replaces the value and the text together, so the
// next saved file matches the value in use. Records hold it as std::shared_ptr<DateTimeEx>.
#include <optional>
#include <string>

#include "framework/time/Extend.h"
#include "runtime/json/JsonError.h"

namespace Vosk {

class DateTimeEx {
 public:
  DateTimeEx() = default;
  DateTimeEx(sys::DateTime value) { RefreshData(value); }  // NOLINT: converts like the value

  // The cached value, parsing the text on first use.
  sys::DateTime DateTime() const {
    if (!parse) {
      dateTime = Extend::ToDateTime(str);
      parse = true;
    }
    return dateTime;
  }
  void SetDateTime(sys::DateTime value) { RefreshData(value); }
  operator sys::DateTime() const { return DateTime(); }

  void WriteJson(sys::Json& out) const;
  // Keeps only the text; the value is parsed again on its next read.
  void ReadJson(const sys::Json& in);

  mutable sys::DateTime dateTime;
  mutable bool parse = false;
  std::optional<std::string> str;

 private:
  void RefreshData(sys::DateTime value) {
    dateTime = value;
    parse = true;
    str = Extend::ToStr(value);
  }
};

// The same for a duration ({"str":"1.02:03:04"}).
class TimeSpanEx {
 public:
  TimeSpanEx() = default;
  TimeSpanEx(sys::TimeSpan value) { RefreshData(value); }  // NOLINT: converts like the value

  sys::TimeSpan TimeSpan() const {
    if (!parse) {
      timeSpan = Extend::ToTimeSpan(str);
      parse = true;
    }
    return timeSpan;
  }
  void SetTimeSpan(sys::TimeSpan value) { RefreshData(value); }
  operator sys::TimeSpan() const { return TimeSpan(); }

  void WriteJson(sys::Json& out) const;
  void ReadJson(const sys::Json& in);

  mutable sys::TimeSpan timeSpan;
  mutable bool parse = false;
  std::optional<std::string> str;

 private:
  void RefreshData(sys::TimeSpan value) {
    timeSpan = value;
    parse = true;
    str = Extend::ToStr(value);
  }
};

}  // namespace Vosk
