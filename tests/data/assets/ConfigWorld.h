#pragma once
// A "Main" scope with the resource system and a game scope holding an asset set and the
// configuration registry, over a given assets folder (the small fixture set by default).
#include <filesystem>
#include <memory>
#include <string>

#include "data/assets/AssetsManager.h"
#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/res/ResSubSystem.h"
#include "framework/res/ResSystem.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/support/ScopeFixtures.h"
#include "support/WorldTest.h"

namespace cfgtest {

class ConfigWorld : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    UseAssets(Fixture("data/config"));
  }
  void TearDown() override {
    if (game) game->Dispose();
    if (main) main->Dispose();
    game.reset();
    main.reset();
    WorldTest::TearDown();
  }

  static void UseAssets(const std::filesystem::path& root) {
    engine::Application::SetAssetsPath(root.generic_string());
    engine::Addressables::SetRootPath((root / "addressables").generic_string());
    engine::Engine::Step(0.02f);
  }

  // Builds both scopes with `registry` (a plain AssetsManager when null) in the game scope.
  void BuildScopes(std::shared_ptr<Marovia::AssetsManager> registry = nullptr) {
    manager = registry ? std::move(registry) : std::make_shared<Marovia::AssetsManager>();
    main = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [this](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      resSystem = std::make_shared<Vosk::ResSystem>();
      s.Register(resSystem).As<Vosk::ISystem>();
    });
    game = vosktest::Build<vosktest::MidScope>(main.get(), "Marovia", [this](vosktest::MidScope& s) {
      res = std::make_shared<Vosk::ResSubSystem>("UIPanels_Marovia");
      s.Register(res).As<Vosk::ISystem>();
      s.Register(manager).As<Vosk::ISystem>();
    });
  }

  // Queues the general tables and runs the loading pass to its end.
  void LoadGeneralTables() {
    manager->LoadAllJson();
    res->Loading();
    for (int i = 0; i < 600 && resSystem->IsLoading(); ++i) engine::Engine::Step(0.02f);
    resSystem->UILoadFinish();
  }

  static bool LoggedError(const std::string& fragment) {
    return engine::Debug::CapturedContains(fragment, engine::LogType::Error);
  }

  std::shared_ptr<vosktest::RootScope> main;
  std::shared_ptr<vosktest::MidScope> game;
  std::shared_ptr<Vosk::ResSystem> resSystem;
  std::shared_ptr<Vosk::ResSubSystem> res;
  std::shared_ptr<Marovia::AssetsManager> manager;
};

}  // namespace cfgtest
