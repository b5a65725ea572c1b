// The merge board's asset set: its atlas, the building type's merge item atlas and the two merge
// tables, loaded on entry and released when the board closes.
#include <string>
#include <utility>
#include <vector>

#include "data/abtest/ABTestManager.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/records/BuildingRecords.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Debug.h"
#include "engine/resources/TextAsset.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "merge/BuildingMergeLoadingExecutor.h"
#include "merge/BuildingMergeLoadingPanelMsg.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

using engine::Ref;
using engine::SpriteAtlas;

// Scheme B reads a file of its own: a table named T is looked for as T_B.json, under the other
// scheme as T.json. Both merge tables take their address from here and so follow the same scheme.
std::string MergeTableAddress(const std::string& name) {
  const bool schemeB = ABTestManager::ABType_MergeUnlock() == ABType_MergeUnlock::B;
  return std::string(AssetsManager::ConfigPath) + name + (schemeB ? "_B" : "") + ".json";
}

// The rows of a table file, or false when the text is not a list of such rows.
template <class Row>
bool ReadRows(const std::string& text, const std::string& table, std::vector<Row>& rows) {
  // A parse error is logged and turned into false, so it does not escape into the load callback,
  // where it would skip the count that the loading panel waits for.
  try {
    sys::FromJsonString(text, rows);
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError("The merge table " + table + " cannot be read: " + e.what());
    // A parse that stops midway can leave some rows behind; the caller must not see a half-read
    // table.
    rows.clear();
    return false;
  }
}

// Keeps the value already stored under the key and warns about the later one, so the order of rows
// in the file decides which of two repeats counts.
template <class V>
void AddFirst(sys::Dictionary<int32_t, V>& dic, int32_t key, const V& value, const char* what) {
  if (!dic.TryAdd(key, value))
    engine::Debug::LogWarning(std::string("The merge table repeats ") + what + " " + std::to_string(key) +
                              "; the first row stays");
}

}  // namespace

// Shows the loading panel, starts the loads and opens the board from their common end. If the
// building is gone by then the board stays closed, but BuildingMergeEndLoad still hides the panel.
void AssetsManager::EnterBuildingMerge(Building& building) {
  Vosk::ILifeScope* scope = ThisScope();
  if (!_mergeLoadingExecutor && scope) _mergeLoadingExecutor = scope->Get<BuildingMergeLoadingExecutor>(false);
  if (_mergeLoadingExecutor) _mergeLoadingExecutor->Show({});
  Ref<Building> target(&building);
  LoadBuildingMergeAssets(building, [scope, target] {
    if (!target || !scope) return;
    if (auto* board = scope->Get<BuildingMergeUIExecutor>(false)) board->Show(sys::MakeArgs(target.Get()));
  });
}

// Starts three or four loads side by side and runs the action after the last one has ended. A
// failed load counts as ended as well, so the board can open with an atlas or a table's rows
// missing, and its readers must cope with that.
void AssetsManager::LoadBuildingMergeAssets(Building& building, std::function<void()> action) {
  // Each entry gets a new number, and the callbacks carry it along. If entry 6 starts while entry
  // 5 is still loading, late results of 5 no longer match mergeEntry_ and neither change the
  // tables nor raise the new count.
  const int32_t entry = ++mergeEntry_;
  completedCount = 0;
  // A building without Data is loaded under the type None, with its own bId as the id to look for
  // in the tables.
  const mc::BuildingType type = building.Data ? building.Data->Type : mc::BuildingType::None;
  const int32_t buildingId = building.Data ? building.Data->Id : building.bId;
  // Callbacks test this weak copy before they use the manager, and return at once when it has
  // expired.
  std::weak_ptr<int> guard = _assetGuard;
  auto finish = [this, guard, entry, action] {
    if (guard.expired() || entry != mergeEntry_) return;  // an earlier entry's load
    ++completedCount;
    BuildingMergeEndLoad(action);
  };

  // Counted before any load starts, so a load that completes at once never finds a short count.
  const bool needItemAtlas = !BuildingMergeAtlas.ContainsKey(type);
  // The activity atlas and the two tables make three; the item atlas is the fourth when its type
  // is not held yet. A load added below must be added here too, or the count passes the total at
  // the wrong moment.
  taskCount = needItemAtlas ? 4 : 3;

  auto atlas = engine::Addressables::LoadAssetAsync<SpriteAtlas>(CoreAtlasAddress(MergeActivityAtlasName));
  atlas.Completed([this, guard, entry, finish](engine::AsyncOperationHandle<SpriteAtlas> done) {
    if (guard.expired()) return;
    // A result that arrived too late or holds nothing is handed back at once, since no handle will
    // be kept to release it later.
    if (entry != mergeEntry_ || !done.Result()) {
      engine::Addressables::Release(done);
    } else {
      // The handle of the previous atlas is released before it is overwritten; afterwards nothing
      // would be left to release it with.
      _mergeActivityAtlasHandle.Release();
      _mergeActivityAtlasHandle = Vosk::LoadHandle(done);
      MergeActivityAtlas = done.Result();
    }
    // Called for late and failed results too; finish itself sorts out the late ones.
    finish();
  });
  ReadMergeTable(MergeConfigName, entry, buildingId, finish);
  ReadMergeTable(MergeExtraRewardName, entry, buildingId, finish);
  if (needItemAtlas) LoadMergeItemAtlas(type, [finish](Ref<SpriteAtlas>) { finish(); });
}

// Loads one merge table and passes its text to the reader that belongs to the name. The action
// runs after the reading, so the last count is reached only when the rows are in place.
void AssetsManager::ReadMergeTable(const std::string& name, int32_t entry, int32_t buildingId,
                                   const std::function<void()>& action) {
  auto load = engine::Addressables::LoadAssetAsync<engine::TextAsset>(MergeTableAddress(name));
  std::weak_ptr<int> guard = _assetGuard;
  load.Completed([this, guard, entry, buildingId, name, action](engine::AsyncOperationHandle<engine::TextAsset> done) {
    if (guard.expired()) return;
    // The text is copied before the release, because the asset may be unloaded as soon as its
    // handle is given back.
    const std::string text = done.Result() ? std::string(done.Result()->text()) : std::string();
    engine::Addressables::Release(done);
    if (entry == mergeEntry_) {
      if (!done.Result() && text.empty()) engine::Debug::LogError("The merge table " + name + " did not load");
      // A load without a result arrives here as empty text. The reader still runs, which replaces
      // the rows of the previous building instead of leaving them for this one.
      if (name == MergeConfigName) {
        ReadMergeConfig(text, buildingId);
      } else {
        ReadMergeExtraReward(text, buildingId);
      }
    }
    action();
  });
}

void AssetsManager::BuildingMergeEndLoad(const std::function<void()>& action) {
  // Only the last load gets past this line: with a taskCount of 3, the counts 1 and 2 return and 3
  // goes on.
  if (completedCount != taskCount) return;
  if (action) action();
  // Sent after the action, so the panel covers the screen until the board has been asked to show.
  Send(_mergeLoadingExecutor, BuildingMergeLoadingPanelMsg::HidePanel);
}

// Builds two dictionaries: the rows by BuildId, and the items of the wanted building by ItemId.
// Both are created before the parse, so after a false result they are empty but not null.
bool AssetsManager::ReadMergeConfig(const std::string& text, int32_t buildingId) {
  Merge().MergeConfigInfo = std::make_shared<MergeTables::MergeConfigInfoDic>();
  Merge().MergeConfig = std::make_shared<MergeTables::MergeConfigDic>();
  std::vector<::Marovia::MergeConfig> rows;
  if (!ReadRows(text, MergeConfigName, rows)) return false;
  for (auto& row : rows) {
    if (row.BuildId == buildingId) {
      for (auto& info : row.Infos) {
        info.RebuildBoxRewardInfos();
        AddFirst(*Merge().MergeConfigInfo, info.ItemId, info, "the ItemId");
      }
    }
    // Rows ahead of the wanted one are kept as well. For the BuildIds 1, 2, 3 and the wanted id 2,
    // MergeConfig holds 1 and 2, and MergeConfigInfo only the items of 2. A wanted id that is not
    // in the file leaves MergeConfigInfo empty.
    AddFirst(*Merge().MergeConfig, row.BuildId, row, "the BuildId");
    if (row.BuildId == buildingId) break;  // later rows are not needed
  }
  return true;
}

// Sorts the reward rows in two ways: by kind of goods, from every row up to the wanted building's,
// and for that building alone in MergeExtraRewardInfo. As in ReadMergeConfig, the dictionaries
// exist even when the text cannot be read.
bool AssetsManager::ReadMergeExtraReward(const std::string& text, int32_t buildingId) {
  Merge().MergeExtraReward = std::make_shared<MergeTables::MergeExtraRewardDic>();
  Merge().MergeExtraRewardInfo = std::make_shared<MergeTables::MergeExtraRewardInfoDic>();
  Merge().MergeDiamondRewardInfo = std::make_shared<MergeTables::MergeExtraRewardInfoDic>();
  Merge().MergeBoxRewardInfo = std::make_shared<MergeTables::MergeExtraRewardInfoDic>();
  Merge().MergeSocksRewardInfo = std::make_shared<MergeTables::MergeExtraRewardInfoDic>();
  Merge().MergeUnlockKeyInfo = std::make_shared<MergeTables::MergeExtraRewardInfoDic>();
  std::vector<::Marovia::MergeExtraReward> rows;
  if (!ReadRows(text, MergeExtraRewardName, rows)) return false;
  const bool schemeB = ABTestManager::ABType_MergeUnlock() == ABType_MergeUnlock::B;
  for (const auto& row : rows) {
    Merge().MergeExtraReward->TryAdd(row.BuildId, row);  // the first row of an id stays
    MergeTables::MergeExtraRewardInfoDic* kind = nullptr;
    switch (row.GoodsType) {
      case mc::GoodsType::diamond: kind = Merge().MergeDiamondRewardInfo.get(); break;
      case mc::GoodsType::Socks: kind = Merge().MergeSocksRewardInfo.get(); break;
      case mc::GoodsType::Box: kind = Merge().MergeBoxRewardInfo.get(); break;
      // Unlock keys are collected under scheme B only. Otherwise kind stays null and the row's
      // infos go to no kind table, though the row itself is already in MergeExtraReward.
      case mc::GoodsType::MergeUnlockKey: kind = schemeB ? Merge().MergeUnlockKeyInfo.get() : nullptr; break;
      default: break;
    }
    for (const auto& info : row.Infos) {
      // The kind tables are shared by all the rows read, so the earliest row wins a level. If
      // building 1 has diamond levels 1 and 2, and the wanted building 2 has levels 2 and 3, level
      // 2 comes from building 1 here but from building 2 in MergeExtraRewardInfo.
      if (kind) AddFirst(*kind, info.GoodsLevel, info, "the GoodsLevel");
    }
    if (row.BuildId == buildingId) {
      for (const auto& info : row.Infos) AddFirst(*Merge().MergeExtraRewardInfo, info.GoodsLevel, info, "the GoodsLevel");
      break;
    }
  }
  return true;
}

// Calls back at once when the atlas is held, joins a load of the same type that is under way, or
// starts a new one. The callback may therefore run before this method returns, and it gets null
// when the load failed.
void AssetsManager::LoadMergeItemAtlas(mc::BuildingType type, AtlasCallback done) {
  if (const Ref<SpriteAtlas>* held = BuildingMergeAtlas.Find(type); held && *held) {
    done(*held);
    return;
  }
  if (auto* waiting = _mergeAtlasWaiters.Find(type)) {  // one load of a type at a time
    waiting->push_back(std::move(done));
    return;
  }
  // Registered before the load starts, so that a load which completes at once finds its callback.
  _mergeAtlasWaiters.Set(type, std::vector<AtlasCallback>{std::move(done)});
  auto load = engine::Addressables::LoadAssetAsync<SpriteAtlas>(sys::Format(MergeAltasPath, sys::EnumToString(type)));
  std::weak_ptr<int> guard = _assetGuard;
  load.Completed([this, guard, type](engine::AsyncOperationHandle<SpriteAtlas> loaded) {
    if (guard.expired()) return;
    Ref<SpriteAtlas> atlas = loaded.Result();
    if (atlas) {
      if (Vosk::LoadHandle* old = _buildingMergeAtlasHandles.Find(type)) old->Release();  // a replaced atlas
      _buildingMergeAtlasHandles.Set(type, Vosk::LoadHandle(loaded));
      BuildingMergeAtlas.Set(type, atlas);
    } else {
      engine::Addressables::Release(loaded);
    }
    // The waiters are taken out and their entry removed before any of them runs. A callback that
    // asks for the same type again then gets the held atlas or starts a fresh load, and cannot
    // alter the list being walked.
    std::vector<AtlasCallback> waiters;
    if (auto* w = _mergeAtlasWaiters.Find(type)) waiters = std::move(*w);
    _mergeAtlasWaiters.Remove(type);
    for (auto& callback : waiters) callback(atlas);
  });
}

// Searches only the shared prop icon atlas from the start-up load; null when that atlas is absent
// or the name is empty.
std::shared_ptr<engine::Sprite> AssetsManager::GetBuildingMergeSprite_1(const std::string& spriteName) const {
  return MergePropIconAtlas && !spriteName.empty() ? MergePropIconAtlas->GetSprite(spriteName) : nullptr;
}

engine::Task<std::shared_ptr<engine::Sprite>> AssetsManager::GetBuildingMergeSprite(mc::BuildingType buildingType,
                                                                                    std::string spriteName) {
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  // The shared icons come first, so a name found there wins over the same name in the type's own
  // atlas and needs no load.
  if (SpritePtr icon = GetBuildingMergeSprite_1(spriteName)) return engine::Task<SpritePtr>::FromResult(icon);
  if (const Ref<SpriteAtlas>* held = BuildingMergeAtlas.Find(buildingType); held && *held) {
    // A held atlas settles the answer: a sprite it lacks is not looked for by loading again.
    return engine::Task<SpritePtr>::FromResult(spriteName.empty() ? nullptr : (*held)->GetSprite(spriteName));
  }
  auto source = std::make_shared<engine::TaskSource<SpritePtr>>();
  LoadMergeItemAtlas(buildingType, [source, spriteName](Ref<SpriteAtlas> atlas) {
    // The name was captured by value, as this can run long after the caller has returned. A failed
    // load completes the task with null, so nobody waits for ever.
    source->SetResult(atlas && !spriteName.empty() ? atlas->GetSprite(spriteName) : nullptr);
  });
  return source->task();
}

std::shared_ptr<engine::Sprite> AssetsManager::LoadMergeActivityAtlas(const std::string& name) const {
  return MergeActivityAtlas ? MergeActivityAtlas->GetSprite(name) : nullptr;
}

void AssetsManager::ReleaseBuildingMergeAsset(int32_t bId) {
  // Either one may be left without the other, so both are tested, and both are reset so that a
  // second call finds nothing to release.
  if (MergeActivityAtlas || _mergeActivityAtlasHandle) {
    _mergeActivityAtlasHandle.Release();
    _mergeActivityAtlasHandle = {};
    MergeActivityAtlas.Reset();
  }
  ReleaseBuildingMergeAtlas(bId);
  if (Merge().MergeConfig) Merge().MergeConfig->Clear();
  if (Merge().MergeConfigInfo) Merge().MergeConfigInfo->Clear();
  if (Merge().MergeExtraReward) Merge().MergeExtraReward->Clear();
  if (Merge().MergeExtraRewardInfo) Merge().MergeExtraRewardInfo->Clear();
}

// Finds the type through the building, so nothing is released when the building or its Data is
// missing. Atlases are held per type: after this, the next entry of any building of that type
// loads the atlas again.
void AssetsManager::ReleaseBuildingMergeAtlas(int32_t bId) {
  Building* building = BuildingManager::I().GetBuilding(bId, true);
  if (!building || !building->Data) return;
  const mc::BuildingType type = building->Data->Type;
  if (!BuildingMergeAtlas.ContainsKey(type)) return;
  if (Vosk::LoadHandle* handle = _buildingMergeAtlasHandles.Find(type)) handle->Release();
  _buildingMergeAtlasHandles.Remove(type);
  BuildingMergeAtlas.Remove(type);
}

}  // namespace Marovia
