#pragma once
// Built-in resources: assets under <assets>/resources/, addressed by their path without the
// extension ("Config/GlobalSettings"). Loads are synchronous and cached; the cache is dropped by
// UnloadUnusedAssets and by StaticState resets, after which handles read as null.
//
// A text asset's file is looked for with the extensions, in order: .json .txt .bytes .csv .xml
// .yaml .html .htm .fnt. Other stand-ins teach Resources their own types through
// RegisterLoader. A path that is empty, absolute, holds "..", "\" or a "." segment names nothing.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/resources/TextAsset.h"

namespace engine {

class Resources {
 public:
  // Reads a file into an asset; null when it is not one.
  using Loader = std::function<std::unique_ptr<Object>(const std::string& filePath)>;

  // The asset at the path, or null when absent.
  template <class T>
  static Ref<T> Load(const std::string& path) {
    Object* o = LoadObject(typeid(T), path);
    return Ref<T>(dynamic_cast<T*>(o));
  }
  // Every asset of the type in the folder and below it, ordered by path ("" is the whole root).
  template <class T>
  static std::vector<Ref<T>> LoadAll(const std::string& folder) {
    std::vector<Ref<T>> out;
    for (Object* o : LoadAllObjects(typeid(T), folder)) {
      if (T* t = dynamic_cast<T*>(o)) out.emplace_back(t);
    }
    return out;
  }
  // Drops one cached asset; handles on it read as null, a later Load reads the file again.
  static void UnloadAsset(Object* asset);
  static void UnloadUnusedAssets();

  // Teaches Resources a type: files with these extensions (in lookup order, with the dot).
  static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
  // The resources folder: Application::streamingAssetsPath() + "/resources".
  static std::string RootPath();
  // False for paths that could leave the resources folder.
  static bool IsSafePath(const std::string& path, bool allowEmpty = false);

 private:
  static Object* LoadObject(std::type_index type, const std::string& path);
  static std::vector<Object*> LoadAllObjects(std::type_index type, const std::string& folder);
};

}  // namespace engine
