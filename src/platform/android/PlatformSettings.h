#pragma once
// The platform stand-in's settings file, assets/settings/platform/Platform.json: device facts and
// the defaults of the simulated libraries (channel, remote parameters, delays). A missing file or
// one that is not a JSON object is logged and every value takes its neutral default. The sections
// belong to the simulated libraries and stay free-form JSON (the remote parameters are passed on
// as they are): each library reads its own members, a member absent or of another type giving
// that member's fallback.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class PlatformSettings {
 public:
  // The asset folder (the runner's --assets; "assets" under the working folder by default).
  static void SetAssetsDir(const std::string& dir);
  static std::string AssetsDir();
  static std::string FilePath();
  // The whole file (an object; empty when missing or broken). Read once, until the next reset.
  static const nlohmann::ordered_json& Root();
  // One section ("device", "stagio", ...); an empty object when absent or not an object.
  static nlohmann::ordered_json Section(const std::string& name);
  // Replaces the settings in memory (tests).
  static void Override(nlohmann::ordered_json root);
  // Names the engine's application from the "application" section ("identifier", "productName";
  // empty when absent). Run before the first scene.
  static void ApplyApplication();

  // Typed reads of a section's member; the fallback when absent or of another type.
  static std::string Text(const nlohmann::ordered_json& section, const std::string& key, const std::string& fallback);
  static double Number(const nlohmann::ordered_json& section, const std::string& key, double fallback);
  static bool Flag(const nlohmann::ordered_json& section, const std::string& key, bool fallback);
};

}  // namespace platform
