#pragma once
// The maker's SDK extension, com.brisel.pexo.extension.Extensions: static getFirstECPM(activity)
// -> float, the value of the first advert (0 until a test sets it).
#include <string>

#include "platform/sim/SimLibrary.h"

namespace platform {

struct ExtensionsState {
  std::mutex mutex;
  float firstEcpm = 0.0f;
};

class ExtensionsSim : public SimLibrary<ExtensionsState> {
 public:
  static constexpr const char* ClassName = "com.brisel.pexo.extension.Extensions";
  ExtensionsSim();
  static ExtensionsSim& Get();
};

}  // namespace platform
