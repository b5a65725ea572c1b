/*
 * Reads the content-pack settings on first use and keeps them in one shared holder that Override
 * can replace. The text goes through Parse, which accepts it whole or falls back to the defaults.
 */
#include "online/assetpack/AssetPackSettings.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/files/SettingsFile.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonSettings.h"

namespace Marovia {

namespace {

struct Holder {
  // Empty means not read yet, which is what makes Current load the file.
  std::optional<AssetPackSettings> settings;
};

AssetPackSettings Load() {
  const std::string path =
      engine::FileSystem::Combine(engine::Application::streamingAssetsPath(), AssetPackSettings::RelativePath);
  return engine::LoadSettingsFile<AssetPackSettings>("AssetPackSettings", path, engine::LogType::Warning,
                                                     "remote content stays off", &AssetPackSettings::Parse);
}

// A pack name names a folder: a plain, non-empty file name only.
bool IsPlainName(const std::string& name) {
  // Refuses "", "..", "a/b" and "C:", which would lead out of the content folder, and an embedded
  // NUL, at which C file calls would cut the name short.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

const AssetPackSettings& AssetPackSettings::Current() {
  auto& h = sys::Singleton<Holder>::I();
  if (!h.settings) h.settings = Load();
  return *h.settings;
}

void AssetPackSettings::Override(AssetPackSettings settings) { sys::Singleton<Holder>::I().settings = std::move(settings); }

AssetPackSettings AssetPackSettings::Parse(const std::string& text, std::string& error) {
  AssetPackSettings read;
  sys::SettingsReport report = sys::ReadSettings(text, read);
  // The range checks run only on a text that was a JSON object; otherwise the report already holds
  // the failure.
  if (report.object) {
    // The reader takes "NaN" and "Infinity" for numbers; a download needs a finite time.
    if (!std::isfinite(read.secondsPerPack) || read.secondsPerPack < 0.0) {
      report.AddBadMember("Not a finite, non-negative number.", "secondsPerPack");
    }
    for (size_t i = 0; i < read.packs.size(); ++i) {
      if (!IsPlainName(read.packs[i].name)) {
        report.AddBadMember("Not a plain file name.", "packs[" + std::to_string(i) + "].name");
      }
    }
  }
  error = report.Describe();
  // One bad member drops the good ones too: a valid remoteContentEnabled is lost if packs[1].name
  // is "a/b".
  return report.Ok() ? read : AssetPackSettings{};
}

}  // namespace Marovia
