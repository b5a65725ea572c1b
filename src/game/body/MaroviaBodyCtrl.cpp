/*
 * Loads the decks that are both unlocked and downloaded, registers their option views and stroll
 * points, and steps the simulation each frame. Init sets up the managers first, then the decks,
 * then restores the saved buildings and unlocks the default ones, and only then starts the deck
 * controller. Later decks arrive through UnlockNewFloor, reached from a level-up or from a
 * finished download; each handler has the other condition checked too, so whichever comes last
 * loads the deck.
 */
#include "game/body/MaroviaBodyCtrl.h"

#include <stdexcept>
#include <string>

#include "data/assets/AssetDeliveryType.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateRegistry.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "framework/scope/ILifeScope.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"
#include "game/floor/StrollPoint.h"
#include "framework/scope/GameScopeType.h"
#include "game/sea/WaveControl.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IContentPacks.h"
#include "people/visitors/VisitorManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/MaroviaCover.h"
#include "ui/deck/TreasureItem.h"
#include "voyage/ShipAndWharfManager.h"

namespace Marovia {

MaroviaBodyCtrl::MaroviaBodyCtrl() = default;
MaroviaBodyCtrl::~MaroviaBodyCtrl() = default;

std::type_index MaroviaBodyCtrl::LifeScopeType() const { return Vosk::GameScopeType(); }

// Looked up on first use and then kept. Before a scope is assigned the result is null and nothing
// is cached, so a later call tries again; PackMgr follows the same pattern.
AssetsManager* MaroviaBodyCtrl::Assets() {
  if (!_assetsManager && thisScope_) _assetsManager = thisScope_->Get<AssetsManager>(true);
  return _assetsManager;
}

IContentPacks* MaroviaBodyCtrl::PackMgr() {
  if (!_remoteAssetPackMgr && thisScope_) _remoteAssetPackMgr = IContentPacks::In(thisScope_, true);
  return _remoteAssetPackMgr;
}

bool MaroviaBodyCtrl::IsDownloadByFloorId(int32_t floorId) {
  IContentPacks* packs = PackMgr();
  // Without the pack manager nothing is remote.
  return !packs || packs->IsDownloadByFloorId(floorId);
}

sys::Dictionary<int32_t, engine::Ref<MaroviaFloor>>& MaroviaBodyCtrl::GetFloorDic() {
  if (!floorDicLoaded_) {
    // Set before the load, so a nested call made while the decks are being instantiated gets the
    // partly filled dictionary instead of starting a second load.
    floorDicLoaded_ = true;
    LoadFloors();
  }
  return FloorDic;
}

void MaroviaBodyCtrl::LoadFloors() {
  for (int32_t id : FloorManager::AllFloorIds()) {
    // Decks failing either test are skipped here without an error and can still be added later by
    // UnlockNewFloor.
    if (FloorManager::IsFloorUnlock(id) && IsDownloadByFloorId(id)) LoadFloor(id);
  }
}

// Instantiates one deck and enters it in FloorDic. A missing template, or one without a
// MaroviaFloor, throws; the caller still has to run InitFloor on the result.
MaroviaFloor* MaroviaBodyCtrl::LoadFloor(int32_t floorId) {
  AssetsManager* assets = Assets();
  engine::Ref<engine::Template> prefab = assets ? assets->GetFloorPrefab(floorId) : nullptr;
  if (!prefab) throw std::runtime_error("No deck template for floor " + std::to_string(floorId));
  engine::GameObject* obj = engine::Instantiate(prefab, bodyCon ? bodyCon.Get() : transform());
  MaroviaFloor* floor = obj ? obj->GetComponent<MaroviaFloor>() : nullptr;
  if (!floor) throw std::runtime_error("The deck template of floor " + std::to_string(floorId) + " has no MaroviaFloor");
  // Decks live in the game scope whatever scope their template woke in.
  if (thisScope_) floor->SetLifeScope(thisScope_);
  obj->transform()->SetLocalScale(engine::Vector3::one);
  obj->transform()->SetLocalPosition(floorId == 2 ? engine::Vector3(Floor2X, Floor2Y, 0.0f) : engine::Vector3::zero);
  floor->SetUpLayerHandles();
  // The key is the id carried by the deck component, not the argument. The two must agree, or the
  // lookups by floor id miss this deck and UnlockNewFloor would load it again.
  FloorDic.Set(floor->FloorId, engine::Ref<MaroviaFloor>(floor));
  return floor;
}

engine::Task<void> MaroviaBodyCtrl::Init() {
  // Guards against this component being destroyed while the coroutine is suspended; it is tested
  // after each await before members are touched again.
  engine::Ref<MaroviaBodyCtrl> self(this);
  Vosk::ILifeScope* scope = thisScope_;
  if (scope) {
    _saveModel = scope->Get<MaroviaSaveModel>(true);
    if (!_jps) _jps = scope->Get<DeckJPSUtility>(true);
  }
  if (treasureItem) treasureItem->Init();
  MaroviaManager::I().Init(this, tmpCon.Get());
  if (IContentPacks* packs = PackMgr()) {
    packs->ListenAssetTypeComplete({this, "MaroviaBodyCtrl.OnAssetTypeComplete"}, [self](AssetDeliveryType t) {
      if (MaroviaBodyCtrl* b = self.Get()) b->OnAssetTypeComplete(t);
    });
  }
  if (_saveModel) {
    _saveModel->ListenLevelUp({this, "MaroviaBodyCtrl.OnLevelUp"}, [self](int32_t level) {
      if (MaroviaBodyCtrl* b = self.Get()) b->OnLevelUp(level);
    });
  }
  if (DiyCover) DiyCover->Init();
  if (waveControl) waveControl->Init();
  VisitorManager::I().Init(this, scope, tmpCon.Get());
  BuildingManager::I().Init(this, scope, tmpCon.Get());
  // In the usual case this is the call that loads the decks, so the managers above are initialised
  // before any deck runs InitFloor.
  for (auto& [id, floor] : GetFloorDic())
    if (floor) InitFloor(*floor);
  co_await BuildingManager::I().RecoverBuilding(transform());
  if (!self) co_return;
  // The loop below suspends, and a level-up or a finished download may add a deck to FloorDic
  // meanwhile. Walking a copy keeps the iteration valid; a deck added that way has its default
  // buildings unlocked by UnlockNewFloor.
  std::vector<engine::Ref<MaroviaFloor>> floors;
  for (auto& [id, floor] : FloorDic) floors.push_back(floor);
  for (auto& floor : floors) {
    if (floor) co_await floor->UnlockDefaultBuilding();
    if (!self) co_return;
  }
  DeckFsmImpl::I().Init(scope, this);
  RefreshBuildingOptionView();
}

// Runs once for each deck, after LoadFloor. The deck's own Init comes first, before its option
// views and stroll points are copied into the ship-wide dictionaries.
void MaroviaBodyCtrl::InitFloor(MaroviaFloor& floor) {
  floor.Init();
  for (auto& [bId, view] : floor.BuildingOptionViewDic) {
    // Building ids are unique across the whole ship, since BuildingOptionViewDic is keyed by id
    // alone. A second deck with the same id throws rather than replacing the first view.
    if (BuildingOptionViewDic.ContainsKey(bId))
      throw std::logic_error("Building " + std::to_string(bId) + " has option views on two decks");
    BuildingOptionViewDic.Set(bId, view);
  }
  // The points outside locked areas, before the cleared areas add theirs.
  StrollPointsDic.Set(floor.FloorId, floor.StrollPoints);
  floor.InitLockAreas();
}

engine::Transform* MaroviaBodyCtrl::GetFloor(int32_t floorId) {
  engine::Ref<MaroviaFloor>* floor = FloorDic.Find(floorId);
  if (!floor || !*floor) throw std::out_of_range("Deck " + std::to_string(floorId) + " is not loaded");
  return (*floor)->transform();
}

std::vector<engine::Ref<engine::Transform>>& MaroviaBodyCtrl::EnterShipPoints() {
  // Called only for its check: it throws when deck 1 is not loaded, before the result of Find is
  // dereferenced below. TutEventPoint relies on the same step.
  GetFloor(1);
  return (*FloorDic.Find(1))->EnterShipPoints;
}

engine::Transform* MaroviaBodyCtrl::TutEventPoint() {
  GetFloor(1);
  return (*FloorDic.Find(1))->TutEventPoint.Get();
}

void MaroviaBodyCtrl::OnLevelUp(int32_t level) {
  if (AssetsManager* assets = Assets()) {
    // Picks every deck whose required level has been reached, not just the newly reached ones: at
    // level 7, rows asking for 3 and 5 are both taken and one asking for 10 is not. Decks already
    // loaded are turned away inside UnlockNewFloor. The ids are gathered first so that no unlock
    // starts while the table is being walked.
    std::vector<int32_t> unlock;
    for (const auto& [floorId, row] : assets->GetFloorUnlockings())
      if (row && level >= row->Level) unlock.push_back(floorId);
    for (int32_t floorId : unlock) static_cast<void>(RunTask(UnlockNewFloor(floorId)));
  }
  // The lock areas show whether the new level lets them be cleared.
  RefreshRubbish();
}

// The download side of unlocking: maps the finished pack to its deck and loads it if the saved
// level already suffices. Otherwise nothing happens now, and OnLevelUp picks the deck up later.
// Other asset types are ignored.
void MaroviaBodyCtrl::OnAssetTypeComplete(AssetDeliveryType assetType) {
  int32_t floorId = 0;
  switch (assetType) {
    case AssetDeliveryType::Remote_LowerHold:
      floorId = -1;
      break;
    case AssetDeliveryType::Remote_Floor2:
      floorId = 2;
      break;
    case AssetDeliveryType::Remote_Floor3:
      floorId = 3;
      break;
    default:
      return;
  }
  AssetsManager* assets = Assets();
  if (!assets || !_saveModel) return;
  const auto* row = assets->GetFloorUnlockings().Find(floorId);
  if (!row || !*row) return;
  if (_saveModel->GetLv() >= (*row)->Level) static_cast<void>(RunTask(UnlockNewFloor(floorId)));
}

engine::Task<void> MaroviaBodyCtrl::UnlockNewFloor(int32_t floorId) {
  // Makes sure the initial load has happened. That load may itself bring in this deck, which is
  // why the ContainsKey test comes after it; without that test the deck would be instantiated
  // twice.
  GetFloorDic();
  if (FloorDic.ContainsKey(floorId)) co_return;
  if (!IsDownloadByFloorId(floorId)) co_return;
  engine::Ref<MaroviaBodyCtrl> self(this);
  MaroviaFloor* floor = LoadFloor(floorId);
  // Both the body and the deck may be destroyed during the await, so both are checked before the
  // path data is touched.
  engine::Ref<MaroviaFloor> floorRef(floor);
  if (_jps) _jps->AddRoot(floorId, floor);
  InitFloor(*floor);
  co_await floor->UnlockDefaultBuilding();
  if (!self || !floorRef) co_return;
  // The deck root was registered before the await; the lock areas follow once the default
  // buildings are in, and the bake comes last so that it runs with all of them present.
  if (_jps) {
    _jps->AddLockAreas(floorId);
    _jps->Bake(floorId);
  }
}

void MaroviaBodyCtrl::RefreshRubbish() {
  // Reads the flag instead of calling GetFloorDic, so a refresh never triggers the deck load by
  // itself.
  if (!floorDicLoaded_) return;
  for (auto& [id, floor] : FloorDic)
    if (floor) floor->PlayClearRubbishAnima();
}

void MaroviaBodyCtrl::RefreshBuildingOptionView() {
  for (auto& [id, view] : BuildingOptionViewDic)
    if (view) view->Refresh();
}

// Null both for an unknown building id and for a view that no longer exists.
BuildingOptionView* MaroviaBodyCtrl::GetBuildingOptionView(int32_t bId) {
  engine::Ref<BuildingOptionView>* view = BuildingOptionViewDic.Find(bId);
  return view ? view->Get() : nullptr;
}

void MaroviaBodyCtrl::ShowTreasure(int32_t floorId) {
  engine::Ref<MaroviaFloor>* floor = FloorDic.Find(floorId);
  // A deck that is not loaded is passed on as null rather than skipped.
  if (treasureItem) treasureItem->Show(floor ? floor->Get() : nullptr);
}

void MaroviaBodyCtrl::DisplayTreasure(bool display) {
  if (treasureItem) treasureItem->Display(display);
}

void MaroviaBodyCtrl::HideTreasure() {
  if (treasureItem) treasureItem->Reset();
}

void MaroviaBodyCtrl::Update() {
  MaroviaManager& state = MaroviaManager::I();
  if (!state.LoadReady) return;
  const float delta = engine::Time::deltaTime();
  const float speed = state.GameSpeed;
  if (state.PauseMark) return;
  // A frame of 0.02 s at game speed 2 advances the simulation by 0.04 s. The deck controller is
  // also given the unscaled 0.02 s.
  const float scaled = delta * speed;
  // Buildings before decks, decks before people, people before the ship.
  BuildingManager::I().OnUpdate(scaled);
  DeckFsmImpl::I().OnUpdate(delta, scaled);
  VisitorManager::I().OnUpdate(scaled);
  if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get()) ship->OnUpdate(scaled);
}

// Links the references that the header marks as set in the body template, each under its member's
// name.
ENGINE_COMPONENT_FIELDS(MaroviaBodyCtrl, "MaroviaBodyCtrl", [](engine::FieldList<MaroviaBodyCtrl>& f) {
  f.Link("tmpCon", &MaroviaBodyCtrl::tmpCon);
  f.Link("bodyCon", &MaroviaBodyCtrl::bodyCon);
  f.Link("DiyCover", &MaroviaBodyCtrl::DiyCover);
  f.Link("treasureItem", &MaroviaBodyCtrl::treasureItem);
  f.Link("waveControl", &MaroviaBodyCtrl::waveControl);
});

}  // namespace Marovia
