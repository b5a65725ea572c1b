#pragma once
// A point in time kept in a saved record as text ({"str":"03/05/2024 07:08:09"}), turned back into
// a date lazily on the first read. Every write replaces the value and the text together, so the
// next saved file matches the value in use. Records hold it as std::shared_ptr<DateTimeEx>.
//
// A text that is present but not a date (a damaged file) must not turn into the minimum date, which
// would read as "long ago" everywhere (the largest offline span, every timer over): it reads as the
// current time of a replaceable source instead, logged once. The text itself is kept, so saving
// the record again writes it back unchanged, until the game sets a new date. The game sets the
// source to its trusted clock.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/time/Extend.h"
#include "runtime/json/JsonError.h"

namespace Vosk {

class DateTimeEx {
 public:
  using NowSource = std::function<sys::DateTime()>;

  DateTimeEx() = default;
  DateTimeEx(sys::DateTime value) { RefreshData(value); }  // NOLINT: converts like the value

  // The cached value, parsing the text on first use. No text gives the minimum date.
  sys::DateTime DateTime() const;
  void SetDateTime(sys::DateTime value) { RefreshData(value); }
  operator sys::DateTime() const { return DateTime(); }

  void WriteJson(sys::Json& out) const;
  // Keeps only the text; the value is parsed again on its next read.
  void ReadJson(const sys::Json& in);

  // Where an unreadable date takes its value from; null restores the default (the clock's local
  // now). Reset with the rest of the static state.
  static void SetNowSource(NowSource source);
  static sys::DateTime FallbackNow();
  // Reads a saved date text the way a holder does: a text that is not a date gives FallbackNow()
  // and one warning naming `what` and the text. False when the fallback was used.
  static bool ReadSavedText(const std::string& text, std::string_view what, sys::DateTime& out);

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
