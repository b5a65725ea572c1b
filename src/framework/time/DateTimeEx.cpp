#include "framework/time/DateTimeEx.h"

namespace Vosk {

namespace {
void WriteStr(sys::Json& out, const std::optional<std::string>& str) {
  out = sys::Json::object();
  out["str"] = str ? sys::Json(*str) : sys::Json(nullptr);
}

void ReadStr(const sys::Json& in, std::optional<std::string>& str) {
  if (!in.is_object()) throw sys::JsonError("Expected an object with the member \"str\".");
  auto it = in.find("str");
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

void DateTimeEx::WriteJson(sys::Json& out) const { WriteStr(out, str); }

void DateTimeEx::ReadJson(const sys::Json& in) {
  ReadStr(in, str);
  parse = false;
}

void TimeSpanEx::WriteJson(sys::Json& out) const { WriteStr(out, str); }

void TimeSpanEx::ReadJson(const sys::Json& in) {
  ReadStr(in, str);
  parse = false;
}

}  // namespace Vosk
