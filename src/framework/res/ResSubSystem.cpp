/*
 * Turns load requests into closures on a queue that nothing here runs: Loading hands the queue to
 * the ResSystem, and a load starts when its closure is called. Each closure then records its
 * handle in assetsHandles, which disposal releases. Closures and template callbacks hold the set
 * weakly, so a pending load does not keep it alive. OnInit creates the queue and the callback list
 * and must come before any queuing.
 */
#include "framework/res/ResSubSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace Vosk {

void ResSubSystem::OnInit() {
  resSystem = ThisScope() ? ThisScope()->Get<ResSystem>(true) : nullptr;
  operationTaskQueue = std::make_shared<std::deque<LoadTask>>();
  loadedHandle = std::make_shared<LoadedCalls>();
  assetsHandles.clear();
  templateWithNamePair.clear();
  instanceObjects.clear();
}

void ResSubSystem::Queue(LoadTask task) {
  if (!operationTaskQueue) {
    engine::Debug::LogError("ResSubSystem: a load was queued before initialisation or after disposal");
    return;
  }
  operationTaskQueue->push_back(std::move(task));
}

void ResSubSystem::LoadUIPanel() {
  if (uiLabel.empty()) return;
  LoadAssetsAsync<engine::Template>(uiLabel);
}

void ResSubSystem::LoadUIPanel(const std::string& path, const std::vector<std::string>& panelNames) {
  // Weak, so a template that arrives after the set is gone is ignored instead of reaching a dead
  // object.
  std::weak_ptr<ResSubSystem> weak = weak_from_this();
  for (const std::string& name : panelNames) {
    LoadAssetAsync<engine::Template>(path + "/" + name + engine::Template::kFileExtension,
                                     [weak](engine::Ref<engine::Template> loaded) {
                                       if (auto self = weak.lock()) self->RegisterTemplate(loaded.Get());
                                     });
  }
}

void ResSubSystem::InstantiateAsync(const std::string& key, std::function<void(engine::Ref<engine::GameObject>)> call) {
  std::weak_ptr<ResSubSystem> weak = weak_from_this();
  Queue([weak, key, call]() -> LoadHandle {
    auto handle = engine::Addressables::InstantiateAsync(key);
    LoadHandle erased(handle);
    // Recorded before the callback is attached, so the set already has the handle to release if
    // the load completes at once.
    if (auto self = weak.lock()) self->assetsHandles.push_back(erased);
    if (call) {
      handle.Completed([call](engine::AsyncOperationHandle<engine::GameObject> done) { call(done.Result()); });
    }
    return erased;
  });
}

void ResSubSystem::RegisterTemplate(engine::Template* original) {
  if (!original) return;
  const std::string& name = original->name();
  auto it = templateWithNamePair.find(name);
  if (it != templateWithNamePair.end() && it->second) {
    // Names are unique within a set; a second one is left out, the rest of the load goes on.
    if (it->second.Get() != original) {
      engine::Debug::LogWarning("ResSubSystem: a second template named '" + name + "' is ignored");
    }
    return;
  }
  // Also reached when the name is known but its Ref is empty, so a template loaded again replaces
  // the dead entry.
  templateWithNamePair[name] = engine::Ref<engine::Template>(original);
}

void ResSubSystem::AddLoadedCall(const sys::EventKey& key, std::function<void()> action) {
  if (!loadedHandle) return;
  // Entries without an owner never match, so they all stay, even with equal keys. Adding {this,
  // "loaded"} twice leaves only the second action, at the end of the list.
  std::erase_if(*loadedHandle, [&key](const auto& e) { return e.first.owner && e.first == key; });
  loadedHandle->emplace_back(key, std::move(action));
}

void ResSubSystem::AddLoadedCall(std::function<void()> action) {
  if (!loadedHandle) return;
  loadedHandle->emplace_back(sys::EventKey{}, std::move(action));
}

void ResSubSystem::Loading() {
  if (!operationTaskQueue || !loadedHandle) return;
  if (!resSystem) {
    engine::Debug::LogError("ResSubSystem: no ResSystem in this scope or its parents");
    return;
  }
  // shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the set.
  resSystem->AddLoadTask(shared_from_this(), operationTaskQueue, *loadedHandle);
}

engine::Template* ResSubSystem::GetTemplateWithPair(const std::string& name) const {
  auto it = templateWithNamePair.find(name);
  return it == templateWithNamePair.end() ? nullptr : it->second.Get();
}

engine::GameObject* ResSubSystem::Instantiate(const std::string& key) {
  engine::Template* original = GetTemplateWithPair(key);
  if (!original) return nullptr;
  engine::GameObject* clone = original->Instantiate();
  // Remembered so that disposal can destroy it; the caller gets a plain pointer and does not own
  // the clone.
  if (clone) instanceObjects.emplace_back(clone);
  return clone;
}

void ResSubSystem::Disposeable(bool disposing) {
  if (!disposing) return;
  // The resource system is told first, while the queue and the handles still exist.
  if (resSystem) resSystem->FinishTask(this);
  // Null pointers mark the disposed state: Queue then logs and refuses the task, and AddLoadedCall
  // and Loading return at once.
  operationTaskQueue.reset();
  loadedHandle.reset();
  for (const LoadHandle& h : assetsHandles) {
    if (h.IsValid()) h.Release();
  }
  assetsHandles.clear();
  for (auto& obj : instanceObjects) {
    // A clone whose Ref no longer yields an object is skipped, so it may have been destroyed
    // earlier.
    if (auto* go = obj.Get()) engine::Component::Destroy(go);
  }
  instanceObjects.clear();
}

ResSubSystem::ResSubSystem() = default;
ResSubSystem::ResSubSystem(std::string label) : uiLabel(std::move(label)) {}
ResSubSystem::~ResSubSystem() = default;

}  // namespace Vosk
