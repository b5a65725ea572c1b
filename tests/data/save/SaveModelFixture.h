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
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/MainPanelMsg.h"

namespace savetest {

class RecordingHud : public Marovia::MainUIExecutor {
  SYS_TYPE(RecordingHud, "Test.RecordingHud", Marovia::MainUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args&) override;
  bool Received(Marovia::MainPanelMsg msg) const;
  std::vector<Marovia::MainPanelMsg> messages;
};

// The services are made in SaveModelFixture.cpp, once for all the tests.
class SaveScope : public Vosk::LifetimeScope {
  SYS_TYPE(SaveScope, "Test.SaveScope", Vosk::LifetimeScope)
 public:
  explicit SaveScope(bool withLevels, std::function<void(SaveScope&)> more = {});
  ~SaveScope() override;
  std::string Name() const override;

  std::shared_ptr<Vosk::StorageSystem> storage;
  std::shared_ptr<Marovia::MaroviaGlobalSettingsModel> settings;
  std::shared_ptr<Marovia::AssetsManager> assets;
  std::shared_ptr<RecordingHud> hud;
  std::shared_ptr<Marovia::MaroviaSaveModel> model;

 protected:
  void Configure() override;

 private:
  bool withLevels_;
  std::function<void(SaveScope&)> more_;  // further services (test doubles), registered last
};

class SaveModelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One start of the game: the scope is built, the settings read and the records loaded.
  Marovia::MaroviaSaveModel& Boot(bool withLevels = true);
  void Shutdown();

  Marovia::MaroviaSaveModel& Model() { return *scope->model; }
  RecordingHud& Hud() { return *scope->hud; }

  std::filesystem::path SaveFolder() const;
  std::filesystem::path FileOf(const std::string& key) const;
  std::vector<std::string> SavedKeys() const;
  static std::string ReadText(const std::filesystem::path& path);
  void WriteText(const std::string& key, const std::string& text) const;

  std::shared_ptr<SaveScope> scope;
  // Registered by every Boot after the usual services.
  std::function<void(SaveScope&)> moreServices;
};

}  // namespace savetest
