#include "runtime/core/EnumNames.h"

#include "runtime/text/Formatter.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace sys {
namespace {

struct Namer {
  detail::BoxedEnumNamer name;
  bool isUnsigned;
};

// Filled as each named type's first value is boxed; the tables never change, so this is not reset
// between tests.
std::unordered_map<std::type_index, Namer>& Namers() {
  static std::unordered_map<std::type_index, Namer> namers;
  return namers;
}

std::mutex& NamersMutex() {
  static std::mutex m;
  return m;
}

const Namer* FindNamer(std::type_index type) {
  std::lock_guard<std::mutex> lock(NamersMutex());
  auto it = Namers().find(type);
  return it == Namers().end() ? nullptr : &it->second;
}

}  // namespace

namespace detail {

bool RegisterEnumNamer(std::type_index type, BoxedEnumNamer namer, bool isUnsigned) {
  {
    std::lock_guard<std::mutex> lock(NamersMutex());
    Namers().insert_or_assign(type, Namer{namer, isUnsigned});
  }
  // The composite formatter names boxed values of this type ("{0}" of GoodsType.Coin is "Coin").
  RegisterEnumFormatter(type, [namer](int64_t value) -> std::optional<std::string> {
    if (auto name = namer(value)) return std::string(*name);
    return std::nullopt;
  });
  return true;
}

}  // namespace detail

std::optional<std::string_view> EnumNameOf(const BoxedEnum& boxed) {
  const Namer* namer = FindNamer(boxed.type);
  if (!namer) return std::nullopt;
  return namer->name(boxed.value);
}

std::string FormatBoxedEnum(const BoxedEnum& boxed) {
  const Namer* namer = FindNamer(boxed.type);
  if (namer) {
    if (auto name = namer->name(boxed.value)) return std::string(*name);
    if (namer->isUnsigned) return std::to_string(static_cast<uint64_t>(boxed.value));
  }
  return std::to_string(boxed.value);
}

}  // namespace sys
