#pragma once
// Game-wide constants and the tester's debug parameters. The parameters come from the file
// ".configPath" beside the assets folder, and only while the tester setting is on: an outside file
// must not steer a player's game.
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"

namespace Marovia {

class Common {
 public:
  static constexpr int32_t ResidentDuaMultiple = 3;
  static constexpr int32_t BuildingMergePropMax = 10;
  static constexpr const char* HttpJsonMediaType = "application/json";
  static constexpr const char* DebugConfigFileName = ".configPath";

  // The app-store rating link (a setting).
  static std::string RATE_URL();

  // The value of a debug parameter, or the default: with the tester setting off, without the
  // file, or when the file has no such key. The file is read once it is found; a malformed one
  // reads as empty (logged).
  static std::string GetDebugParam(const std::string& key, const std::string& defaultValue);

  // The test building kind, "DIYTestType" read once (a kind name or number; Restaurant when
  // absent or when it names no kind).
  static MaroviaCommon::BuildingType TestBType();
  // The building id of the test building kind.
  static int32_t TestBId();
};

}  // namespace Marovia
