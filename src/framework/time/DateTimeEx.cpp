/*
 * Parses saved date text for DateTimeEx and moves the text of both holder classes in and out of
 * JSON. The first DateTime() call sends str through ReadSavedText, which turns to FallbackNow for
 * unreadable text, and caches the answer behind parse; ReadJson clears that flag. Even a const
 * read therefore writes to the holder. The replaceable time source is static state shared by every
 * holder and guarded by a mutex.
 */
#include "framework/time/DateTimeEx.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace Vosk {

namespace {

struct NowSourceHolder {
  std::mutex mutex;
  DateTimeEx::NowSource source;
};

NowSourceHolder& Holder() { return sys::Singleton<NowSourceHolder>::I(); }

// The written form first, then any invariant date text (older files).
bool TryReadDate(const std::string& text, sys::DateTime& out) {
  // The fixed format decides first, so "03/05/2024 07:08:09" is 5 March; the looser parse sees
  // only text which that format refuses.
  return sys::DateTime::TryParseExact(text, DTCommon::DATETIME_FORMAT, sys::DateTimeStyles::None, out) ||
         sys::DateTime::TryParse(text, out);
}

void WriteStr(sys::Json& out, const std::optional<std::string>& str) {
  out = sys::Json::object();
  out["str"] = str ? sys::Json(*str) : sys::Json(nullptr);
}

void ReadStr(const sys::Json& in, std::optional<std::string>& str) {
  if (!in.is_object()) throw sys::JsonError("Expected an object with the member \"str\".");
  auto it = in.find("str");
  // A missing member leaves the present text alone, while an explicit null clears it.
  if (it == in.end()) return;
  if (it->is_null()) {
    str.reset();
  } else if (it->is_string()) {
    str = it->get<std::string>();
  } else {
    sys::JsonError e("Expected a string.");
    e.PrependMember("str");
    throw e;
  }
}
}  // namespace

void DateTimeEx::SetNowSource(NowSource source) {
  auto& h = Holder();
  std::lock_guard<std::mutex> lock(h.mutex);
  h.source = std::move(source);
}

sys::DateTime DateTimeEx::FallbackNow() {
  NowSource source;
  {
    auto& h = Holder();
    std::lock_guard<std::mutex> lock(h.mutex);
    // Copied so that the source runs outside the lock: one that called SetNowSource itself would
    // otherwise lock the same mutex twice.
    source = h.source;
  }
  return source ? source() : sys::DateTime::Now();
}

bool DateTimeEx::ReadSavedText(const std::string& text, std::string_view what, sys::DateTime& out) {
  if (TryReadDate(text, out)) return true;
  out = FallbackNow();
  std::string line = "Saved date ";
  if (!what.empty()) line.append(what).append(" ");
  line.append("\"").append(text).append("\" is not a date; using the current time ").append(Extend::ToStr(out));
  engine::Debug::LogWarning(line);
  return false;
}

sys::DateTime DateTimeEx::DateTime() const {
  if (parse) return dateTime;
  if (!str) {
    dateTime = sys::DateTime::MinValue();
    parse = true;
    return dateTime;
  }
  // An unreadable text is kept as it is, so the next save does not overwrite it; only a new date
  // set by the game replaces it. The fallback is cached, so it is logged once.
  sys::DateTime value;
  ReadSavedText(*str, "", value);
  dateTime = value;
  parse = true;
  return dateTime;
}

void DateTimeEx::WriteJson(sys::Json& out) const { WriteStr(out, str); }

void DateTimeEx::ReadJson(const sys::Json& in) {
  ReadStr(in, str);
  // Without this, a value cached earlier would hide the text just read.
  parse = false;
}

void TimeSpanEx::WriteJson(sys::Json& out) const { WriteStr(out, str); }

void TimeSpanEx::ReadJson(const sys::Json& in) {
  ReadStr(in, str);
  parse = false;
}

}  // namespace Vosk
