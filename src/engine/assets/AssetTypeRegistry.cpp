/*
 * Keeps a table from type name to file extensions, a prototype object and a loader, filled with
 * the built-in asset types when its state is constructed. A caller can find a type name by
 * extension, fetch that type's loader and run it on an AssetLoadSource, which carries inline data
 * or a file path. A loader reports failure by returning null with a message in error, and those
 * that need JSON get it through ReadJson. Registration and lookups share the one TypeState behind
 * State().
 */
#include "engine/assets/AssetTypeRegistry.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/assets/AudioClip.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/files/FileSystem.h"
#include "engine/resources/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/templates/Template.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace engine {

namespace {

// Both writers of the table store extensions in lower case. TypeForExtension lowers only the text
// it is asked about, so an entry kept in upper case would never match. The entry owns its
// prototype.
struct TypeEntry {
  std::vector<std::string> extensions;
  std::unique_ptr<Object> prototype;
  AssetLoader loader;
};

// std::tolower is undefined for negative values other than EOF, so bytes above 127 must pass
// through unsigned char where char is signed.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Loader of an asset described by JSON through T::FromJson(json, name, error).
template <class T>
AssetLoader JsonLoader() {
  return [](const AssetLoadSource& source, std::string& error) -> std::unique_ptr<Object> {
    sys::Json json;
    if (!AssetTypeRegistry::ReadJson(source, json, error)) return nullptr;
    return T::FromJson(json, source.name, error);
  };
}

struct TypeState {
  std::unordered_map<std::string, TypeEntry> types;

  // Add writes straight into this object's map. RegisterType does not fit here, because it goes
  // through State(), which is the object still being constructed.
  TypeState() {
    Add<TextAsset>("TextAsset", {".json", ".txt", ".bytes", ".csv", ".xml", ".yaml"},
                   [](const AssetLoadSource& source, std::string& error) -> std::unique_ptr<Object> {
                     std::unique_ptr<TextAsset> asset;
                     // Inline data wins over filePath. Text from a file is taken as it stands, so
                     // a .json file loads as text even when it would not parse.
                     if (source.data) {
                       if (!source.data->is_string()) {
                         error = "inline text must be a JSON string";
                         return nullptr;
                       }
                       asset = std::make_unique<TextAsset>(source.data->get<std::string>());
                     } else {
                       auto text = FileSystem::ReadAllText(source.filePath);
                       if (!text) {
                         error = "cannot read '" + source.filePath + "': " + FileSystem::LastError();
                         return nullptr;
                       }
                       asset = std::make_unique<TextAsset>(std::move(*text));
                     }
                     asset->SetName(source.name);
                     return asset;
                   });
    Add<Template>("Template", {Template::kFileExtension},
                  [](const AssetLoadSource& source, std::string& error) -> std::unique_ptr<Object> {
                    sys::Json json;
                    if (!AssetTypeRegistry::ReadJson(source, json, error)) return nullptr;
                    return Template::FromJson(std::move(json), error);
                  });
    Add<SpriteAtlas>("SpriteAtlas", {".spriteatlas"}, JsonLoader<SpriteAtlas>());
    Add<SpriteAsset>("Sprite", {".png", ".jpg"},
                     [](const AssetLoadSource& source, std::string& error) -> std::unique_ptr<Object> {
                       // The source is read as a JSON description even though the extensions are
                       // those of images; source.name becomes both the texture name and the
                       // asset's name.
                       sys::Json json;
                       if (!AssetTypeRegistry::ReadJson(source, json, error)) return nullptr;
                       auto sprite = SpriteFromJson(json, source.name, error);
                       if (!sprite) return nullptr;
                       sprite->textureName = source.name;
                       auto asset = std::make_unique<SpriteAsset>(std::move(sprite));
                       asset->SetName(source.name);
                       return asset;
                     });
    Add<AudioClip>("AudioClip", {".wav", ".ogg", ".mp3"}, JsonLoader<AudioClip>());
    Add<SkeletonDataAsset>("SkeletonDataAsset", {".asset"}, JsonLoader<SkeletonDataAsset>());
    // Headless materials carry no data in their file: a material is its name.
    Add<Material>("Material", {".mat"}, [](const AssetLoadSource& source, std::string&) -> std::unique_ptr<Object> {
      // Neither source.data nor source.filePath is looked at, so this loader has no failing path.
      auto material = std::make_unique<Material>();
      material->SetName(source.name);
      return material;
    });
  }

  // T must be default-constructible, because the prototype is built here from the type alone.
  template <class T>
  void Add(const std::string& name, std::vector<std::string> extensions, AssetLoader loader) {
    for (auto& e : extensions) e = Lower(e);
    types[name] = TypeEntry{std::move(extensions), std::make_unique<T>(), std::move(loader)};
  }
};

TypeState& State() { return sys::Singleton<TypeState>::I(); }

}  // namespace

// Registering a known name replaces its whole entry, extensions included, and destroys the old
// prototype, so a pointer obtained earlier from Prototype for that name must be fetched again.
void AssetTypeRegistry::RegisterType(std::string typeName, std::vector<std::string> extensions,
                                     std::unique_ptr<Object> prototype, AssetLoader loader) {
  for (auto& e : extensions) e = Lower(e);
  State().types[std::move(typeName)] = TypeEntry{std::move(extensions), std::move(prototype), std::move(loader)};
}

bool AssetTypeRegistry::IsKnown(const std::string& typeName) { return State().types.count(typeName) > 0; }

// Gives an empty string when no type claims the extension. The dot is part of the match: ".JSON"
// is lowered to ".json" and finds "TextAsset". If a type named "Alpha" also claimed ".mat", it
// would win over "Material".
std::string AssetTypeRegistry::TypeForExtension(const std::string& extension) {
  std::string ext = Lower(extension);
  if (ext.empty()) return {};
  // Sorted by name, so an extension claimed twice always gives the same type.
  std::vector<const std::string*> names;
  for (auto& [name, entry] : State().types) {
    if (std::find(entry.extensions.begin(), entry.extensions.end(), ext) != entry.extensions.end()) {
      names.push_back(&name);
    }
  }
  if (names.empty()) return {};
  return **std::min_element(names.begin(), names.end(), [](auto* a, auto* b) { return *a < *b; });
}

const Object* AssetTypeRegistry::Prototype(const std::string& typeName) {
  auto& types = State().types;
  auto it = types.find(typeName);
  return it == types.end() ? nullptr : it->second.prototype.get();
}

// The pointer leads into the table's own entry, so the caller must not delete it, and must check
// for null before calling through it.
const AssetLoader* AssetTypeRegistry::Loader(const std::string& typeName) {
  auto& types = State().types;
  auto it = types.find(typeName);
  return it == types.end() ? nullptr : &it->second.loader;
}

bool AssetTypeRegistry::ReadJson(const AssetLoadSource& source, sys::Json& out, std::string& error) {
  if (source.data) {
    // Copied, so a loader may move from out, as the Template one does, and leave the source's
    // inline data intact.
    out = *source.data;
    return true;
  }
  auto text = FileSystem::ReadAllText(source.filePath);
  if (!text) {
    error = "cannot read '" + source.filePath + "': " + FileSystem::LastError();
    return false;
  }
  // A parse error becomes a false return with a message, so loaders handle a malformed file the
  // same way as an unreadable one.
  try {
    out = sys::ParseJson(*text);
  } catch (const sys::JsonError& e) {
    error = "'" + source.filePath + "' is not valid JSON: " + e.what();
    return false;
  }
  return true;
}

}  // namespace engine
