/*
 * Builds one path finder per grid and drives three walkers with the one in use. SetRoot and
 * AddChildren name the grids, Bake prepares the finders and looks up the walkers, and Update does
 * nothing until Bake has found a base grid. pathFinderPair owns the finders, while jpsRoot merely
 * points to the active one.
 */
#include "utility/pathfinding/JPSUtility.h"

#include "engine/core/Debug.h"
#include "engine/tilemap/Grid.h"
#include "utility/pathfinding/TileTestMono.h"
#include "utility/pathfinding/TilemapSettingsModel.h"

namespace Utility {

void JPSUtility::OnInit() {
  if (ThisScope()) {
    if (auto* model = ThisScope()->Get<TilemapSettingsModel>(true)) Settings = model->TilemapSettings();
  }
  pathFinderPair.Clear();
}

void JPSUtility::SetRoot(engine::GameObject* rootGrid) { baseGrid = rootGrid; }

void JPSUtility::AddChildren(engine::GameObject* targetGrid) {
  if (!targetGrid) return;
  childGrids.emplace_back(targetGrid);
  // The base must be set first; otherwise the child is listed but not moved.
  if (engine::GameObject* base = baseGrid.Get()) {
    if (auto* grid = base->GetComponent<engine::Grid>()) targetGrid->transform()->SetPosition(grid->CellToWorld({4, 3, 1}));
  }
}

PathFinder* JPSUtility::FinderOf(engine::GameObject* grid) {
  if (auto* found = pathFinderPair.Find(grid)) return found->get();
  auto finder = std::make_shared<PathFinder>();
  // The pair keeps the finder alive, so callers may hold the returned raw pointer while the entry
  // exists.
  pathFinderPair.Set(grid, finder);
  return finder.get();
}

void JPSUtility::BakeGrid(engine::GameObject* grid, ELayer layer, const std::vector<LayerHandle*>& obstacles) {
  auto* tile = grid->GetComponent<TileTestMono>();
  engine::Tilemap* map = tile ? tile->BaseMap.Get() : nullptr;
  // Settings stays null when OnInit had no scope to read it from; the grid is then reported and
  // left unbaked.
  if (!map || !Settings) {
    engine::Debug::LogError(std::string(PathFinder::kErrorPrefix) + grid->name() + ": no TileTestMono, base map or settings");
    return;
  }
  const engine::Vector3 c = map->localBounds().center;
  const engine::Vector2 centre(c.x + Settings->OriginOffSet.x, c.y + Settings->OriginOffSet.y);
  FinderOf(grid)->Bake(Settings, layer, {map->size().x, map->size().y}, centre, obstacles, grid->transform());
}

void JPSUtility::Bake() {
  engine::GameObject* base = baseGrid.Get();
  if (!base) return;
  std::vector<LayerHandle*> buildings;
  // Building grids go first because their handles are collected here and then passed as obstacles
  // to the base grid. A child without a handle of its own is still baked but adds no obstacle
  // there.
  for (const auto& ref : childGrids) {
    engine::GameObject* child = ref.Get();
    if (!child) continue;
    if (auto* own = child->GetComponent<LayerHandle>()) buildings.push_back(own);
    auto* tile = child->GetComponent<TileTestMono>();
    BakeGrid(child, ELayer::building, tile ? tile->GetChildrenLayerHandles() : std::vector<LayerHandle*>{});
  }
  if (auto* tile = base->GetComponent<TileTestMono>(); tile && Settings) {
    tile->SetAxisZ(Settings->MatrixView(), Settings->LayerRate, buildings);
  }
  player = base->transform()->Find("Capsule");
  player2 = base->transform()->Find("Capsule2");
  player3 = base->transform()->Find("Capsule3");
  BakeGrid(base, ELayer::area, buildings);
  // FinderOf creates the finder if the bake above gave up, so jpsRoot is not null from here on.
  jpsRoot = FinderOf(base);
  curGridType = 0;
  ready = true;
  curPlayer = 0;
}

void JPSUtility::Update(float deltaTime) {
  if (!ready || !jpsRoot) return;
  if (KeyDown(Key::Alpha1)) {
    curPlayer = 0;
  } else if (KeyDown(Key::Alpha2)) {
    curPlayer = 1;
  } else if (KeyDown(Key::Alpha3)) {
    curPlayer = 2;
  }
  engine::Transform* walkers[] = {player.Get(), player2.Get(), player3.Get()};
  if (KeyDown(Key::N)) {
    // Walkers leave the old finder before jpsRoot changes; afterwards the same call would go to
    // the new one.
    for (auto* w : walkers) jpsRoot->Leave(w);
    curGridType = curGridType == 0 ? 1 : 0;
    engine::GameObject* first = childGrids.empty() ? nullptr : childGrids.front().Get();
    if (curGridType == 1 && first) {
      jpsRoot = FinderOf(first);
    } else {
      // With no building grid the choice falls back to the base.
      curGridType = 0;
      jpsRoot = FinderOf(baseGrid.Get());
    }
    for (auto* w : walkers) jpsRoot->Join(w);
  }
  if (input_.GetPrimaryButtonDown && input_.GetPrimaryButtonDown() && input_.ClickWorldPoint) {
    engine::Transform* walker = walkers[curPlayer];
    engine::GameObject* space = curGridType == 0 ? baseGrid.Get()
                                                 : (childGrids.empty() ? nullptr : childGrids.front().Get());
    if (walker && space) {
      // The click is turned into the local space of the grid in use, to match the walker's start,
      // which is given as a local position.
      const engine::Vector3 local = space->transform()->InverseTransformPoint(input_.ClickWorldPoint());
      const engine::Vector3 p = walker->localPosition();
      jpsRoot->PointDown(walker, {p.x, p.y}, {local.x, local.y}, 1.0f, nullptr, nullptr, nullptr);
    }
  }
  jpsRoot->OnUpdate(deltaTime);
}

}  // namespace Utility
