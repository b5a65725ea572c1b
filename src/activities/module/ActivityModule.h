#pragma once
// Module 2, the limited-time activities. Entering builds the scope "Activity" under the game
// scope (when there is none); leaving disposes it.
#include <memory>

#include "framework/module/IModule.h"
#include "framework/scope/AbstractRoles.h"

namespace Vosk {
class LifetimeScope;
}

namespace Marovia {

class ActivityModule : public Vosk::AbstractExecutor, public virtual Vosk::IModule {
  SYS_TYPE(ActivityModule, "Marovia.ActivityModule", Vosk::AbstractExecutor, Vosk::IModule)
  ~ActivityModule() override;
 public:
  using AbstractExecutor::InvokeReturn;
  void OnInit() override {}
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }
  void Enter() override;
  void Exit() override;
  void Foreground() override {}
  void Background() override {}

  // The activity scope while entered, else null.
  Vosk::LifetimeScope* lifetimeScope() const { return lifetimeScope_.get(); }

 protected:
  void Disposeable(bool disposing) override;

 private:
  std::shared_ptr<Vosk::LifetimeScope> lifetimeScope_;
};

}  // namespace Marovia
