#pragma once
// com.brisel.pexo.PexoKt: the maker's SDK marker class; only its presence is checked. Tests
// unregister it to play a device without the SDK.
#include <string>

#include "platform/android/JavaClassImpl.h"

namespace platform {

class PexoKtSim : public JavaClassImpl {
 public:
  static constexpr const char* ClassName = "com.brisel.pexo.PexoKt";
  PexoKtSim() : JavaClassImpl(ClassName) {}
};

}  // namespace platform
