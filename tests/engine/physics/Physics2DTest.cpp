/*
 * Places boxes in a fresh test world and checks which of them a point test or a directed ray
 * reports, in what order and at what distance. The tests build their scenes through one helper and
 * compare hits by object name, so a failure shows the boxes involved. The last test drops rays and
 * checks instead that a box follows its transform and that a cloned object keeps its component
 * settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/tilemap/SortingGroup.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vector2;
using engine::Vector3;

class Physics2DTest : public testsupport::WorldTest {
 protected:
  // A box of `size` centred at `pos`.
  static BoxCollider2D* Box(const std::string& name, Vector2 pos, Vector2 size) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(Vector3(pos.x, pos.y, 0.0f));
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }
  // Reads only the first n entries, because a caller's buffer may be longer than the number of
  // hits written into it.
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits, size_t n) {
    std::vector<std::string> out;
    for (size_t i = 0; i < n; ++i) out.push_back(hits[i].collider->gameObject()->name());
    return out;
  }
};

// The point (1, 0.5) lies on the right edge of "a" (x -1..1), on the right edge of "b" (x 0..1)
// and on the left edge of "edge" (x 1..3), so borders count as inside. Equal hits come out in the
// order the boxes were created.
TEST_F(Physics2DTest, PointCastHitsEveryEnabledBoxContainingThePoint) {
  Box("a", {0, 0}, {2, 2});
  Box("far", {10, 0}, {2, 2});
  Box("b", {0.5f, 0.5f}, {1, 1});
  Box("off", {0, 0}, {4, 4})->SetEnabled(false);
  Box("hidden", {0, 0}, {4, 4})->gameObject()->SetActive(false);
  Box("edge", {2, 0}, {2, 2});  // its left edge passes through x = 1

  std::vector<RaycastHit2D> hits(15);
  int32_t n = Physics2D::RaycastNonAlloc({1, 0.5f}, Vector2::zero, hits);
  EXPECT_EQ(Names(hits, static_cast<size_t>(n)), (std::vector<std::string>{"a", "b", "edge"}));
  for (int32_t i = 0; i < n; ++i) {
    EXPECT_EQ(hits[static_cast<size_t>(i)].fraction, 0.0f);
    EXPECT_EQ(hits[static_cast<size_t>(i)].distance, 0.0f);
  }

  std::vector<RaycastHit2D> two(2);
  // Three boxes match but the buffer holds two, so the count stops at the buffer size and "edge"
  // is left out.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({1, 0.5f}, Vector2::zero, two), 2);
  EXPECT_EQ(Names(two, 2), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Physics2D::RaycastNonAlloc({5, 5}, Vector2::zero, hits), 0);
}

TEST_F(Physics2DTest, DirectedCastOrdersByDistance) {
  Box("second", {6, 0}, {2, 2});
  Box("first", {3, 0}, {2, 2});
  Box("above", {4, 5}, {2, 2});
  Box("around", {0, 0}, {1, 1});  // the ray starts inside it

  // The direction has length 2, yet distances are in world units: "first" begins at 3 - 1 = 2, and
  // 2 of 10 gives fraction 0.2. "second" begins at 6 - 1 = 5.
  auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 10.0f);
  ASSERT_EQ(Names(hits, hits.size()), (std::vector<std::string>{"around", "first", "second"}));
  EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
  EXPECT_FLOAT_EQ(hits[1].distance, 2.0f);
  EXPECT_FLOAT_EQ(hits[1].fraction, 0.2f);
  EXPECT_FLOAT_EQ(hits[1].point.x, 2.0f);
  EXPECT_FLOAT_EQ(hits[2].distance, 5.0f);

  // A short cast stops before the far box; an unlimited one reports fraction 0.
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 4.0f).size(), 2u);
  auto unlimited = Physics2D::RaycastAll({0, 0}, {1, 0});
  ASSERT_EQ(unlimited.size(), 3u);
  EXPECT_EQ(unlimited[2].fraction, 0.0f);
  // At y = 3 the ray passes over the boxes that end at y = 1 and under "above", which starts at y
  // = 4.
  EXPECT_TRUE(Physics2D::RaycastAll({0, 3}, {1, 0}, 10.0f).empty());
}

TEST_F(Physics2DTest, BoxFollowsItsTransformAndSurvivesCloning) {
  auto* box = Box("ship", {10, 10}, {1, 1});
  // The scale applies to the offset as well as the size: the centre is 10 + 1 * 4 = 14 and the
  // half width 4 / 2 = 2.
  box->SetOffset({1, 0});
  box->transform()->SetLocalScale(Vector3(4, 2, 1));  // world box: x 12..16, y 9..11
  EXPECT_TRUE(box->OverlapPoint({15.5f, 10.5f}));
  EXPECT_FALSE(box->OverlapPoint({11.5f, 10}));
  EXPECT_FALSE(box->OverlapPoint({14, 11.5f}));

  auto* renderer = box->gameObject()->AddComponent<engine::SpriteRenderer>();
  renderer->SetColor(engine::Color(1, 0.5f, 0, 0.25f));
  auto* group = box->gameObject()->AddComponent<engine::SortingGroup>();
  group->SetSortingLayerName("Deck");
  group->SetSortingOrder(4);
  GameObject* copy = engine::Instantiate(box->gameObject());
  auto* copiedBox = copy->GetComponent<BoxCollider2D>();
  ASSERT_TRUE(copiedBox);
  EXPECT_EQ(copiedBox->offset(), Vector2(1, 0));
  EXPECT_EQ(copiedBox->size(), Vector2(1, 1));
  EXPECT_FLOAT_EQ(copy->GetComponent<engine::SpriteRenderer>()->color().a, 0.25f);
  EXPECT_EQ(copy->GetComponent<engine::SortingGroup>()->sortingLayerName(), "Deck");
  EXPECT_EQ(copy->GetComponent<engine::SortingGroup>()->sortingOrder(), 4);
}

}  // namespace
}  // namespace enginetest
