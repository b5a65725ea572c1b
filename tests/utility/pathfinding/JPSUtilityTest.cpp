/*
 * Runs the path utility through one continuous scenario: input before baking, two grids baked
 * together, a click that starts a walk, and a key that moves the walkers to the other grid. Each
 * stage builds on the state left by the one before, so the order of the steps matters. The
 * fixture's input fields are read through callbacks, which lets the test change keys and clicks
 * between updates.
 */
#include "utility/pathfinding/JPSUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/tilemap/Grid.h"
#include "support/WorldTest.h"
#include "utility/pathfinding/TileTestMono.h"

namespace {

using Utility::JPSUtility;

class JPSUtilityTest : public testsupport::WorldTest {
 protected:
  // A grid root with its base tile map of `size` tiles.
  engine::GameObject* GridRoot(const char* name, engine::Vector3Int size, int32_t layer) {
    auto* go = engine::GameObject::Create(name);
    auto* grid = go->AddComponent<engine::Grid>();
    grid->cellSize = {1, 0.625f, 1};
    grid->cellLayout = engine::Grid::CellLayout::Isometric;
    auto* map = engine::GameObject::Create("base", go->transform())->AddComponent<engine::Tilemap>();
    map->SetSize(size);
    auto* tile = go->AddComponent<Utility::TileTestMono>();
    tile->layer = layer;
    tile->BaseMap = map;
    return go;
  }

  // These values stay as set until the test changes them, so a click left true would count again
  // in the next update.
  std::set<JPSUtility::Key> pressed;
  bool click = false;
  engine::Vector3 clickAt;
};

TEST_F(JPSUtilityTest, BakesBothGridsAndDrivesTheTestWalkers) {
  auto utility = std::make_shared<JPSUtility>();
  utility->OnInit();
  utility->SetInput({[this](JPSUtility::Key k) { return pressed.count(k) > 0; }, [this] { return click; },
                     [this] { return clickAt; }});
  pressed = {JPSUtility::Key::Alpha2, JPSUtility::Key::N};
  click = true;
  utility->Update(0.1f);  // before Bake: nothing, whatever is pressed
  EXPECT_FALSE(utility->ready);
  EXPECT_EQ(utility->curPlayer, 0);

  utility->Settings = std::make_shared<Utility::TilemapSettings>();
  utility->Settings->Densities = {2, 2, 2};
  auto* base = GridRoot("base", {10, 8, 1}, 0);
  // The walkers carry handles too, yet the single obstacle bound found after the bake shows that
  // they are not counted as obstacles.
  for (const char* name : {"Capsule", "Capsule2", "Capsule3"}) {
    auto* w = engine::GameObject::Create(name, base->transform());
    w->AddComponent<Utility::LayerHandle>()->BoundType = Utility::ESortBoundType::custom;
  }
  auto* house = GridRoot("house", {3, 3, 1}, 1);
  auto* own = house->AddComponent<Utility::LayerHandle>();
  own->BoundType = Utility::ESortBoundType::custom;
  own->Obstacles = {{{1, 1}, {0, 0}}};
  utility->SetRoot(base);
  utility->AddChildren(house);
  EXPECT_EQ(house->transform()->position(), base->GetComponent<engine::Grid>()->CellToWorld({4, 3, 1}));

  utility->Bake();
  ASSERT_TRUE(utility->ready);
  ASSERT_NE(utility->jpsRoot, nullptr);
  // Density 2 splits a tile into 2 x 2 cells: 10 x 8 tiles give 20 x 16 cells, and the house's 3
  // tiles give a width of 6.
  EXPECT_EQ(utility->jpsRoot->width, 20);
  EXPECT_EQ(utility->jpsRoot->height, 16);
  EXPECT_EQ(utility->pathFinderPair.Count(), 2u);
  EXPECT_EQ((*utility->pathFinderPair.Find(house))->width, 6);
  EXPECT_EQ((*utility->pathFinderPair.Find(house))->layerType, Utility::ELayer::building);
  // The building's own handle is an obstacle of the base grid, and got its static depth.
  EXPECT_EQ(utility->jpsRoot->ObstacleBounds().size(), 1u);
  EXPECT_EQ(house->transform()->position().z, -1.0f);

  // Key 2 picks the second walker; a click walks it to the clicked point.
  pressed = {JPSUtility::Key::Alpha2};
  click = true;
  // A cell centre is used because a walk that crosses cells ends on the target cell's centre, so
  // the exact comparison below does not depend on rounding in the trip through world space.
  const engine::Vector2 target = utility->jpsRoot->Grids(2, 2)->position;
  clickAt = base->transform()->TransformPoint({target.x, target.y, 0});
  // One update handles both inputs, and the click already applies to the walker just picked by the
  // key.
  utility->Update(0.1f);
  EXPECT_EQ(utility->curPlayer, 1);
  Utility::Agent2D* agent = utility->jpsRoot->AgentOf(utility->player2.Get());
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(agent->Moving);
  EXPECT_EQ(agent->Path.back(), target);

  // N moves every walker over to the building grid.
  pressed = {JPSUtility::Key::N};
  click = false;
  utility->Update(0.1f);
  EXPECT_EQ(utility->curGridType, 1);
  // The active grid is the same object as the one stored for the house, not a copy.
  EXPECT_EQ(utility->jpsRoot, utility->pathFinderPair.Find(house)->get());
  EXPECT_NE(utility->jpsRoot->AgentOf(utility->player.Get()), nullptr);
  EXPECT_EQ(utility->player->parent(), house->transform());
}

}  // namespace
