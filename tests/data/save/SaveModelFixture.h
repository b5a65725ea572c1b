#pragma once
// A game scope cut down to what the save model talks to: the storage system, the global
// settings (a fixture resource), the assets manager with a fixture level table, and a HUD
// executor that records the messages it is sent. Each Boot() is one run of the game on the same
// data folder.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/i18n/TextHolder.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "engine/resources/Resources.h"
#include "framework/scope/LifetimeScope.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/core/Args.h"
#include "support/WorldTest.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/MainPanelMsg.h"

namespace savetest {

class RecordingHud : public Marovia::MainUIExecutor {
  SYS_TYPE(RecordingHud, "Test.RecordingHud", Marovia::MainUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args&) override { messages.push_back(static_cast<Marovia::MainPanelMsg>(msgID)); }
  bool Received(Marovia::MainPanelMsg msg) const {
    for (auto m : messages)
      if (m == msg) return true;
    return false;
  }
  std::vector<Marovia::MainPanelMsg> messages;
};

class SaveScope : public Vosk::LifetimeScope {
  SYS_TYPE(SaveScope, "Test.SaveScope", Vosk::LifetimeScope)
 public:
  explicit SaveScope(bool withLevels, std::function<void(SaveScope&)> more = {})
      : LifetimeScope(nullptr), withLevels_(withLevels), more_(std::move(more)) {}
  std::string Name() const override { return "SaveTest"; }

  std::shared_ptr<Vosk::StorageSystem> storage = std::make_shared<Vosk::StorageSystem>();
  std::shared_ptr<Marovia::MaroviaGlobalSettingsModel> settings = std::make_shared<Marovia::MaroviaGlobalSettingsModel>();
  std::shared_ptr<Marovia::AssetsManager> assets = std::make_shared<Marovia::AssetsManager>();
  std::shared_ptr<RecordingHud> hud = std::make_shared<RecordingHud>();
  std::shared_ptr<Marovia::MaroviaSaveModel> model = std::make_shared<Marovia::MaroviaSaveModel>();

 protected:
  void Configure() override {
    Register(storage).As<Vosk::ISystem>();
    Register(settings).As<Vosk::IModel>();
    if (withLevels_) Register(assets).As<Vosk::ISystem>();
    Register<Marovia::MainUIExecutor>(hud).As<Vosk::IExecutor>();
    Register(model).As<Vosk::IModel, Vosk::ITick>();
    if (more_) more_(*this);
  }

 private:
  bool withLevels_;
  std::function<void(SaveScope&)> more_;  // further services (test doubles), registered last
};

class SaveModelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Application::SetAssetsPath(Fixture("data/save").string());
    // The fixture folder holds no language files: the game's bundled ones are read.
    StagioSDK::ResourcesTextHolder::SetLoader([](const std::string& path) {
      return engine::FileSystem::ReadAllBytes(testsupport::BundledAssetsDir() + "/addressables/" + path);
    });
    engine::Resources::UnloadUnusedAssets();
  }
  void TearDown() override {
    Shutdown();
    WorldTest::TearDown();
  }

  // One start of the game: the scope is built, the settings read and the records loaded.
  Marovia::MaroviaSaveModel& Boot(bool withLevels = true) {
    Shutdown();
    scope = std::make_shared<SaveScope>(withLevels, moreServices);
    scope->Vosk();
    // The start-up order: settings, then the records, then the tables.
    scope->settings->Init(Marovia::MaroviaGlobalSettingsModel::StartupLoad{});
    scope->model->Init(Marovia::MaroviaSaveModel::StartupLoad{});
    if (withLevels) scope->assets->ParseTable("LevelExpConfig", ReadText(Fixture("data/save/LevelExpConfig.json")));
    return *scope->model;
  }
  void Shutdown() {
    if (scope) scope->Dispose();
    scope.reset();
  }

  Marovia::MaroviaSaveModel& Model() { return *scope->model; }
  RecordingHud& Hud() { return *scope->hud; }

  std::filesystem::path SaveFolder() const { return TempDir() / "data" / "SaveData"; }
  std::filesystem::path FileOf(const std::string& key) const { return SaveFolder() / (key + ".json"); }
  std::vector<std::string> SavedKeys() const {
    std::vector<std::string> keys;
    if (!std::filesystem::exists(SaveFolder())) return keys;
    for (const auto& e : std::filesystem::directory_iterator(SaveFolder())) keys.push_back(e.path().filename().string());
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  static std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void WriteText(const std::string& key, const std::string& text) const {
    std::filesystem::create_directories(SaveFolder());
    std::ofstream(FileOf(key), std::ios::binary) << text;
  }

  std::shared_ptr<SaveScope> scope;
  // Registered by every Boot after the usual services.
  std::function<void(SaveScope&)> moreServices;
};

}  // namespace savetest
