// The building manager on a ship scene: saved buildings recovered at start (timers that ended
// while the game was closed, decks still locked, records that cannot be placed), and a deck's
// buildings created at once.
#include <gtest/gtest.h>

#include <memory>

#include "common/time/TimeSystem.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/records/BuildingRecords.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/body/ShipSceneWorld.h"
#include "runtime/core/Clock.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

class BuildingRecoveryTest : public shiptest::ShipSceneWorld {
 protected:
  void SetUp() override {
    ShipSceneWorld::SetUp();
    sys::Clock::RestartDevice(3600 * sys::Clock::TicksPerSecond);
    sys::Singleton<BuildingManager>::Replace(std::make_shared<BuildingManager>());
    assets->BuiltIn().BuildingInfoDic.Clear();
    save->BuildingListSaveData->AllBuildingDic.Clear();
    // Deck 1: a restaurant (5-minute construction, three levels), a cinema, the ship body's kind,
    // which has no building template; deck 3 (locked at level 1): a default pub.
    AddRow(101001, B::Restaurant, 1, false);
    AddRow(103001, B::Cinema, 1, false);
    AddRow(118001, B::MaroviaBody, 1, false);
    AddRow(109001, B::Pub, 3, true);
    BuildingUpgradeConfig unlocks;
    unlocks.BType = B::Cinema;
    unlocks.Upgrade.resize(2);
    assets->General()._buildingUpgradeDic.Set(B::Cinema, shiptest::Row(unlocks));
  }
  void AddRow(int32_t id, B type, int32_t floor, bool isDefault) {
    BuildingConfig row;
    row.Id = id;
    row.BType = type;
    row.Floor = floor;
    row.isDefault = isDefault;
    for (int32_t lv = 1; lv <= 3; ++lv) {
      BuildingConfigLevel level;
      level.Level = lv;
      level.UpgradeTime = 300;
      row.LvInfos.push_back(level);
    }
    assets->BuiltIn().BuildingInfoDic.Set(id, shiptest::Row(row));
  }
  std::shared_ptr<BuildingSaveData> Saved(int32_t id, B type) {
    auto record = std::make_shared<BuildingSaveData>(id, type);
    save->SaveBuildingData(record, false);
    save->BuildingListSaveData->AddBuilding(*record);
    save->SaveBuildingListData();
    return record;
  }
  // The body set up with frames of no length, so the clock stands still while templates load.
  MaroviaBodyCtrl* Start() {
    MaroviaBodyCtrl* body = MakeBody();
    for (auto& [id, floor] : body->GetFloorDic()) jps->AddRoot(id, floor.Get());
    auto task = body->Init();
    for (int i = 0; i < 40 && !task.IsCompleted(); ++i) engine::Engine::Step(0.0f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    return body;
  }
  static BuildingManager& bm() { return BuildingManager::I(); }
  static sys::DateTime Ago(int seconds) { return TimeSystem::GetLocalTime().AddSeconds(-seconds); }
};

TEST_F(BuildingRecoveryTest, TimersThatEndedWhileClosedAreSettledOnTheRecord) {
  auto site = Saved(101001, B::Restaurant);
  site->BuildingState = BuildingState::Building;
  site->SetBuildDT(Ago(600), 300);  // begun 10 minutes ago, 5 minutes long
  save->SaveBuildingData(site, false);
  auto upgrade = Saved(103001, B::Cinema);
  upgrade->CompleteBuild = true;
  upgrade->BuildingState = BuildingState::Upgrading;
  upgrade->SetUpgradeDT(Ago(300), 300);  // exactly 0 s left
  save->SaveBuildingData(upgrade, false);

  Start();
  Building* restaurant = bm().GetBuilding(B::Restaurant, 101001, false);
  ASSERT_NE(restaurant, nullptr);
  EXPECT_TRUE(restaurant->Data->CompleteBuild);
  EXPECT_EQ(restaurant->Data->BuildingState, BuildingState::None);
  EXPECT_TRUE(save->LoadBuildingData(101001)->CompleteBuild);
  EXPECT_EQ(bm().GetFloorCompleteBuildCount(1), 2);

  Building* cinema = bm().GetBuilding(B::Cinema, 103001, false);
  ASSERT_NE(cinema, nullptr);
  EXPECT_EQ(cinema->Data->BuildingState, BuildingState::Upgrading);
  EXPECT_EQ(cinema->Data->Level, 1);
  EXPECT_EQ(bm().UpdateBuildings(), std::vector<Building*>{cinema});
  sys::Clock::AdvanceSeconds(1);
  bm().OnUpdate(1.0f);
  EXPECT_EQ(cinema->Data->Level, 2);
  EXPECT_TRUE(bm().UpdateBuildings().empty());
}

TEST_F(BuildingRecoveryTest, ADefaultOfALockedDeckWaitsAndUnplaceableRecordsAreKept) {
  Saved(109001, B::Pub);                       // deck 3 is locked at level 1
  auto noTemplate = Saved(118001, B::MaroviaBody);  // no template in the store
  noTemplate->Level = 3;
  save->SaveBuildingData(noTemplate, false);
  Saved(999001, B::Restaurant);                // no table row
  Saved(103001, B::Cinema);                    // still recovered after the others

  engine::LogCapture log;
  Start();
  ASSERT_NE(bm().OldUserIgnoreBIdsDic.Find(3), nullptr);
  EXPECT_EQ(*bm().OldUserIgnoreBIdsDic.Find(3), std::vector<int32_t>{109001});
  EXPECT_EQ(bm().GetBuilding(B::Pub, 109001, true), nullptr);
  EXPECT_NE(bm().GetBuilding(B::Cinema, 103001, true), nullptr);
  EXPECT_EQ(bm().GetBuilding(B::MaroviaBody, 118001, true), nullptr);
  EXPECT_TRUE(log.Contains("118001"));
  EXPECT_TRUE(log.Contains("999001"));

  // A later creation never writes a level-1 record over the one kept.
  auto created = bm().CreateBuilding(BuildingUpgradeEntrance::None, B::MaroviaBody, 118001, true);
  for (int i = 0; i < 10 && !created.IsCompleted(); ++i) engine::Engine::Step(0.0f);
  ASSERT_TRUE(created.IsCompletedSuccessfully());
  EXPECT_FALSE(created.Result());
  EXPECT_EQ(save->LoadBuildingData(118001)->Level, 3);
}

TEST_F(BuildingRecoveryTest, UnlockingADeckCreatesItsBuildingsWithoutARecordBuilt) {
  Saved(103001, B::Cinema);
  MaroviaBodyCtrl* body = Start();
  bm().UnlockBuildings(1);
  for (int i = 0; i < 20; ++i) engine::Engine::Step(0.0f);
  Building* restaurant = bm().GetBuilding(B::Restaurant, 101001, false);
  ASSERT_NE(restaurant, nullptr);
  EXPECT_TRUE(restaurant->Data->CompleteBuild);
  EXPECT_TRUE(save->LoadBuildingData(101001));
  EXPECT_EQ(bm().GetBuilding(B::Pub, 109001, true), nullptr);  // another deck
  bm().UnlockBuildings(7);                                         // no such deck: nothing
  for (int i = 0; i < 5; ++i) engine::Engine::Step(0.0f);
  EXPECT_TRUE(body);
}

}  // namespace
