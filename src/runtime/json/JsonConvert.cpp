#include "runtime/json/JsonConvert.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace sys {

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end(), nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(std::string("Malformed JSON: ") + e.what());
  }
}

namespace {

// The library's compact text of a value, byte for byte, without its character-by-character
// escaping of every text: member names and texts of plain ASCII are copied as they are, and only
// the others (escapes, text beyond ASCII, invalid UTF-8) go through the library's serializer,
// which writes into the same text.
class CompactDump {
 public:
  explicit CompactDump(std::string& out) : out_(out) {}

  void Value(const Json& value) {
    switch (value.type()) {
      case Json::value_t::null:
        out_.append("null");
        return;
      case Json::value_t::object: {
        out_.push_back('{');
        bool first = true;
        for (const auto& [name, member] : value.get_ref<const Json::object_t&>()) {
          if (!first) out_.push_back(',');
          first = false;
          Name(name);
          out_.push_back(':');
          Value(member);
        }
        out_.push_back('}');
        return;
      }
      case Json::value_t::array: {
        out_.push_back('[');
        bool first = true;
        for (const Json& item : value.get_ref<const Json::array_t&>()) {
          if (!first) out_.push_back(',');
          first = false;
          Value(item);
        }
        out_.push_back(']');
        return;
      }
      case Json::value_t::string: {
        const std::string& text = value.get_ref<const std::string&>();
        if (Plain(text)) {
          Quoted(text);
        } else {
          Library().dump(value, false, false, 0);
        }
        return;
      }
      case Json::value_t::boolean:
        out_.append(value.get<bool>() ? "true" : "false");
        return;
      case Json::value_t::number_integer:
        Integer(value.get<int64_t>());
        return;
      case Json::value_t::number_unsigned:
        Integer(value.get<uint64_t>());
        return;
      case Json::value_t::number_float: {
        const double number = value.get<double>();
        if (!std::isfinite(number)) {
          out_.append("null");
          return;
        }
        char buffer[64];
        const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof(buffer), number);
        out_.append(buffer, static_cast<size_t>(end - buffer));
        return;
      }
      default:  // binary and discarded values, which no record holds
        Library().dump(value, false, false, 0);
        return;
    }
  }

 private:
  using Serializer = nlohmann::detail::serializer<Json>;

  // Printable ASCII without a quote or backslash: written as it is.
  static bool Plain(std::string_view text) {
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte > 0x7F || byte == '"' || byte == '\\') return false;
    }
    return true;
  }
  void Quoted(std::string_view text) {
    out_.push_back('"');
    out_.append(text);
    out_.push_back('"');
  }
  void Name(const std::string& name) {
    if (Plain(name)) {
      Quoted(name);
    } else {
      Library().dump(Json(name), false, false, 0);
    }
  }
  template <class I>
  void Integer(I number) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), number);
    out_.append(buffer, static_cast<size_t>(result.ptr - buffer));
  }
  Serializer& Library() {
    if (!library_)
      library_.emplace(nlohmann::detail::output_adapter<char, std::string>(out_), ' ',
                       nlohmann::ordered_json::error_handler_t::replace);
    return *library_;
  }

  std::string& out_;
  std::optional<Serializer> library_;
};

}  // namespace

std::string DumpJson(const Json& value) {
  std::string text;
  CompactDump(text).Value(value);
  return text;
}

Json TryParseJson(std::string_view text) { return Json::parse(text.begin(), text.end(), nullptr, false); }

std::string DumpJsonStrict(const Json& value) { return value.dump(); }

namespace json_detail {

void ThrowKind(const char* expected, const Json& found) {
  throw JsonError(std::string("Expected ") + expected + " but found " + JsonKindName(found) + ".");
}

namespace {

Json SpecialFloatJson(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

double ReadNumber(const Json& j) {
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) {
    double special = 0;
    if (SpecialFloatText(j.get_ref<const std::string&>(), special)) return special;
  }
  ThrowKind("a number", j);
}

}  // namespace

Json FloatToJson(float value) {
  if (!std::isfinite(value)) return SpecialFloatJson(value);
  // The shortest text that reads back as this float, held as the double it spells, so the
  // written number is that text (0.1f as 0.1).
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  double spelled = value;
  if (ec == std::errc()) std::from_chars(buffer, end, spelled);
  return spelled;
}

Json DoubleToJson(double value) {
  if (!std::isfinite(value)) return SpecialFloatJson(value);
  return value;
}

bool SpecialFloatText(std::string_view text, double& out) {
  if (text == "NaN") {
    out = std::numeric_limits<double>::quiet_NaN();
  } else if (text == "Infinity") {
    out = std::numeric_limits<double>::infinity();
  } else if (text == "-Infinity") {
    out = -std::numeric_limits<double>::infinity();
  } else {
    return false;
  }
  return true;
}

float ReadFloat(const Json& j) {
  double d = ReadNumber(j);
  // Halfway between the largest float and the next power of two: anything below rounds to a
  // finite float.
  constexpr double kFloatLimit = static_cast<double>(FLT_MAX) + 0x1p103;
  if (std::isfinite(d) && !(std::fabs(d) < kFloatLimit)) {
    throw JsonError("Value " + j.dump() + " is out of range for a float.");
  }
  return static_cast<float>(d);
}

double ReadDouble(const Json& j) { return ReadNumber(j); }

int64_t ReadSignedInteger(const Json& j, int64_t min, int64_t max, int digits) {
  if (j.is_number_unsigned()) {
    uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(max)) throw JsonError("Value " + std::to_string(u) + " is out of range.");
    return static_cast<int64_t>(u);
  }
  if (j.is_number_integer()) {
    int64_t i = j.get<int64_t>();
    if (i < min || i > max) throw JsonError("Value " + std::to_string(i) + " is out of range.");
    return i;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    double bound = std::ldexp(1.0, digits);
    if (!(d >= -bound && d < bound) || std::trunc(d) != d) {
      throw JsonError("Value " + j.dump() + " is not an integer in range.");
    }
    return static_cast<int64_t>(d);
  }
  ThrowKind("an integer", j);
}

uint64_t ReadUnsignedInteger(const Json& j, uint64_t max, int digits) {
  if (j.is_number_unsigned()) {
    uint64_t u = j.get<uint64_t>();
    if (u > max) throw JsonError("Value " + std::to_string(u) + " is out of range.");
    return u;
  }
  if (j.is_number_integer()) {
    int64_t i = j.get<int64_t>();
    if (i < 0 || static_cast<uint64_t>(i) > max) throw JsonError("Value " + std::to_string(i) + " is out of range.");
    return static_cast<uint64_t>(i);
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (!(d >= 0.0 && d < std::ldexp(1.0, digits)) || std::trunc(d) != d) {
      throw JsonError("Value " + j.dump() + " is not an integer in range.");
    }
    return static_cast<uint64_t>(d);
  }
  ThrowKind("an integer", j);
}

namespace {

// Makes room for one more member. The container's own growth copies every member, and with it
// every value below, since a member's name is const and the pair cannot be moved; here only the
// names are copied and the values moved.
void MakeRoom(Json::object_t& members) {
  if (members.size() < members.capacity()) return;
  Json::object_t grown;
  grown.reserve(members.empty() ? 4 : members.size() * 2);
  for (auto& member : members) grown.emplace_back(member.first, std::move(member.second));
  members.swap(grown);
}

// The members of an object, as the container's own insertion would make a null value an object.
Json::object_t& MembersToAdd(Json& object) {
  if (object.is_null()) object = Json::object();
  return object.get_ref<Json::object_t&>();
}

}  // namespace

void SetObject(Json& out) { out = Json::object(); }
void SetArray(Json& out) { out = Json::array(); }
void AddMember(Json& object, std::string_view name, Json&& value) {
  Json::object_t& members = MembersToAdd(object);
  for (const auto& member : members)
    if (member.first == name) return;
  MakeRoom(members);
  members.emplace_back(std::string(name), std::move(value));
}
void PutMember(Json& object, std::string&& name, Json&& value) {
  Json::object_t& members = MembersToAdd(object);
  for (auto& member : members) {
    if (member.first == name) {
      member.second = std::move(value);
      return;
    }
  }
  MakeRoom(members);
  members.emplace_back(std::move(name), std::move(value));
}
void Append(Json& array, Json&& value) { array.push_back(std::move(value)); }
void Assign(Json& out, const Json& value) { out = value; }
void WriteBool(Json& out, bool value) { out = value; }
void WriteSigned(Json& out, int64_t value) { out = value; }
void WriteUnsigned(Json& out, uint64_t value) { out = value; }
void WriteText(Json& out, const std::string& value) { out = value; }
void WriteNull(Json& out) { out = nullptr; }
void WriteFloat(Json& out, float value) { out = FloatToJson(value); }
void WriteDouble(Json& out, double value) { out = DoubleToJson(value); }

bool ReadBool(const Json& in) {
  if (!in.is_boolean()) ThrowKind("a boolean", in);
  return in.get<bool>();
}

void ReadText(const Json& in, std::string& value) {
  if (in.is_null()) {
    value.clear();
    return;
  }
  if (!in.is_string()) ThrowKind("a string", in);
  value = in.get<std::string>();
}

const std::string& EnumText(const Json& in) { return in.get_ref<const std::string&>(); }
const Json::object_t& Members(const Json& object) { return object.get_ref<const Json::object_t&>(); }
const Json::array_t& Items(const Json& array) { return array.get_ref<const Json::array_t&>(); }

bool ParseBoolKey(std::string_view text, bool& out) {
  text = sys::detail::TrimAsciiSpace(text);
  if (EqualsIgnoreAsciiCase(text, "true")) {
    out = true;
    return true;
  }
  if (EqualsIgnoreAsciiCase(text, "false")) {
    out = false;
    return true;
  }
  return false;
}

namespace {
// The objects whose write is in progress on this thread; empty between writes, so no state
// outlives a call.
thread_local std::vector<const void*> writing;
}  // namespace

WritingGuard::WritingGuard(const void* object) {
  for (const void* open : writing) {
    if (open == object) throw JsonError("Self referencing loop detected.");
  }
  writing.push_back(object);
}

WritingGuard::~WritingGuard() { writing.pop_back(); }

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace json_detail
}  // namespace sys
