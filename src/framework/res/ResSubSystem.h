#pragma once
// The asset set of one scope. Code of the scope queues loads into it, adds callbacks for the end
// of its loads and calls Loading(); the resource system then runs the queued loads through its
// window. The set remembers every load handle and every object it cloned and gives them all back
// when its scope is disposed. Scene-object templates it loads are kept by their object names
// (where panel executors find their templates).
//
//   auto res = scope->Get<Vosk::ResSubSystem>();
//   res->LoadUIPanel("Game/UIPanels", {"ShopPanel", "MailPanel"});
//   res->LoadAssetAsync<engine::TextAsset>("Config/Goods.json", [](engine::Ref<engine::TextAsset> t) { ... });
//   res->AddLoadedCall({this, "loaded"}, [this] { ... });   // after the loading screen ends
//   res->Loading();
//
// Created with std::make_shared (the resource system keeps asset sets weakly).
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/templates/Template.h"
#include "framework/res/LoadHandle.h"
#include "framework/res/LoadTaskData.h"
#include "framework/res/ResSystem.h"
#include "framework/scope/AbstractRoles.h"

namespace Vosk {

class ResSubSystem : public AbstractSystem, public std::enable_shared_from_this<ResSubSystem> {
  SYS_TYPE(ResSubSystem, "Vosk.ResSubSystem", AbstractSystem)
  ~ResSubSystem() override;
 public:
  ResSubSystem();
  explicit ResSubSystem(std::string label);

  void OnInit() override;
  void SetUILabel(std::string label) { uiLabel = std::move(label); }
  const std::string& UILabel() const { return uiLabel; }

  // Templates under the label, registered by name as they arrive (nothing when the label is empty).
  void LoadUIPanel();
  // Each template at path + "/" + name + the template extension, registered by name.
  void LoadUIPanel(const std::string& path, const std::vector<std::string>& panelNames);

  // Queues a load of one asset; `completedCall` gets it (empty when the load failed).
  template <class T>
  void LoadAssetAsync(const std::string& key,
                      std::function<void(typename engine::AsyncOperationHandle<T>::ResultType)> completedCall = nullptr);
  // Queues a load of every asset under an address or label; templates among them are registered
  // by name, then `completedCall` gets the list (empty when the load failed).
  template <class T>
  void LoadAssetsAsync(const std::string& key,
                       std::function<void(std::vector<typename engine::AssetView<T>::Result>)> completedCall = nullptr);
  // Queues an instantiation of the addressable template `key`; `call` gets the new object.
  void InstantiateAsync(const std::string& key, std::function<void(engine::Ref<engine::GameObject>)> call = nullptr);

  // Adds an end-of-loading callback; one with the same key is removed first (held once, last).
  void AddLoadedCall(const sys::EventKey& key, std::function<void()> action);
  void AddLoadedCall(std::function<void()> action);
  // Hands the queue and the callbacks held now to the resource system.
  void Loading();

  // Whether the catalogue has `key` as an asset of type T.
  template <class T>
  bool AssetLocate(const std::string& key) const;

  // The template registered under `name`; null when none.
  engine::Template* GetTemplateWithPair(const std::string& name) const;
  // A clone of the template registered under `key`, destroyed with this set; null when none.
  engine::GameObject* Instantiate(const std::string& key);

  // --- facts for tests ---
  size_t QueuedTaskCount() const { return operationTaskQueue ? operationTaskQueue->size() : 0; }
  const std::vector<LoadHandle>& AssetsHandles() const { return assetsHandles; }

 protected:
  void Disposeable(bool disposing) override;

 private:
  void Queue(LoadTask task);
  void RegisterTemplate(engine::Template* original);

  std::vector<LoadHandle> assetsHandles;
  std::unordered_map<std::string, engine::Ref<engine::Template>> templateWithNamePair;
  std::vector<engine::Ref<engine::GameObject>> instanceObjects;
  ResSystem* resSystem = nullptr;
  std::shared_ptr<std::deque<LoadTask>> operationTaskQueue;
  std::shared_ptr<LoadedCalls> loadedHandle;
  std::string uiLabel;
};

// --- template definitions ---

template <class T>
void ResSubSystem::LoadAssetAsync(const std::string& key,
                                  std::function<void(typename engine::AsyncOperationHandle<T>::ResultType)> completedCall) {
  std::weak_ptr<ResSubSystem> weak = weak_from_this();
  Queue([weak, key, completedCall]() -> LoadHandle {
    auto handle = engine::Addressables::LoadAssetAsync<T>(key);
    LoadHandle erased(handle);
    if (auto self = weak.lock()) self->assetsHandles.push_back(erased);
    if (completedCall) {
      handle.Completed([completedCall](engine::AsyncOperationHandle<T> done) { completedCall(done.Result()); });
    }
    return erased;
  });
}

template <class T>
void ResSubSystem::LoadAssetsAsync(const std::string& key,
                                   std::function<void(std::vector<typename engine::AssetView<T>::Result>)> completedCall) {
  using List = std::vector<typename engine::AssetView<T>::Result>;
  std::weak_ptr<ResSubSystem> weak = weak_from_this();
  Queue([weak, key, completedCall]() -> LoadHandle {
    auto handle = engine::Addressables::LoadAssetsAsync<T>(key);
    LoadHandle erased(handle);
    if (auto self = weak.lock()) self->assetsHandles.push_back(erased);
    handle.Completed([weak, completedCall](engine::AsyncOperationHandle<List> done) {
      List list = done.Result();
      if constexpr (std::is_same_v<T, engine::Template>) {
        if (auto self = weak.lock()) {
          for (auto& t : list) self->RegisterTemplate(t.Get());
        }
      }
      if (completedCall) completedCall(std::move(list));
    });
    return erased;
  });
}

template <class T>
bool ResSubSystem::AssetLocate(const std::string& key) const {
  if (!resSystem || !resSystem->ResourceLocator()) return false;
  return resSystem->ResourceLocator()->template Has<T>(key);
}

// The queued loads of the asset types used all over the game are compiled once, in
// ResSubSystemLoads.cpp, like the engine's own (Addressables.h).
#define VOSK_RES_SUBSYSTEM_LOADS(Prefix)                                                                   \
  Prefix template void ResSubSystem::LoadAssetAsync<engine::Template>(                                    \
      const std::string&, std::function<void(engine::AsyncOperationHandle<engine::Template>::ResultType)>); \
  Prefix template void ResSubSystem::LoadAssetAsync<engine::TextAsset>(                                   \
      const std::string&, std::function<void(engine::AsyncOperationHandle<engine::TextAsset>::ResultType)>); \
  Prefix template void ResSubSystem::LoadAssetAsync<engine::SpriteAtlas>(                                 \
      const std::string&, std::function<void(engine::AsyncOperationHandle<engine::SpriteAtlas>::ResultType)>); \
  Prefix template void ResSubSystem::LoadAssetAsync<engine::SkeletonDataAsset>(                           \
      const std::string&,                                                                                 \
      std::function<void(engine::AsyncOperationHandle<engine::SkeletonDataAsset>::ResultType)>);          \
  Prefix template void ResSubSystem::LoadAssetAsync<engine::AudioClip>(                                   \
      const std::string&, std::function<void(engine::AsyncOperationHandle<engine::AudioClip>::ResultType)>); \
  Prefix template void ResSubSystem::LoadAssetsAsync<engine::Template>(                                   \
      const std::string&, std::function<void(std::vector<engine::AssetView<engine::Template>::Result>)>);   \
  Prefix template void ResSubSystem::LoadAssetsAsync<engine::SkeletonDataAsset>(                          \
      const std::string&, std::function<void(std::vector<engine::AssetView<engine::SkeletonDataAsset>::Result>)>); \
  Prefix template void ResSubSystem::LoadAssetsAsync<engine::AudioClip>(                                  \
      const std::string&, std::function<void(std::vector<engine::AssetView<engine::AudioClip>::Result>)>);
VOSK_RES_SUBSYSTEM_LOADS(extern)

}  // namespace Vosk
