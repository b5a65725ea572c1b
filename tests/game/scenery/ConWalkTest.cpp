// A port's walk group: walkers start 0.5 s after the group shows, at depth -1.9 on the first
// stroll point, each with a freshly drawn look; hiding stops them where they are, showing again
// starts a new cycle; the last walker's arrival starts the next cycle.
#include "game/scenery/ConWalk.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/assets/BuiltInTables.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "game/floor/StrollPoint.h"
#include "people/visitors/VisitorWorld.h"

namespace {

using engine::Vector3;
using Marovia::ConWalk;
using Marovia::Visitor;
using visitortest::Role;

class ConWalkTest : public visitortest::VisitorWorld {
 protected:
  void SetUp() override {
    VisitorWorld::SetUp();
    engine::Random::InitState(3);
    for (Role r : {Role::Normal1, Role::Normal2, Role::Normal3, Role::Normal4, Role::Normal5, Role::Normal6}) {
      Marovia::VisitorConfig row;
      row.RoleType = r;
      row.SkName = "Visitor_400003";
      row.Duration = 600;
      assets->BuiltIn()._visitorConfigDic.Set(r, std::make_shared<const Marovia::VisitorConfig>(row));
    }
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/Person/Visitor.prefab");
    assets->allPersonPrefabPair.Set("Visitor", handle.WaitForCompletion());
  }

  // A group of `count` walkers over three points 1 unit apart, under a port at (5, 5).
  ConWalk* MakeGroup(int32_t count) {
    auto* port = engine::GameObject::Create("port");
    port->transform()->SetPosition(Vector3(5, 5, 0));
    port->SetActive(false);
    auto* walk = engine::GameObject::Create("conWalk");
    walk->transform()->SetParent(port->transform(), false);
    for (int i = 0; i < 3; ++i) {
      auto* p = engine::GameObject::Create("p");
      p->transform()->SetParent(walk->transform(), false);
      p->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0.5f, 0));
      p->AddComponent<Marovia::StrollPoint>();
    }
    auto* holder = engine::GameObject::Create("visitorObj");
    holder->transform()->SetParent(port->transform(), false);
    auto* group = port->AddComponent<ConWalk>();
    group->conWalk = engine::Ref<engine::Transform>(walk->transform());
    group->visitorObj = engine::Ref<engine::Transform>(holder->transform());
    group->Count = count;
    port->SetActive(true);
    return group;
  }
  static void Step(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
  }
  static std::vector<Vector3> Positions(const ConWalk& g) {
    std::vector<Vector3> out;
    for (auto& v : g.visitors) out.push_back(v->transform()->localPosition());
    return out;
  }
  static std::vector<std::shared_ptr<Marovia::VisitorInfo>> Looks(const ConWalk& g) {
    std::vector<std::shared_ptr<Marovia::VisitorInfo>> out;
    for (auto& v : g.visitors) out.push_back(v->Info);
    return out;
  }
};

TEST_F(ConWalkTest, WalkersStartHalfASecondAfterShowingOnTheFirstPoint) {
  ConWalk* g = MakeGroup(3);
  Step(0.4f);
  ASSERT_EQ(g->visitors.size(), 0u);  // nothing is made before the start
  Step(0.2f);
  ASSERT_EQ(g->visitors.size(), 3u);
  for (size_t i = 0; i < g->visitors.size(); ++i) {
    Visitor* v = g->visitors[i].Get();
    EXPECT_TRUE(v->gameObject()->activeSelf());
    EXPECT_EQ(v->transform()->parent(), g->conWalk.Get());
    const Vector3 at = v->transform()->localPosition();
    // The first walker sets off at once; the others wait their turn on the first point.
    EXPECT_NEAR(at.x, 0.0f, i == 0 ? 0.2f : 1e-4f);
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, -1.9f, 1e-4f);
    ASSERT_TRUE(v->Info);
    EXPECT_GE(static_cast<int32_t>(v->Info->RoleType), static_cast<int32_t>(Role::Normal1));
    EXPECT_LE(static_cast<int32_t>(v->Info->RoleType), static_cast<int32_t>(Role::Normal6));
  }
}

TEST_F(ConWalkTest, OnlyVisitorGivesEveryWalkerThatRole) {
  auto* g = MakeGroup(0);
  g->gameObject()->SetActive(false);
  g->Count = 2;
  g->IsOnlyVisitor = true;
  g->VisitorName = Role::Normal4;
  g->gameObject()->SetActive(true);
  Step(0.6f);
  ASSERT_EQ(g->visitors.size(), 2u);
  for (auto& v : g->visitors) EXPECT_EQ(v->Info->RoleType, Role::Normal4);
}

TEST_F(ConWalkTest, HidingStopsWalkersWhereTheyAreAndShowingStartsANewCycle) {
  ConWalk* g = MakeGroup(1);
  Step(1.5f);  // the first walker has no start delay: it is on its way
  const std::vector<Vector3> before = Positions(*g);
  ASSERT_GT(before[0].x, 0.1f);
  const auto firstLooks = Looks(*g);

  g->gameObject()->SetActive(false);
  Step(3.0f);
  EXPECT_EQ(Positions(*g)[0].x, before[0].x);
  EXPECT_EQ(Positions(*g)[0].y, before[0].y);

  g->gameObject()->SetActive(true);
  Step(0.4f);
  EXPECT_EQ(Positions(*g)[0].x, before[0].x);  // still waiting for the start
  Step(0.2f);
  ASSERT_EQ(g->visitors.size(), 1u);  // the same walkers, newly drawn
  EXPECT_NE(g->visitors[0]->Info, firstLooks[0]);
  EXPECT_NEAR(Positions(*g)[0].x, 0.0f, 0.2f);  // back on the first point, setting off
}

TEST_F(ConWalkTest, HidingAndShowingWithinTheDelayStartsOneCycle) {
  ConWalk* g = MakeGroup(1);
  Step(0.2f);
  g->gameObject()->SetActive(false);
  g->gameObject()->SetActive(true);
  Step(0.4f);
  ASSERT_EQ(g->visitors.size(), 0u);  // the first show's start was dropped
  Step(0.2f);
  ASSERT_EQ(g->visitors.size(), 1u);
}

TEST_F(ConWalkTest, TheLastWalkersArrivalStartsTheNextCycle) {
  ConWalk* g = MakeGroup(2);
  Step(0.6f);
  const auto firstLooks = Looks(*g);
  // Walker 1 waits at most 0.15 + 4 + 0.5 s, then walks 2 units at 0.7 per second.
  Step(9.0f);
  const auto later = Looks(*g);
  EXPECT_NE(later[0], firstLooks[0]);
  EXPECT_NE(later[1], firstLooks[1]);
}

}  // namespace
