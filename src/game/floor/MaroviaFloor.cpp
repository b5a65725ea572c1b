#include "game/floor/MaroviaFloor.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "common/widgets/LongPressHandle.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateRegistry.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/floor/StrollPoint.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "progression/ProgressionManagers.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/deck/LockAreaItem.h"
#include "ui/deck/LockAreaItemBase.h"
#include "ui/deck/LockAreaView.h"
#include "utility/pathfinding/LayerHandle.h"

namespace Marovia {

MaroviaFloor::MaroviaFloor() = default;
MaroviaFloor::~MaroviaFloor() = default;

std::type_index MaroviaFloor::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

void MaroviaFloor::SetUpLayerHandles() {
  RoadBlocks.clear();
  for (engine::Transform* con : {roadBlockCon.Get(), decorateCon.Get()}) {
    if (!con) continue;
    for (Utility::LayerHandle* h : con->gameObject()->GetComponentsInChildren<Utility::LayerHandle>(false))
      RoadBlocks.emplace_back(h);
  }
}

void MaroviaFloor::Init() {
  if (thisScope_) {
    _assetsManager = thisScope_->Get<AssetsManager>();
    _saveModel = thisScope_->Get<MaroviaSaveModel>();
  }
  gameObject()->SetActive(true);
  FloorManager::ListenFloorChange(this);
  FloorChange(FloorManager::CurFloorId());
  StrollPoints.clear();
  _treasurePoints.clear();
  if (buildOptionCon) {
    for (BuildingOptionView* view : buildOptionCon->gameObject()->GetComponentsInChildren<BuildingOptionView>(true)) {
      view->Init();
      if (BuildingOptionViewDic.ContainsKey(view->BId))
        throw std::logic_error("Deck " + std::to_string(FloorId) + " has two option views of building " +
                               std::to_string(view->BId));
      BuildingOptionViewDic.Set(view->BId, engine::Ref<BuildingOptionView>(view));
    }
  }
  if (_lockAreaItemBase) _lockAreaItemBase->Init();
  CollectPoints(strollPointsCon.Get(), -1, StrollPoints);
  CollectPoints(treasurePointsCon.Get(), -1, _treasurePoints);
}

void MaroviaFloor::CollectPoints(engine::Transform* con, int32_t areaId, std::vector<engine::Ref<StrollPoint>>& into) {
  if (!con) return;
  for (int32_t i = 0; i < con->childCount(); ++i) {
    engine::GameObject* group = con->GetChild(i)->gameObject();
    LockAreaItem* item = group->GetComponent<LockAreaItem>();
    if (areaId < 0 ? item != nullptr : (!item || item->AreaID != areaId)) continue;
    for (StrollPoint* p : group->GetComponentsInChildren<StrollPoint>(true)) into.emplace_back(p);
  }
}

void MaroviaFloor::InitLockAreas() {
  LockAreaBlocks.clear();
  LockAreaViews.Clear();
  if (!_assetsManager) return;
  const std::vector<int32_t>* cleared =
      _saveModel && _saveModel->LockRubbishAreaData ? &_saveModel->LockRubbishAreaData->_areaList : nullptr;
  for (const auto& [areaId, row] : _assetsManager->_BuildingUnlockingInfos) {
    if (!row || row->Floor != FloorId) continue;
    if (cleared && std::find(cleared->begin(), cleared->end(), areaId) != cleared->end()) {
      UnlockAllStrollPoints(areaId);
      continue;
    }
    engine::Ref<engine::Template> prefab = _assetsManager->GetLockAreaPrefab(row->NameKey);
    if (!prefab) continue;
    engine::GameObject* obj = engine::Instantiate(prefab, transform());
    if (!obj) continue;
    obj->transform()->SetLocalScale(engine::Vector3::one);
    obj->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, obj->transform()->localPosition().z));
    LockAreaView* view = obj->GetComponent<LockAreaView>();
    if (!view) {
      engine::Debug::LogError("Lock-area template " + row->NameKey + " has no LockAreaView");
      continue;
    }
    const int32_t id = areaId;
    // The view clears itself through the deck's scope, whatever scope its template woke in.
    if (thisScope_) view->SetLifeScope(thisScope_);
    engine::Ref<MaroviaFloor> self(this);
    view->Init(row.get(), [self](int32_t unlocked) {
      if (MaroviaFloor* f = self.Get()) f->OnAreaUnlock(unlocked);
    });
    if (!LockAreaViews.ContainsKey(id)) LockAreaViews.Set(id, engine::Ref<LockAreaView>(view));
    if (Utility::LayerHandle* h = view->GetLayerHandle()) LockAreaBlocks.emplace_back(h);
  }
}

engine::Task<void> MaroviaFloor::UnlockDefaultBuilding() {
  engine::Ref<MaroviaFloor> self(this);
  BuildingManager& bm = BuildingManager::I();
  if (const std::vector<int32_t>* ids = bm.OldUserIgnoreBIdsDic.Find(FloorId)) {
    std::vector<int32_t> list = *ids;
    for (int32_t bId : list) {
      std::shared_ptr<BuildingSaveData> record = _saveModel ? _saveModel->LoadBuildingData(bId) : nullptr;
      const BuildingConfig* row = _assetsManager ? _assetsManager->GetBuildingInfo(bId) : nullptr;
      co_await bm.RecoverSingleBuilding(row, record);
      if (!self) co_return;
      if (auto* view = BuildingOptionViewDic.Find(bId); view && *view) (*view)->Refresh();
    }
    bm.OldUserIgnoreBIdsDic.Remove(FloorId);
  }
  if (_assetsManager) {
    std::vector<std::shared_ptr<const BuildingConfig>> rows;
    for (const auto& [id, row] : _assetsManager->BuildingInfoDic) {
      if (row && row->isDefault && row->Floor == FloorId) rows.push_back(row);
    }
    for (const auto& row : rows) {
      if (_saveModel && _saveModel->LoadBuildingData(row->Id)) continue;
      co_await bm.CreateBuilding(BuildingUpgradeEntrance::None, row->BType, row->Id, true);
      if (!self) co_return;
    }
  }
  RefreshOptionViews();
}

void MaroviaFloor::FloorChange(int32_t cur) {
  for (auto& s : sundries)
    if (s) s->SetActive(cur == FloorId);
}

engine::Transform* MaroviaFloor::GetRandomTreasurePoint() {
  const int32_t count = static_cast<int32_t>(_treasurePoints.size());
  if (count == 0) {
    engine::Debug::LogWarning("Deck " + std::to_string(FloorId) + " has no treasure point");
    return nullptr;
  }
  MaroviaBodyCtrl* body = gameObject()->GetComponentInParent<MaroviaBodyCtrl>(true);
  sys::Dictionary<int32_t, int32_t>& used = body ? body->FindGoodsIndex : ownFindGoodsIndex_;
  int32_t index = 0;
  if (const int32_t* last = used.Find(FloorId)) {
    // A lone point can only repeat; otherwise draw until it differs from the last one.
    if (count > 1) {
      do {
        index = engine::Random::Range(0, count);
      } while (index == *last);
    }
    used.Set(FloorId, index);
  } else {
    index = engine::Random::Range(0, count);
    used.Set(FloorId, index);
  }
  StrollPoint* p = _treasurePoints[static_cast<size_t>(index)].Get();
  return p ? p->transform() : nullptr;
}

void MaroviaFloor::OnAreaUnlock(int32_t areaId) {
  UnlockAllStrollPoints(areaId);
  if (thisScope_) {
    if (auto* missions = thisScope_->Get<MissionManager>()) missions->NotifiRefreshUI();
  }
}

void MaroviaFloor::UnlockAllStrollPoints(int32_t areaId) {
  CollectPoints(strollPointsCon.Get(), areaId, StrollPoints);
  CollectPoints(treasurePointsCon.Get(), areaId, _treasurePoints);
}

void MaroviaFloor::InitAllStrollPoints() {
  StrollPoints.clear();
  _treasurePoints.clear();
  CollectPoints(strollPointsCon.Get(), -1, StrollPoints);
  CollectPoints(treasurePointsCon.Get(), -1, _treasurePoints);
}

void MaroviaFloor::RefreshOptionViews() {
  for (auto& [id, view] : BuildingOptionViewDic)
    if (view) view->Refresh();
}

void MaroviaFloor::PlayClearRubbishAnima() {
  for (auto& [id, view] : LockAreaViews)
    if (view) view->Refresh();
}

ENGINE_COMPONENT_FIELDS(MaroviaFloor, "MaroviaFloor", [](engine::FieldList<MaroviaFloor>& f) {
  f.Value("FloorId", &MaroviaFloor::FloorId);
  f.Link("sundries", &MaroviaFloor::sundries);
  f.Link("TutEventPoint", &MaroviaFloor::TutEventPoint);
  f.Link("EnterShipPoints", &MaroviaFloor::EnterShipPoints);
  f.Link("ReplenishFocusPoint", &MaroviaFloor::ReplenishFocusPoint);
  f.Link("ConvertPoint", &MaroviaFloor::ConvertPoint);
  f.Link("strollPointsCon", &MaroviaFloor::strollPointsCon);
  f.Link("treasurePointsCon", &MaroviaFloor::treasurePointsCon);
  f.Link("buildOptionCon", &MaroviaFloor::buildOptionCon);
  f.Link("roadBlockCon", &MaroviaFloor::roadBlockCon);
  f.Link("decorateCon", &MaroviaFloor::decorateCon);
  f.Link("_lockAreaItemBase", &MaroviaFloor::_lockAreaItemBase);
  f.Link("elevatorLongPress", &MaroviaFloor::elevatorLongPress);
});

}  // namespace Marovia
