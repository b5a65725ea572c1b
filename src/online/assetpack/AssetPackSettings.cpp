#include "online/assetpack/AssetPackSettings.h"

#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {

struct Holder {
  std::optional<AssetPackSettings> settings;
};

AssetPackSettings Load() {
  const std::string path =
      engine::FileSystem::Combine(engine::Application::streamingAssetsPath(), AssetPackSettings::RelativePath);
  auto text = engine::FileSystem::ReadAllText(path);
  if (!text) {
    engine::Debug::LogWarning("AssetPackSettings: " + path + " is missing; remote content stays off");
    return {};
  }
  std::string error;
  AssetPackSettings s = AssetPackSettings::Parse(*text, error);
  if (!error.empty()) engine::Debug::LogWarning("AssetPackSettings: " + path + ": " + error + "; remote content stays off");
  return s;
}

// A pack name names a folder: a plain, non-empty file name only.
bool IsPlainName(const std::string& name) {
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
  error.clear();
  AssetPackSettings s;
  auto root = sys::TryParseJson(text);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return s;
  }
  AssetPackSettings read;
  auto enabled = root.find("remoteContentEnabled");
  if (enabled != root.end()) {
    if (!enabled->is_boolean()) {
      error = "remoteContentEnabled is not a boolean";
      return s;
    }
    read.remoteContentEnabled = enabled->get<bool>();
  }
  auto background = root.find("backgroundDownload");
  if (background != root.end()) {
    if (!background->is_boolean()) {
      error = "backgroundDownload is not a boolean";
      return s;
    }
    read.backgroundDownload = background->get<bool>();
  }
  auto seconds = root.find("secondsPerPack");
  if (seconds != root.end()) {
    if (!seconds->is_number() || seconds->get<double>() < 0.0) {
      error = "secondsPerPack is not a non-negative number";
      return s;
    }
    read.secondsPerPack = seconds->get<double>();
  }
  auto packs = root.find("packs");
  if (packs != root.end()) {
    if (!packs->is_array()) {
      error = "packs is not a list";
      return s;
    }
    for (const auto& p : *packs) {
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !IsPlainName(p["name"].get<std::string>())) {
        error = "a pack without a plain name";
        return s;
      }
      AssetPackInfo info;
      info.name = p["name"].get<std::string>();
      if (p.contains("bundleHashes")) {
        if (!p["bundleHashes"].is_array()) {
          error = "bundleHashes of " + info.name + " is not a list";
          return s;
        }
        for (const auto& h : p["bundleHashes"]) {
          if (!h.is_string()) {
            error = "bundleHashes of " + info.name + " holds a non-text entry";
            return s;
          }
          info.bundleHashes.push_back(h.get<std::string>());
        }
      }
      read.packs.push_back(std::move(info));
    }
  }
  return read;
}

}  // namespace Marovia
