#pragma once
// Quality levels of the project: "Low" (0), "Medium" (1), "High" (2); High is the starting level.
// Reset by StaticState.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
 public:
  static int32_t GetQualityLevel();
  // A level outside the names is clamped to the nearest one.
  static void SetQualityLevel(int32_t level, bool applyExpensiveChanges = true);
  static std::vector<std::string> names();
  // Tests and the runner may install other levels; the current level is clamped to them.
  static void SetNames(std::vector<std::string> names);
  static int32_t vSyncCount();
  static void SetVSyncCount(int32_t count);
  static int32_t antiAliasing();
  static void SetAntiAliasing(int32_t samples);
};

}  // namespace engine
