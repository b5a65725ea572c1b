/*
 * Queues the assets of the entered activity and keeps what arrives in public members that the game
 * code reads. LoadAllAssets picks the game's loader by ActivityModule::ActivityId, so that id has
 * to be set before the call. The loaders only queue work; results come through callbacks that fill
 * atlas slots and id-keyed dictionaries. Those callbacks can outlive this object, so they hold a
 * weak pointer to alive_ and check it before touching any member.
 */
#include "activities/module/ActivityAssetsManager.h"

#include "activities/module/ActivityModule.h"
#include "common/module/ModuleConst.h"
#include "data/assets/ConfigTableReader.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/resources/TextAsset.h"
#include "engine/templates/Template.h"
#include "framework/module/ModuleSystem.h"
#include "framework/res/ResSubSystem.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

namespace {

using AssetsAId = MaroviaCommon::ActivityId;

// Null both when the atlas is not loaded and when GetSprite finds nothing, so a caller cannot tell
// the two apart.
std::shared_ptr<engine::Sprite> AtlasSprite(const engine::Ref<engine::SpriteAtlas>& atlas, const std::string& name) {
  const engine::SpriteAtlas* a = atlas.Get();
  return a ? a->GetSprite(name) : nullptr;
}

// A table text's rows by `ID`, a repeated key keeping its first row.
template <class T>
std::shared_ptr<sys::Dictionary<int32_t, std::shared_ptr<T>>> ActivityTableById(const std::string& table,
                                                                                const std::string& text) {
  auto dic = std::make_shared<sys::Dictionary<int32_t, std::shared_ptr<T>>>();
  // AddUnique is given the table name and the key's name along with the row, so that a clash can
  // be traced to its table.
  for (auto& row : config::ReadRows<T>(table, text)) config::AddUnique(*dic, row->ID, row, table, "ID");
  return dic;
}

}  // namespace

ActivityAssetsManager::~ActivityAssetsManager() = default;

void ActivityAssetsManager::OnInit() {
  // The three lookups may each come back null, and the methods below test the pointers before use.
  // Without a scope all three stay null.
  if (Vosk::ILifeScope* s = ThisScope()) {
    _resSubSystem = s->Get<Vosk::ResSubSystem>(false);
    _activityModule = s->Get<ActivityModule>(true);
    _moduleSystem = s->Get<Vosk::ModuleSystem>(true);
  }
}

// The full key of each panel is recorded even when there is no resource subsystem, so QueuedLoads
// shows what was asked for, not what was loaded.
void ActivityAssetsManager::LoadPanels(const std::string& path, const std::vector<std::string>& names) {
  for (const auto& n : names) queued_.push_back(path + "/" + n);
  if (_resSubSystem) _resSubSystem->LoadUIPanel(path, names);
}

// The pointer to member lets one function fill any of the atlas fields. It is applied to this
// object only when the load ends, until which the field keeps its old value.
void ActivityAssetsManager::LoadAtlas(const char* key, engine::Ref<engine::SpriteAtlas> ActivityAssetsManager::*slot) {
  queued_.emplace_back(key);
  if (!_resSubSystem) return;
  std::weak_ptr<bool> alive = alive_;
  _resSubSystem->LoadAssetAsync<engine::SpriteAtlas>(key, [this, alive, slot](engine::Ref<engine::SpriteAtlas> atlas) {
    // The object may be gone by the time the load ends; writing through `this` would then touch
    // freed memory.
    if (alive.lock()) this->*slot = atlas;
  });
}

// The key is built from the bare table name: "OpenBoxConfig" becomes
// "MaroviaActivity/Config/OpenBoxConfig.json". Without the resource subsystem the key is recorded
// but `cb` is not called.
void ActivityAssetsManager::LoadJsonFile(const std::string& jsonName, std::function<void(const std::string&)> cb) {
  const std::string key = ConfigPath + jsonName + ".json";
  queued_.push_back(key);
  if (!_resSubSystem) return;
  std::weak_ptr<bool> alive = alive_;
  _resSubSystem->LoadAssetAsync<engine::TextAsset>(
      key, [alive, jsonName, cb = std::move(cb)](engine::Ref<engine::TextAsset> asset) {
        if (!alive.lock() || !cb) return;
        if (!asset) {
          config::ReportTable(jsonName, "could not be loaded; the table is read as empty");
          // The callback still runs, with an empty text, so the caller builds an empty table
          // instead of keeping a null dictionary.
          cb(std::string());
          return;
        }
        cb(asset->text());
      });
}

void ActivityAssetsManager::LoadAllAssets(std::function<void()> action) {
  LoadPanels(PanelPath, {"CloseActivityPanel", "ActivityNotEnoughPanel"});
  LoadAtlas(CommonAtlasPath, &ActivityAssetsManager::CommonAtlas);
  // Without an ActivityModule the id counts as None, and only the common panels and atlas are
  // queued.
  switch (_activityModule ? _activityModule->ActivityId : AssetsAId::None) {
    case AssetsAId::GridBasedGame: LoadOpenGridAssets(); break;
    case AssetsAId::PuzzleMatch: LoadPuzzleMatchAssets(); break;
    case AssetsAId::Leaderboard: LoadLeaderboardAssets(); break;
    case AssetsAId::JigsawPuzzle: LoadJigsawPuzzleAssets(); break;
    default: break;
  }
  // Without the resource subsystem the method ends here and `action` is not run.
  if (!_resSubSystem) return;
  // Registered after all loads are queued and before Loading starts, so the callback is in place
  // however soon the loading ends.
  _resSubSystem->AddLoadedCall({this, "LoadAllAssets"}, std::move(action));
  _resSubSystem->Loading();
}

void ActivityAssetsManager::LoadOpenGridAssets() {
  std::weak_ptr<bool> alive = alive_;
  LoadJsonFile("OpenBoxConfig", [this, alive](const std::string& text) {
    if (!alive.lock()) return;
    OpenBoxConfigs = ActivityTableById<MaroviaActivity::OpenBoxConfig>("OpenBoxConfig", text);
    // Each row is passed through DropBadOpenBoxLayouts in place as soon as the table is built. The
    // dictionary can hold null rows, which are skipped.
    for (auto& [lv, row] : *OpenBoxConfigs)
      if (row) MaroviaActivity::DropBadOpenBoxLayouts(*row);
  });
  LoadAtlas(OpenGridActivityAtlasPath, &ActivityAssetsManager::OpenGridActivityAtlas);
  queued_.emplace_back(OpenGridActivityDoorPath);
  if (_resSubSystem) {
    _resSubSystem->LoadAssetsAsync<engine::Template>(
        OpenGridActivityDoorPath, [this, alive](std::vector<engine::Ref<engine::Template>> list) {
          if (!alive.lock()) return;
          if (!DoorPrefabsDic) DoorPrefabsDic = std::make_shared<sys::Dictionary<int32_t, engine::Ref<engine::Template>>>();
          // Doors are keyed from 1 by their place in the loaded list: list[0] becomes door 1,
          // list[4] door 5. The order of the list therefore decides which door a number means.
          // TryAdd leaves a key that is already taken as it was.
          for (size_t i = 0; i < list.size(); ++i) DoorPrefabsDic->TryAdd(static_cast<int32_t>(i) + 1, list[i]);
        });
  }
  LoadPanels(std::string(PanelPath) + "/GridActivity", {"OpenGridActivityPanel"});
}

void ActivityAssetsManager::LoadPuzzleMatchAssets() {
  std::weak_ptr<bool> alive = alive_;
  queued_.emplace_back(PuzzleMatchPath);
  if (_resSubSystem) {
    _resSubSystem->LoadAssetsAsync<engine::Template>(
        PuzzleMatchPath, [this, alive](std::vector<engine::Ref<engine::Template>> list) {
          if (!alive.lock()) return;
          if (!BottleItemDic) BottleItemDic = std::make_shared<sys::Dictionary<int32_t, engine::Ref<engine::Template>>>();
          // Each template serves three consecutive keys; keys already taken keep their template.
          for (size_t i = 0; i < list.size(); ++i)
            for (int32_t k = 1; k <= 3; ++k) BottleItemDic->TryAdd(static_cast<int32_t>(3 * i) + k, list[i]);
        });
  }
  // The two tables load independently, so one may be set while the other is still null; code that
  // needs both has to wait for the LoadAllAssets callback.
  LoadJsonFile("PuzzleMatchConfig", [this, alive](const std::string& text) {
    if (alive.lock()) PuzzleMatchDic = ActivityTableById<MaroviaActivity::PuzzleMatchConfig>("PuzzleMatchConfig", text);
  });
  LoadJsonFile("PuzzleMatchReward", [this, alive](const std::string& text) {
    if (alive.lock()) PuzzleMatchRewardDic = ActivityTableById<MaroviaActivity::PuzzleMatchReward>("PuzzleMatchReward", text);
  });
  LoadAtlas(PuzzleMatchAtlasPath, &ActivityAssetsManager::PuzzleMatchAtlas);
  LoadPanels(std::string(PanelPath) + "/PuzzleMatch", {"PuzzleMatchPanel", "PMRewardPopPanel"});
}

void ActivityAssetsManager::LoadLeaderboardAssets() {
  LoadPanels(std::string(PanelPath) + "/Leaderboard", {"LeaderboardPanel"});
  LoadAtlas(LeaderboardAtlasPath, &ActivityAssetsManager::leaderboardAtlas);
}

// This game has no table or object templates here, just its panel and atlas.
void ActivityAssetsManager::LoadJigsawPuzzleAssets() {
  LoadPanels(std::string(PanelPath) + "/JigsawPuzzle", {"JigsawPuzzlePanel"});
  LoadAtlas(JigsawPuzzleAtlasPath, &ActivityAssetsManager::jigsawPuzzleAtlas);
}

std::shared_ptr<engine::Sprite> ActivityAssetsManager::GetCommonAtlasSprite(const std::string& spName) const {
  return AtlasSprite(CommonAtlas, spName);
}
std::shared_ptr<engine::Sprite> ActivityAssetsManager::LoadOpenGridActivityAtlas(const std::string& name) const {
  return AtlasSprite(OpenGridActivityAtlas, name);
}
std::shared_ptr<engine::Sprite> ActivityAssetsManager::LoadPuzzleMatchAtlas(const std::string& name) const {
  return AtlasSprite(PuzzleMatchAtlas, name);
}
std::shared_ptr<engine::Sprite> ActivityAssetsManager::GetLeaderboardSprite(const std::string& spName) const {
  return AtlasSprite(leaderboardAtlas, spName);
}
std::shared_ptr<engine::Sprite> ActivityAssetsManager::GetJigsawPuzzleSprite(const std::string& spName) const {
  return AtlasSprite(jigsawPuzzleAtlas, spName);
}

// Sends module 1 a message on each call and keeps nothing. The result is a plain pointer, so the
// caller gains no share in the row's lifetime.
const MaroviaActivity::LeaderboardRankRewardConfig* ActivityAssetsManager::GetLeaderboardRankRewardConfig(int32_t round) {
  if (!_moduleSystem) return nullptr;
  return sys::Unbox<const MaroviaActivity::LeaderboardRankRewardConfig*>(_moduleSystem->InvokeReturn(
      ActivityModule::GameModuleId, ModuleConst::MSG_Core_Get_LeaderboardRankRewardConfig, sys::MakeArgs(round)));
}

void ActivityAssetsManager::Disposeable(bool disposing) {
  if (!disposing) return;
  // Dropped before anything is cleared, so that a load ending later finds the weak pointer expired
  // and does not fill the members again.
  alive_.reset();
  // Clear empties the dictionary itself, so anyone else who still shares it sees it empty too;
  // reset alone would only drop this object's share.
  if (OpenBoxConfigs) OpenBoxConfigs->Clear();
  OpenBoxConfigs.reset();
  if (DoorPrefabsDic) DoorPrefabsDic->Clear();
  DoorPrefabsDic.reset();
  if (BottleItemDic) BottleItemDic->Clear();
  BottleItemDic.reset();
  OpenGridActivityAtlas = nullptr;
  leaderboardAtlas = nullptr;
  PuzzleMatchAtlas = nullptr;
  // Dropped too, so nothing reads an atlas the asset set has released.
  CommonAtlas = nullptr;
  jigsawPuzzleAtlas = nullptr;
  PuzzleMatchDic.reset();
  PuzzleMatchRewardDic.reset();
}

}  // namespace Marovia
