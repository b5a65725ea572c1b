#pragma once
// The start-up settings, assets/settings/startup/Startup.json:
//   {"launchFlowTimeoutSeconds": 8.0, "testerTools": false, "rateUrl": "https://..."}
// launchFlowTimeoutSeconds: how long (real time) the flash panel waits for the native launch
// flow before it goes on without it; 0 or less waits for ever. testerTools: the tester's tools
// and debug parameters are reachable (off by default). rateUrl: the app-store rating link. A
// missing or broken file is logged and gives the defaults.
#include <string>

namespace Marovia {

struct StartupSettings {
  static constexpr const char* RelativePath = "settings/startup/Startup.json";
  static constexpr float DefaultLaunchFlowTimeoutSeconds = 8.0f;

  float launchFlowTimeoutSeconds = DefaultLaunchFlowTimeoutSeconds;
  bool testerTools = false;
  std::string rateUrl;

  // Read once from the assets folder, until the next reset.
  static const StartupSettings& Current();
  // Replaces the settings in memory (tests).
  static void Override(StartupSettings settings);
  // The settings a text describes; the defaults (with `error` set) when it cannot be read.
  static StartupSettings Parse(const std::string& text, std::string& error);
};

}  // namespace Marovia
