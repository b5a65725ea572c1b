#pragma once
// Name tables of enumerations: a value to its declared name and back, exactly, and the declared
// values in order. An enumeration with names is declared by one macro that writes both, so no
// enumerator can lack its name:
//
//   SYS_ENUM(GoodsType, int32_t, Coin = 0, Diamond = 1, Fuel = 5)
//
// declares `enum class GoodsType : int32_t { Coin = 0, Diamond = 1, Fuel = 5 };` and its table.
// For an enumeration nested in a class, write SYS_ENUM_IN_CLASS(Type, Underlying, ...) inside the
// class. Initialisers are plain constants (they cannot name other enumerators). A number that no
// enumerator has (data written by a later version) formats as its number and still reads back. Boxed enumerations (BoxedEnum) of a declared
// type are named through EnumNameOf, which is what the composite formatter uses; the table is
// registered for that when the type's first value is boxed (Args.h).
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "runtime/core/Args.h"
#include "runtime/core/PreprocessorForEach.h"

namespace sys {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// The declared entries of one enumeration, in declaration order.
template <class E>
struct EnumTable {
  const EnumEntry<E>* entries;
  std::size_t size;
  const EnumEntry<E>* begin() const { return entries; }
  const EnumEntry<E>* end() const { return entries + size; }
};

// Whether E has a name table (found by argument-dependent lookup of the macro's function).
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E* p) {
  { SysEnumTable(p) };
};

template <HasEnumNames E>
const EnumTable<E>& EnumTableOf() {
  return SysEnumTable(static_cast<E*>(nullptr));
}

// The declared name of a value; nothing for an undeclared value. With aliases, the first declared.
template <HasEnumNames E>
std::optional<std::string_view> TryGetEnumName(E value) {
  for (const auto& entry : EnumTableOf<E>()) {
    if (entry.value == value) return entry.name;
  }
  return std::nullopt;
}

// The number of an enumeration value as text ("-3"), in its underlying type.
template <class E>
  requires std::is_enum_v<E>
std::string EnumNumberText(E value) {
  using U = std::underlying_type_t<E>;
  if constexpr (std::is_signed_v<U>) {
    return std::to_string(static_cast<int64_t>(static_cast<U>(value)));
  } else {
    return std::to_string(static_cast<uint64_t>(static_cast<U>(value)));
  }
}

// The value's name, or its number when the table does not name it.
template <HasEnumNames E>
std::string EnumToString(E value) {
  if (auto name = TryGetEnumName(value)) return std::string(*name);
  return EnumNumberText(value);
}

namespace detail {

inline std::string_view TrimAsciiSpace(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// A whole-text integer of type U; fails on overflow or trailing characters.
template <class U>
bool ParseWholeInteger(std::string_view text, U& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  U value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

}  // namespace detail

// Reads a value from its name (case-sensitive) or from a number text in the underlying type's
// range (undeclared numbers are accepted); surrounding white space is ignored. `out` is left
// alone on failure.
template <class E>
  requires std::is_enum_v<E>
bool TryParseEnum(std::string_view text, E& out) {
  using U = std::underlying_type_t<E>;
  text = detail::TrimAsciiSpace(text);
  if (text.empty()) return false;
  char first = text.front();
  if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
    U number{};
    if (!detail::ParseWholeInteger(text, number)) return false;
    out = static_cast<E>(number);
    return true;
  }
  if constexpr (HasEnumNames<E>) {
    for (const auto& entry : EnumTableOf<E>()) {
      if (entry.name == text) {
        out = entry.value;
        return true;
      }
    }
  }
  return false;
}

// The declared values in declaration order.
template <HasEnumNames E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  values.reserve(EnumTableOf<E>().size);
  for (const auto& entry : EnumTableOf<E>()) values.push_back(entry.value);
  return values;
}

// The declared name of a boxed enumeration's value, when its type has a table.
std::optional<std::string_view> EnumNameOf(const BoxedEnum& boxed);
// The boxed value's name, or its number when undeclared or the type has no table.
std::string FormatBoxedEnum(const BoxedEnum& boxed);

namespace detail {

using BoxedEnumNamer = std::optional<std::string_view> (*)(int64_t value);
// Tables are constant facts of the program, registered once at start-up and never reset.
bool RegisterEnumNamer(std::type_index type, BoxedEnumNamer namer, bool isUnsigned);

template <class E>
std::optional<std::string_view> NameFromBoxed(int64_t value) {
  using U = std::underlying_type_t<E>;
  return TryGetEnumName(static_cast<E>(static_cast<U>(value)));
}

template <class E>
bool RegisterEnumNames() {
  return RegisterEnumNamer(std::type_index(typeid(E)), &NameFromBoxed<E>,
                           std::is_unsigned_v<std::underlying_type_t<E>>);
}

// Lets an item "Name = 3" be read as an expression: the cast takes the enumerator, and the
// assignment of its initialiser is ignored.
template <class E>
struct EnumItem {
  E value;
  constexpr EnumItem(E v) : value(v) {}
  template <class U>
  constexpr const EnumItem& operator=(const U&) const {
    return *this;
  }
};

// The name at the start of a stringized item ("Name = 3" -> "Name").
constexpr std::string_view EnumItemName(std::string_view item) {
  std::size_t end = 0;
  while (end < item.size()) {
    char c = item[end];
    bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!word) break;
    ++end;
  }
  return item.substr(0, end);
}

}  // namespace detail
}  // namespace sys

#define SYS_ENUM_ENTRY(Type, item) \
  ::sys::EnumEntry<Type>{((::sys::detail::EnumItem<Type>)Type::item).value, ::sys::detail::EnumItemName(#item)},

#define SYS_ENUM_TABLE_BODY(Type, ...)                                                            \
  {                                                                                               \
    static constexpr ::sys::EnumEntry<Type> entries[] = {SYS_PP_FOR_EACH_ARG(SYS_ENUM_ENTRY, Type, __VA_ARGS__)}; \
    static constexpr ::sys::EnumTable<Type> table{entries, sizeof(entries) / sizeof(entries[0])};    \
    return table;                                                                                 \
  }

// Declares `enum class Type : Underlying { items... }` and its name table (at namespace scope).
#define SYS_ENUM(Type, Underlying, ...)                                                   \
  enum class Type : Underlying { __VA_ARGS__ };                                           \
  [[maybe_unused]] inline const ::sys::EnumTable<Type>& SysEnumTable(Type*)               \
      SYS_ENUM_TABLE_BODY(Type, __VA_ARGS__)                                              \
  [[maybe_unused]] inline void SysEnumOnBox(Type*) {                                     \
    [[maybe_unused]] static const bool registered = ::sys::detail::RegisterEnumNames<Type>(); \
  }

// The same for an enumeration nested in the class being defined.
#define SYS_ENUM_IN_CLASS(Type, Underlying, ...)                                          \
  enum class Type : Underlying { __VA_ARGS__ };                                           \
  friend const ::sys::EnumTable<Type>& SysEnumTable(Type*) SYS_ENUM_TABLE_BODY(Type, __VA_ARGS__) \
  friend void SysEnumOnBox(Type*) {                                                       \
    [[maybe_unused]] static const bool registered = ::sys::detail::RegisterEnumNames<Type>(); \
  }
