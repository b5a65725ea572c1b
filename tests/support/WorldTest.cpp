#include "support/WorldTest.h"

#include <algorithm>
#include <atomic>
#include <random>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/templates/Template.h"
#include "runtime/core/BoxRead.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"
#include "runtime/text/RuntimeLog.h"

namespace testsupport {

std::string BundledAssetsDir() { return MAROVIA_ASSETS_DIR; }

std::vector<std::filesystem::path> BundledTemplateFiles() {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(BundledAssetsDir())) {
    if (entry.is_regular_file() && entry.path().extension() == engine::Template::kFileExtension) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

void ResetWorld() {
  sys::StaticState::ResetAll();
  sys::Clock::UseSimulated(kFixedUtcTicks, 0, 0);
  engine::Debug::ClearCaptured();
}

void WorldTest::SetUp() {
  ResetWorld();
  // The runtime's complaints reach the captured log even before an engine exists.
  sys::SetRuntimeLogHook([](std::string line) { engine::Debug::LogError(line); });
  (void)sys::TakeBoxFaults();  // left by a test outside this fixture
  static std::atomic<int> counter{0};
  std::random_device rd;
  tempDir_ = std::filesystem::temp_directory_path() /
             ("marovia-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(tempDir_ / "data");
  // Never the user's real data folder: every test saves under its own temporary folder.
  engine::Application::SetPersistentDataPath((tempDir_ / "data").string());
  engine::Application::SetAssetsPath(MAROVIA_ASSETS_DIR);
}

void WorldTest::TearDown() {
  // A box read as the wrong type fails its test even where the code caught the error and went on.
  for (const std::string& fault : sys::TakeBoxFaults()) ADD_FAILURE() << fault;
  sys::StaticState::ResetAll();
  std::error_code ec;
  std::filesystem::remove_all(tempDir_, ec);
}

std::filesystem::path WorldTest::Fixture(const std::string& relative) {
  return std::filesystem::path(MAROVIA_FIXTURES_DIR) / relative;
}

}  // namespace testsupport
