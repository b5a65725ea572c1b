#pragma once
// The maker's policy library, com.brisel.policy.BsPolicySDK: static getUserAge(activity) -> int
// (the "policy" settings' userAge, 18 by default).
#include <string>

#include "platform/sim/SimLibrary.h"

namespace platform {

struct PolicyState {
  std::mutex mutex;
  int32_t userAge = 18;
};

class BsPolicySim : public SimLibrary<PolicyState> {
 public:
  static constexpr const char* ClassName = "com.brisel.policy.BsPolicySDK";
  BsPolicySim();
  static BsPolicySim& Get();
};

}  // namespace platform
