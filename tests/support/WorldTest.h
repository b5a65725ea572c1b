#pragma once
// Shared fixture: every test starts from a clean world (static state reset, the simulated clock at
// a fixed moment, a temporary persistent data folder (TempDir()/"data"), the bundled assets
// folder, an empty captured log). A boxed value read as the wrong type during the test (the error
// line "boxed value read as the wrong type: ...") fails it; a test that provokes one on purpose
// takes it with sys::TakeBoxFaults().
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// 2026-03-14T09:26:53Z in 100 ns ticks: the fixed moment every test starts at.
constexpr int64_t kFixedUtcTicks = 639'090'772'130'000'000;

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh temporary folder for this test, removed afterwards.
  const std::filesystem::path& TempDir() const { return tempDir_; }
  // Path of a file under tests/fixtures.
  static std::filesystem::path Fixture(const std::string& relative);

 private:
  std::filesystem::path tempDir_;
};

// The bundled assets folder of this checkout (assets/).
std::string BundledAssetsDir();
// Every template file bundled there, sorted.
std::vector<std::filesystem::path> BundledTemplateFiles();

// Resets the world as WorldTest does, for tests that cannot derive from it.
void ResetWorld();

}  // namespace testsupport
