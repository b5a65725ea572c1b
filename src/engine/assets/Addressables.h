#pragma once
// The addressable asset store. Assets live under the store's root (by default
// Application::streamingAssetsPath() + "/addressables"), listed by the catalogue "catalog.json"
// there (format in ResourceLocator.h); an address is a key of the catalogue, never a path of its
// own. Loaded assets are shared and counted: every load takes one reference on each asset it
// gives, every release gives it back, and an asset nothing refers to any more is freed (handles
// and Refs on it read as null).
//
//   auto h = Addressables::LoadAssetAsync<TextAsset>("MaroviaCore/Config/GoodsConfig.json");
//   ... frames later: h.IsDone(), h.Status() == Succeeded, h.Result()->text()
//   Addressables::Release(h);
//
// Asynchronous operations complete on a later frame than the one they start in: their progress
// rises once per frame (in the Update phase, after the components' Update) over
// SetLoadFrames frames (3 unless set), then the files are read and the completion callbacks
// run. WaitForCompletion completes an operation at once. Nothing throws to the caller: an
// unknown key, a wrong type or a broken file completes the operation as Failed with an error in
// the log. The catalogue is read by InitializeAsync, or by the first operation that needs it.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetView.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/TextAsset.h"
#include "engine/templates/Template.h"

namespace engine {

class Template;

namespace detail {

class AssetStore;

std::shared_ptr<AssetStore> CurrentStore();
// Starts an operation: asynchronous (ticked by frames) unless `sync`.
void StartOperation(const std::shared_ptr<AssetStore>& store, const std::shared_ptr<AssetOperation>& op);
// Takes one reference on the asset at `address` (loading it when needed); false with `error`
// set when the catalogue has no such address of an accepted type or the file is broken.
bool AcquireAsset(const std::shared_ptr<AssetStore>& store, const std::string& address,
                  ResourceLocator::TypeFilter filter, const char* typeName, Object*& out, std::string& error);
void ReleaseAsset(const std::weak_ptr<AssetStore>& store, const std::string& address);
// The addresses under a key accepted by `filter` (one for an address, a label's for a label).
bool LocateKey(const std::shared_ptr<AssetStore>& store, const std::string& key, ResourceLocator::TypeFilter filter,
               std::vector<ResourceLocation>& out, std::string& error);
std::string TypeDisplayName(const std::type_info& type);

}  // namespace detail

class Addressables {
 public:
  // Reads the catalogue (once per world); the handle completes on the next frame with the locator
  // (Failed, with an empty locator, when the catalogue is missing or broken).
  static AsyncOperationHandle<std::shared_ptr<ResourceLocator>> InitializeAsync();
  // The catalogue, read now when it has not been.
  static std::shared_ptr<ResourceLocator> Locator();

  // Loads the asset at `key` as T.
  template <class T>
  static AsyncOperationHandle<T> LoadAssetAsync(const std::string& key);
  // Loads every asset of type T under `key` (a label, or one address), in label order;
  // `perAsset` runs for each as the operation completes. Fails as a whole when any fails.
  template <class T>
  static AsyncOperationHandle<std::vector<typename AssetView<T>::Result>> LoadAssetsAsync(
      const std::string& key, std::function<void(T*)> perAsset = nullptr);
  // Loads the template at `key` and instantiates it under `parent` (local values as written).
  // Releasing the handle (or ReleaseInstance) destroys the instance and gives the template back.
  static AsyncOperationHandle<GameObject> InstantiateAsync(const std::string& key, Transform* parent = nullptr);

  // Locations of `key` (an address or a label) of type T (any type for Object); an empty list
  // (and success) when there are none.
  template <class T = Object>
  static AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(const std::string& key);
  // Whether the catalogue has `key` as an address or a label with an asset of type T.
  template <class T = Object>
  static bool HasKey(const std::string& key) {
    return Locator()->template Has<T>(key);
  }
  // Everything is local: always 0 bytes.
  static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::string& key);

  // Gives back one reference of the operation; an invalid handle logs an error.
  template <class R>
  static void Release(const AsyncOperationHandle<R>& handle) {
    detail::ReleaseOperation(handle.operation().get());
  }
  // Releases the latest valid operation whose result is `asset`; false (with an error) when none.
  static bool Release(Object* asset);
  template <class T>
  static bool Release(const Ref<T>& asset) {
    return Release(static_cast<Object*>(asset.Get()));
  }
  // Destroys an instance made by InstantiateAsync and releases its operation; false when the
  // object was not made by the store.
  static bool ReleaseInstance(GameObject* instance);

  // --- settings ---
  static std::string RootPath();
  // Another root (tests point it at their fixtures); the catalogue is read again on next use.
  static void SetRootPath(std::string root);
  // Frames an asynchronous operation takes (at least 1), for every key or for one key.
  static void SetLoadFrames(int32_t frames);
  static void SetLoadFrames(const std::string& key, int32_t frames);

  // --- facts for tests ---
  // References held on the asset at `address` (0 when it is not loaded).
  static int32_t ReferenceCount(const std::string& address);
  static bool IsLoaded(const std::string& address) { return ReferenceCount(address) > 0; }
  static size_t LoadedAssetCount();
  // Instances of InstantiateAsync not yet released.
  static size_t InstanceCount();
  // Operations started and not yet released.
  static size_t ValidOperationCount();
  // Asynchronous operations still running.
  static size_t RunningOperationCount();

 private:
  template <class R>
  static std::shared_ptr<detail::TypedOperation<R>> NewOperation(const std::string& key) {
    auto op = std::make_shared<detail::TypedOperation<R>>();
    op->key = key;
    return op;
  }
};

// --- template definitions ---

template <class T>
AsyncOperationHandle<T> Addressables::LoadAssetAsync(const std::string& key) {
  auto store = detail::CurrentStore();
  auto op = NewOperation<T>(key);
  std::weak_ptr<detail::AssetStore> weak = store;
  op->work = [weak, key](detail::AssetOperation& base) {
    auto& self = static_cast<detail::TypedOperation<T>&>(base);
    auto s = weak.lock();
    if (!s) {
      base.error = "the asset store was reset";
      base.status = AsyncOperationStatus::Failed;
      return;
    }
    Object* obj = nullptr;
    std::string typeName = detail::TypeDisplayName(typeid(T));
    if (!detail::AcquireAsset(s, key, &ResourceLocator::IsType<T>, typeName.c_str(), obj, base.error)) {
      base.status = AsyncOperationStatus::Failed;
      return;
    }
    self.result = AssetView<T>::From(obj);
    base.giveBack = [weak, key] { detail::ReleaseAsset(weak, key); };
    base.status = AsyncOperationStatus::Succeeded;
  };
  detail::StartOperation(store, op);
  return AsyncOperationHandle<T>(op);
}

template <class T>
AsyncOperationHandle<std::vector<typename AssetView<T>::Result>> Addressables::LoadAssetsAsync(
    const std::string& key, std::function<void(T*)> perAsset) {
  using R = std::vector<typename AssetView<T>::Result>;
  auto store = detail::CurrentStore();
  auto op = NewOperation<R>(key);
  std::weak_ptr<detail::AssetStore> weak = store;
  op->work = [weak, key, perAsset](detail::AssetOperation& base) {
    auto& self = static_cast<detail::TypedOperation<R>&>(base);
    auto s = weak.lock();
    std::vector<ResourceLocation> locations;
    if (!s || !detail::LocateKey(s, key, &ResourceLocator::IsType<T>, locations, base.error)) {
      if (!s) base.error = "the asset store was reset";
      base.status = AsyncOperationStatus::Failed;
      return;
    }
    std::string typeName = detail::TypeDisplayName(typeid(T));
    std::vector<std::string> taken;
    R result;
    for (const ResourceLocation& loc : locations) {
      Object* obj = nullptr;
      if (!detail::AcquireAsset(s, loc.PrimaryKey, &ResourceLocator::IsType<T>, typeName.c_str(), obj, base.error)) {
        for (const std::string& a : taken) detail::ReleaseAsset(weak, a);
        base.status = AsyncOperationStatus::Failed;
        return;
      }
      taken.push_back(loc.PrimaryKey);
      result.push_back(AssetView<T>::From(obj));
    }
    self.result = std::move(result);
    base.giveBack = [weak, taken] {
      for (const std::string& a : taken) detail::ReleaseAsset(weak, a);
    };
    base.status = AsyncOperationStatus::Succeeded;
    if (perAsset) {
      for (auto& r : self.result) {
        if (T* p = AssetView<T>::Pointer(r)) perAsset(p);
      }
    }
  };
  detail::StartOperation(store, op);
  return AsyncOperationHandle<R>(op);
}

template <class T>
AsyncOperationHandle<std::vector<ResourceLocation>> Addressables::LoadResourceLocationsAsync(const std::string& key) {
  using R = std::vector<ResourceLocation>;
  auto store = detail::CurrentStore();
  auto op = NewOperation<R>(key);
  std::weak_ptr<detail::AssetStore> weak = store;
  op->work = [weak, key](detail::AssetOperation& base) {
    auto& self = static_cast<detail::TypedOperation<R>&>(base);
    if (auto s = weak.lock()) {
      std::string ignored;
      detail::LocateKey(s, key, &ResourceLocator::IsType<T>, self.result, ignored);
    }
    base.status = AsyncOperationStatus::Succeeded;
  };
  detail::StartOperation(store, op);
  return AsyncOperationHandle<R>(op);
}

// The loads of the asset types used all over the game are compiled once, in
// AddressablesLoads.cpp: each one costs seconds of compile time in every source that would
// instantiate it (the operation's virtual functions, its task and callbacks).
#define ENGINE_ADDRESSABLES_LOADS(Prefix)                                                                  \
  Prefix template AsyncOperationHandle<Template> Addressables::LoadAssetAsync<Template>(const std::string&); \
  Prefix template AsyncOperationHandle<TextAsset> Addressables::LoadAssetAsync<TextAsset>(const std::string&); \
  Prefix template AsyncOperationHandle<SpriteAtlas> Addressables::LoadAssetAsync<SpriteAtlas>(const std::string&); \
  Prefix template AsyncOperationHandle<SkeletonDataAsset> Addressables::LoadAssetAsync<SkeletonDataAsset>(         \
      const std::string&);                                                                                  \
  Prefix template AsyncOperationHandle<AudioClip> Addressables::LoadAssetAsync<AudioClip>(const std::string&); \
  Prefix template AsyncOperationHandle<Sprite> Addressables::LoadAssetAsync<Sprite>(const std::string&);       \
  Prefix template AsyncOperationHandle<std::vector<AssetView<Template>::Result>>                           \
  Addressables::LoadAssetsAsync<Template>(const std::string&, std::function<void(Template*)>);              \
  Prefix template AsyncOperationHandle<std::vector<AssetView<SkeletonDataAsset>::Result>>                  \
  Addressables::LoadAssetsAsync<SkeletonDataAsset>(const std::string&, std::function<void(SkeletonDataAsset*)>); \
  Prefix template AsyncOperationHandle<std::vector<AssetView<AudioClip>::Result>>                          \
  Addressables::LoadAssetsAsync<AudioClip>(const std::string&, std::function<void(AudioClip*)>);            \
  Prefix template AsyncOperationHandle<std::vector<AssetView<Object>::Result>>                             \
  Addressables::LoadAssetsAsync<Object>(const std::string&, std::function<void(Object*)>);
ENGINE_ADDRESSABLES_LOADS(extern)

}  // namespace engine
