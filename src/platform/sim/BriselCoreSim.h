#pragma once
// The maker's core library, com.brisel.lib.core.BriselCore: static isDebug() (the billing log's
// debug flag; false unless a test sets it).
#include <string>

#include "platform/sim/SimLibrary.h"

namespace platform {

struct BriselCoreState {
  std::mutex mutex;
  bool debug = false;
};

class BriselCoreSim : public SimLibrary<BriselCoreState> {
 public:
  static constexpr const char* ClassName = "com.brisel.lib.core.BriselCore";
  BriselCoreSim();
  static BriselCoreSim& Get();
};

}  // namespace platform
