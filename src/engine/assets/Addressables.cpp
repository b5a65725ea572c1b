/*
 * Loads assets by address from a JSON catalogue, shares each loaded asset by reference count and
 * delivers results through operations that finish on a later frame. A request creates an operation
 * holding a work closure; StartOperation lists it, the store's Tick counts its frames, and
 * Complete runs the work. Releasing the last reference to an operation runs its give-back, which
 * returns the asset to the store. Closures hold the store weakly, so operations that outlive a
 * reset fail or do nothing instead of touching a dead store.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>
#include <unordered_map>

#include "engine/app/Application.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "runtime/core/StaticState.h"
#include "runtime/core/TypeName.h"

namespace engine {

namespace detail {

namespace {
constexpr const char* kCatalogFile = "catalog.json";
}

// One loaded asset, shared by all who acquired its address. The entry exists only while refs is
// above zero, apart from the moment between loading and the first count.
struct LoadedAsset {
  std::unique_ptr<Object> asset;
  int32_t refs = 0;
};

// The state behind Addressables. It has no lock of its own, so calls must not overlap across
// threads. Shared ownership lets closures take weak pointers and notice when the store is gone.
class AssetStore : public std::enable_shared_from_this<AssetStore> {
 public:
  AssetStore() {
    // The hook captures this, so the destructor has to remove it before the members go away.
    hook_ = Engine::AddPhaseHook(FramePhase::Update, "engine.Addressables", [this] { Tick(); });
  }
  ~AssetStore() {
    Engine::RemovePhaseHook(hook_);
    // Operations outlive the store in handles; they must not reach back into it.
    for (auto& op : valid) {
      op->giveBack = nullptr;
      op->work = nullptr;
    }
  }
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;

  std::string RootPath() const {
    return hasRoot ? root : Application::streamingAssetsPath() + "/addressables";
  }

  // Reads the catalogue on first use. A file that cannot be read leaves an empty locator, not a
  // null one, so the read is not retried on each call; SetRootPath clears the locator and so
  // forces a new read.
  const ResourceLocator& Catalog() {
    if (!locator) ReadCatalog();
    return *locator;
  }

  void ReadCatalog() {
    std::string dir = RootPath();
    std::string file = dir + "/" + kCatalogFile;
    catalogError.clear();
    auto text = FileSystem::ReadAllText(file);
    if (!text) {
      catalogError = "cannot read the asset catalogue '" + file + "': " + FileSystem::LastError();
      locator = std::make_shared<ResourceLocator>();
      Debug::LogError(catalogError);
      return;
    }
    std::vector<std::string> errors;
    locator = ResourceLocator::Parse(*text, dir, errors);
    for (const std::string& e : errors) Debug::LogError("Asset catalogue '" + file + "': " + e);
    // Parse errors do not discard the locator: entries that were understood stay usable. Each
    // error is logged, but only the first is kept for InitializeAsync to report.
    if (!errors.empty()) catalogError = "the asset catalogue has errors: " + errors.front();
  }

  // A count set for the key wins over the general one, and the result is at least 1.
  int32_t FramesFor(const std::string& key) const {
    auto it = keyFrames.find(key);
    return std::max(1, it == keyFrames.end() ? loadFrames : it->second);
  }

  void Tick() {
    int32_t frame = Time::frameCount();
    // Iterates over a copy because completing an operation runs callbacks, which may start or
    // release others and so change running.
    auto list = running;
    for (auto& op : list) {
      // The frame in which an operation started does not count. One started in frame 10 with 3
      // frames to run advances in frames 11, 12 and 13 and completes in 13.
      if (op->done || op->released || op->startFrame == frame) continue;
      ++op->framesRun;
      if (op->framesRun >= op->totalFrames) op->Complete();
    }
    std::erase_if(running, [](const std::shared_ptr<AssetOperation>& op) { return op->done || op->released; });
  }

  // Erasing may drop the last shared pointer to op, so the caller must hold its own.
  void Forget(AssetOperation* op) {
    std::erase_if(valid, [op](const std::shared_ptr<AssetOperation>& o) { return o.get() == op; });
    std::erase_if(running, [op](const std::shared_ptr<AssetOperation>& o) { return o.get() == op; });
  }

  bool hasRoot = false;
  std::string root;
  std::shared_ptr<ResourceLocator> locator;
  std::string catalogError;
  std::unordered_map<std::string, LoadedAsset> assets;
  std::vector<std::shared_ptr<AssetOperation>> running;  // asynchronous, in start order
  std::vector<std::shared_ptr<AssetOperation>> valid;    // started and not released, in start order
  int32_t loadFrames = 3;
  std::unordered_map<std::string, int32_t> keyFrames;
  uint64_t nextId = 1;

 private:
  PhaseHookId hook_ = 0;
};

namespace {

// Looks without creating, so releasing an old handle after a reset does not build a new store.
AssetStore* ExistingStore() {
  return sys::Singleton<AssetStore>::Exists() ? &sys::Singleton<AssetStore>::I() : nullptr;
}

}  // namespace

std::shared_ptr<AssetStore> CurrentStore() { return sys::Singleton<AssetStore>::I().shared_from_this(); }

// Fixes the frame count at the start, so later SetLoadFrames calls do not affect this operation.
// The store's lists also keep the operation alive when the caller drops its handle.
void StartOperation(const std::shared_ptr<AssetStore>& store, const std::shared_ptr<AssetOperation>& op) {
  op->id = store->nextId++;
  op->startFrame = Time::frameCount();
  op->totalFrames = store->FramesFor(op->key);
  store->valid.push_back(op);
  store->running.push_back(op);
}

// Takes one reference to the asset at an address, loading it if it is not held yet. Each success
// must be matched by one ReleaseAsset; a failure fills error and leaves the counts alone. Two
// acquires load once and give a count of 2.
bool AcquireAsset(const std::shared_ptr<AssetStore>& store, const std::string& address,
                  ResourceLocator::TypeFilter filter, const char* typeName, Object*& out, std::string& error) {
  const ResourceLocator& catalog = store->Catalog();
  const ResourceLocation* loc = catalog.Find(address);
  if (!loc) {
    error = catalog.Label(address) ? "'" + address + "' is a label, not an address"
                                   : "no asset has the address '" + address + "'";
    return false;
  }
  const Object* proto = AssetTypeRegistry::Prototype(loc->ResourceType);
  // The type is checked against a prototype, so a wrong request fails before anything is loaded. A
  // null filter accepts any registered type.
  if (!proto || (filter && !filter(proto))) {
    error = "the asset at '" + address + "' is a " + loc->ResourceType + ", not a " + typeName;
    return false;
  }
  auto it = store->assets.find(address);
  if (it == store->assets.end()) {
    const AssetLoader* loader = AssetTypeRegistry::Loader(loc->ResourceType);
    AssetLoadSource source;
    source.name = FileSystem::GetFileNameWithoutExtension(address);
    // Entries without an InternalId have no file; their loader gets only the inline data.
    if (!loc->InternalId.empty()) source.filePath = store->RootPath() + "/" + loc->InternalId;
    source.data = loc->Data;
    std::string why;
    std::unique_ptr<Object> asset = loader ? (*loader)(source, why) : nullptr;
    if (!asset) {
      error = "cannot load '" + address + "': " + (why.empty() ? std::string("no loader") : why);
      return false;
    }
    it = store->assets.emplace(address, LoadedAsset{std::move(asset), 0}).first;
  }
  ++it->second.refs;
  out = it->second.asset.get();
  return true;
}

// Gives back one reference and frees the asset at zero. A store that is gone or an address no
// longer held makes this a no-op.
void ReleaseAsset(const std::weak_ptr<AssetStore>& weak, const std::string& address) {
  auto store = weak.lock();
  if (!store) return;
  auto it = store->assets.find(address);
  if (it == store->assets.end()) return;
  if (--it->second.refs > 0) return;
  // Freed after the entry is gone: freeing a template releases what it holds in turn.
  std::unique_ptr<Object> freed = std::move(it->second.asset);
  store->assets.erase(it);
  freed.reset();
}

// Accepts an address or a label. The error tells a key that is unknown from one that exists but
// has nothing of the requested type.
bool LocateKey(const std::shared_ptr<AssetStore>& store, const std::string& key, ResourceLocator::TypeFilter filter,
               std::vector<ResourceLocation>& out, std::string& error) {
  const ResourceLocator& catalog = store->Catalog();
  if (catalog.Locate(key, filter, out)) return true;
  error = (catalog.Find(key) || catalog.Label(key)) ? "no asset of the requested type under '" + key + "'"
                                                    : "no address or label '" + key + "'";
  return false;
}

// Shortens names for messages: "engine::Template" becomes "Template". Only a prefix at the very
// start is removed.
std::string TypeDisplayName(const std::type_info& type) {
  std::string name = sys::DemangledTypeName(type);
  const std::string prefix = "engine::";
  if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
  return name;
}

// After 1 of 3 frames this is about 0.33. A finished operation reports 1 even if it failed.
float AssetOperation::PercentComplete() const {
  if (done) return 1.0f;
  if (totalFrames <= 0) return 0.0f;
  return static_cast<float>(framesRun) / static_cast<float>(totalFrames);
}

void AssetOperation::Complete() {
  if (done || released) return;
  auto keep = shared_from_this();  // a callback may drop the last handle
  // Moved out so that the work runs once and what it captured is freed when this call ends.
  auto fn = std::move(work);
  work = nullptr;
  try {
    if (fn) fn(*this);
  } catch (const std::exception& e) {
    status = AsyncOperationStatus::Failed;
    error = e.what();
  } catch (...) {
    status = AsyncOperationStatus::Failed;
    error = "unknown exception";
  }
  // Work that sets no status and throws nothing counts as a success.
  if (status == AsyncOperationStatus::None) status = AsyncOperationStatus::Succeeded;
  done = true;
  if (status == AsyncOperationStatus::Failed) {
    if (error.empty()) error = "failed";
    Debug::LogError("Asset operation '" + key + "' failed: " + error);
  }
  // Comes after done, status and error are final, so callbacks see the finished operation.
  Notify(false);
}

// Drops one reference; the last one ends the operation. Marking it released and clearing its work
// first means that a callback run by Notify cannot complete it or release it a second time.
void AssetOperation::ReleaseOne() {
  if (released) {
    LogHandleMisuse("Release");
    return;
  }
  if (--refCount > 0) return;
  auto keep = shared_from_this();
  released = true;
  work = nullptr;
  if (!done) Notify(true);
  auto give = std::move(giveBack);
  giveBack = nullptr;
  // The result goes before the give-back runs, since that may free the object the result refers
  // to.
  DropResult();
  if (give) give();
}

void ReleaseOperation(AssetOperation* op) {
  if (!op) {
    LogHandleMisuse("Release");
    return;
  }
  // Keeps the operation alive through Forget, which may remove the store's last pointers to it.
  auto keep = op->shared_from_this();
  op->ReleaseOne();
  if (op->released) {
    if (AssetStore* store = ExistingStore()) store->Forget(op);
  }
}

void LogHandleMisuse(const char* what) {
  Debug::LogError(std::string(what) + ": the operation handle is not valid (never started, or already released)");
}

}  // namespace detail

AsyncOperationHandle<std::shared_ptr<ResourceLocator>> Addressables::InitializeAsync() {
  using R = std::shared_ptr<ResourceLocator>;
  auto store = detail::CurrentStore();
  auto op = NewOperation<R>("catalog");
  // The catalogue is read at the start; the handle still completes on a later frame.
  store->Catalog();
  // A strong pointer here would form a cycle, as the store owns the operation and the operation
  // owns this closure.
  std::weak_ptr<detail::AssetStore> weak = store;
  op->work = [weak](detail::AssetOperation& base) {
    auto& self = static_cast<detail::TypedOperation<R>&>(base);
    auto s = weak.lock();
    if (!s) {
      base.status = AsyncOperationStatus::Failed;
      base.error = "the asset store was reset";
      return;
    }
    // Reads again if SetRootPath dropped the locator between the start and this frame. When the
    // catalogue has errors, the result is still set although the status is Failed.
    s->Catalog();
    self.result = s->locator;
    if (!s->catalogError.empty()) {
      base.error = s->catalogError;
      base.status = AsyncOperationStatus::Failed;
    } else {
      base.status = AsyncOperationStatus::Succeeded;
    }
  };
  detail::StartOperation(store, op);
  // Must follow StartOperation, which sets the usual load time; the catalogue completes after a
  // single frame.
  op->totalFrames = 1;
  return AsyncOperationHandle<R>(op);
}

std::shared_ptr<ResourceLocator> Addressables::Locator() {
  auto store = detail::CurrentStore();
  store->Catalog();
  return store->locator;
}

// Loads a template and makes an instance of it when the operation completes. The operation holds
// one reference to the template for as long as the instance is unreleased. The key must be an
// address, because AcquireAsset rejects labels.
AsyncOperationHandle<GameObject> Addressables::InstantiateAsync(const std::string& key, Transform* parent) {
  auto store = detail::CurrentStore();
  auto op = NewOperation<GameObject>(key);
  op->isInstance = true;
  std::weak_ptr<detail::AssetStore> weak = store;
  Ref<Transform> parentRef(parent);
  // Remembered separately because a destroyed parent and no parent both leave parentRef empty: the
  // first must fail, the second makes an instance without a parent.
  bool hadParent = parent != nullptr;
  op->work = [weak, key, parentRef, hadParent](detail::AssetOperation& base) {
    auto& self = static_cast<detail::TypedOperation<GameObject>&>(base);
    auto s = weak.lock();
    Object* obj = nullptr;
    if (!s) {
      base.status = AsyncOperationStatus::Failed;
      base.error = "the asset store was reset";
      return;
    }
    if (!detail::AcquireAsset(s, key, &ResourceLocator::IsType<Template>, "Template", obj, base.error)) {
      base.status = AsyncOperationStatus::Failed;
      return;
    }
    if (hadParent && !parentRef) {
      // The template was already acquired above, so this path has to give that reference back
      // itself; giveBack is not set yet.
      detail::ReleaseAsset(weak, key);
      base.status = AsyncOperationStatus::Failed;
      base.error = "the parent was destroyed before the instance was made";
      return;
    }
    GameObject* instance = static_cast<Template*>(obj)->Instantiate(parentRef.Get());
    self.result = Ref<GameObject>(instance);
    // The instance may already have been destroyed by the game, so it is checked first. The
    // template's reference is returned either way, after the instance is gone.
    base.giveBack = [weak, key, instanceRef = Ref<GameObject>(instance)] {
      if (GameObject* go = instanceRef.Get()) Destroy(go);
      detail::ReleaseAsset(weak, key);
    };
    base.status = AsyncOperationStatus::Succeeded;
  };
  detail::StartOperation(store, op);
  return AsyncOperationHandle<GameObject>(op);
}

// Reports 0 for any key, without looking it up, after the usual number of frames.
AsyncOperationHandle<int64_t> Addressables::GetDownloadSizeAsync(const std::string& key) {
  auto store = detail::CurrentStore();
  auto op = NewOperation<int64_t>(key);
  op->work = [](detail::AssetOperation& base) {
    static_cast<detail::TypedOperation<int64_t>&>(base).result = 0;
    base.status = AsyncOperationStatus::Succeeded;
  };
  detail::StartOperation(store, op);
  return AsyncOperationHandle<int64_t>(op);
}

bool Addressables::Release(Object* asset) {
  if (!asset) {
    Debug::LogError("Release: the asset is null");
    return false;
  }
  auto store = detail::CurrentStore();
  // Searches from the newest operation, so when several loads returned the same asset, each call
  // gives back the latest that is still valid. Instances are skipped; they belong to
  // ReleaseInstance.
  for (auto it = store->valid.rbegin(); it != store->valid.rend(); ++it) {
    if (!(*it)->isInstance && (*it)->ResultObject() == asset) {
      detail::ReleaseOperation(it->get());
      return true;
    }
  }
  Debug::LogError("Release: '" + asset->name() + "' was not loaded by the asset store");
  return false;
}

// Unlike Release, an unknown or null instance only returns false and logs nothing.
bool Addressables::ReleaseInstance(GameObject* instance) {
  if (!instance) return false;
  auto store = detail::CurrentStore();
  for (auto it = store->valid.rbegin(); it != store->valid.rend(); ++it) {
    if ((*it)->isInstance && (*it)->ResultObject() == instance) {
      detail::ReleaseOperation(it->get());
      return true;
    }
  }
  return false;
}

std::string Addressables::RootPath() { return detail::CurrentStore()->RootPath(); }

void Addressables::SetRootPath(std::string root) {
  auto store = detail::CurrentStore();
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  store->root = std::move(root);
  store->hasRoot = true;
  // The next use reads the catalogue under the new root. Assets already loaded stay in the store
  // under their addresses.
  store->locator.reset();
}

void Addressables::SetLoadFrames(int32_t frames) { detail::CurrentStore()->loadFrames = std::max(1, frames); }

void Addressables::SetLoadFrames(const std::string& key, int32_t frames) {
  detail::CurrentStore()->keyFrames[key] = std::max(1, frames);
}

int32_t Addressables::ReferenceCount(const std::string& address) {
  auto store = detail::CurrentStore();
  auto it = store->assets.find(address);
  return it == store->assets.end() ? 0 : it->second.refs;
}

size_t Addressables::LoadedAssetCount() { return detail::CurrentStore()->assets.size(); }

// Counts unreleased operations, not living objects: an instance the game destroyed itself still
// counts until its operation is released.
size_t Addressables::InstanceCount() {
  auto store = detail::CurrentStore();
  return static_cast<size_t>(std::count_if(store->valid.begin(), store->valid.end(), [](auto& op) {
    return op->isInstance && op->done && op->status == AsyncOperationStatus::Succeeded;
  }));
}

size_t Addressables::ValidOperationCount() { return detail::CurrentStore()->valid.size(); }

// Finished operations stay in running until the sweep at the end of Tick, so a callback asking
// during Tick needs this filter.
size_t Addressables::RunningOperationCount() {
  auto store = detail::CurrentStore();
  return static_cast<size_t>(
      std::count_if(store->running.begin(), store->running.end(), [](auto& op) { return !op->done && !op->released; }));
}

}  // namespace engine
