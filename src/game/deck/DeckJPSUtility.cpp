/*
 * Prepares and runs walking on decks and in building interiors through three tables: decks,
 * obstacle lists and path finders. A deck is registered with AddRoot, gains obstacles through
 * AddLockAreas and AddChildren, and is then baked. Those two do not bake, so obstacles added later
 * need another Bake, while RemoveLockArea does its own. Join, Leave and Walk look up the finder
 * and do nothing for an id that has none. Update moves the walkers only after BakeAll, the one
 * place that sets _ready.
 */
#include "game/deck/DeckJPSUtility.h"

#include <algorithm>
#include <string>

#include "data/config/records/BuildingConfigRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tilemap/Tilemap.h"
#include "facilities/core/Building.h"
#include "framework/scope/ILifeScope.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "people/persons/PersonData.h"
#include "people/visitors/Visitor.h"
#include "runtime/text/Formatter.h"
#include "ui/deck/LockAreaView.h"
#include "utility/pathfinding/LayerHandle.h"
#include "utility/pathfinding/PathFinder.h"
#include "utility/pathfinding/TileTestMono.h"
#include "utility/pathfinding/TilemapSettings.h"
#include "utility/pathfinding/TilemapSettingsModel.h"

namespace Marovia {

// Both are defaulted here because the header only forward-declares PathFinder, and the unique_ptr
// table needs the complete type to destroy its entries.
DeckJPSUtility::DeckJPSUtility() = default;
DeckJPSUtility::~DeckJPSUtility() = default;

// Has to run before AddRoot, since it clears the obstacle lists. Without a scope or model the
// settings stay null, and baking a registered deck then logs an error and stops.
void DeckJPSUtility::OnInit() {
  if (thisScope_) {
    if (auto* model = thisScope_->Get<Utility::TilemapSettingsModel>(true)) _tmSettings = model->TilemapSettings();
  }
  _pathFinderDic.Clear();
  _layerHandleDic.Clear();
}

void DeckJPSUtility::AddRoot(int32_t floorId, MaroviaFloor* floor) {
  if (!floor || _rootDic.ContainsKey(floorId)) return;
  _rootDic.Set(floorId, engine::Ref<MaroviaFloor>(floor));
  // The deck table uses the floorId passed in, this one the deck's own FloorId, so AddLockAreas
  // and Bake go through the deck to find the list. RemoveLockArea uses one number for both tables
  // and relies on the two ids being equal.
  _layerHandleDic.Set(floor->FloorId, floor->RoadBlocks);
}

void DeckJPSUtility::AddLockAreas(int32_t floorId) {
  engine::Ref<MaroviaFloor>* floor = _rootDic.Find(floorId);
  if (!floor || !*floor || (*floor)->LockAreaBlocks.empty()) return;
  auto* list = _layerHandleDic.Find((*floor)->FloorId);
  if (!list) return;
  // Appends without a duplicate check, and RemoveLockArea erases one match, so call this once per
  // deck.
  for (auto& h : (*floor)->LockAreaBlocks) list->push_back(h);
}

void DeckJPSUtility::RemoveLockArea(LockAreaView* area) {
  if (!area) return;
  Utility::LayerHandle* handle = area->GetLayerHandle();
  const int32_t floor = area->Floor();
  if (auto* list = _layerHandleDic.Find(floor)) {
    auto it = std::find_if(list->begin(), list->end(), [&](const engine::Ref<Utility::LayerHandle>& h) {
      return h.Get() == handle;
    });
    if (it != list->end()) list->erase(it);
  }
  // Runs even when no handle matched; an unregistered floor makes Bake return at once.
  Bake(floor);
}

void DeckJPSUtility::AddChildren(int32_t floor, engine::Transform* children, engine::Vector3 pos) {
  if (!children) return;
  if (auto* list = _layerHandleDic.Find(floor)) {
    if (auto* h = children->gameObject()->GetComponent<Utility::LayerHandle>()) list->emplace_back(h);
  }
  children->SetLocalPosition(pos);
}

namespace {

// Returns the finder of an id, creating it on first use. Decks and buildings share this table: a
// floor 2 and a building 2 would get the same finder, so the ids must not overlap.
Utility::PathFinder& FinderFor(sys::Dictionary<int32_t, std::unique_ptr<Utility::PathFinder>>& dic, int32_t id) {
  if (auto* found = dic.Find(id)) return **found;
  dic.Set(id, std::make_unique<Utility::PathFinder>());
  return **dic.Find(id);
}

}  // namespace

void DeckJPSUtility::Bake(int32_t floor) {
  engine::Ref<MaroviaFloor>* root = _rootDic.Find(floor);
  if (!root || !*root) return;
  MaroviaFloor* deck = root->Get();
  auto* tile = deck->gameObject()->GetComponent<Utility::TileTestMono>();
  engine::Tilemap* map = tile ? tile->BaseMap.Get() : nullptr;
  if (!map || !_tmSettings) {
    engine::Debug::LogError(std::string(Utility::PathFinder::kErrorPrefix) + "deck " + std::to_string(floor) +
                            " has no base tile map or no path-finding settings");
    return;
  }
  // The map object is switched on to be measured and baked, then off again. The early returns come
  // before this line, so none of them leaves it on.
  map->gameObject()->SetActive(true);
  Utility::PathFinder& finder = FinderFor(_pathFinderDic, floor);
  finder.Dispose();
  const engine::Vector3 c = map->localBounds().center;
  // A map centre of (3, 2) and an offset of (0.5, -0.5) give (3.5, 1.5).
  const engine::Vector2 centre(c.x + _tmSettings->OriginOffSet.x, c.y + _tmSettings->OriginOffSet.y);
  static const std::vector<engine::Ref<Utility::LayerHandle>> kNone;
  const auto* handles = _layerHandleDic.Find(deck->FloorId);
  finder.Bake(_tmSettings, Utility::ELayer::area, {map->size().x, map->size().y}, centre, handles ? *handles : kNone,
              deck->transform());
  map->gameObject()->SetActive(false);
}

void DeckJPSUtility::BakeAll() {
  std::vector<int32_t> ids;
  for (auto& [id, floor] : _rootDic) ids.push_back(id);
  for (int32_t id : ids) Bake(id);
  // Set even if a deck failed to bake; Bake on its own does not set it.
  _ready = true;
}

void DeckJPSUtility::BakeChildren(int32_t pathId, engine::Transform* children) {
  if (!children) return;
  auto* tile = children->gameObject()->GetComponent<Utility::TileTestMono>();
  engine::Tilemap* map = tile ? tile->BaseMap.Get() : nullptr;
  if (!map || !_tmSettings) {
    // No grid rather than an empty one, so walks on it stay ignored.
    engine::Debug::LogError(std::string(Utility::PathFinder::kErrorPrefix) + "building " + std::to_string(pathId) +
                            " has no base tile map or no path-finding settings");
    return;
  }
  Utility::PathFinder& finder = FinderFor(_pathFinderDic, pathId);
  auto* building = children->gameObject()->GetComponent<Building>();
  map->gameObject()->SetActive(true);
  // The content's obstacles count only while it is shown.
  if (building) building->HideContent(false);
  finder.Dispose();
  const engine::Vector3 c = map->localBounds().center;
  const engine::Vector2 centre(c.x + _tmSettings->OriginOffSet.x, c.y + _tmSettings->OriginOffSet.y);
  finder.Bake(_tmSettings, Utility::ELayer::building, {map->size().x, map->size().y}, centre,
              tile->GetChildrenLayerHandles(), children);
  map->gameObject()->SetActive(false);
  // Comes after the bake because it may hide the content that had to be shown for it.
  if (building) building->FloorChange(FloorManager::CurFloorId());
}

void DeckJPSUtility::Join(engine::Transform* person, int32_t pathId) {
  if (Utility::PathFinder* f = SelectJPSRoot(pathId)) f->Join(person);
}

void DeckJPSUtility::Leave(engine::Transform* person, int32_t pathId) {
  if (Utility::PathFinder* f = SelectJPSRoot(pathId)) f->Leave(person);
}

std::string DeckJPSUtility::PathErrorContext(engine::Transform* walker, int32_t pathId) {
  // Only a passenger in the middle of a visit says where it was going.
  Visitor* v = walker ? walker->gameObject()->GetComponent<Visitor>() : nullptr;
  if (!v || !v->Fsm() || !v->Data) return "";
  return sys::Format("\n floor:{0} pathId:{1} locPos:{2} bId:{3}", v->Data->Floor, pathId,
                     walker->localPosition().ToString(), v->Data->BuildingID);
}

void DeckJPSUtility::Walk(engine::Transform* person, int32_t pathId, engine::Vector3 tarPos, float moveSpeed,
                          StepCallback stepCb, CompleteCallback completeCb) {
  Utility::PathFinder* finder = SelectJPSRoot(pathId);
  if (!finder || !person) return;
  const engine::Vector3 from = person->localPosition();
  // Start and target are passed as x and y in one local space, so tarPos must be relative to the
  // person's parent. The error handler copies pathId and tarPos since it can run after Walk has
  // returned.
  finder->PointDown(person, {from.x, from.y}, {tarPos.x, tarPos.y}, moveSpeed, std::move(stepCb),
                    std::move(completeCb), [pathId, tarPos](const std::string& message, engine::Transform* walker) {
                      engine::Debug::LogError(message + PathErrorContext(walker, pathId) +
                                              " tarPos:" + tarPos.ToString());
                    });
}

void DeckJPSUtility::PasueAllPlayerTweener(bool isPasue) {
  for (auto& [id, finder] : _pathFinderDic)
    if (finder) finder->PasueAllPlayerTweener(isPasue);
}

// The table keeps ownership. A re-bake reuses the finder, so the pointer survives it, but not a
// new OnInit, which clears the table.
Utility::PathFinder* DeckJPSUtility::SelectJPSRoot(int32_t pathId) {
  auto* found = _pathFinderDic.Find(pathId);
  return found ? found->get() : nullptr;
}

const std::vector<engine::Ref<Utility::LayerHandle>>* DeckJPSUtility::LayerHandles(int32_t floorId) const {
  return _layerHandleDic.Find(floorId);
}

void DeckJPSUtility::Update(float deltaTime) {
  if (!_ready) return;
  MaroviaManager& state = MaroviaManager::I();
  if (state.PauseMark) return;
  // A GameSpeed of 2 and a frame of 0.02 s advance the walkers by 0.04 s.
  const float step = state.GameSpeed * deltaTime;
  for (auto& [id, finder] : _pathFinderDic)
    if (finder) finder->OnUpdate(step);
}

// Disposes the finders but leaves them in the table, so SelectJPSRoot still finds them.
void DeckJPSUtility::Disposeable(bool) {
  for (auto& [id, finder] : _pathFinderDic)
    if (finder) finder->Dispose();
}

}  // namespace Marovia
