#pragma once
// The start-up settings, assets/settings/startup/Startup.json:
//   {"testerTools": false, "rateUrl": "https://...", "probeUrl": "https://...", "probeTimeoutSeconds": 3}
// testerTools: the tester's tools and debug parameters are reachable (off by default). rateUrl:
// the app-store rating link. probeUrl: a public page fetched before each purchase to tell whether
// the device is online; probeTimeoutSeconds: how long that fetch may take (3 when absent or not
// above 0; a page served on the device itself takes longer under load). Other members are ignored. A missing file or one that is not a JSON
// object is logged and gives the defaults; a member that cannot be read is logged with its path
// and keeps its default, the other members are read.
#include <cstdint>
#include <string>

#include "runtime/json/JsonFields.h"

namespace Marovia {

struct StartupSettings {
  static constexpr const char* RelativePath = "settings/startup/Startup.json";
  bool testerTools = false;
  std::string rateUrl;
  std::string probeUrl;
  int32_t probeTimeoutSeconds = 3;
  SYS_JSON_FIELDS(StartupSettings, testerTools, rateUrl, probeUrl, probeTimeoutSeconds)

  // Read once from the assets folder, until the next reset.
  static const StartupSettings& Current();
  // Replaces the settings in memory (tests).
  static void Override(StartupSettings settings);
  // The settings a text describes; `error` names what could not be read (empty when all was).
  static StartupSettings Parse(const std::string& text, std::string& error);
};

}  // namespace Marovia
