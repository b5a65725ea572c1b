#pragma once
// A module of the program: entered and left, moved between foreground and background, and
// addressed by numbered messages (it is an executor).
#include "framework/scope/RoleInterfaces.h"

namespace Vosk {

class IModule : public virtual IExecutor {
  SYS_TYPE(IModule, "Vosk.IModule", sys::Interface, IExecutor)
 public:
  virtual void Enter() = 0;
  virtual void Exit() = 0;
  virtual void Foreground() = 0;
  virtual void Background() = 0;
};

// Ids of the program's modules.
struct ModuleType {
  static constexpr int32_t Main = 0;
  static constexpr int32_t Marovia = 1;
  static constexpr int32_t Activity = 2;
  static constexpr int32_t Skin = 3;
};

}  // namespace Vosk
