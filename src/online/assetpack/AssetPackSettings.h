#pragma once
// The content-pack settings, assets/settings/startup/AssetPacks.json:
//   {"remoteContentEnabled": false, "backgroundDownload": true, "secondsPerPack": 2.0,
//    "packs": [{"name": "Remote_Port", "bundleHashes": ["..."]}, ...]}
// Remote content is off by default. The members only make sense together: a missing file, one that
// is not a JSON object or one with any member that cannot be read (named by its path, "packs[1].name")
// is logged and gives the defaults (remote content off, no packs).
#include <string>
#include <vector>

#include "runtime/json/JsonFields.h"

namespace Marovia {

struct AssetPackInfo {
  std::string name;
  std::vector<std::string> bundleHashes;
  SYS_JSON_FIELDS(AssetPackInfo, name, bundleHashes)
};

struct AssetPackSettings {
  static constexpr const char* RelativePath = "settings/startup/AssetPacks.json";

  bool remoteContentEnabled = false;
  // Missing packs are also downloaded in the background once the game runs.
  bool backgroundDownload = true;
  // How long the simulated download of one pack takes, in unscaled seconds.
  double secondsPerPack = 2.0;
  std::vector<AssetPackInfo> packs;
  SYS_JSON_FIELDS(AssetPackSettings, remoteContentEnabled, backgroundDownload, secondsPerPack, packs)

  // Read once from the assets folder, until the next reset.
  static const AssetPackSettings& Current();
  // Replaces the settings in memory (tests).
  static void Override(AssetPackSettings settings);
  // The settings a text describes; the defaults (with `error` set) when it cannot be read.
  static AssetPackSettings Parse(const std::string& text, std::string& error);
};

}  // namespace Marovia
