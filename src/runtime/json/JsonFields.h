#pragma once
// Field lists of JSON records. A record names its members once, in the order they are written
// (public fields first, then properties), and the one list serves writing and reading:
//
//   struct UserData {
//     int32_t Level = 1;
//     std::string Name;
//     std::vector<int32_t> Items;
//     SYS_JSON_FIELDS(UserData, Level, Name, Items)
//   };
//
// With markers, each item in parentheses: (member), (member, Mode) or (member, Mode, "jsonName"):
//
//   SYS_JSON_FIELDS_EX(ActivityDetailSaveData,
//       (GroupId), (OpenTimeEx),
//       (EndTime, WriteOnly),          // a getter `DateTime EndTime() const` or a field: written, never read
//       (Value, Property),             // getter Value() and setter SetValue(v): written and read
//       (switch_, ReadWrite, "switch"), // a JSON name C++ cannot take
//       (Cache, Ignore))               // never written, never read
//
// A derived record lists its own and its base's members (in the order they are written); a
// record that only inherits a list is refused at compile time. The macros leave the access at
// public.
#include <cstddef>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "runtime/core/EnumNames.h"

namespace sys {

enum class JsonMode { ReadWrite, WriteOnly };

namespace json_detail {

// A data member, or (write-only) a const getter.
template <JsonMode M, class P>
struct MemberField {
  std::string_view name;
  P ptr;
  static constexpr JsonMode mode = M;
};

// A getter with its setter.
template <class G, class S>
struct PropertyField {
  std::string_view name;
  G get;
  S set;
};

template <JsonMode M, class P>
  requires std::is_member_pointer_v<P>
constexpr MemberField<M, P> Field(std::string_view name, P ptr) {
  static_assert(std::is_member_object_pointer_v<P> || M == JsonMode::WriteOnly,
                "a getter can only be a WriteOnly member (give a setter with Property)");
  return {name, ptr};
}

template <class G, class S>
  requires std::is_member_function_pointer_v<G> && std::is_member_function_pointer_v<S>
constexpr PropertyField<G, S> Property(std::string_view name, G get, S set) {
  return {name, get, set};
}

}  // namespace json_detail
}  // namespace sys

#define SYS_JSON_MODE_ReadWrite(m, name) ::sys::json_detail::Field<::sys::JsonMode::ReadWrite>(name, &SysJsonT::m),
#define SYS_JSON_MODE_WriteOnly(m, name) ::sys::json_detail::Field<::sys::JsonMode::WriteOnly>(name, &SysJsonT::m),
#define SYS_JSON_MODE_Property(m, name) ::sys::json_detail::Property(name, &SysJsonT::m, &SysJsonT::Set##m),
#define SYS_JSON_MODE_Ignore(m, name)

#define SYS_JSON_PLAIN_ITEM(m) SYS_JSON_MODE_ReadWrite(m, #m)
#define SYS_JSON_EX_ITEM(item) SYS_JSON_EX_ITEM_I item
#define SYS_JSON_EX_ITEM_I(...) SYS_JSON_EX_PICK(__VA_ARGS__, SYS_JSON_EX_3, SYS_JSON_EX_2, SYS_JSON_EX_1, )(__VA_ARGS__)
#define SYS_JSON_EX_PICK(a, b, c, chosen, ...) chosen
#define SYS_JSON_EX_1(m) SYS_JSON_MODE_ReadWrite(m, #m)
#define SYS_JSON_EX_2(m, mode) SYS_JSON_MODE_##mode(m, #m)
#define SYS_JSON_EX_3(m, mode, name) SYS_JSON_MODE_##mode(m, name)

// The list is a member template, so that its tuple is built only where a record is read or
// written (the record's own source, with hooks), not in every file that includes the record.

// Every listed member is a plain read-and-write member under its own name.
#define SYS_JSON_FIELDS(Type, ...)                                                        \
 public:                                                                                  \
  using SysJsonSelf = Type;                                                               \
  template <class SysJsonT = Type>                                                        \
  static constexpr auto SysJsonFields() {                                                 \
    return ::std::tuple{SYS_PP_FOR_EACH(SYS_JSON_PLAIN_ITEM, __VA_ARGS__)};               \
  }

// Items in parentheses with optional markers (see above).
#define SYS_JSON_FIELDS_EX(Type, ...)                                                     \
 public:                                                                                  \
  using SysJsonSelf = Type;                                                               \
  template <class SysJsonT = Type>                                                        \
  static constexpr auto SysJsonFields() {                                                 \
    return ::std::tuple{SYS_PP_FOR_EACH(SYS_JSON_EX_ITEM, __VA_ARGS__)};                  \
  }
