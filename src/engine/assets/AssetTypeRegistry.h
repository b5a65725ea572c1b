#pragma once
// The kinds of asset the store can load: a type name as the catalogue writes it, the file
// extensions that imply it, and a loader that turns a file (or an inline description) into the
// asset. The built-in kinds are TextAsset, Template, SpriteAtlas, Sprite, AudioClip,
// SkeletonDataAsset and Material; other stand-ins add theirs with Register (kept until the world is reset).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "runtime/json/JsonError.h"

namespace engine {

struct AssetLoadSource {
  std::string name;      // the asset's object name (the file name without its extension)
  std::string filePath;  // full path; empty when the catalogue describes the asset inline
  std::shared_ptr<const sys::Json> data;  // the inline description
};

// Null with `error` set when the file cannot be read or has the wrong shape.
using AssetLoader = std::function<std::unique_ptr<Object>(const AssetLoadSource& source, std::string& error)>;

class AssetTypeRegistry {
 public:
  template <class T>
  static void Register(std::string typeName, std::vector<std::string> extensions, AssetLoader loader) {
    RegisterType(std::move(typeName), std::move(extensions), std::make_unique<T>(), std::move(loader));
  }
  static void RegisterType(std::string typeName, std::vector<std::string> extensions,
                           std::unique_ptr<Object> prototype, AssetLoader loader);

  static bool IsKnown(const std::string& typeName);
  // The type implied by an extension (with the dot, any case); empty when none.
  static std::string TypeForExtension(const std::string& extension);
  // An object of the type, for type checks; null when the type is unknown.
  static const Object* Prototype(const std::string& typeName);
  static const AssetLoader* Loader(const std::string& typeName);

  // Helpers for loaders of JSON-described assets: the source's inline data or its file, parsed.
  // False with `error` set when the file cannot be read or is not JSON.
  static bool ReadJson(const AssetLoadSource& source, sys::Json& out, std::string& error);
};

}  // namespace engine
