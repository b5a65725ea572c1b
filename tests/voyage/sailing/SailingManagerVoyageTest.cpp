// The voyage: start-up defaults, the destination, the timer and its holds, event closing and the
// arrival in its order.
#include <gtest/gtest.h>

#include "common/records/ActivityRecords.h"

#include "data/assets/ActivityTables.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "runtime/core/Clock.h"
#include "voyage/sailing/SailingFixture.h"
#include "people/visitors/VisitorManager.h"
#include "voyage/offline/OfflineIAPManager.h"

namespace voyagetest {
namespace {

// A start with no saved voyage is enough to fill these records. PortType::None and
// PortType::AllPort get a level and an invest state just as Venice does, so code that looks up
// either key finds an entry.
TEST_F(SailingManagerTest, ANewGameLiesAtMiamiWithItsPortDefaults) {
  Start();
  EXPECT_TRUE(Sailing().IsAtPort());
  EXPECT_TRUE(Voyage().isFirstSail);
  EXPECT_EQ(Voyage().StartPort, PortType::Miami);
  ASSERT_TRUE(Voyage().LastRewardCoinDic);
  EXPECT_EQ(Voyage().LastRewardCoinDic->Count(), 5u);
  const auto& ports = *Model().PortBuildingData;
  for (auto p : {PortType::None, PortType::AllPort, PortType::Venice}) {
    EXPECT_EQ(*ports.PortLevelDic.Find(p), 1);
    EXPECT_EQ((*ports.PortInvestTime.Find(p))->PortInvestState, PortInvestState::Invest);
  }
}

// The record is edited after Start() and InitSailingData() is then called again, so the second
// call meets the state that a game closed during boarding would leave behind.
TEST_F(SailingManagerTest, StartUpGoesToSeaAfterBoardingAndRepairsUnshownRewardBoxes) {
  Start();
  Voyage().SailMark = true;
  Voyage().UnLockPortDic.Set(PortType::Boston, false);
  auto build = std::make_shared<PortBuildInfo>();
  build->IsPlayAnima = true;
  auto& ports = *Model().PortBuildingData;
  ports.PortBuildData.Set(PortType::Boston, build);
  // Three levels are listed but a box exists for 2 alone. The repair adds one box, for 3, and none
  // for 1, which is why two boxes are expected below.
  ports.UnLockPortLevelDic.Set(PortType::Boston, std::vector<int32_t>{1, 2, 3});
  auto box = std::make_shared<UnLockPortRawardInfo>();
  box->BuildId = 2;
  box->RawardState = UnLockPortRawardState::UnClaimable;
  ports.UnLockPortRawardDic.Set(PortType::Boston, std::vector<std::shared_ptr<UnLockPortRawardInfo>>{box});
  Sailing().InitSailingData();
  EXPECT_FALSE(Voyage().IsAtWharf) << "the game ended while passengers boarded: at sea";
  EXPECT_FALSE(Voyage().SailMark);
  const auto& boxes = *ports.UnLockPortRawardDic.Find(PortType::Boston);
  // A fatal assertion, because boxes[1] is read next and must exist.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1]->BuildId, 3);
  EXPECT_EQ(boxes[1]->RawardState, UnLockPortRawardState::Claimable);
}

// With isFirstSail set, the port's row is ignored for the duration but not for the fuel: OilCost
// is already Boston's 8. On later voyages the row's 30 minutes give 30 x 60 = 1800 seconds.
TEST_F(SailingManagerTest, TheFirstVoyageLastsTheSettingWhateverTheDestination) {
  Start();
  AddPort(PortType::Boston, 1, 30, 8);
  Sailing().SetEndPort(PortType::Boston);
  EXPECT_FLOAT_EQ(Voyage().DuaTime, static_cast<float>(settings->FirstMaroviaTime));
  EXPECT_EQ(Voyage().OilCost, 8);
  // Checked before the second SetEndPort(), so the list holds the HUD calls of one choice of
  // destination.
  EXPECT_EQ(calls, (Calls{"HUD 6 false", "HUD 7"}));
  Voyage().isFirstSail = false;
  Sailing().SetEndPort(PortType::Boston);
  EXPECT_FLOAT_EQ(Voyage().DuaTime, 1800.0f);
  Sailing().SetEndPort(PortType::Venice);
  EXPECT_FLOAT_EQ(Voyage().DuaTime, 120.0f) << "no row: two minutes";
  EXPECT_EQ(Voyage().OilCost, 0);
}

// The first two cases each lift a single condition and the third sets only the pause, so each hold
// must stop the timer by itself. The HUD count is zeroed after AtSea() so that updates made during
// the setup are not counted.
TEST_F(SailingManagerTest, TheTimerAndTheHudUpdateWaitForLoadReadyTheTutorialAndThePause) {
  struct Case {
    const char* name;
    bool loadReady, missionReward, paused;
  };
  const Case cases[] = {
      {"not load-ready", false, true, false}, {"before the tutorial", true, false, false}, {"paused", true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    AtSea(100.0f);
    Model().TutorialData->MissionReward = c.missionReward;
    MaroviaManager::I().LoadReady = c.loadReady;
    MaroviaManager::I().PauseMark = c.paused;
    hud->updates = 0;
    Sailing().Tick(1.0f);
    EXPECT_FLOAT_EQ(Left(), 100.0f);
    EXPECT_EQ(hud->updates, 0);
    // Cleared inside the loop, so the mark does not outlive its case or the test. LoadReady needs
    // no such step because the last case leaves it true.
    MaroviaManager::I().PauseMark = false;
  }
}

// Each step of 0.25 s counts as 0.25 x 2 = 0.5 s of voyage time, so 100 becomes 99.5. The HUD is
// refreshed on both steps, while the saved timer moves only on the second and then takes in the
// time of both.
TEST_F(SailingManagerTest, AtDoubleSpeedTimeRunsTwiceAsFastAndSavesEveryHalfSecond) {
  Start();
  AtSea(100.0f);
  MaroviaManager::I().GameSpeed = 2.0f;
  Sailing().Tick(0.25f);
  EXPECT_FLOAT_EQ(Left(), 99.5f);
  EXPECT_LT(SavedTimer(), 3500.5f) << "not saved yet";
  Sailing().Tick(0.25f);
  EXPECT_FLOAT_EQ(SavedTimer(), 3501.0f) << "one scaled second";
  EXPECT_EQ(hud->updates, 2);
  // Put back by hand, since the speed belongs to the shared manager and not to this test's voyage.
  MaroviaManager::I().GameSpeed = 1.0f;
}

// The hold starts once a second or less is left. From 3.0 the first step gives 1.5, which is still
// above the limit, so the second step runs in full and reaches 0. The third finds the hold and
// changes nothing. Arrival therefore has to be decided on a later update too, not only on the step
// that reaches zero.
TEST_F(SailingManagerTest, AnOpenPanelOrActivityHoldsTheLastSecondAndTheArrival) {
  struct Case {
    const char* name;
    bool portPanel;
  };
  for (const auto& c : {Case{"port building panel", true}, Case{"activity", false}}) {
    SCOPED_TRACE(c.name);
    Start();
    AtSea(3.0f);
    if (c.portPanel) Building().IsPortBuilding = true;
    else Get<ActivityCarouselManager>().InActivityPage = true;
    Sailing().Tick(1.5f);
    Sailing().Tick(1.5f);  // from 1.5 to 0: one step may cross the second
    EXPECT_LE(Left(), 1.0f);
    EXPECT_FALSE(Voyage().IsAtWharf) << "no arrival while held";
    Sailing().Tick(1.0f);
    EXPECT_FALSE(Voyage().IsAtWharf);
    // Both flags are cleared whichever one was set, so the next case starts with neither hold.
    Building().IsPortBuilding = false;
    Get<ActivityCarouselManager>().InActivityPage = false;
    Sailing().Tick(0.01f);
    EXPECT_TRUE(Voyage().IsAtWharf) << "the first update after closing arrives";
  }
}

// Iceberg closes at 30 and Vortex at 60, and as both belong to SailingEvent the whole group closes
// at 60. FindTreasure has its own limit of 10. The first step leaves 60.5 s, just above the larger
// limit, so nothing is called.
TEST_F(SailingManagerTest, AGroupClosesWhenTheLargerCloseTimeOfItsTypesIsReached) {
  Start();
  AddEventRow(SailingEventType::Iceberg, EventControlGroup::SailingEvent, 30);
  AddEventRow(SailingEventType::Vortex, EventControlGroup::SailingEvent, 60);
  AddEventRow(SailingEventType::Treasure, EventControlGroup::FindTreasure, 10);
  AtSea(61.0f);
  Get<EventManager>().IsFlotsamEventCD = true;
  Sailing().Tick(0.5f);
  EXPECT_TRUE(calls.empty());
  Sailing().Tick(0.5f);  // 60 s left
  EXPECT_EQ(calls, Calls{"CloseCurEventBegin"}) << "a cooling-down event is not ended early";
  calls.clear();
  Get<EventManager>().IsFlotsamEventCD = false;
  AtSea(10.0f);
  // A step of zero length still compares the time left, and exactly 10 s counts as reached. With
  // the cool-down over, CloseCurEvent now follows its Begin call, and the treasure group closes
  // after the sailing group.
  Sailing().Tick(0.0f);
  EXPECT_EQ(calls, (Calls{"CloseCurEventBegin", "CloseCurEvent", "CloseTreasureBegin", "CloseTreasureEvent"}));
}

// A step of 1.0 s passes the 0.5 s left, so the whole arrival happens within one Tick().
TEST_F(SailingManagerTest, TheArrivalRunsInItsOrderAndResetsTheRecordForThePort) {
  Start();
  AtSea(0.5f);
  Voyage().ConsumeEarning = 300;
  Voyage().RentEarning = 200;
  Voyage().OilCost = 8;
  Voyage().CompleteSailCount = 1;
  Model().PropertySaveData->Lv = 2;  // the pass opens with this second completed voyage
  {
    // The jigsaw is open in the rotation record.
    auto group = std::make_shared<ActivityCarouselGroupData>(5);
    group->Activities.push_back(std::make_shared<ActivityDetailSaveData>(5, mc::ActivityId::JigsawPuzzle,
                                                                         mc::ActivityDetailStatus::Open, 600, 0));
    Model().ActivityCarouselSaveData->GroupDic.Set(5, group);
  }
  // Row 1 asks for Boston, where this voyage ends, and row 2 for Venice. Reaching Boston leaves
  // TakeId at 2.
  for (int32_t id : {1, 2}) {
    JigsawPuzzleEventConfig row;
    row.Id = id;
    row.PortId = id == 1 ? PortType::Boston : PortType::Venice;
    scope->assets->Activities().JigsawPuzzleEventConfigDic.Set(id, std::make_shared<const JigsawPuzzleEventConfig>(row));
  }
  Sailing().Tick(1.0f);
  // The order matters: the settlement works from the voyage's earnings and fuel, so it must run
  // before OilCost is reset to 0. Settling afterwards would give the piggy bank nothing.
  EXPECT_EQ(calls, (Calls{"EndEvent", "AtPortSettle", "HUD 121", "HUD 122", "HUD 4", "SailEnd"}));
  EXPECT_TRUE(Sailing().IsAtPort());
  // The destination becomes the next starting point before EndPort is emptied; the other way round
  // the port would be lost.
  EXPECT_EQ(Voyage().StartPort, PortType::Boston);
  EXPECT_EQ(Voyage().EndPort, PortType::None);
  EXPECT_EQ(Voyage().CompleteSailCount, 2);
  EXPECT_EQ(Voyage().ArrivePortCount, 1);
  EXPECT_FALSE(Voyage().isFirstSail);
  EXPECT_EQ(Voyage().OilCost, 0);
  EXPECT_EQ(Voyage().ConsumeEarning, 300) << "kept until the next destination";
  EXPECT_EQ(Model().SettleSaveData->TotalEarning, 500);
  EXPECT_EQ(Model().JigsawPuzzleSaveData->TakeId, 2) << "the round's port was reached";
  EXPECT_EQ(MaroviaManager::I().MaroviaBody(), nullptr);
}

}  // namespace
}  // namespace voyagetest
