#include "runtime/core/Args.h"

#include <cxxabi.h>

#include <cstdlib>

namespace sys {

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = (status == 0 && name) ? name : type.name();
  std::free(name);
  return result;
}

std::string BoxedTypeName(const std::any& value) {
  if (!value.has_value()) return "null";
  if (const BoxedEnum* e = std::any_cast<BoxedEnum>(&value)) {
    int status = 0;
    char* name = abi::__cxa_demangle(e->type.name(), nullptr, nullptr, &status);
    std::string result = (status == 0 && name) ? name : e->type.name();
    std::free(name);
    return result;
  }
  return DemangledName(value.type());
}

BadArgCast::BadArgCast(size_t index, std::string expected, std::string actual)
    : index_(index),
      message_("argument " + std::to_string(index) + ": expected " + expected + " but was " + actual) {}

BadArgCast::~BadArgCast() = default;

}  // namespace sys
