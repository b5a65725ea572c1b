/*
 * Gives the module calls empty bodies, so entering, leaving and messaging it change nothing, and a
 * request for an answer gets an empty std::any whatever value was passed in.
 */
#pragma once
// A module that does nothing (nothing registers it).
#include "framework/module/IModule.h"
#include "framework/scope/AbstractRoles.h"

namespace Vosk {

class MainModule : public AbstractExecutor, public virtual IModule {
  SYS_TYPE(MainModule, "Vosk.MainModule", AbstractExecutor, IModule)
 public:
  using AbstractExecutor::InvokeReturn;
  void OnInit() override {}
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return {}; }
  void Enter() override {}
  void Exit() override {}
  void Foreground() override {}
  void Background() override {}
};

}  // namespace Vosk
