#pragma once
// The activity module over a stand-in game module: the game-side scope (module and storage
// systems, the gateway, the activity module), the recording module as module 1 and the activity
// module as module 2, no tutorial running. Tests then set the answers their reads need.
#include <memory>

#include "activities/module/ActivityModule.h"
#include "common/module/CommonModuleManagerTestParts.h"
#include "common/time/TimeSystem.h"

namespace Marovia::cmmtest {

class ActivityModuleFixture : public CommonModuleManagerTest {
 protected:
  void SetUp() override {
    CommonModuleManagerTest::SetUp();
    TimeSystem::Init(false);
    scope = vosktest::Build<RootScope>(nullptr, "Marovia", [this](RootScope& s) {
      moduleSystem = std::make_shared<Vosk::ModuleSystem>();
      s.Register(moduleSystem).As<Vosk::ISystem>();
      storage = std::make_shared<Vosk::StorageSystem>();
      s.Register(storage).As<Vosk::ISystem>();
      gateway = std::make_shared<CommonModuleManager>();
      s.Register(gateway).As<Vosk::IExecutor>();
      activity = std::make_shared<ActivityModule>();
      s.Register(activity).As<Vosk::IExecutor>();
    });
    module = std::make_shared<RecordingModule>();
    moduleSystem->AddModule(Vosk::ModuleType::Marovia, module);
    moduleSystem->AddModule(Vosk::ModuleType::Activity, activity);
    module->answers[C::MSG_Core_Read_TutMode] = mc::TutMode{};
  }

  std::shared_ptr<ActivityModule> activity;
};

}  // namespace Marovia::cmmtest
