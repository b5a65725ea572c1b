/*
 * Finds asset files under the resources folder, turns them into objects with the loader registered
 * for their type, and owns the results in a cache keyed by type and path. LoadAllObjects lists a
 * folder and passes each match to LoadObject, so both ways give the same instance for a key.
 * Callers get plain pointers that last only until the asset is unloaded or the state is reset. One
 * mutex guards the type table and the cache.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "runtime/core/StaticState.h"

namespace engine {

namespace {

struct TypeEntry {
  std::vector<std::string> extensions;
  Resources::Loader loader;
};

struct ResourceState {
  // Recursive because LoadObject holds it while a loader runs, and that loader may load another
  // resource on the same thread.
  std::recursive_mutex mutex;
  std::unordered_map<std::type_index, TypeEntry> types;
  // (type, path without extension) -> asset; owned here.
  std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>> cache;

  ResourceState() {
    // Registered in the constructor, so text assets can be loaded again as soon as a reset builds
    // a new state.
    types.emplace(std::type_index(typeid(TextAsset)),
                  TypeEntry{{".json", ".txt", ".bytes", ".csv", ".xml", ".yaml", ".html", ".htm", ".fnt"},
                            [](const std::string& file) -> std::unique_ptr<Object> {
                              auto text = FileSystem::ReadAllText(file);
                              if (!text) return nullptr;
                              auto asset = std::make_unique<TextAsset>(std::move(*text));
                              asset->SetName(FileSystem::GetFileNameWithoutExtension(file));
                              return asset;
                            }});
  }
};

ResourceState& State() { return sys::Singleton<ResourceState>::I(); }

bool HasExtension(const std::string& file, const std::vector<std::string>& extensions) {
  std::string ext = FileSystem::GetExtension(file);
  return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
}

}  // namespace

std::string Resources::RootPath() { return Application::streamingAssetsPath() + "/resources"; }

bool Resources::IsSafePath(const std::string& path, bool allowEmpty) {
  if (path.empty()) return allowEmpty;
  if (path.front() == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) {
    return false;
  }
  size_t start = 0;
  // The bound is inclusive so that a trailing slash gets its own pass: for "a/" start reaches 2,
  // the size, and the empty last segment is let through.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string segment = path.substr(start, end - start);
    if (segment == "." || segment == "..") return false;
    if (segment.empty() && end != path.size()) return false;  // "a//b"
    start = end + 1;
  }
  return true;
}

Object* Resources::LoadObject(std::type_index type, const std::string& path) {
  if (!IsSafePath(path)) return nullptr;
  ResourceState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  auto key = std::make_pair(type, path);
  auto cached = s.cache.find(key);
  if (cached != s.cache.end()) return cached->second.get();
  auto t = s.types.find(type);
  if (t == s.types.end()) return nullptr;
  std::string base = RootPath() + "/" + path;
  for (const std::string& ext : t->second.extensions) {
    std::string file = base + ext;
    if (!FileSystem::FileExists(file)) continue;
    std::unique_ptr<Object> asset = t->second.loader(file);
    // A file its loader rejects does not end the search; the next extension is tried. Failures are
    // not cached, so a later call looks at the disk again.
    if (!asset) continue;
    Object* raw = asset.get();
    s.cache.emplace(key, std::move(asset));
    return raw;
  }
  return nullptr;
}

std::vector<Object*> Resources::LoadAllObjects(std::type_index type, const std::string& folder) {
  std::vector<Object*> out;
  std::string trimmed = folder;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  // Empty is allowed here, unlike in LoadObject, because it means the whole root; "/" is trimmed
  // to empty and means the same.
  if (!IsSafePath(trimmed, true)) return out;
  ResourceState& s = State();
  std::vector<std::string> extensions;
  {
    // Held only to copy the extensions, so the folder is listed without the lock; LoadObject takes
    // it again for each asset.
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    auto t = s.types.find(type);
    if (t == s.types.end()) return out;
    extensions = t->second.extensions;
  }
  std::string root = RootPath();
  std::string dir = trimmed.empty() ? root : root + "/" + trimmed;
  std::vector<std::string> seen;
  for (const std::string& file : FileSystem::ListFiles(dir, true)) {
    if (!HasExtension(file, extensions)) continue;
    // With root "D/resources", the file "D/resources/Config/a.json" becomes "Config/a.json" and
    // then "Config/a", the same key a single load uses.
    std::string relative = file.substr(root.size() + 1);
    std::string withoutExt = relative.substr(0, relative.size() - FileSystem::GetExtension(relative).size());
    // Two files differing only in extension are one asset (the first in lookup order).
    if (std::find(seen.begin(), seen.end(), withoutExt) != seen.end()) continue;
    seen.push_back(withoutExt);
    if (Object* o = LoadObject(type, withoutExt)) out.push_back(o);
  }
  return out;
}

void Resources::UnloadAsset(Object* asset) {
  if (!asset) return;
  // Declared outside the locked block, so the asset's destructor runs after the mutex is released.
  std::unique_ptr<Object> dropped;
  {
    ResourceState& s = State();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    for (auto it = s.cache.begin(); it != s.cache.end(); ++it) {
      if (it->second.get() == asset) {
        dropped = std::move(it->second);
        s.cache.erase(it);
        break;
      }
    }
  }
  // Destroying the asset clears its alive flag, so handles read as null.
}

void Resources::UnloadUnusedAssets() {
  // Declared before the lock, so the assets are destroyed after it is released. The whole cache
  // goes, whether or not handles still point into it.
  decltype(ResourceState::cache) dropped;
  ResourceState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  dropped.swap(s.cache);
}

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
  ResourceState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  // Replaces an earlier entry for the type; assets already cached stay and are still returned.
  s.types[type] = TypeEntry{std::move(extensions), std::move(loader)};
}

}  // namespace engine
