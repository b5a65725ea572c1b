#pragma once
// The start-up settings, assets/settings/startup/Startup.json:
//   {"testerTools": false, "rateUrl": "https://...", "probeUrl": "https://..."}
// testerTools: the tester's tools and debug parameters are reachable (off by default). rateUrl:
// the app-store rating link. probeUrl: a public page fetched before each purchase to tell whether
// the device is online. Other members are ignored. A missing or broken file is logged and
// gives the defaults.
#include <string>

namespace Marovia {

struct StartupSettings {
  static constexpr const char* RelativePath = "settings/startup/Startup.json";
  bool testerTools = false;
  std::string rateUrl;
  std::string probeUrl;

  // Read once from the assets folder, until the next reset.
  static const StartupSettings& Current();
  // Replaces the settings in memory (tests).
  static void Override(StartupSettings settings);
  // The settings a text describes; the defaults (with `error` set) when it cannot be read.
  static StartupSettings Parse(const std::string& text, std::string& error);
};

}  // namespace Marovia
