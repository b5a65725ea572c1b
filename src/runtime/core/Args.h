#pragma once
// Boxed values: `object` is std::any (empty is null), `object[]` is Args. Text is always stored as
// std::string, enumerations as BoxedEnum so that they read back both as themselves and as their
// underlying integer, reference types as std::shared_ptr<T> (the live object, never a copy).
#include <any>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace sys {

using Object = std::any;
using Args = std::vector<std::any>;

// Readable name of a C++ type for messages.
std::string DemangledName(const std::type_info& type);

struct BoxedEnum {
  std::type_index type;
  int64_t value;
};

// Shared pointers read as null from an empty box, like plain pointers.
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// An enumeration with a name table (EnumNames.h) registers it the first time one of its values is
// boxed: its macro declares the overload for its type, found by argument-dependent lookup. Boxing
// is the only way to make a BoxedEnum, so every boxed value can be named, and no unit pays for
// registering tables it never boxes.
inline void SysEnumOnBox(const void*) {}

// Boxes one value with the conventions above.
template <class T>
std::any Box(T&& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    return std::any(std::string(value));
  } else if constexpr (std::is_enum_v<D>) {
    SysEnumOnBox(static_cast<D*>(nullptr));
    return std::any(BoxedEnum{std::type_index(typeid(D)), static_cast<int64_t>(value)});
  } else if constexpr (std::is_same_v<D, std::any>) {
    return std::any(std::forward<T>(value));
  } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
    return std::any();
  } else {
    return std::any(D(std::forward<T>(value)));
  }
}

template <class... Ts>
Args MakeArgs(Ts&&... values) {
  Args args;
  args.reserve(sizeof...(Ts));
  (args.push_back(Box(std::forward<Ts>(values))), ...);
  return args;
}

// Raised when a boxed value is read as a type it does not hold.
class BadArgCast : public std::bad_cast {
 public:
  BadArgCast(size_t index, std::string expected, std::string actual);
  BadArgCast(const BadArgCast&) = default;
  BadArgCast(BadArgCast&&) = default;
  BadArgCast& operator=(const BadArgCast&) = default;
  BadArgCast& operator=(BadArgCast&&) = default;
  ~BadArgCast() override;
  const char* what() const noexcept override { return message_.c_str(); }
  size_t Index() const { return index_; }

 private:
  size_t index_;
  std::string message_;
};

// The name of what a boxed value holds ("null" when empty).
std::string BoxedTypeName(const std::any& value);

// Reads a boxed value as T with the runtime's unboxing rules: the exact type; null for pointer
// and shared_ptr types when empty; an enumeration as its underlying integer and an integer as an
// enumeration. `index` only names the argument in the error.
template <class T>
T Unbox(const std::any& value, size_t index = 0) {
  if constexpr (std::is_pointer_v<T> || IsSharedPtr<T>::value) {
    if (!value.has_value()) return T{};
  }
  if (const T* p = std::any_cast<T>(&value)) return *p;
  if constexpr (std::is_enum_v<T>) {
    if (const BoxedEnum* e = std::any_cast<BoxedEnum>(&value)) {
      if (e->type == std::type_index(typeid(T))) return static_cast<T>(e->value);
    }
    if (const int32_t* i = std::any_cast<int32_t>(&value)) return static_cast<T>(*i);
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (const BoxedEnum* e = std::any_cast<BoxedEnum>(&value)) return static_cast<T>(e->value);
  }
  throw BadArgCast(index, DemangledName(typeid(T)), BoxedTypeName(value));
}

// Reads argument i; an index past the end is std::out_of_range.
template <class T>
T ArgAt(const Args& args, size_t i) {
  if (i >= args.size()) {
    throw std::out_of_range("argument " + std::to_string(i) + " is missing (" +
                            std::to_string(args.size()) + " given)");
  }
  return Unbox<T>(args[i], i);
}

// Whether argument i is present and not null.
inline bool HasArg(const Args& args, size_t i) { return i < args.size() && args[i].has_value(); }

}  // namespace sys
