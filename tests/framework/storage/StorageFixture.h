#pragma once
// Storage tests run in a temporary data folder with settings written for the test.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "engine/resources/Resources.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace vosktest {

struct SavedRecord {
  int32_t Level = 0;
  std::string Name;
  SYS_JSON_FIELDS(SavedRecord, Level, Name)
};

class StorageTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dataDir = (TempDir() / "data").string();
    engine::Application::SetPersistentDataPath(dataDir);
  }
  // Replaces the built-in settings asset with this JSON text.
  void WriteSettings(const std::string& json) {
    auto root = TempDir() / ("assets" + std::to_string(assetFolders++));
    std::filesystem::create_directories(root / "resources");
    std::ofstream(root / "resources" / "VoskSettings.json") << json;
    engine::Application::SetAssetsPath(root.string());
    engine::Resources::UnloadUnusedAssets();
  }
  static std::string ReadFile(const std::string& path) {
    auto text = engine::FileSystem::ReadAllText(path);
    return text ? *text : std::string("<missing>");
  }
  std::string dataDir;
  int assetFolders = 0;
};

}  // namespace vosktest
