#pragma once
// Composite formatting: "{index[,alignment][:format]}" items over boxed values, "{{" and "}}" for
// braces. A malformed format string (bad index, unclosed brace, a format the value rejects)
// gives the format string itself and a line through the runtime log hook; it never throws.
//
// Boxed values: the integer and floating types, bool ("True"/"False"), text, DateTime, TimeSpan,
// BoxedEnum (its value name when a name table is registered, else its number), null (""), and any
// type with a registered formatter; other types write their type name.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "runtime/core/Args.h"

namespace sys {

// The value name of an enumeration value, or nothing for an undeclared value.
using EnumNameLookup = std::function<std::optional<std::string>(int64_t value)>;
// Name tables are type facts, not run state: they stay registered across world resets.
void RegisterEnumFormatter(std::type_index type, EnumNameLookup nameOf);
template <class E>
void RegisterEnumFormatter(EnumNameLookup nameOf) {
  RegisterEnumFormatter(std::type_index(typeid(E)), std::move(nameOf));
}
// The registered name of a boxed enumeration value, if any.
std::optional<std::string> EnumValueName(std::type_index type, int64_t value);

// Text of a boxed value of one type (records with their own text such as big numbers).
using BoxedFormatter = std::function<std::string(const std::any& value, std::string_view format)>;
void RegisterBoxedFormatter(std::type_index type, BoxedFormatter formatter);

// The text of one boxed value with an item format; raises FormatError when the format does not
// suit the value.
std::string BoxedToString(const std::any& value, std::string_view format = {});

std::string FormatArgs(std::string_view format, const Args& args);

template <class... Ts>
std::string Format(std::string_view format, Ts&&... args) {
  if constexpr (sizeof...(Ts) == 1 && (std::is_same_v<std::decay_t<Ts>, Args> && ...)) {
    return FormatArgs(format, args...);  // an argument array spreads, as params arrays do
  } else {
    return FormatArgs(format, MakeArgs(std::forward<Ts>(args)...));
  }
}

}  // namespace sys
