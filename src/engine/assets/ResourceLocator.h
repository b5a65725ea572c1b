#pragma once
// The catalogue of the asset store: which addresses exist, the file and type of each, and the
// labels that name groups of addresses. It is read from "catalog.json" at the store's root:
//
//   {
//     "entries": [
//       {"address": "Config/Goods.json"},                                 file = address, type by extension
//       {"address": "Audio/Click.wav", "type": "AudioClip", "data": {"length": 0.2}},   described inline
//       {"address": "Skin/Deck.png", "file": "Skin/Deck.sprite.json", "labels": ["Skins"]}
//     ],
//     "folders": [
//       {"path": "Prefabs/Person", "labels": ["PersonPrefabs"]}          every file below, recursively
//     ],
//     "labels": {"CommonAudio": ["Audio/Click.wav"]}
//   }
//
// Types by the address's extension (else the file's): .json .txt .bytes .csv .xml .yaml → TextAsset; .prefab → Template;
// .spriteatlas → SpriteAtlas; .png .jpg → Sprite; .wav .ogg .mp3 → AudioClip;
// .asset → SkeletonDataAsset (others through Addressables::RegisterAssetType). A label lists its
// addresses in the order they are first met: entries, then folders (files sorted by path), then
// the "labels" map. Addresses are only keys: a file named by an entry, a folder or a defaulted
// address must be a relative path inside the root (no "..", no leading "/", no "\"); entries
// that break a rule are left out with an error in the log, the rest of the catalogue stands.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetView.h"
#include "engine/core/Object.h"
#include "runtime/json/JsonError.h"

namespace engine {

// One addressable asset.
struct ResourceLocation {
  std::string PrimaryKey;    // the address
  std::string InternalId;    // the file, relative to the root (empty for inline data)
  std::string ResourceType;  // registered type name ("SpriteAtlas")
  std::shared_ptr<const sys::Json> Data;  // inline description, when given instead of a file
};

class ResourceLocator {
 public:
  // Reads the catalogue text; `root` is the folder the files are in (listed for "folders").
  // Problems go to `errors`; what is sound is kept.
  static std::shared_ptr<ResourceLocator> Parse(const std::string& text, const std::string& root,
                                                std::vector<std::string>& errors);

  // The location of an address, null when the catalogue has none.
  const ResourceLocation* Find(const std::string& address) const;
  // Addresses under a label, in label order; null when there is no such label.
  const std::vector<std::string>* Label(const std::string& label) const;
  // Accepts an asset type by a prototype object of it.
  using TypeFilter = bool (*)(const Object* prototype);
  template <class T>
  static bool IsType(const Object* prototype) {
    return dynamic_cast<const typename AssetView<T>::Stored*>(prototype) != nullptr;
  }

  // Locations of a key (an address, or a label's addresses) whose type is T or derives from it;
  // false when there are none.
  bool Locate(const std::string& key, TypeFilter filter, std::vector<ResourceLocation>& out) const;
  template <class T>
  bool Locate(const std::string& key, std::vector<ResourceLocation>& out) const {
    return Locate(key, &IsType<T>, out);
  }
  template <class T>
  bool Has(const std::string& key) const {
    std::vector<ResourceLocation> ignored;
    return Locate(key, &IsType<T>, ignored);
  }

  // Every address in catalogue order.
  const std::vector<std::string>& Keys() const { return order_; }
  std::vector<std::string> LabelNames() const;

 private:
  void AddLabel(const std::string& label, const std::string& address);
  std::unordered_map<std::string, ResourceLocation> locations_;
  std::vector<std::string> order_;
  std::unordered_map<std::string, std::vector<std::string>> labels_;
  std::vector<std::string> labelOrder_;
};

}  // namespace engine
