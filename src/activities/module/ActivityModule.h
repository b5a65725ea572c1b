#pragma once
// Module 2, the limited-time activities. Message 10000 names the activity to run; entering pauses
// the camera under "ActivityModule", builds the scope "Activity" under the game scope (when there
// is none) and hides the HUD content; leaving disposes the scope, releases the camera and tells
// module 1 (message 58) which activity was left. Everything else it needs of the game goes through
// the common gateway (module messages to module 1).
#include <any>
#include <cstdint>
#include <memory>

#include "common/enums/GameEnums.h"
#include "framework/module/IModule.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/core/Args.h"

namespace Vosk {
class LifetimeScope;
class ModuleSystem;
}  // namespace Vosk

namespace Marovia {

class CommonModuleManager;

class ActivityModule : public Vosk::AbstractExecutor, public virtual Vosk::IModule {
  SYS_TYPE(ActivityModule, "Marovia.ActivityModule", Vosk::AbstractExecutor, Vosk::IModule)
  ~ActivityModule() override;
 public:
  // The owner name of the camera pause while an activity runs.
  static constexpr const char* CameraLockId = "ActivityModule";
  static constexpr int32_t GameModuleId = 1;

  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  // 10000 stores the activity id of args[0]; every other id is ignored.
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }
  void Enter() override;
  void Exit() override;
  void Foreground() override {}
  void Background() override {}

  // Messages to module 1.
  void InvokeCore(int32_t msgID, const sys::Args& args);
  // The answer unboxed as T (a null answer is an empty T for pointer types).
  template <class T>
  T InvokeReturnCore(int32_t msgID, const sys::Args& args) {
    return sys::Unbox<T>(AskCore(msgID, args));
  }

  // The activity to run: None (-1) until message 10000 names one; kept until the next.
  MaroviaCommon::ActivityId ActivityId = MaroviaCommon::ActivityId::None;

  // The activity scope while entered, else null.
  Vosk::LifetimeScope* lifetimeScope() const { return lifetimeScope_.get(); }

 protected:
  void Disposeable(bool disposing) override;

 private:
  CommonModuleManager* Common();
  std::any AskCore(int32_t msgID, const sys::Args& args);

  std::shared_ptr<Vosk::LifetimeScope> lifetimeScope_;
  Vosk::ModuleSystem* _moduleSystem = nullptr;
  CommonModuleManager* _commonModuleManager = nullptr;
};

}  // namespace Marovia
