/*
 * Prepares one deck from the containers linked in its template and keeps its point lists current.
 * Init fetches the services, registers the deck with FloorManager and gathers option views and
 * points. CollectPoints fills both point lists, at set-up for the groups open from the start and
 * later for each area that is unlocked. FloorManager calls FloorChange on a change of floor, and
 * GetRandomTreasurePoint draws from the list gathered so far.
 */
#include "game/floor/MaroviaFloor.h"

#include <stdexcept>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "game/ship/LongPressHandler.h"
#include "data/services/IContentPacks.h"
#include "runtime/text/Formatter.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "framework/scope/ILifeScope.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/floor/StrollPoint.h"
#include "framework/scope/GameScopeType.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/deck/LockAreaItem.h"
#include "ui/deck/LockAreaItemBase.h"
#include "utility/pathfinding/LayerHandle.h"

namespace Marovia {

MaroviaFloor::MaroviaFloor() = default;
MaroviaFloor::~MaroviaFloor() = default;

std::type_index MaroviaFloor::LifeScopeType() const { return Vosk::GameScopeType(); }

// Rebuilds the list from both containers on each call; a container that is not set adds nothing.
void MaroviaFloor::SetUpLayerHandles() {
  RoadBlocks.clear();
  for (engine::Transform* con : {roadBlockCon.Get(), decorateCon.Get()}) {
    if (!con) continue;
    for (Utility::LayerHandle* h : con->gameObject()->GetComponentsInChildren<Utility::LayerHandle>(false))
      RoadBlocks.emplace_back(h);
  }
}

void MaroviaFloor::Init() {
  // Without a scope both services stay null, and the code using them checks for that.
  if (thisScope_) {
    _assetsManager = thisScope_->Get<AssetsManager>(true);
    _saveModel = thisScope_->Get<MaroviaSaveModel>(true);
  }
  gameObject()->SetActive(true);
  FloorManager::ListenFloorChange(this);
  // Registering does not report the current floor, so the deck applies it once itself; otherwise
  // its sundries would keep their template state until the next change.
  FloorChange(FloorManager::CurFloorId());
  StrollPoints.clear();
  _treasurePoints.clear();
  if (buildOptionCon) {
    for (BuildingOptionView* view : buildOptionCon->gameObject()->GetComponentsInChildren<BuildingOptionView>(true)) {
      view->Init();
      // The id is the key under which a view is later found and refreshed, so a second view would
      // replace the first unnoticed. The exception ends the set-up before points and elevator are
      // handled.
      if (BuildingOptionViewDic.ContainsKey(view->BId))
        throw std::logic_error("Deck " + std::to_string(FloorId) + " has two option views of building " +
                               std::to_string(view->BId));
      BuildingOptionViewDic.Set(view->BId, engine::Ref<BuildingOptionView>(view));
    }
  }
  if (_lockAreaItemBase) _lockAreaItemBase->Init();
  // -1 takes only groups without a LockAreaItem; points in lock areas join through
  // UnlockAllStrollPoints.
  CollectPoints(strollPointsCon.Get(), -1, StrollPoints);
  CollectPoints(treasurePointsCon.Get(), -1, _treasurePoints);
  if (LongPressHandler* elevator = elevatorLongPress.Get()) {
    // The handler captures a Ref rather than this, so a press after the deck is destroyed does
    // nothing. The task is started without waiting for its result.
    engine::Ref<MaroviaFloor> self(this);
    elevator->OnLongPress = [self] {
      if (MaroviaFloor* f = self.Get()) (void)f->tasks().Run(f->ElevatorDiagnostic());
    };
  }
}

engine::Task<void> MaroviaFloor::ElevatorDiagnostic() {
  // Tells the person testing that the check is starting and the button may be released.
  engine::Debug::Log("准备检查,可以松手");
  IContentPacks* packs = IContentPacks::In(thisScope_, true);
  if (!packs) co_return;
  const std::string report = co_await packs->PackReport();
  engine::Debug::Log(report);
}

// Looks at the direct children of the container as groups and takes every point below a matching
// one. With areaId 4 only groups whose item has AreaID 4 match; any negative id selects groups
// without an item. Points are appended, so callers wanting a fresh list clear it first.
void MaroviaFloor::CollectPoints(engine::Transform* con, int32_t areaId, std::vector<engine::Ref<StrollPoint>>& into) {
  if (!con) return;
  for (int32_t i = 0; i < con->childCount(); ++i) {
    engine::GameObject* group = con->GetChild(i)->gameObject();
    LockAreaItem* item = group->GetComponent<LockAreaItem>();
    if (areaId < 0 ? item != nullptr : (!item || item->AreaID != areaId)) continue;
    for (StrollPoint* p : group->GetComponentsInChildren<StrollPoint>(true)) into.emplace_back(p);
  }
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
  // The last index is kept on the ship body under the deck's id when there is one, so it does not
  // depend on this deck object.
  sys::Dictionary<int32_t, int32_t>& used = body ? body->FindGoodsIndex : ownFindGoodsIndex_;
  int32_t index = 0;
  if (const int32_t* last = used.Find(FloorId)) {
    // A lone point can only repeat; otherwise draw until it differs from the last one.
    if (count > 1) {
      // Ends because at least two indexes exist. With three points and 1 drawn last, it repeats
      // until 0 or 2 comes up.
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
  // Null also when the drawn point has been destroyed, though its index is already stored as the
  // last one.
  return p ? p->transform() : nullptr;
}

// Adds to the lists without looking for duplicates, so a second call for the same area would list
// its points twice and make them likelier to be drawn.
void MaroviaFloor::UnlockAllStrollPoints(int32_t areaId) {
  CollectPoints(strollPointsCon.Get(), areaId, StrollPoints);
  CollectPoints(treasurePointsCon.Get(), areaId, _treasurePoints);
}

// Goes back to the groups open from the start; points of unlocked areas drop out until their areas
// are added again.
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

// The strings are the field names used in the deck template and must stay in step with it. Value
// binds plain data, Link binds references to other objects.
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
