#pragma once
// Records to JSON and back, with the conventions every saved file and table relies on:
// - compact output, members in the order of the record's field list (JsonFields.h);
// - enumerations as numbers (read also from their names); bool, text, integers exact (int64 too);
// - a float as the shortest text that reads back as the same float (0.1f as 0.1), a double as
//   its shortest round-trip text; NaN and infinities as the texts "NaN", "Infinity", "-Infinity";
// - absent references (shared_ptr, unique_ptr, optional) as null; an object met again inside its
//   own write (a reference loop) is a JsonError, an object referenced twice side by side is
//   written twice;
// - map keys as text: numbers in decimal, enumerations by their value name (a value without a
//   name by its number), text as is;
// - on reading: missing members keep the value the object already has (its constructor's),
//   unknown members are skipped, a member is matched by exact name first and then ignoring ASCII
//   case; lists are filled in place (items appended), maps entry by entry (an entry with the same
//   key replaced), present nested records and referenced objects member by member; null clears
//   a list, map or text and empties a reference; null for a number, bool, enumeration or nested
//   record, and any value of the wrong kind, is a JsonError naming the member's path.
//
// Types with their own shape provide, in this order of preference:
//   members   void WriteJson(sys::Json& out) const;  void ReadJson(const sys::Json& in);
//   free      void WriteJson(sys::Json& out, const T&); void ReadJson(const sys::Json& in, T&);  (found by ADL)
//   adapter   template <> struct sys::JsonAdapter<T> { static void Write(Json&, const T&); static void Read(const Json&, T&); };
// and map key types of their own specialise sys::JsonKeyAdapter<K> { static std::string ToText(const K&);
// static bool FromText(std::string_view, K&); }. Hooks report bad input with JsonError.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/collections/Dictionary.h"
#include "runtime/collections/HashSet.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonAdapter.h"
#include "runtime/json/JsonError.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonTime.h"

#include <nlohmann/json.hpp>

namespace sys {

// Parses JSON text; malformed or empty text is a JsonError.
Json ParseJson(std::string_view text);
// Parses JSON text without throwing: malformed, empty or trailing text gives a discarded value
// (is_discarded()); comments are not allowed. Compiled once, so callers do not build the parser.
Json TryParseJson(std::string_view text);
// Compact text of a JSON value (invalid UTF-8 in texts is replaced, never an error).
std::string DumpJson(const Json& value);
// Compact text of a JSON value; invalid UTF-8 in a text throws nlohmann::json::type_error.
std::string DumpJsonStrict(const Json& value);

namespace json_detail {

void WriteJson() = delete;  // keeps lookup of the hooks to the type's own namespace
void ReadJson() = delete;

template <class T>
concept MemberWriteHook = requires(const T& v, Json& j) { v.WriteJson(j); };
template <class T>
concept MemberReadHook = requires(T& v, const Json& j) { v.ReadJson(j); };
template <class T>
concept FreeWriteHook = requires(const T& v, Json& j) { WriteJson(j, v); };
template <class T>
concept FreeReadHook = requires(T& v, const Json& j) { ReadJson(j, v); };
template <class T>
concept AdapterWrite = requires(const T& v, Json& j) { JsonAdapter<T>::Write(j, v); };
template <class T>
concept AdapterRead = requires(T& v, const Json& j) { JsonAdapter<T>::Read(j, v); };
// Hooks declared with SYS_JSON_HOOKS belong to their own type, never to a derived record.
template <class T>
concept OwnHooks = !requires { typename T::SysJsonHooksSelf; } || std::is_same_v<typename T::SysJsonHooksSelf, T>;
template <class T>
concept Record = requires {
  typename T::SysJsonSelf;
  T::SysJsonFields();
};

template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::list<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::deque<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class K, class V, class H, class E>
struct IsMap<Dictionary<K, V, H, E>> : std::true_type {};

template <class T>
struct IsSet : std::false_type {};
template <class T, class H, class E>
struct IsSet<HashSet<T, H, E>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
inline constexpr bool kAlwaysFalse = false;

[[noreturn]] void ThrowKind(const char* expected, const Json& found);

template <class T>
constexpr bool IsIntegerType = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// --- numbers ---------------------------------------------------------------------------------

Json FloatToJson(float value);
Json DoubleToJson(double value);
// "NaN", "Infinity", "-Infinity"; false for any other text.
bool SpecialFloatText(std::string_view text, double& out);
float ReadFloat(const Json& j);
double ReadDouble(const Json& j);

// The integer kinds share two readers compiled once (JsonConvert.cpp); `digits` bounds a number
// written with a fraction part (5.0), which still reads when it is whole.
int64_t ReadSignedInteger(const Json& j, int64_t min, int64_t max, int digits);
uint64_t ReadUnsignedInteger(const Json& j, uint64_t max, int digits);

template <class T>
T ReadInteger(const Json& j) {
  using L = std::numeric_limits<T>;
  if constexpr (std::is_signed_v<T>) {
    return static_cast<T>(ReadSignedInteger(j, L::min(), L::max(), L::digits));
  } else {
    return static_cast<T>(ReadUnsignedInteger(j, L::max(), L::digits));
  }
}

// Values and containers built and read through functions compiled once, so a record's source
// instantiates only its own field code, not the serializer's.
void SetObject(Json& out);
void SetArray(Json& out);
// Adds a member unless one of that name is there.
void AddMember(Json& object, std::string_view name, Json&& value);
// Sets a member, replacing one of that name.
void PutMember(Json& object, std::string&& name, Json&& value);
void Append(Json& array, Json&& value);
void Assign(Json& out, const Json& value);
void WriteBool(Json& out, bool value);
void WriteSigned(Json& out, int64_t value);
void WriteUnsigned(Json& out, uint64_t value);
void WriteText(Json& out, const std::string& value);
void WriteNull(Json& out);
void WriteFloat(Json& out, float value);
void WriteDouble(Json& out, double value);
bool ReadBool(const Json& in);
// Null reads as empty text.
void ReadText(const Json& in, std::string& value);
const std::string& EnumText(const Json& in);
// The members of an object and the items of an array, in order (the value's kind checked first).
const Json::object_t& Members(const Json& object);
const Json::array_t& Items(const Json& array);

// --- map keys --------------------------------------------------------------------------------

template <class K>
std::string KeyToText(const K& key) {
  if constexpr (requires { JsonKeyAdapter<K>::ToText(key); }) {
    return JsonKeyAdapter<K>::ToText(key);
  } else if constexpr (std::is_convertible_v<const K&, std::string_view>) {
    return std::string(std::string_view(key));
  } else if constexpr (std::is_same_v<K, bool>) {
    return key ? "True" : "False";
  } else if constexpr (IsIntegerType<K>) {
    return std::to_string(key);
  } else if constexpr (std::is_enum_v<K>) {
    if constexpr (HasEnumNames<K>) {
      return EnumToString(key);
    } else {
      return EnumNumberText(key);
    }
  } else {
    static_assert(kAlwaysFalse<K>, "this map key type has no text form (specialise sys::JsonKeyAdapter)");
  }
}

bool ParseBoolKey(std::string_view text, bool& out);

template <class K>
bool KeyFromText(std::string_view text, K& out) {
  if constexpr (requires { JsonKeyAdapter<K>::FromText(text, out); }) {
    return JsonKeyAdapter<K>::FromText(text, out);
  } else if constexpr (std::is_same_v<K, std::string>) {
    out.assign(text);
    return true;
  } else if constexpr (std::is_same_v<K, bool>) {
    return ParseBoolKey(text, out);
  } else if constexpr (IsIntegerType<K>) {
    return sys::detail::ParseWholeInteger(sys::detail::TrimAsciiSpace(text), out);
  } else if constexpr (std::is_enum_v<K>) {
    return TryParseEnum(text, out);
  } else {
    static_assert(kAlwaysFalse<K>, "this map key type has no text form (specialise sys::JsonKeyAdapter)");
  }
}

// --- fields ----------------------------------------------------------------------------------

template <class Tuple, class F>
constexpr void ForEachField(const Tuple& fields, F&& f) {
  std::apply([&](const auto&... field) { (f(field), ...); }, fields);
}

template <class Tuple>
constexpr bool FieldNamesUnique(const Tuple& fields) {
  constexpr std::size_t n = std::tuple_size_v<Tuple>;
  std::array<std::string_view, n == 0 ? 1 : n> names{};
  std::size_t count = 0;
  ForEachField(fields, [&](const auto& field) { names[count++] = field.name; });
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t k = i + 1; k < count; ++k) {
      if (names[i] == names[k]) return false;
    }
  }
  return true;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

// Marks an object as being written for the duration of its write; meeting it again below itself
// is a reference loop, which is an error rather than endless output.
class WritingGuard {
 public:
  explicit WritingGuard(const void* object);
  ~WritingGuard();
  WritingGuard(const WritingGuard&) = delete;
  WritingGuard& operator=(const WritingGuard&) = delete;
};

template <class C>
void ClearContainer(C& container) {
  if constexpr (requires { container.Clear(); }) {
    container.Clear();
  } else {
    container.clear();
  }
}

template <class T>
void Write(Json& out, const T& value);
template <class T>
void Read(const Json& in, T& value);

// Runs a read of one member; an error on the way out gains the member's name.
template <class F>
void ReadMember(std::string_view name, F&& read) {
  try {
    read();
  } catch (JsonError& e) {
    e.PrependMember(name);
    throw;
  }
}

template <class T>
void WriteRecord(Json& out, const T& value) {
  static_assert(std::is_same_v<typename T::SysJsonSelf, T>,
                "a record derived from a JSON record needs a field list of its own");
  constexpr auto fields = T::SysJsonFields();
  static_assert(FieldNamesUnique(fields), "two members of a JSON record share one name");
  SetObject(out);
  ForEachField(fields, [&](const auto& field) {
    Json member;
    try {
      if constexpr (requires { field.set; }) {
        Write(member, std::invoke(field.get, value));
      } else if constexpr (std::is_member_function_pointer_v<decltype(field.ptr)>) {
        Write(member, std::invoke(field.ptr, value));
      } else {
        Write(member, value.*(field.ptr));
      }
    } catch (JsonError& e) {
      e.PrependMember(field.name);
      throw;
    }
    AddMember(out, field.name, std::move(member));
  });
}

template <class T>
void ReadRecord(const Json& in, T& value) {
  static_assert(std::is_same_v<typename T::SysJsonSelf, T>,
                "a record derived from a JSON record needs a field list of its own");
  constexpr auto fields = T::SysJsonFields();
  if (!in.is_object()) ThrowKind("an object", in);
  for (const auto& entry : Members(in)) {
    const std::string& key = entry.first;
    const Json& member = entry.second;
    bool matched = false;
    auto apply = [&](const auto& field) {
      using FieldT = std::remove_cvref_t<decltype(field)>;
      matched = true;
      if constexpr (requires { field.set; }) {
        ReadMember(key, [&] {
          auto current = std::invoke(field.get, std::as_const(value));
          Read(member, current);
          std::invoke(field.set, value, std::move(current));
        });
      } else if constexpr (FieldT::mode == JsonMode::ReadWrite) {
        ReadMember(key, [&] { Read(member, value.*(field.ptr)); });
      }
      // WriteOnly: matched, nothing read.
    };
    ForEachField(fields, [&](const auto& field) {
      if (!matched && field.name == key) apply(field);
    });
    if (!matched) {
      ForEachField(fields, [&](const auto& field) {
        if (!matched && EqualsIgnoreAsciiCase(field.name, key)) apply(field);
      });
    }
  }
}

// Hooks may use the serializer's own accessors; their errors become JsonError.
template <class F>
void RunHook(F&& hook) {
  try {
    hook();
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(e.what());
  } catch (const std::invalid_argument& e) {
    throw JsonError(e.what());
  } catch (const std::out_of_range& e) {
    throw JsonError(e.what());
  }
}

template <class T>
void Write(Json& out, const T& value) {
  if constexpr (MemberWriteHook<T>) {
    static_assert(OwnHooks<T>, "a record derived from a record with JSON hooks needs hooks of its own");
    value.WriteJson(out);
  } else if constexpr (FreeWriteHook<T>) {
    WriteJson(out, value);
  } else if constexpr (AdapterWrite<T>) {
    JsonAdapter<T>::Write(out, value);
  } else if constexpr (Record<T>) {
    WriteRecord(out, value);
  } else if constexpr (std::is_same_v<T, Json>) {
    Assign(out, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    WriteBool(out, value);
  } else if constexpr (std::is_same_v<T, float>) {
    WriteFloat(out, value);
  } else if constexpr (std::is_same_v<T, double>) {
    WriteDouble(out, value);
  } else if constexpr (IsIntegerType<T>) {
    if constexpr (std::is_signed_v<T>) {
      WriteSigned(out, static_cast<int64_t>(value));
    } else {
      WriteUnsigned(out, static_cast<uint64_t>(value));
    }
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    Write(out, static_cast<U>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    WriteText(out, value);
  } else if constexpr (IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
    if (value) {
      WritingGuard guard(value.get());
      Write(out, *value);
    } else {
      WriteNull(out);
    }
  } else if constexpr (IsOptional<T>::value) {
    if (value) {
      Write(out, *value);
    } else {
      WriteNull(out);
    }
  } else if constexpr (IsSequence<T>::value || IsSet<T>::value) {
    SetArray(out);
    std::size_t index = 0;
    for (const auto& item : value) {
      Json element;
      try {
        Write(element, item);
      } catch (JsonError& e) {
        e.PrependIndex(index);
        throw;
      }
      Append(out, std::move(element));
      ++index;
    }
  } else if constexpr (IsMap<T>::value) {
    SetObject(out);
    for (const auto& [key, item] : value) {
      Json element;
      std::string text = KeyToText(key);
      try {
        Write(element, item);
      } catch (JsonError& e) {
        e.PrependKey(text);
        throw;
      }
      PutMember(out, std::move(text), std::move(element));
    }
  } else {
    static_assert(kAlwaysFalse<T>, "this type has no JSON form (give it a field list or hooks)");
  }
}

template <class T>
void Read(const Json& in, T& value) {
  if constexpr (MemberReadHook<T>) {
    static_assert(OwnHooks<T>, "a record derived from a record with JSON hooks needs hooks of its own");
    RunHook([&] { value.ReadJson(in); });
  } else if constexpr (FreeReadHook<T>) {
    RunHook([&] { ReadJson(in, value); });
  } else if constexpr (AdapterRead<T>) {
    RunHook([&] { JsonAdapter<T>::Read(in, value); });
  } else if constexpr (Record<T>) {
    ReadRecord(in, value);
  } else if constexpr (std::is_same_v<T, Json>) {
    Assign(value, in);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = ReadBool(in);
  } else if constexpr (std::is_same_v<T, float>) {
    value = ReadFloat(in);
  } else if constexpr (std::is_same_v<T, double>) {
    value = ReadDouble(in);
  } else if constexpr (IsIntegerType<T>) {
    value = ReadInteger<T>(in);
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    if (in.is_string()) {
      const std::string& text = EnumText(in);
      if (!TryParseEnum(text, value)) throw JsonError("Unknown value '" + text + "' of an enumeration.");
    } else {
      value = static_cast<T>(ReadInteger<U>(in));
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    ReadText(in, value);
  } else if constexpr (IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
    using E = typename T::element_type;
    if (in.is_null()) {
      value.reset();
    } else {
      // A present object is filled member by member, as the serializer reuses existing objects.
      if (!value) {
        if constexpr (IsSharedPtr<T>::value) {
          value = std::make_shared<E>();
        } else {
          value = std::make_unique<E>();
        }
      }
      Read(in, *value);
    }
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      value.reset();
    } else {
      typename T::value_type fresh{};
      Read(in, fresh);
      value = std::move(fresh);
    }
  } else if constexpr (IsSequence<T>::value || IsSet<T>::value) {
    if (in.is_null()) {
      ClearContainer(value);
      return;
    }
    if (!in.is_array()) ThrowKind("an array", in);
    std::size_t index = 0;
    for (const Json& element : Items(in)) {
      typename T::value_type item{};
      try {
        Read(element, item);
      } catch (JsonError& e) {
        e.PrependIndex(index);
        throw;
      }
      if constexpr (IsSet<T>::value) {
        value.Add(std::move(item));
      } else {
        value.push_back(std::move(item));
      }
      ++index;
    }
  } else if constexpr (IsMap<T>::value) {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    if (in.is_null()) {
      ClearContainer(value);
      return;
    }
    if (!in.is_object()) ThrowKind("an object", in);
    for (const auto& entry : Members(in)) {
      const std::string& text = entry.first;
      const Json& element = entry.second;
      K key{};
      V item{};
      try {
        if (!KeyFromText(text, key)) throw JsonError("Could not convert '" + text + "' to a key.");
        Read(element, item);
      } catch (JsonError& e) {
        e.PrependKey(text);
        throw;
      }
      if constexpr (requires { value.Set(std::move(key), std::move(item)); }) {
        value.Set(std::move(key), std::move(item));
      } else {
        value.insert_or_assign(std::move(key), std::move(item));
      }
    }
  } else {
    static_assert(kAlwaysFalse<T>, "this type has no JSON form (give it a field list or hooks)");
  }
}

}  // namespace json_detail

// The members of a record's field list, for its own hooks (JsonRecord.h): what the record would
// read or write without hooks.
template <class T>
void ReadFields(const Json& in, T& value) {
  json_detail::ReadRecord(in, value);
}
template <class T>
void WriteFields(Json& out, const T& value) {
  json_detail::WriteRecord(out, value);
}
// A hook's read of one member by hand: an error on the way out gains the member's name.
using json_detail::ReadMember;

// The JSON value of a record or value.
template <class T>
Json ToJson(const T& value) {
  Json out;
  json_detail::Write(out, value);
  return out;
}

// Compact JSON text (no indentation, no line breaks).
template <class T>
std::string ToJsonString(const T& value) {
  return DumpJson(ToJson(value));
}

// Reads into an existing object (constructed with its defaults): see the conventions above.
template <class T>
void FromJson(const Json& json, T& value) {
  json_detail::Read(json, value);
}

// Reads a new default-constructed T.
template <class T>
T FromJson(const Json& json) {
  T value{};
  json_detail::Read(json, value);
  return value;
}

template <class T>
void FromJsonString(std::string_view text, T& value) {
  json_detail::Read(ParseJson(text), value);
}

template <class T>
T FromJsonString(std::string_view text) {
  T value{};
  json_detail::Read(ParseJson(text), value);
  return value;
}

}  // namespace sys
