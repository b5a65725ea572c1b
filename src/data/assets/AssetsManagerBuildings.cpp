// Building templates: which ones the start-up load preloads, and the content pack a building's
// art comes in.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/config/records/BuildingPrefabName.h"
#include "data/records/BuildingKinds.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/routine/TaskSource.h"
#include "engine/templates/Template.h"
#include "data/services/IContentPacks.h"
#include "framework/res/ResSubSystem.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

// With a pack manager, the manager decides. Without one, content counts as present if it belongs
// to no pack or if packs are switched off altogether.
bool AssetsManager::ContentPresent(AssetDeliveryType kind) const {
  if (_remoteAssetPackMgr) return _remoteAssetPackMgr->IsDownload(kind);
  return kind == AssetDeliveryType::None || IContentPacks::PacksOff();
}

// The floor decides the pack, and the building type matters on floor 1 alone. A cinema on floor 1
// belongs to Remote_Floor1, a gym there to no pack, and either of them on floor 2 to
// Remote_Floor2. An unknown id also gives None, so a caller that must tell the cases apart has to
// look up the row itself.
AssetDeliveryType AssetsManager::QueryAssetDeliveryTypeByBId(int32_t bId) const {
  using B = mc::BuildingType;
  const BuildingConfig* row = GetBuildingInfo(bId);
  if (!row) return AssetDeliveryType::None;
  switch (row->Floor) {
    case 1:
      switch (row->BType) {
        case B::Cinema:
        case B::ClothingShop:
        case B::GiftStore:
        case B::PetHouse:
          return AssetDeliveryType::Remote_Floor1;
        default:
          return AssetDeliveryType::None;
      }
    case 2:
      return AssetDeliveryType::Remote_Floor2;
    case 3:
      return AssetDeliveryType::Remote_Floor3;
    case -1:
      return AssetDeliveryType::Remote_LowerHold;
    default:
      return AssetDeliveryType::None;
  }
}

// Keeps the list free of duplicates and in order of first mention, so several buildings sharing a
// template lead to one load.
void AssetsManager::AddBuildingPrefabName(const std::string& buildingName) {
  if (std::find(_buildingPrefabNames.begin(), _buildingPrefabNames.end(), buildingName) == _buildingPrefabNames.end()) {
    _buildingPrefabNames.push_back(buildingName);
  }
}

// Gathers template names from the save, the default buildings and the level list, then requests
// them all at once. The ids remembered on the way are those of saved and default buildings, and
// the staff step at the end works on them.
void AssetsManager::InitBuildingPrefab() {
  _initBuildingIds.clear();
  auto remember = [this](int32_t id) {
    if (std::find(_initBuildingIds.begin(), _initBuildingIds.end(), id) == _initBuildingIds.end()) {
      _initBuildingIds.push_back(id);
    }
  };

  // Placed buildings, whatever their pack: the player has them already.
  if (_saveModel && _saveModel->BuildingListSaveData) {
    for (const auto& [type, ids] : _saveModel->BuildingListSaveData->AllBuildingDic) {
      for (int32_t id : ids) {
        const BuildingConfig* row = GetBuildingInfo(id);
        if (!row) {
          engine::Debug::LogWarning("[AssetsManager] saved building " + std::to_string(id) +
                                    " has no row in the building table; its template is not preloaded");
          continue;
        }
        AddBuildingPrefabName(BuildingPrefabName(*row));
        remember(id);
      }
    }
  }
  // Default buildings whose art is on the device.
  for (const auto& [id, row] : BuiltIn().BuildingInfoDic) {
    if (!row->isDefault || !ContentPresent(QueryAssetDeliveryTypeByBId(id))) continue;
    AddBuildingPrefabName(BuildingPrefabName(*row));
    remember(id);
  }
  // With true the names are added to those gathered above and no load is started, as the loop
  // below requests the whole list.
  AddBuildingPrefabByLevel(true);

  if (resSubSystem) {
    engine::Ref<AssetsManager> alive(this);
    for (const std::string& name : _buildingPrefabNames) {
      resSubSystem->LoadAssetAsync<engine::Template>(
          sys::Format(BuildingPrefabPath, name), [this, alive](engine::Ref<engine::Template> t) {
            if (!alive || !t) return;
            // The key is the template's own name, while the level-up path and GetBuildingPrefab
            // use the requested name. Lookups match across them as long as a template is named
            // like its address entry.
            _allBuildingPrefabPair.TryAdd(t->name(), t);  // the first of a name stays
          });
    }
  }

  // Lower-hold staff show a new random level appearance at every start.
  if (!_saveModel) return;
  const auto& lowerHold = BuildingKinds::LowerHoldTypes();
  for (int32_t id : _initBuildingIds) {
    auto record = _saveModel->LoadBuildingEmployeeData(id);
    if (!record) continue;
    const BuildingConfig* row = GetBuildingInfo(id);
    if (!row || std::find(lowerHold.begin(), lowerHold.end(), row->BType) == lowerHold.end()) continue;
    for (const auto& [eId, entry] : record->EmployeeDatas) {
      if (!entry) continue;
      const auto* upgrade = BuiltIn()._employeeUpgradeConfigDic.Find(entry->EId);
      // A top level below 1 leaves no level to draw from, so such staff keep the level they have.
      if (!upgrade || !*upgrade || (*upgrade)->MaxLv() < 1) {
        engine::Debug::LogWarning("[AssetsManager] staff " + std::to_string(entry->EId) + " of building " +
                                  std::to_string(id) + " has no upgrade levels; its level stays");
        continue;
      }
      // The upper bound is one above the top level so that the top level can come up: with MaxLv 5
      // the call is Range(1, 6).
      entry->Lv = engine::Random::Range(1, (*upgrade)->MaxLv() + 1);
      _saveModel->SaveBuildingEmployeeData(record);
    }
  }
}

void AssetsManager::AddBuildingPrefabByLevel(bool isInit) {
  // After a level-up the list is started afresh, so it holds just the templates this call has to
  // load.
  if (!isInit) _buildingPrefabNames.clear();
  const int32_t lv = _saveModel ? _saveModel->GetLv() : 1;
  for (const auto& order : BuiltIn()._buildingOrderConfigList) {
    if (!order) continue;
    // Relies on the list being sorted by rising level limit. At level 5, limits of 1, 3, 6, 4
    // would stop at the 6 and the entry with 4 would not be reached.
    if (order->LevelLimit > lv) break;
    const BuildingConfig* row = GetBuildingInfo(order->Id);
    if (!row || !ContentPresent(QueryAssetDeliveryTypeByBId(order->Id))) continue;
    std::string name = BuildingPrefabName(*row);
    // Templates already in the table are left out, so a level-up that brings nothing new ends at
    // the empty-list test below.
    if (!_allBuildingPrefabPair.ContainsKey(name)) AddBuildingPrefabName(name);
  }
  if (isInit || _buildingPrefabNames.empty()) return;

  // After a level-up: one template after another, each kept under its list name.
  auto names = std::make_shared<std::vector<std::string>>(_buildingPrefabNames);
  auto next = std::make_shared<std::function<void(size_t)>>();
  engine::Ref<AssetsManager> alive(this);
  // The function holds itself weakly. A strong pointer stored inside it would form a cycle and it
  // would not be freed.
  std::weak_ptr<std::function<void(size_t)>> weakNext = next;
  *next = [this, alive, names, weakNext](size_t i) {
    if (i >= names->size() || !alive) return;
    const std::string name = (*names)[i];
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>(sys::Format(BuildingPrefabPath, name));
    // The chain keeps itself alive through the handle's completion.
    auto self = weakNext.lock();
    handle.Completed([this, alive, name, i, self](engine::AsyncOperationHandle<engine::Template> done) {
      if (!alive) return;
      // A template that failed to load is skipped and the chain goes on with the next name.
      if (auto t = done.Result()) _allBuildingPrefabPair.TryAdd(name, t);
      if (self) (*self)(i + 1);
    });
  };
  (*next)(0);
}

engine::Task<engine::Ref<engine::Template>> AssetsManager::GetBuildingPrefab(const std::string& name) {
  using engine::Ref;
  using engine::Template;
  // A template in the table is returned as a finished task, with no new load.
  if (const Ref<Template>* kept = _allBuildingPrefabPair.Find(name); kept && kept->Get()) {
    return engine::Task<Ref<Template>>::FromResult(*kept);
  }
  auto handle = engine::Addressables::LoadAssetAsync<Template>(sys::Format(BuildingPrefabPath, name));
  auto source = std::make_shared<engine::TaskSource<Ref<Template>>>();
  std::weak_ptr<int> guard = _assetGuard;
  handle.Completed([this, guard, name, source](engine::AsyncOperationHandle<Template> done) {
    Ref<Template> prefab = done.Result();
    if (!prefab) {
      // A failed load is given back and not cached, so a later request tries again. The caller
      // receives null.
      engine::Addressables::Release(done);
    } else if (!guard.expired()) {
      // Two requests can overlap, as a running load is not recorded in the table. The table is
      // therefore checked again on completion, and the later load is given back in favour of the
      // kept template.
      if (const Ref<Template>* kept = _allBuildingPrefabPair.Find(name); kept && kept->Get()) {
        prefab = *kept;  // a second load of the name: every caller gets the first template
        engine::Addressables::Release(done);
      } else {
        _allBuildingPrefabPair.Set(name, prefab);
      }
    }
    // Reached on all paths, including failure and a registry that has gone, so a waiting caller is
    // not left without an answer.
    source->SetResult(prefab);
  });
  return source->task();
}

}  // namespace Marovia
