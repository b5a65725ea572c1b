#pragma once
// Text forms of the values the backend records hold: a record's own ToString, "True"/"False",
// numbers in decimal, text as is, anything else (lists, maps) as its JSON text. And the check of
// members a record requires when it is read.
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/json/JsonConvert.h"

namespace FirebaseExt::Service {

template <class T>
std::string ValueText(const T& value) {
  if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else {
    return sys::ToJsonString(value);
  }
}

// A JsonError "Required property '<name>' not found in JSON." when the object lacks the member
// (matched as the reader matches names: exactly, else ignoring ASCII case).
void RequireMember(const sys::Json& in, std::string_view name);

}  // namespace FirebaseExt::Service
