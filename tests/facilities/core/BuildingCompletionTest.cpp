// What completing a construction or an upgrade sets off: the record, the counts, analytics,
// decorations chosen in advance, lower-hold capacities, and visitors for new guest rooms.
#include <gtest/gtest.h>

#include "common/time/TimeSystem.h"
#include "data/records/ProfileRecords.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/state/MaroviaManager.h"

namespace {

using namespace Marovia;
using buildingtest::CountingKind;
using B = MaroviaCommon::BuildingType;

// Nothing here finishes by itself: a test moves sys::Clock past the end of the timer and then
// calls OnUpdate, which is where the completion is carried out. The results are read from the save
// and from the world's recording members, such as track, missions, tutorial and soliciting.
class BuildingCompletionTest : public buildingtest::BuildingScopeWorld {
 protected:
  static BuildingManager& bm() { return BuildingManager::I(); }
};

TEST_F(BuildingCompletionTest, AFinishedConstructionIsRecordedCountedReportedAndTakesItsChosenDecorations) {
  AddRow(101001, B::Restaurant, 3, 300);
  CountingKind* site = Make(101001, B::Restaurant, false);
  site->Data->BuildingState = BuildingState::Building;
  // State and timer are filled in before the site is handed to the manager. The timer starts now
  // and runs 300 seconds, matching the 300 in the row.
  site->Data->SetBuildDT(TimeSystem::GetLocalTime(), 300);
  bm().AddUpdateBuilding(site);
  EXPECT_EQ(missions->itemRefreshes, 0) << "starting a timer recounts no mission";
  // Starts as true so that the EXPECT_FALSE at the end also fails when the step is never reported,
  // not just when it is reported too late.
  bool completeAtStep = true;
  tutorial->onStep = [&](const std::string& step) {
    if (step == "BuildRestaurantStep6") completeAtStep = site->Data->CompleteBuild;
  };
  DIYCacheSaveData choice;
  choice.CustomId = "Lamp";
  choice.Order = 2;
  // The choice is filed under the building's id before the building exists as a finished one; the
  // completion has to use the entry up, hence the ContainsKey check further down.
  save->BuildingListSaveData->DIYCacheDic.Set(101001, std::vector<DIYCacheSaveData>{choice});

  // Game speed only changes how often the pass looks.
  MaroviaManager::I().GameSpeed = 3.0f;
  // The clock has not moved, so ten seconds of frame time at triple speed finish nothing:
  // completion depends on the clock and not on the sum of the deltas.
  bm().OnUpdate(10.0f);
  EXPECT_FALSE(site->Data->CompleteBuild);
  sys::Clock::AdvanceSeconds(300);
  bm().OnUpdate(1.0f);
  EXPECT_TRUE(site->Data->CompleteBuild);
  EXPECT_EQ(site->Data->BuildingState, BuildingState::None);
  EXPECT_EQ(bm().GetFloorCompleteBuildCount(1), 1);
  EXPECT_EQ(track->unlockedBuildings, std::vector<int32_t>{101001});
  EXPECT_FALSE(save->BuildingListSaveData->DIYCacheDic.ContainsKey(101001));
  // Read back from the save rather than from site->Data, to show that the completion also reached
  // the stored record.
  auto saved = save->LoadBuildingData(101001);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->CompleteBuild);
  EXPECT_EQ(bm().BusyBuildEngineer, 0);
  EXPECT_EQ(missions->itemRefreshes, 1) << "the missions recount once the engineer is free";
  EXPECT_EQ(tutorial->steps, std::vector<std::string>{"BuildRestaurantStep6"});
  EXPECT_FALSE(completeAtStep) << "the build-restaurant guide moves on before the completion";
}

TEST_F(BuildingCompletionTest, UpgradesOfTheLowerHoldRaiseTheShipsCapacities) {
  struct Case {
    B type;
    EffectType effect;
    // A plain function pointer, which the captureless lambdas below convert to, lets one loop read
    // three different fields of the save.
    int32_t (*capacity)(const PropertySaveData&);
  };
  const Case cases[] = {
      {B::LH_WaterRoom, EffectType::Water, [](const PropertySaveData& p) { return p.Water; }},
      {B::LH_PowerRoom, EffectType::Power, [](const PropertySaveData& p) { return p.Power; }},
      {B::LH_DynamicRoom, EffectType::OilMax, [](const PropertySaveData& p) { return p.MaxOil; }},
  };
  int32_t id = 102100;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    BuildingConfig& row = AddRow(++id, c.type, 2, 60);
    // LvInfos counts from 0, so index 1 is the entry for level 2, the level this upgrade reaches.
    // Its value is the capacity expected in the save afterwards.
    row.LvInfos[1].EffectType = c.effect;
    row.LvInfos[1].EffectValue = 750;
    AddUnlocks(c.type, 1);
    CountingKind* room = Make(id, c.type, true);
    // Drops the calls recorded up to here, so the exact comparisons below see this room's id and
    // nothing from the previous case.
    missions->lastProgressCalls.clear();
    bm().BuildingUpgrade(room);
    ASSERT_EQ(room->Data->BuildingState, BuildingState::Upgrading);
    // The upgrade missions' cards animate from 0 while it runs, from their progress once done.
    EXPECT_EQ(missions->lastProgressCalls, (std::vector<std::pair<int32_t, bool>>{{id, true}}));
    sys::Clock::AdvanceSeconds(60);
    bm().OnUpdate(1.0f);
    EXPECT_EQ(room->Data->Level, 2);
    EXPECT_EQ(missions->lastProgressCalls, (std::vector<std::pair<int32_t, bool>>{{id, true}, {id, false}}));
    EXPECT_EQ(c.capacity(*save->PropertySaveData), 750);
    EXPECT_EQ(room->upgraded, 1);
    EXPECT_EQ(room->continued, 1);
    EXPECT_TRUE(bm().UpdateBuildings().empty());
    bm().BuildingUpgrade(room);  // at the top level: no timer starts
    EXPECT_TRUE(bm().UpdateBuildings().empty());
  }
  // One report per finished upgrade; the refused calls at the top level add none.
  EXPECT_EQ(track->levelUpBuildings.size(), 3u);
}

TEST_F(BuildingCompletionTest, VisitorsJoinForAGuestRoomOnlyAtSea) {
  save->SailingSaveData->IsAtWharf = true;
  save->SailingSaveData->SailMark = false;
  EXPECT_EQ(bm().ReplenishNormalVisitors(BuildingTag::GuestRoom), 0);
  save->SailingSaveData->IsAtWharf = false;
  // Both numbers are read before the call, since visitors who join would change them. With 10
  // places and 4 aboard the answer should be 6; with more aboard than places it is 0, not a
  // negative number.
  const int32_t places = MaroviaManager::I().GetTotalCapacity();
  const int32_t aboard = static_cast<int32_t>(save->VisitorIdSaveData->AllIds.size());
  EXPECT_EQ(bm().ReplenishNormalVisitors(BuildingTag::GuestRoom), std::max(0, places - aboard));
  EXPECT_EQ(bm().ReplenishNormalVisitors(BuildingTag::ConsumptionPlace), 0);
}

TEST_F(BuildingCompletionTest, AFinishedGuestRoomAsksForResidentsAndTheFirstSmallOneForItsTutorial) {
  struct Case {
    B type;
    int32_t id;
    // Both fields are the number of calls expected from one completion: none for the restaurant,
    // residents alone for GuestRoomLv2, and both for GuestRoomLv1.
    int tutorialChecks;
    int residentChecks;
  };
  for (const Case& c : {Case{B::Restaurant, 101001, 0, 0}, Case{B::GuestRoomLv2, 101201, 0, 1},
                        Case{B::GuestRoomLv1, 101101, 1, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The cases share one world, so the counters go back to 0 before each completion.
    tutorial->residentVisitorChecks = 0;
    soliciting->residentTipChecks = 0;
    AddRow(c.id, c.type, 1, 60);
    CountingKind* site = Make(c.id, c.type, false);
    site->Data->BuildingState = BuildingState::Building;
    site->Data->SetBuildDT(TimeSystem::GetLocalTime(), 60);
    bm().AddUpdateBuilding(site);
    sys::Clock::AdvanceSeconds(60);
    bm().OnUpdate(1.0f);
    ASSERT_TRUE(site->Data->CompleteBuild);
    EXPECT_EQ(tutorial->residentVisitorChecks, c.tutorialChecks);
    EXPECT_EQ(soliciting->residentTipChecks, c.residentChecks);
    // The flag holds the argument of the last call, so it says something about this case only if a
    // call was expected.
    if (c.residentChecks) {
      EXPECT_TRUE(soliciting->lastRefreshSpecialInfos);
    }
  }
}

}  // namespace
