#pragma once
// Content-pack settings for tests: the source (None switches packs off), the background flag and
// the built-in bundle lists (and archive URLs) of the packs a test plays with.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "online/assetpack/RemoteAssetPackModel.h"
#include "runtime/json/JsonConvert.h"

namespace testsupport {

inline void SetContentPacks(Marovia::RemoteAssetType source, Marovia::PackLists bundles = {},
                            bool background = false, std::map<std::string, std::string> urls = {}) {
  Marovia::RemoteAssetPackConfig config;
  config.AndroidRemoteAssetType = source;
  config.IsBackgroundDownload = background;
  Marovia::RemoteAssetPackModel::Override(config);
  Marovia::RemoteAssetPackModel::OverrideLists(std::make_shared<const Marovia::PackLists>(std::move(bundles)),
                                               std::make_shared<const std::map<std::string, std::string>>(std::move(urls)));
}

// Packs on (store source) or off.
inline void SetContentPacksOn(bool on, Marovia::PackLists bundles = {}, bool background = false) {
  SetContentPacks(on ? Marovia::RemoteAssetType::Gp : Marovia::RemoteAssetType::None, std::move(bundles), background);
}

// Leaves a pack on the device as a download would have left it (folder and cache entry at the
// running version), for a content-pack manager that starts afterwards.
inline bool PlaceContentPack(const std::string& name, const std::vector<std::string>& hashes,
                             Marovia::RemoteAssetType source = Marovia::RemoteAssetType::Gp) {
  using engine::FileSystem;
  const std::string content = FileSystem::Combine(engine::Application::persistentDataPath(), "RemoteAsset");
  std::string version = engine::Application::version();
  std::erase(version, '.');
  const std::string relative = name + "/" + version;
  if (!FileSystem::CreateDirectory(FileSystem::Combine(content, relative))) return false;
  const std::string file = FileSystem::Combine(content, "AssetDeliveryCachePath.json");
  sys::Json cache = sys::TryParseJson(FileSystem::ReadAllText(file).value_or(""));
  if (!cache.is_object()) cache = sys::Json{{"AssetPackDic", sys::Json::object()}, {"AssetPackTrack", 0}};
  cache["AssetPackDic"][name] = sys::Json{{"FileHashList", hashes}, {"AssetPackPath", relative},
                                          {"Source", static_cast<int32_t>(source)}};
  return FileSystem::WriteAllText(file, sys::DumpJson(cache));
}

}  // namespace testsupport
