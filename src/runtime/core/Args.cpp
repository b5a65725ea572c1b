#include "runtime/core/Args.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "runtime/core/BoxRead.h"
#include "runtime/text/RuntimeLog.h"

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

namespace {

struct BoxFaults {
  std::mutex mutex;
  std::vector<std::string> lines;
};

// Outlives StaticState::ResetAll on purpose: a fixture that resets the world before it looks
// still sees the faults of its test.
BoxFaults& Faults() {
  static BoxFaults faults;
  return faults;
}

// Enough to tell what went wrong; a loop that keeps failing does not grow the record further.
constexpr size_t kKeptFaults = 64;

}  // namespace

void ReportBoxFault(const std::string& what) {
  const std::string line = "boxed value read as the wrong type: " + what;
  {
    BoxFaults& f = Faults();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (f.lines.size() < kKeptFaults) f.lines.push_back(line);
  }
  RuntimeLog(line);
}

std::vector<std::string> TakeBoxFaults() {
  BoxFaults& f = Faults();
  std::lock_guard<std::mutex> lock(f.mutex);
  return std::exchange(f.lines, {});
}

BadArgCast::BadArgCast(size_t index, std::string expected, std::string actual)
    : index_(index),
      message_("argument " + std::to_string(index) + ": expected " + expected + " but was " + actual) {
  ReportBoxFault(message_);
}

BadArgCast::~BadArgCast() = default;

}  // namespace sys
