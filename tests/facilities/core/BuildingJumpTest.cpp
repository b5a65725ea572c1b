// The way to building a facility from anywhere, and the one construction smoke.
#include <gtest/gtest.h>

#include "common/time/TimeSystem.h"
#include "data/assets/GeneralTables.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/Template.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/floor/FloorManager.h"
#include "support/ContentPacks.h"
#include "ui/building/DiyUIMsg.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;
using Msg = buildingtest::RecordingDiy::Message;

// Jumps are judged by which panel opened, read from the world's recording dialogs, and by how
// often the caller was told to hide. The setup offers an ordinary site, one in an uncleared area
// and one on the locked second deck, with a single engineer to build them.
class BuildingJumpTest : public buildingtest::BuildingScopeWorld {
 protected:
  void SetUp() override {
    // The base goes first because the lines below use the assets, scope and save that it provides.
    BuildingScopeWorld::SetUp();
    assets->General()._floorUnlockings.Set(2, std::make_shared<const FloorUnlocking>(FloorUnlocking{2, 5}));
    FloorManager::Init(scope.get());
    AddRow(101001, B::Restaurant, 1, 60);
    AddRow(101002, B::Restaurant, 1, 60).ShadowID = 7;  // in an area not cleared yet
    AddRow(201001, B::Restaurant, 1, 60).Floor = 2;
    save->PropertySaveData->BuildEnengineer = 1;
  }
  // Starts `seconds` of construction on a new site.
  Building* Running(int32_t id, int32_t seconds) {
    // Handing the site to the manager with its timer running is what takes up one engineer.
    Building* b = Make(id, B::Cinema, false);
    b->Data->BuildingState = BuildingState::Building;
    b->Data->SetBuildDT(TimeSystem::GetLocalTime(), seconds);
    BuildingManager::I().AddUpdateBuilding(b);
    return b;
  }
  void Jump(int32_t bId, BuildingUpgradeEntrance entrance = BuildingUpgradeEntrance::None) {
    // The callback is how the jump asks the calling panel to close, so hidden counts those
    // requests.
    BuildingManager::I().StartBuildJump(bId, [this] { ++hidden; }, entrance);
  }
  int hidden = 0;
  static constexpr int32_t kBuild = static_cast<int32_t>(DiyUIMsg::EnterBuild);
};

TEST_F(BuildingJumpTest, AMissingPackOffersItsDownloadAndKeepsTheCallersPanel) {
  testsupport::SetContentPacksOn(true);
  Jump(201001);
  EXPECT_EQ(download->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<int32_t>(download->LastArgs(), 0), static_cast<int32_t>(AssetDeliveryType::Remote_Floor2));
  EXPECT_EQ(hidden, 0);
  // Deck 2 is locked as well, as the next test shows, but a missing pack is dealt with first and
  // the unlock hint stays closed.
  EXPECT_EQ(floorHint->ShowCount(), 0);
}

TEST_F(BuildingJumpTest, ALockedDeckShowsHowItUnlocks) {
  Jump(201001);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(floorHint->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<int32_t>(floorHint->LastArgs(), 0), 2);
  EXPECT_TRUE(diy->messages.empty());
}

TEST_F(BuildingJumpTest, AnIdleEngineerOpensTheBuildPanelWhereTheAreaIsClear) {
  Jump(101001);
  Jump(101001, BuildingUpgradeEntrance::Mission);
  // The third number passes on the entrance: -1 when none was given, 3 for Mission.
  EXPECT_EQ(diy->messages, (std::vector<Msg>{{kBuild, 101001, -1}, {kBuild, 101001, 3}}));
  EXPECT_EQ(hidden, 2);
  Jump(101002);  // the area is not cleared and no deck shows it: nothing opens
  EXPECT_EQ(diy->messages.size(), 2u);
  EXPECT_EQ(buyEngineer->ShowCount() + speedUp->ShowCount(), 0);
}

TEST_F(BuildingJumpTest, WithEveryEngineerBusyTheEarliestTimerOrAnEngineerIsOffered) {
  Running(103001, 100);
  Jump(101001);  // one engineer of two: buy one
  EXPECT_EQ(buyEngineer->ShowCount(), 1);
  EXPECT_FALSE(sys::ArgAt<bool>(buyEngineer->LastArgs(), 0));
  EXPECT_TRUE(diy->messages.empty());

  save->PropertySaveData->BuildEnengineer = 2;
  // Ends in 40 seconds against 100 for the first site, though it was added later: the choice goes
  // by remaining time and not by order.
  Building* soon = Running(103002, 40);
  Jump(101001);
  ASSERT_EQ(speedUp->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<engine::Ref<Building>>(speedUp->LastArgs(), 0).Get(), soon);
  EXPECT_TRUE(sys::ArgAt<bool>(speedUp->LastArgs(), 1));
}

TEST_F(BuildingJumpTest, OneSmokeIsReusedWhereverItPlaysAndHidesWhenDone) {
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/View/BuildSmogAnim.prefab");
  // PlaySmogAnim finds its prefab in this table under the short name, so the entry must be there
  // before the first play.
  assets->allViewPrefabPair.Set("BuildSmogAnim", handle.WaitForCompletion());
  auto* a = engine::GameObject::Create("A");
  auto* b = engine::GameObject::Create("B");
  BuildingManager& bm = BuildingManager::I();
  bm.PlaySmogAnim(a->transform(), 2.4f);
  auto* smoke = bm.BuildSmogAnim();
  ASSERT_NE(smoke, nullptr);
  EXPECT_EQ(smoke->transform()->parent(), a->transform());
  bm.PlaySmogAnim(b->transform(), 1.0f);
  EXPECT_EQ(bm.BuildSmogAnim(), smoke);
  EXPECT_EQ(smoke->transform()->parent(), b->transform());
  // The first play used 2.4 and the second 1.0. The scale is set afresh and not multiplied onto
  // the old one, and the move to another parent does not carry it over.
  EXPECT_FLOAT_EQ(smoke->transform()->localScale().x, 1.0f);
  EXPECT_TRUE(smoke->gameObject()->activeSelf());
  // 120 steps of 0.02 make 2.4 seconds, enough for the animation to finish. The check just above
  // shows that the smoke was still active before them.
  for (int i = 0; i < 120; ++i) engine::Engine::Step(0.02f);
  EXPECT_FALSE(smoke->gameObject()->activeSelf());
  engine::Addressables::Release(handle);
}

}  // namespace
