// A whole start of the game on the bundled data, through the module's message table: the common
// services' cache of records is filled from module 1, so the saved music and sound switches take
// effect, and the play-time query is answered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "common/audio/AudioManager.h"
#include "common/module/CommonModuleManager.h"
#include "common/module/ModuleConst.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "framework/module/IModule.h"
#include "framework/module/ModuleSystem.h"
#include "framework/res/ResSystem.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "framework/ui/UISystem.h"
#include "game/module/MaroviaModule.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

// Builds the root scope with the real framework systems, enters the game module and steps the
// engine until loading is done, then checks what the start left behind. A test writes its settings
// file first and launches second, since the start has to find the file. Launch keeps the root
// scope, the resource system, the module system and the game's scope in the fixture's fields, and
// TearDown disposes the root scope before the base world goes.
class GameModuleStartupTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
  }
  void TearDown() override {
    // A test that stops before Launch has assigned the scope leaves this null. Disposal comes
    // before WorldTest::TearDown so that the scope's services end while the engine world still
    // stands.
    if (main) main->Dispose();
    main.reset();
    WorldTest::TearDown();
  }
  void SaveSwitches(const std::string& json) const {
    const std::filesystem::path folder = std::filesystem::path(engine::Application::persistentDataPath()) / "SaveData";
    std::filesystem::create_directories(folder);
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before Launch can read it.
    std::ofstream(folder / (std::string(UserSettings::SaveKey) + ".json"), std::ios::binary) << json;
  }
  // "Main" as the start-up chain builds it, then module 1 until every start-up load is done.
  void Launch() {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    main = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [this](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      s.Register(std::make_shared<Vosk::ModuleSystem>()).As<Vosk::ISystem>();
      resSystem = std::make_shared<Vosk::ResSystem>();
      s.Register(resSystem).As<Vosk::ISystem>();
      s.Register(std::make_shared<Vosk::UISystem>()).As<Vosk::ISystem, Vosk::ITick, Vosk::IUpdate>();
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      s.Register(std::make_shared<MaroviaModule>()).As<Vosk::IExecutor>();
      // Both the module system and the module are resolved from the scope itself, so the module is
      // added in the build callback. It has to be known there before Enter is called below.
      s.RegisterBuildCallback([&s] {
        s.Get<Vosk::ModuleSystem>(false)->AddModule(Vosk::ModuleType::Marovia, s.GetShared<MaroviaModule>(false));
      });
    });
    modules = main->Get<Vosk::ModuleSystem>(false);
    modules->Enter(Vosk::ModuleType::Marovia);
    game = main->Get<MaroviaModule>(false)->lifetimeScope();
    ASSERT_NE(game, nullptr);
    // A progress of 2 is the finished state. The bound of 3000 steps of 0.02, 60 seconds of engine
    // time, turns a stalled load into a failed assertion instead of an endless loop.
    for (int i = 0; i < 3000 && resSystem->Process().Value() < 2.0f; ++i) engine::Engine::Step(0.02f);
    ASSERT_EQ(resSystem->Process().Value(), 2.0f);
  }

  std::shared_ptr<vosktest::RootScope> main;
  std::shared_ptr<Vosk::ResSystem> resSystem;
  Vosk::ModuleSystem* modules = nullptr;
  MaroviaLifetimeScope* game = nullptr;
};

TEST_F(GameModuleStartupTest, SavedSwitchesOffStartTheMusicMutedAndPlayTimeIsAnswered) {
  SaveSwitches(R"({"OpenBgm":false,"OpenSound":false})");
  Launch();
  auto* gateway = game->Get<CommonModuleManager>(false);
  ASSERT_NE(gateway, nullptr);
  ASSERT_NE(gateway->UserSettings, nullptr);
  EXPECT_FALSE(gateway->UserSettings->OpenBgm);
  EXPECT_FALSE(gateway->UserSettings->OpenSound);
  EXPECT_NE(gateway->PropertySaveData, nullptr);
  EXPECT_NE(gateway->StoreRecordData, nullptr);
  EXPECT_NE(gateway->UserData, nullptr);
  EXPECT_NE(gateway->TutorialData, nullptr);
  EXPECT_TRUE(AudioManager::IsMute());

  std::any minutes = modules->InvokeReturn(Vosk::ModuleType::Marovia, ModuleConst::MSG_Core_Read_GameTimeForMinute, {});
  // any_cast throws on an empty value, and the held type must be exactly int64_t.
  ASSERT_TRUE(minutes.has_value());
  EXPECT_GE(std::any_cast<int64_t>(minutes), 0);
}

// Counterpart to the test above: a start that muted regardless of the saved switches would pass
// there and fail here.
TEST_F(GameModuleStartupTest, SwitchesOnLeaveTheMusicPlaying) {
  SaveSwitches(R"({"OpenBgm":true,"OpenSound":true})");
  Launch();
  EXPECT_FALSE(AudioManager::IsMute());
}

}  // namespace
}  // namespace Marovia
