/*
 * Invoke and InvokeReturn append to one list, so a test sees the order of messages but not which
 * call brought each.
 */
#pragma once
// A module that records the messages it is sent and how often it was entered.
#include <any>
#include <cstdint>
#include <vector>

#include "framework/module/IModule.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/core/Args.h"

namespace testsupport {

class ModuleSpy : public Vosk::AbstractExecutor, public virtual Vosk::IModule {
  SYS_TYPE(ModuleSpy, "Test.ModuleSpy", Vosk::AbstractExecutor, Vosk::IModule)
 public:
  using AbstractExecutor::InvokeReturn;
  struct Message {
    int32_t id = 0;
    sys::Args args;
  };
  void OnInit() override {}
  void Enter() override { ++entered; }
  void Exit() override {}
  void Foreground() override {}
  void Background() override {}
  void Invoke(int32_t msgID, const sys::Args& args) override { messages.push_back({msgID, args}); }
  // The caller's default is ignored: the result is an empty std::any, which holds no value to
  // cast.
  std::any InvokeReturn(int32_t msgID, std::any, const sys::Args& args) override {
    messages.push_back({msgID, args});
    return {};
  }

  std::vector<Message> messages;
  // Exit does not lower it: enter, exit, enter gives 2.
  int32_t entered = 0;
};

}  // namespace testsupport
