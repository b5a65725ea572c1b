// Port templates: the set of the port where the ship lies or is bound, queued at start.
#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Debug.h"
#include "engine/templates/Template.h"
#include "framework/res/ResSubSystem.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

// Queues the templates of one port through resSubSystem: StartPort while the ship is at the wharf,
// EndPort otherwise. It does nothing without sailing data, without an asset set, or when the
// chosen port is None. The dictionaries are cleared here and filled later by the callbacks, so
// they are still empty when this returns.
void AssetsManager::LoadPortBuilding() {
  if (!_saveModel || !_saveModel->SailingSaveData || !resSubSystem) return;
  const SailingSaveData& sailing = *_saveModel->SailingSaveData;
  const PortType port = sailing.IsAtWharf ? sailing.StartPort : sailing.EndPort;
  if (port == PortType::None) return;

  // A port without a level list has its first level; kept in memory only.
  std::vector<int32_t> levels{1};
  // The list is copied out, so the loop below works the same with or without PortBuildingData.
  // Without it, levels stays {1} and one building is requested.
  if (auto& portData = _saveModel->PortBuildingData) {
    if (!portData->UnLockPortLevelDic.ContainsKey(port)) portData->UnLockPortLevelDic.Add(port, std::vector<int32_t>{1});
    levels = portData->UnLockPortLevelDic.At(port);
  }

  _PortBuildingDic.Clear();
  const std::string portName = sys::EnumToString(port);
  // The callbacks can run after this method has returned, so they carry this reference and test it
  // before touching a member.
  engine::Ref<AssetsManager> alive(this);
  for (int32_t level : levels) {
    const std::string name = sys::Format(PortBuildingNameFormat, portName, level);
    resSubSystem->LoadAssetAsync<engine::Template>(
        sys::Format(PortBuildingPath, name), [this, alive, port](engine::Ref<engine::Template> t) {
          if (!alive || !t) return;
          // The key is the template's own name, while GetPortBuildingPrefab looks entries up by
          // the name it is given. A preloaded building is found there when the two are equal.
          _PortBuildingDic[port].TryAdd(t->name(), t);
        });
  }

  _portPrefab.Clear();
  resSubSystem->LoadAssetAsync<engine::Template>(
      sys::Format(PortPrefabPath, portName), [this, alive, port](engine::Ref<engine::Template> t) {
        if (!alive || !t) return;
        _portPrefab.TryAdd(port, t);
      });
}

}  // namespace Marovia

// ---- the port set of a voyage and the wharf's releases ----

namespace Marovia {

namespace {
using engine::Ref;
using engine::Template;
}  // namespace

// Loads the port template first and starts its buildings from the completion, so the two stages do
// not overlap. The buildings are started even when the port template failed to load.
void AssetsManager::LoadPortPrefab(PortType portType) {
  auto load = engine::Addressables::LoadAssetAsync<Template>(sys::Format(PortPrefabPath, sys::EnumToString(portType)));
  // The completion holds a weak guard, which does not keep the manager's guard alive. Once it has
  // expired, the captured this must not be used.
  std::weak_ptr<int> guard = _assetGuard;
  load.Completed([this, guard, portType](engine::AsyncOperationHandle<Template> done) {
    if (guard.expired()) return;
    // A load that gave nothing, or one for a port that already has a template, is given back. That
    // leaves one counted load behind each entry added here, which ReleasePortPrefab later returns.
    if (!done.Result() || !_portPrefab.TryAdd(portType, done.Result())) engine::Addressables::Release(done);
    AsyncLoadPortBuilding(portType);
  });
}

// Loads the buildings of the port's unlocked levels in list order. Unlike LoadPortBuilding, it
// does not assume level 1 for a port without a level list: it logs an error and loads nothing.
void AssetsManager::AsyncLoadPortBuilding(PortType portType) {
  const std::vector<int32_t>* levels =
      _saveModel && _saveModel->PortBuildingData ? _saveModel->PortBuildingData->UnLockPortLevelDic.Find(portType) : nullptr;
  if (!levels) {
    engine::Debug::LogError("The port " + sys::EnumToString(portType) + " has no building levels");
    return;
  }
  // The names are built up front and copied into the chain, so a later change to the level list in
  // the save data does not affect loads still to come.
  std::vector<std::string> names;
  for (int32_t level : *levels) names.push_back(sys::Format(PortBuildingNameFormat, sys::EnumToString(portType), level));
  // One load after another: each completion starts the next.
  auto next = std::make_shared<std::function<void(std::size_t)>>();
  std::weak_ptr<int> guard = _assetGuard;
  // The function refers to itself through a weak pointer. A shared pointer stored inside it would
  // form a cycle, and the function would never be freed.
  std::weak_ptr<std::function<void(std::size_t)>> weakNext = next;
  *next = [this, guard, portType, names, weakNext](std::size_t i) {
    // This ends the chain. With three names the steps run for 0, 1 and 2, and the call with 3
    // returns here; an empty level list ends at step 0.
    if (guard.expired() || i >= names.size()) return;
    auto load = engine::Addressables::LoadAssetAsync<Template>(sys::Format(PortBuildingPath, names[i]));
    // The lock succeeds because whoever is running this step holds the function: the local next
    // for step 0, the previous completion's self after that.
    auto self = weakNext.lock();
    load.Completed([this, guard, portType, i, self](engine::AsyncOperationHandle<Template> done) {
      if (guard.expired()) return;
      Ref<Template> t = done.Result();
      if (!t || !_PortBuildingDic[portType].TryAdd(t->name(), t)) engine::Addressables::Release(done);
      // The next step starts whether this building was stored or given back, so one failed load
      // does not hold up the levels after it.
      if (self) (*self)(i + 1);
    });
  };
  // Each pending completion holds the chain, so it lives as long as loads remain.
  (*next)(0);
}

// Gives the kept template at once, or loads it and keeps it. Calls made before the first load
// completes each start their own load; the completion settles which one stays. The result is null
// when the load fails.
engine::Task<Ref<Template>> AssetsManager::GetPortPrefab(PortType portType) {
  if (const Ref<Template>* kept = _portPrefab.Find(portType); kept && *kept)
    return engine::Task<Ref<Template>>::FromResult(*kept);
  auto source = std::make_shared<engine::TaskSource<Ref<Template>>>();
  auto load = engine::Addressables::LoadAssetAsync<Template>(sys::Format(PortPrefabPath, sys::EnumToString(portType)));
  std::weak_ptr<int> guard = _assetGuard;
  load.Completed([this, guard, portType, source](engine::AsyncOperationHandle<Template> done) {
    Ref<Template> t = done.Result();
    if (!t) {
      engine::Addressables::Release(done);
    } else if (!guard.expired()) {
      // The dictionary is checked again because another load for the same port may have finished
      // since the check at the top. The entry already there wins, and this load is returned so
      // that one counted load remains for it.
      if (const Ref<Template>* kept = _portPrefab.Find(portType); kept && *kept) {
        t = *kept;  // kept meanwhile: every caller gets that one
        engine::Addressables::Release(done);
      } else {
        _portPrefab.Set(portType, t);
      }
    }
    // Every branch reaches this line, so the waiting caller gets an answer also when the load
    // failed or the guard has expired. Returning earlier would leave its task open.
    source->SetResult(t);
  });
  return source->task();
}

// Works like GetPortPrefab, but keeps the template under the port and the requested name. The name
// is taken by value and copied into the completion, which may run after the caller's string is
// gone.
engine::Task<Ref<Template>> AssetsManager::GetPortBuildingPrefab(PortType portType, std::string name) {
  if (auto* port = _PortBuildingDic.Find(portType)) {
    if (const Ref<Template>* kept = port->Find(name); kept && *kept) return engine::Task<Ref<Template>>::FromResult(*kept);
  }
  auto source = std::make_shared<engine::TaskSource<Ref<Template>>>();
  auto load = engine::Addressables::LoadAssetAsync<Template>(sys::Format(PortBuildingPath, name));
  std::weak_ptr<int> guard = _assetGuard;
  load.Completed([this, guard, portType, name, source](engine::AsyncOperationHandle<Template> done) {
    Ref<Template> t = done.Result();
    if (!t) {
      engine::Addressables::Release(done);
    } else if (!guard.expired()) {
      // The inner dictionary is created here if the port has none yet, so a port enters the outer
      // one when a building has really loaded.
      auto& port = _PortBuildingDic[portType];
      if (const Ref<Template>* kept = port.Find(name); kept && *kept) {
        t = *kept;
        engine::Addressables::Release(done);
      } else {
        port.Set(name, t);
      }
    }
    source->SetResult(t);
  });
  return source->task();
}

// Releases and forgets the templates of all ports. Null entries have nothing to release and are
// just dropped.
void AssetsManager::ReleasePortPrefab() {
  for (auto& [port, t] : _portPrefab)
    if (t) engine::Addressables::Release(t);
  _portPrefab.Clear();
}

void AssetsManager::ReleasePortPrefab(PortType portType) {
  if (const Ref<Template>* kept = _portPrefab.Find(portType)) {
    // The release has to come before Remove, because kept points into the entry that Remove takes
    // away.
    if (*kept) engine::Addressables::Release(*kept);
    _portPrefab.Remove(portType);
  }
}

void AssetsManager::ReleaseAllPortBuilding() {
  for (auto& [port, buildings] : _PortBuildingDic)
    for (auto& [name, t] : buildings)
      if (t) engine::Addressables::Release(t);
  _PortBuildingDic.Clear();
}

// No port is given, so all ports are searched, and a name held under two ports is released in
// both. A port's inner dictionary stays even when it becomes empty.
void AssetsManager::ReleasePortBuilding(const std::string& name) {
  for (auto& [port, buildings] : _PortBuildingDic) {
    if (const Ref<Template>* kept = buildings.Find(name)) {
      if (*kept) engine::Addressables::Release(*kept);
      buildings.Remove(name);
    }
  }
}

// Answers at once when the atlas is held. Otherwise the request joins the waiters, and a single
// load serves them all: three requests during the load make three waiters and one atlas load.
engine::Task<std::shared_ptr<engine::Sprite>> AssetsManager::GetPortInvestSprite(std::string imageName) {
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  if (PortInvestAtlas) return engine::Task<SpritePtr>::FromResult(PortInvestAtlas->GetSprite(imageName));
  auto source = std::make_shared<engine::TaskSource<SpritePtr>>();
  // Requests while the atlas loads wait for the same load.
  portInvestWaiters_.push_back([this, source, imageName] {
    source->SetResult(PortInvestAtlas ? PortInvestAtlas->GetSprite(imageName) : nullptr);
  });
  // The waiter is added before this check, so the request that starts the load is answered in the
  // same way as those that find it running.
  if (portInvestLoading_) return source->task();
  portInvestLoading_ = true;
  auto load = engine::Addressables::LoadAssetAsync<engine::SpriteAtlas>(CoreAtlasAddress(PortInvestAtlasName));
  std::weak_ptr<int> guard = _assetGuard;
  load.Completed([this, guard](engine::AsyncOperationHandle<engine::SpriteAtlas> done) {
    if (guard.expired()) return;
    // Cleared on failure too, so a later request can start a new load.
    portInvestLoading_ = false;
    if (done.Result()) {
      _portInvestAtlasHandle = Vosk::LoadHandle(done);
      // The atlas must be set before the waiters run, because each of them reads it to find its
      // sprite. After a failed load it is still empty and they hand out null.
      PortInvestAtlas = done.Result();
    } else {
      engine::Addressables::Release(done);
    }
    // The list is moved out first. A waiter's caller may ask for another sprite while the loop
    // runs, and that would otherwise change the list being walked.
    auto waiters = std::move(portInvestWaiters_);
    portInvestWaiters_.clear();
    for (auto& w : waiters) w();
  });
  return source->task();
}

// Gives the atlas back once it is held; without one there is nothing to do. Emptying
// PortInvestAtlas is what makes the next GetPortInvestSprite load it again.
void AssetsManager::ReleasePortInvestSprite() {
  if (!PortInvestAtlas) return;
  _portInvestAtlasHandle.Release();
  _portInvestAtlasHandle = {};
  PortInvestAtlas.Reset();
}

}  // namespace Marovia
