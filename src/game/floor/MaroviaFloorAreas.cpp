/*
 * Splits the deck's areas into cleared and locked ones and creates the buildings the deck starts
 * with. A cleared area only contributes its points; a locked one gets a view whose callback leads
 * to OnAreaUnlock, which adds the same points later. Init has to run first: it fetches the
 * services used here, and it empties the point lists, which would lose areas opened before it.
 */
#include "game/floor/MaroviaFloor.h"

#include <algorithm>
#include <string>

#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/templates/Template.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "data/services/IMissions.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/deck/LockAreaView.h"
#include "utility/pathfinding/LayerHandle.h"

// The deck's lock areas and the buildings it starts with, apart from its set-up.
namespace Marovia {

void MaroviaFloor::InitLockAreas() {
  LockAreaBlocks.clear();
  LockAreaViews.Clear();
  if (!_assetsManager) return;
  // Without saved area data the pointer is null and every area of the deck is treated as locked.
  const std::vector<int32_t>* cleared =
      _saveModel && _saveModel->LockRubbishAreaData ? &_saveModel->LockRubbishAreaData->_areaList : nullptr;
  for (const auto& [areaId, row] : _assetsManager->General()._BuildingUnlockingInfos) {
    if (!row || row->Floor != FloorId) continue;
    if (cleared && std::find(cleared->begin(), cleared->end(), areaId) != cleared->end()) {
      UnlockAllStrollPoints(areaId);
      continue;
    }
    engine::Ref<engine::Template> prefab = _assetsManager->GetLockAreaPrefab(row->NameKey);
    // An area without a template gets no view, and its points stay out of the lists.
    if (!prefab) continue;
    engine::GameObject* obj = engine::Instantiate(prefab, transform());
    if (!obj) continue;
    obj->transform()->SetLocalScale(engine::Vector3::one);
    // Centres the view on the deck but keeps the template's depth: a local position of (3, 2, -1)
    // becomes (0, 0, -1).
    obj->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, obj->transform()->localPosition().z));
    LockAreaView* view = obj->GetComponent<LockAreaView>();
    if (!view) {
      engine::Debug::LogError("Lock-area template " + row->NameKey + " has no LockAreaView");
      continue;
    }
    const int32_t id = areaId;
    // The view clears itself through the deck's scope, whatever scope its template woke in.
    if (thisScope_) view->SetLifeScope(thisScope_);
    // The callback may run long after this loop, so it holds a Ref and does nothing once the deck
    // is gone.
    engine::Ref<MaroviaFloor> self(this);
    view->Init(row.get(), [self](int32_t unlocked) {
      if (MaroviaFloor* f = self.Get()) f->OnAreaUnlock(unlocked);
    });
    if (!LockAreaViews.ContainsKey(id)) LockAreaViews.Set(id, engine::Ref<LockAreaView>(view));
    if (Utility::LayerHandle* h = view->GetLayerHandle()) LockAreaBlocks.emplace_back(h);
  }
}

// The deck can be destroyed while this task is suspended, so self is tested after each co_await
// before any member is touched. Any new await needs the same test.
engine::Task<void> MaroviaFloor::UnlockDefaultBuilding() {
  engine::Ref<MaroviaFloor> self(this);
  BuildingManager& bm = BuildingManager::I();
  if (const std::vector<int32_t>* ids = bm.OldUserIgnoreBIdsDic.Find(FloorId)) {
    // A copy, because the manager's dictionary may change during the awaits below and leave the
    // pointer dangling.
    std::vector<int32_t> list = *ids;
    for (int32_t bId : list) {
      std::shared_ptr<BuildingSaveData> record = _saveModel ? _saveModel->LoadBuildingData(bId) : nullptr;
      const BuildingConfig* row = _assetsManager ? _assetsManager->GetBuildingInfo(bId) : nullptr;
      co_await bm.RecoverSingleBuilding(row, record);
      if (!self) co_return;
      if (auto* view = BuildingOptionViewDic.Find(bId); view && *view) (*view)->Refresh();
    }
    // Removed only after the whole list is done; if the deck goes away midway, the entry stays and
    // a later run begins again at its first id.
    bm.OldUserIgnoreBIdsDic.Remove(FloorId);
  }
  if (_assetsManager) {
    // The rows are gathered first so that no iteration over the shared table spans an await; the
    // shared pointers keep them alive meanwhile.
    std::vector<std::shared_ptr<const BuildingConfig>> rows;
    for (const auto& [id, row] : _assetsManager->BuiltIn().BuildingInfoDic) {
      if (row && row->isDefault && row->Floor == FloorId) rows.push_back(row);
    }
    for (const auto& row : rows) {
      // A building that already has a record is left alone, so a repeated run creates only the
      // missing ones.
      if (_saveModel && _saveModel->LoadBuildingData(row->Id)) continue;
      co_await bm.CreateBuilding(BuildingUpgradeEntrance::None, row->BType, row->Id, true);
      if (!self) co_return;
    }
  }
  RefreshOptionViews();
}

void MaroviaFloor::OnAreaUnlock(int32_t areaId) {
  UnlockAllStrollPoints(areaId);
  if (thisScope_) {
    if (auto* missions = IMissions::In(thisScope_, true)) missions->NotifiRefreshUI();
  }
}

void MaroviaFloor::PlayClearRubbishAnima() {
  for (auto& [id, view] : LockAreaViews)
    if (view) view->Refresh();
}

}  // namespace Marovia
