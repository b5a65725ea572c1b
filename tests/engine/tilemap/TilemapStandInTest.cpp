/*
 * Checks the small tilemap, sprite and animator components through their public calls. Sprite
 * bounds are followed through a parent and child transform, tiles are set, shared and removed by
 * cell, and an animator is switched between named states and a clip played directly. Each test
 * builds its own objects in the test world.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tilemap/Animator.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"
#include "support/WorldTest.h"

namespace {

class TilemapStandInTest : public testsupport::WorldTest {};

TEST_F(TilemapStandInTest, SpriteBoundsFollowTheTransformAsAnAxisAlignedBox) {
  auto* parent = engine::GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  auto* go = engine::GameObject::Create("sprite", parent->transform());
  go->transform()->SetLocalPosition({1, 1, 0});
  go->transform()->SetLocalEulerAngles({0, 0, 90});
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  // The box is given as centre and size in the sprite's own space. The pivot lands at 10 + 2 * 1 =
  // 12 in x and 2 in y; the quarter turn takes the centre offset (0, 0.5) to (-0.5, 0), which the
  // parent doubles to (-1, 0). The centre is therefore (11, 2), and the half size 0.5 doubles to
  // 1.
  sprite->SetSpriteBounds(engine::Bounds({0, 0.5f, 0}, {1, 1, 0}));  // pivot at the bottom
  const engine::Bounds b = sprite->bounds();
  // Rotated a quarter turn the box extends to the left of the pivot; scaled twice by the parent.
  EXPECT_NEAR(b.center.x, 12 - 1, 1e-5f);
  EXPECT_NEAR(b.center.y, 2, 1e-5f);
  EXPECT_NEAR(b.extents.x, 1, 1e-5f);
  EXPECT_NEAR(b.extents.y, 1, 1e-5f);
}

TEST_F(TilemapStandInTest, TilesAreKeptByCellAndShared) {
  auto* map = engine::GameObject::Create("map")->AddComponent<engine::Tilemap>();
  auto tile = std::make_shared<engine::Tile>();
  map->SetTile({1, 2, 0}, tile);
  map->SetTile({3, 2, 0}, tile);
  EXPECT_EQ(map->GetTile({1, 2, 0}), tile.get());
  EXPECT_EQ(map->GetTile<engine::Tile>({3, 2, 0}), tile.get());
  // The z coordinate is part of the cell's key, so the same x and y one layer up is empty.
  EXPECT_EQ(map->GetTile({1, 2, 1}), nullptr);
  // Setting a null tile clears the cell. The other cell still holds the same shared tile, so the
  // count drops from 2 to 1.
  map->SetTile({1, 2, 0}, nullptr);
  EXPECT_FALSE(map->HasTile({1, 2, 0}));
  EXPECT_EQ(map->tileCount(), 1);
  map->SetSize({10, 8, 1});
  EXPECT_EQ(map->cellBounds().size, engine::Vector3Int(10, 8, 1));
}


class AnimatorStatesTest : public testsupport::WorldTest {};

TEST_F(AnimatorStatesTest, ANamedStatePlaysTheControllersClipOfThatNameOrNone) {
  auto* go = engine::GameObject::Create("Light");
  auto* animator = go->AddComponent<engine::Animator>();
  auto fast = std::make_shared<engine::AnimationClip>();
  fast->name = "LightFast";
  fast->length = 1.0f;
  animator->controllerClips = {fast};
  struct Case {
    const char* state;
    bool hasClip;
  };
  // The unknown name sits between two known ones: it must drop the clip of the state before it,
  // and the known name must find its clip again afterwards.
  for (const Case& c : std::vector<Case>{{"LightFast", true}, {"LightBlink", false}, {"LightFast", true}}) {
    animator->Play(std::string(c.state), 1);
    // The state name is recorded even when no clip matches it.
    EXPECT_EQ(animator->CurrentStateName(1), c.state);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(1).size(), c.hasClip ? 1u : 0u) << c.state;
    EXPECT_EQ(animator->CurrentStateName(0), "") << "other layers keep their state";
  }
  animator->Play(fast, 1);
  EXPECT_EQ(animator->CurrentStateName(1), "") << "a clip played directly is no named state";
}

}  // namespace
