// The camel caravan: distinct starts away from the chain's end, the walk time without the first
// leg, the outside view only, and a chain too short for all camels.
#include "game/scenery/CamelCtrl.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/floor/FloorManager.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using Marovia::CamelCtrl;
using Marovia::CamelPoint;

// Each test builds a caravan of its own through MakeCaravan, then lets the engine run in small
// frames and reads the controller's public state.
class CamelCtrlTest : public testsupport::WorldTest {
 protected:
  // Waypoint i at (i * i, 0): legs of growing length, so each start gives its own walk time.
  CamelCtrl* MakeCaravan(int32_t waypoints) {
    // The root stays inactive while the links are set, so the controller first becomes active with
    // its template, parent and waypoints in place.
    auto* root = engine::GameObject::Create("Camels");
    root->SetActive(false);
    auto* ctrl = root->AddComponent<CamelCtrl>();
    auto* tmpl = engine::GameObject::Create("camel");
    auto* variants = engine::GameObject::Create("variants");
    variants->transform()->SetParent(tmpl->transform());
    for (int i = 0; i < 2; ++i) engine::GameObject::Create("look")->transform()->SetParent(variants->transform());
    tmpl->SetActive(false);
    auto* parent = engine::GameObject::Create("camelParent");
    auto* ways = engine::GameObject::Create("ways");
    for (int32_t i = 0; i < waypoints; ++i) {
      auto* p = engine::GameObject::Create("p");
      p->transform()->SetParent(ways->transform());
      p->transform()->SetPosition(Vector3(static_cast<float>(i * i), 0, 0));
      p->AddComponent<CamelPoint>()->camelDir = i % 2 ? Marovia::CamelDir::Left : Marovia::CamelDir::Up;
    }
    ctrl->camel = engine::Ref<engine::Transform>(tmpl->transform());
    ctrl->camelParent = engine::Ref<engine::Transform>(parent->transform());
    ctrl->waysCon = engine::Ref<engine::Transform>(ways->transform());
    root->SetActive(true);
    return ctrl;
  }
  static void Step(float seconds) {
    // The small margin absorbs rounding in the summed steps: without it, a sum ending a hair under
    // 0.6 would run a 31st frame.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
  }
};

TEST_F(CamelCtrlTest, FiveCamelsStartAtDistinctPointsNeverTheLastTwo) {
  // Eight waypoints leave indices 0 to 5 once the last two are ruled out, so five camels take five
  // of six places, and a repeated draw would show as a set smaller than 5.
  for (int seed = 1; seed <= 5; ++seed) {
    engine::Random::InitState(seed);
    CamelCtrl* ctrl = MakeCaravan(8);
    Step(0.6f);
    ASSERT_EQ(ctrl->rangePoint.size(), 5u);
    std::set<int32_t> starts(ctrl->rangePoint.begin(), ctrl->rangePoint.end());
    EXPECT_EQ(starts.size(), 5u) << "seed " << seed;
    // The set is sorted, so its last element is the highest start; 6 and 7 are the chain's last
    // two points.
    EXPECT_LE(*starts.rbegin(), 5) << "seed " << seed;
    for (auto& t : ctrl->trans) EXPECT_TRUE(t->gameObject()->activeSelf());
    engine::Destroy(ctrl->gameObject());
  }
}

TEST_F(CamelCtrlTest, AWalkTakesTheChainWithoutItsFirstLegAtPointSeven) {
  CamelCtrl* ctrl = MakeCaravan(8);
  Step(0.54f);  // the delayed start, within the last frames
  ASSERT_FALSE(ctrl->rangePoint.empty());
  const int32_t s = ctrl->rangePoint[0];
  // From waypoint s the legs are s^2 -> (s+1)^2 (not counted) and on to 49.
  const float expected = (49.0f - static_cast<float>((s + 1) * (s + 1))) / 0.7f;
  engine::Transform* first = ctrl->trans[0].Get();
  // Start 0 gives 48 / 0.7, about 68.6 s, and start 5 gives 13 / 0.7, about 18.6 s. The checks sit
  // 0.15 s either side of that time: close to x 49 before it, close to x 0 after it.
  Step(expected - 0.15f);
  EXPECT_GT(first->position().x, 40.0f) << "still on its first walk, start " << s;
  Step(0.3f);
  EXPECT_LT(first->position().x, 2.0f) << "looped back to the chain's start, start " << s;
}

TEST_F(CamelCtrlTest, CamelsShowOnlyInTheOutsideView) {
  CamelCtrl* ctrl = MakeCaravan(8);
  Step(0.6f);
  // The outside view comes between two other floors, so the caravan must hide, show and hide
  // again.
  for (int32_t floor : {1, Marovia::FloorManager::OutsideFloorId, -1}) {
    ctrl->FloorChange(floor);
    for (auto& t : ctrl->trans)
      EXPECT_EQ(t->gameObject()->activeSelf(), floor == Marovia::FloorManager::OutsideFloorId) << floor;
  }
}

TEST_F(CamelCtrlTest, AShortChainStartsFewerCamelsAndSaysSo) {
  CamelCtrl* ctrl = MakeCaravan(5);
  Step(0.6f);
  // Five waypoints minus the last two leave 0, 1 and 2, so three camels get a start and each of
  // those points is used once.
  EXPECT_EQ(ctrl->rangePoint.size(), 3u);
  std::set<int32_t> starts(ctrl->rangePoint.begin(), ctrl->rangePoint.end());
  EXPECT_EQ(starts, (std::set<int32_t>{0, 1, 2}));
  EXPECT_TRUE(engine::Debug::CapturedContains("start only 3 of 5 camels"));
}

}  // namespace
