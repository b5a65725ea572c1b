// Scene templates, ship skins and the skeleton data of visitors and staff kept by the registry.
#include <string>
#include <utility>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/assets/AssetLoadHelpers.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/SkinPrefabNames.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Debug.h"
#include "engine/routine/TaskSource.h"
#include "engine/templates/Template.h"
#include "framework/res/ResSubSystem.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

using engine::Ref;
using engine::SkeletonDataAsset;
using engine::Template;
using TemplateDic = sys::Dictionary<std::string, Ref<Template>>;

// Hands out scene templates, ship skins and skeleton data by name or type. The start-up callbacks
// fill the groups of persons, views and scenery, which are then only looked up; other assets are
// loaded on request and mostly kept in dictionaries, where an entry counts only if its reference
// is still alive. Some requests return a result directly, others a task that a load callback
// completes. Such callbacks hold a weak guard and leave the dictionaries alone once it has
// expired. Staff data also has a dictionary of load handles, so that it can be released again.
Ref<Template> FindTemplate(const TemplateDic& group, const std::string& name) {
  const Ref<Template>* found = group.Find(name);
  return found ? *found : Ref<Template>();
}

// A group made anew from a label's list. Names are unique within a label; should one repeat,
// the first template keeps the name.
TemplateDic GroupByName(const std::vector<Ref<Template>>& list, const char* label) {
  TemplateDic group;
  for (const Ref<Template>& t : list) {
    // Empty entries are skipped, as the name is read from the template itself.
    if (!t) continue;
    if (!group.TryAdd(t->name(), t)) {
      engine::Debug::LogWarning(std::string("Label \"") + label + "\" holds two templates named " + t->name());
    }
  }
  return group;
}

using assetloads::LoadNow;

template <class T>
bool Alive(const Ref<T>* entry) {
  // Find gives a null pointer for an unknown key, and a known key can still hold an empty
  // reference. Callers treat both as not loaded.
  return entry && static_cast<bool>(*entry);
}

// Maps 1 to 3 and -1 to a template name, for example 2 to "Floor2". Other numbers, 0 among them,
// give an empty string, which makes GetFloorPrefab return null without a load.
const char* FloorPrefabName(int32_t floorID) {
  switch (floorID) {
    case 1:
      return "Floor1";
    case 2:
      return "Floor2";
    case 3:
      return "Floor3";
    case -1:
      return "LowerHold";
    default:
      return "";
  }
}

}  // namespace

std::string AssetsManager::SkinPrefabName(mc::MaroviaSkinType skinType) {
  // An unknown skin gives an empty name, which GetMaroviaSkinPrefab takes as its sign to log and
  // stop.
  const std::string* name = SkinPrefabNames::MaroviaSkinPrefabNameDic().Find(skinType);
  return name ? *name : std::string();
}

// ---- start-up groups ----

Ref<Template> AssetsManager::GetPersonPrefab(const std::string& name) const {
  // Looks only at what OnPersonPrefabsLoaded stored and starts no load, so asking too early gives
  // an empty reference. The two lookups below behave the same way with their groups.
  return FindTemplate(allPersonPrefabPair, name);
}
Ref<Template> AssetsManager::GetViewPrefab(const std::string& name) const {
  return FindTemplate(allViewPrefabPair, name);
}
Ref<Template> AssetsManager::GetSpecialSceneryPrefab(const std::string& name) const {
  return FindTemplate(allSprcialSceneryPair, name);
}

void AssetsManager::OnSpecialSceneryLoaded(const std::vector<Ref<Template>>& list) {
  // Replaces the whole group, so names from an earlier list are gone. The staff callback further
  // down adds to its dictionary instead.
  allSprcialSceneryPair = GroupByName(list, "SpecialScenery");
}
void AssetsManager::OnViewPrefabsLoaded(const std::vector<Ref<Template>>& list) {
  allViewPrefabPair = GroupByName(list, "ViewPrefabs");
}
void AssetsManager::OnPersonPrefabsLoaded(const std::vector<Ref<Template>>& list) {
  allPersonPrefabPair = GroupByName(list, "PersonPrefabs");
}

void AssetsManager::OnEmployeeSpineLoaded(const std::vector<Ref<SkeletonDataAsset>>& list) {
  for (const Ref<SkeletonDataAsset>& data : list) {
    // Does not replace an entry already there, so data that GetEmployeeSkData stored before this
    // list arrived stays in use.
    if (data) _employeeSkDataDic.TryAdd(data->name(), data);
  }
}

void AssetsManager::OnMaroviaSkinLoaded(mc::MaroviaSkinType skinType, const Ref<Template>& prefab) {
  if (!prefab) return;
  // A living template stays, so callers do not end up with two for one skin. A dead entry is
  // overwritten by the Set below, which a TryAdd would not do.
  if (Alive(_maroviaSkinPrefabDic.Find(skinType))) return;
  _maroviaSkinPrefabDic.Set(skinType, prefab);
}

// ---- templates on request ----

Ref<Template> AssetsManager::GetLockAreaPrefab(const std::string& name) {
  if (const Ref<Template>* kept = _viewPrefabDic.Find(name); Alive(kept)) return *kept;
  std::string address = sys::Format(LockAreaPrefabPath, name);
  // Looks up whether the address exists before loading, so a name without a template ends in a
  // null result and no load is tried.
  auto locate = engine::Addressables::LoadResourceLocationsAsync<Template>(address);
  std::vector<engine::ResourceLocation> locations = locate.WaitForCompletion();
  // The locations were taken out into their own vector, so the lookup handle is no longer needed
  // on either path below.
  engine::Addressables::Release(locate);
  if (locations.empty()) return nullptr;  // asked again next time
  auto handle = LoadNow<Template>(address);
  if (!handle.IsValid()) return nullptr;
  // Kept loaded for the rest of the run.
  _viewPrefabDic.Set(name, handle.Result());
  return handle.Result();
}

void AssetsManager::ReleasePlot() {
  if (_plotPrefab) engine::Addressables::Release(_plotPrefab);
}

Ref<Template> AssetsManager::GetFloorPrefab(int32_t floorID) {
  std::string name = FloorPrefabName(floorID);
  if (name.empty()) return nullptr;
  return LoadNow<Template>(sys::Format(FloorPrefabPath, name)).Result();
}

engine::Task<Ref<Template>> AssetsManager::GetMaroviaSkinPrefab(mc::MaroviaSkinType skinType) {
  std::string name = SkinPrefabName(skinType);
  if (name.empty()) {
    engine::Debug::LogError("No ship-skin template for skin " + sys::EnumToString(skinType));
    return engine::Task<Ref<Template>>::FromResult(nullptr);
  }
  // The answer is ready at once, but callers still get a task and need not care whether a load was
  // necessary.
  if (const Ref<Template>* kept = _maroviaSkinPrefabDic.Find(skinType); Alive(kept)) {
    return engine::Task<Ref<Template>>::FromResult(*kept);
  }
  auto handle = engine::Addressables::LoadAssetAsync<Template>(sys::Format(SkinPrefabPath, name));
  auto source = std::make_shared<engine::TaskSource<Ref<Template>>>();
  // The callback may run after this object is gone. It takes a weak copy of the guard and tests it
  // before it uses any member through this.
  std::weak_ptr<int> guard = _assetGuard;
  handle.Completed([this, guard, skinType, source](engine::AsyncOperationHandle<Template> done) {
    Ref<Template> prefab = done.Result();
    if (!guard.expired() && prefab) {
      // Two requests can both miss the dictionary and start a load. The first to finish stores its
      // template; the second finds it here, releases its own handle and passes on the stored one.
      if (const Ref<Template>* kept = _maroviaSkinPrefabDic.Find(skinType); Alive(kept)) {
        // A second load of the same skin: every caller gets the one template kept.
        prefab = *kept;
        engine::Addressables::Release(done);
      } else {
        _maroviaSkinPrefabDic.Set(skinType, prefab);
      }
    } else if (!prefab) {
      // A failed load stores nothing and gives its handle back, so a later request tries again.
      engine::Addressables::Release(done);
    }
    // Reached on success and failure alike; without it a caller would wait on the task forever.
    // After a failure the result is an empty reference.
    source->SetResult(prefab);
  });
  return source->task();
}

std::shared_ptr<engine::Sprite> AssetsManager::GetOriginalSkinSprite(const std::string& spName) {
  auto handle = LoadNow<engine::Sprite>(std::string(OriginalSkinSpritePath) + spName + ".png");
  // Copied out before the release below, so this pointer keeps the sprite alive. The name is
  // passed without its extension: "x" is loaded as "x.png" under the sprite path.
  std::shared_ptr<engine::Sprite> sprite = handle.Result();
  // The sprite is a shared value that outlives its load.
  if (handle.IsValid()) engine::Addressables::Release(handle);
  return sprite;
}

// ---- visitor skeleton data ----

std::string AssetsManager::VisitorSkDataPath(mc::RoleType roleType, const std::string& skName) {
  return sys::Format(VisitorSKDataPath, sys::EnumToString(roleType), skName);
}

// Starts loading the skeleton data for the roles of the saved visitors, one load per role. The
// loads run on their own and fill the dictionary as they finish, so the data need not be there
// when this returns.
void AssetsManager::InitVisitorSkDatas() {
  if (!_saveModel || !_saveModel->VisitorIdSaveData) return;
  if (!resSubSystem) {
    engine::Debug::LogError("AssetsManager: no asset set for the visitors' skeleton data");
    return;
  }
  std::weak_ptr<int> guard = _assetGuard;
  for (int32_t id : _saveModel->VisitorIdSaveData->AllIds) {
    std::shared_ptr<VisitorInfo> info = _saveModel->LoadVisitorInfo(id);
    if (!info) continue;
    mc::RoleType role = info->RoleType;
    // Many saved visitors can share a role: three of one role start a single load.
    if (_loadedRoleSkDatas.Contains(role)) continue;
    const ConfigRow<VisitorConfig>* row = BuiltIn()._visitorConfigDic.Find(role);
    if (!row || !*row) {
      engine::Debug::LogError("Saved visitor " + std::to_string(id) + " has the role " + sys::EnumToString(role) +
                              ", which the visitor table does not have");
      continue;
    }
    // Marked before the load finishes, so neither the next saved visitor nor PreloadVisitorSkData
    // starts it again meanwhile.
    _loadedRoleSkDatas.Add(role);
    resSubSystem->LoadAssetAsync<SkeletonDataAsset>(VisitorSkDataPath(role, (*row)->SkName),
                                                    [this, guard](Ref<SkeletonDataAsset> data) {
                                                      if (guard.expired() || !data) return;
                                                      // Filed under the asset's own name, while
                                                      // GetVisitorSkData looks for SkName; the two must
                                                      // match for this load to be of use there.
                                                      _visitorSkDataDic.TryAdd(data->name(), data);
                                                    });
  }
}

void AssetsManager::PreloadVisitorSkData(const VisitorConfig& vConfig) {
  // Skips a role whose load was already started, even if it is not finished, and data that a
  // direct request has stored.
  if (_loadedRoleSkDatas.Contains(vConfig.RoleType) || _visitorSkDataDic.ContainsKey(vConfig.SkName)) return;
  _loadedRoleSkDatas.Add(vConfig.RoleType);
  auto handle = engine::Addressables::LoadAssetAsync<SkeletonDataAsset>(
      VisitorSkDataPath(vConfig.RoleType, vConfig.SkName));
  std::weak_ptr<int> guard = _assetGuard;
  std::string skName = vConfig.SkName;
  // Kept loaded for the rest of the run once it has loaded.
  handle.Completed([this, guard, skName](engine::AsyncOperationHandle<SkeletonDataAsset> done) {
    Ref<SkeletonDataAsset> data = done.Result();
    if (!data) {
      // The role stays marked, so this preload is not repeated. GetVisitorSkData does not look at
      // that mark and still loads the data when it is needed.
      engine::Addressables::Release(done);
      return;
    }
    if (!guard.expired()) _visitorSkDataDic.TryAdd(skName, data);
  });
}

// For callers that need the data at once: it does not wait for a running preload but loads by
// itself if nothing living is stored. A failed load stores nothing, so the next call tries again.
Ref<SkeletonDataAsset> AssetsManager::GetVisitorSkData(const VisitorConfig& vConfig) {
  if (const Ref<SkeletonDataAsset>* kept = _visitorSkDataDic.Find(vConfig.SkName); Alive(kept)) return *kept;
  auto handle = LoadNow<SkeletonDataAsset>(VisitorSkDataPath(vConfig.RoleType, vConfig.SkName));
  Ref<SkeletonDataAsset> data = handle.Result();
  if (data) _visitorSkDataDic.Set(vConfig.SkName, data);
  return data;
}

// ---- staff skeleton data ----

std::string AssetsManager::EmployeeSkDataPath(EmployeeType eType, const std::string& skName) {
  return sys::Format(EmployeeSKDataPath, sys::EnumToString(eType), skName);
}

bool AssetsManager::HadLoadEmployeeSkData(const std::string& skDataName) const {
  // For a first load this turns true only when the data has arrived, not when the load starts.
  return _employeeSkDataDic.ContainsKey(skDataName);
}

engine::Task<Ref<SkeletonDataAsset>> AssetsManager::GetEmployeeSkData(EmployeeType eType,
                                                                      const std::string& skDataName) {
  if (const Ref<SkeletonDataAsset>* kept = _employeeSkDataDic.Find(skDataName); Alive(kept)) {
    return engine::Task<Ref<SkeletonDataAsset>>::FromResult(*kept);
  }
  auto handle = engine::Addressables::LoadAssetAsync<SkeletonDataAsset>(EmployeeSkDataPath(eType, skDataName));
  // A form of the handle without the asset type, which the handle dictionary can store and
  // ReleaseEmployeeSkData can release later.
  Vosk::LoadHandle erased(handle);
  // A handle already held for the name is kept instead.
  auto held = std::make_shared<bool>(false);
  // With two requests for one name, the first puts its handle here and holds the data; the second
  // sees a valid handle and keeps held at false.
  if (const Vosk::LoadHandle* other = _employeeSkHandleDic.Find(skDataName); !other || !other->IsValid()) {
    _employeeSkHandleDic.Set(skDataName, erased);
    *held = true;
  }
  auto source = std::make_shared<engine::TaskSource<Ref<SkeletonDataAsset>>>();
  std::weak_ptr<int> guard = _assetGuard;
  handle.Completed([this, guard, skDataName, erased, held, source](engine::AsyncOperationHandle<SkeletonDataAsset> done) {
    Ref<SkeletonDataAsset> data = done.Result();
    // The dictionaries belong to an object that may be gone, so the data is only passed on to the
    // waiting caller.
    if (guard.expired()) {
      source->SetResult(data);
      return;
    }
    if (!data) {
      // Nothing added, and a failed load is not held, so the next request loads again.
      if (*held) _employeeSkHandleDic.Remove(skDataName);
      erased.Release();
      source->SetResult(nullptr);
      return;
    }
    // The holder may have failed or been released while this load was running. Its handle is then
    // gone from the dictionary, and this load takes over, so the data stored below has a handle
    // behind it.
    if (!*held) {
      if (const Vosk::LoadHandle* other = _employeeSkHandleDic.Find(skDataName); !other || !other->IsValid()) {
        _employeeSkHandleDic.Set(skDataName, erased);
        *held = true;
      }
    }
    // Whoever finishes later takes the data already stored, so callers share one object. A dead
    // entry is replaced.
    if (const Ref<SkeletonDataAsset>* kept = _employeeSkDataDic.Find(skDataName); Alive(kept)) {
      data = *kept;
    } else {
      _employeeSkDataDic.Set(skDataName, data);
    }
    source->SetResult(data);
    // A load that is not held gives its reference back: the data is the same shared asset,
    // kept by the held load.
    if (!*held) erased.Release();
  });
  return source->task();
}

// Gives back the held load and forgets the data, so the next GetEmployeeSkData loads anew. Data
// that came with the start-up list has no handle here and is just dropped from the dictionary; an
// unknown name changes nothing.
void AssetsManager::ReleaseEmployeeSkData(const std::string& skName) {
  if (Vosk::LoadHandle* held = _employeeSkHandleDic.Find(skName)) {
    held->Release();
    _employeeSkHandleDic.Remove(skName);
  }
  _employeeSkDataDic.Remove(skName);
}

}  // namespace Marovia
