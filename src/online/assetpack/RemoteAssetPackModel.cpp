/*
 * Loads the content-pack settings and two built-in lists, bundle hashes and addresses per pack,
 * from text resources the first time they are asked for. One shared holder keeps the results, so
 * later calls read no resource again. The settings and the lists load independently of each other,
 * while both lists load together. The override methods write into the same holder and so take the
 * place of whatever was or would have been loaded.
 */
#include "online/assetpack/RemoteAssetPackModel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/web/SecureAddress.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/json/JsonSettings.h"

namespace Marovia {

namespace {

struct ModelHolder {
  std::optional<RemoteAssetPackConfig> config;
  bool listsRead = false;
  std::shared_ptr<const PackLists> bundles;
  std::shared_ptr<const std::map<std::string, std::string>> urls;
};

ModelHolder& Holder() { return sys::Singleton<ModelHolder>::I(); }

std::optional<std::string> ResourceText(const char* name) {
  engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(name);
  if (!asset) return std::nullopt;
  return asset->text();
}

// A missing resource quietly gives the default settings.
RemoteAssetPackConfig LoadConfig() {
  RemoteAssetPackConfig config;
  auto text = ResourceText(RemoteAssetPackModel::ConfigName);
  if (!text) return config;
  sys::SettingsReport report = sys::ReadSettings(*text, config);
  if (!report.Ok()) {
    engine::Debug::LogWarning(std::string("RemoteAssetPackConfig: ") + report.Describe() + "; content packs stay off");
    // A fresh object drops any fields filled in before the error, so settings are never half
    // applied.
    return RemoteAssetPackConfig{};
  }
  return config;
}

// A JSON object of pack name to T; null when absent or of another shape.
template <class T>
std::shared_ptr<const std::map<std::string, T>> LoadList(const char* name) {
  auto text = ResourceText(name);
  if (!text) return nullptr;
  const sys::Json json = sys::TryParseJson(*text);
  auto out = std::make_shared<std::map<std::string, T>>();
  // One entry of the wrong type rejects the whole list: with T a string, {"a": "x", "b": 3} gives
  // null, not a map holding just "a".
  bool ok = json.is_object();
  for (auto it = json.begin(); ok && it != json.end(); ++it) {
    try {
      (*out)[it.key()] = it.value().template get<T>();
    } catch (const std::exception&) {
      ok = false;
    }
  }
  if (!ok) {
    engine::Debug::LogWarning(std::string("RemoteAssetPackMgr: the built-in list ") + name + " cannot be read");
    return nullptr;
  }
  return out;
}

void ReadLists() {
  ModelHolder& h = Holder();
  if (h.listsRead) return;
  // Set before loading, so a list that is absent or unreadable stays null and is not tried again.
  h.listsRead = true;
  h.bundles = LoadList<std::vector<std::string>>(RemoteAssetPackModel::BundlesDataName);
  h.urls = LoadList<std::string>(RemoteAssetPackModel::PacksUrlName);
  // Archives are unpacked into the game's folders: a pack whose address is not https is left
  // without one (so it is not downloaded), and named.
  if (h.urls) {
    // The held map is const, so entries are removed from a copy that then replaces it.
    auto secure = std::make_shared<std::map<std::string, std::string>>(*h.urls);
    for (auto it = secure->begin(); it != secure->end();) {
      if (engine::IsHttpsAddress(it->second)) {
        ++it;
        continue;
      }
      engine::Debug::LogWarning(std::string("RemoteAssetPackMgr: the address of ") + it->first + " in the list " +
                                RemoteAssetPackModel::PacksUrlName + " is not an https address; the pack is not downloaded");
      // erase returns the next entry, so this path must not advance the iterator as well.
      it = secure->erase(it);
    }
    h.urls = std::move(secure);
  }
}

}  // namespace

const RemoteAssetPackConfig& RemoteAssetPackModel::Config() {
  ModelHolder& h = Holder();
  if (!h.config) h.config = LoadConfig();
  return *h.config;
}

std::shared_ptr<const PackLists> RemoteAssetPackModel::BuiltInBundles() {
  ReadLists();
  return Holder().bundles;
}

std::shared_ptr<const std::map<std::string, std::string>> RemoteAssetPackModel::BuiltInUrls() {
  ReadLists();
  return Holder().urls;
}

void RemoteAssetPackModel::Override(RemoteAssetPackConfig config) { Holder().config = std::move(config); }

// Marking the lists as read keeps ReadLists from replacing them later, even when null is passed.
// Callers that already hold the earlier lists keep them alive through their own shared pointers.
void RemoteAssetPackModel::OverrideLists(std::shared_ptr<const PackLists> bundles,
                                         std::shared_ptr<const std::map<std::string, std::string>> urls) {
  ModelHolder& h = Holder();
  h.listsRead = true;
  h.bundles = std::move(bundles);
  h.urls = std::move(urls);
}

}  // namespace Marovia
