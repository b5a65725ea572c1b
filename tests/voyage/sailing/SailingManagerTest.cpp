// The voyage: start-up defaults, the destination, the timer and its holds, event closing, the
// arrival in its order, earnings, offline sailing and the assistants' coins.
#include <gtest/gtest.h>

#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/EventConfigRecords.h"
#include "runtime/core/Clock.h"
#include "voyage/VoyageFixture.h"
#include "people/VisitorManager.h"
#include "voyage/offline/OfflineIAPManager.h"

namespace voyagetest {
namespace {

namespace mc = MaroviaCommon;

// Holds the helpers that place the ship, read its timer and set up events or time away. They write
// directly into the models, so each test calls Start first and then changes what it needs.
class SailingManagerTest : public VoyageTest {
 protected:
  // At sea towards Boston with `left` seconds of a 3,600 s voyage to go, the timer's tutorial done.
  void AtSea(float left, float total = 3600.0f) {
    Model().TutorialData->MissionReward = true;
    Voyage().IsAtWharf = false;
    Voyage().SailMark = false;
    Voyage().StartPort = PortType::Miami;
    Voyage().EndPort = PortType::Boston;
    Voyage().DuaTime = total;
    // The record keeps the time sailed, not the time left: 100 s to go of 3,600 is stored as
    // 3,500.
    Voyage().SailingTotalTimer = total - left;
  }
  float Left() {
    // The time left is a derived value, so it is recomputed from the timer before it is read.
    Voyage().RefreshResidueTime();
    return Voyage().ResidueTime();
  }
  // Reads what was really written to storage, not the model in memory, which is how a test can
  // tell when a save took place. Without a save it returns -1.
  float SavedTimer() {
    auto saved = scope->storage->ReadData<std::shared_ptr<SailingSaveData>>(SailingSaveData::SaveKey, Vosk::ESaveMode::File,
                                                                            Vosk::EEncrypt::None);
    return saved ? saved->SailingTotalTimer : -1.0f;
  }
  void AddEventRow(SailingEventType type, EventControlGroup group, int32_t closeTime) {
    auto row = std::make_shared<EventControlDetail>();
    row->EventType = type;
    row->EventCloseTime = closeTime;
    eventRows_.push_back(row);
    // The table does not own the row; the vector above holds it until the test ends.
    scope->assets->_eventControlDetailDic.Set(type, row.get());
    scope->assets->EventDetailGroupDic.Set(type, group);
  }
  void Away(float seconds) {
    auto& user = Get<UserManager>();
    user.OfflineSeconds = seconds;
    user.OfflineMinutes = static_cast<int32_t>(seconds / 60.0f);
  }
  std::vector<std::shared_ptr<EventControlDetail>> eventRows_;
};

// A new record has to be complete before the first voyage. The port defaults also cover the None
// and AllPort values, so a lookup by either finds an entry.
TEST_F(SailingManagerTest, ANewGameLiesAtMiamiWithItsPortDefaults) {
  Start();
  EXPECT_TRUE(Sailing().IsAtPort());
  EXPECT_TRUE(Voyage().isFirstSail);
  EXPECT_EQ(Voyage().StartPort, PortType::Miami);
  // Stops the test here if the dictionary is missing, as the next line dereferences it.
  ASSERT_TRUE(Voyage().LastRewardCoinDic);
  EXPECT_EQ(Voyage().LastRewardCoinDic->Count(), 5u);
  const auto& ports = *Model().PortBuildingData;
  for (auto p : {PortType::None, PortType::AllPort, PortType::Venice}) {
    EXPECT_EQ(*ports.PortLevelDic.Find(p), 1);
    EXPECT_EQ((*ports.PortInvestTime.Find(p))->PortInvestState, PortInvestState::Invest);
  }
}

// Start has already run the set-up once; the state is then changed to look like an interrupted
// game, and the second run has to put it right.
TEST_F(SailingManagerTest, StartUpGoesToSeaAfterBoardingAndRepairsUnshownRewardBoxes) {
  Start();
  Voyage().SailMark = true;
  Voyage().UnLockPortDic.Set(PortType::Boston, false);
  auto build = std::make_shared<PortBuildInfo>();
  build->IsPlayAnima = true;
  auto& ports = *Model().PortBuildingData;
  ports.PortBuildData.Set(PortType::Boston, build);
  // Levels 1, 2 and 3 are unlocked, but only 2 has a box. The run adds a claimable one for 3 and
  // none for 1, which makes two.
  ports.UnLockPortLevelDic.Set(PortType::Boston, std::vector<int32_t>{1, 2, 3});
  auto box = std::make_shared<UnLockPortRawardInfo>();
  box->BuildId = 2;
  box->RawardState = UnLockPortRawardState::UnClaimable;
  ports.UnLockPortRawardDic.Set(PortType::Boston, std::vector<std::shared_ptr<UnLockPortRawardInfo>>{box});
  Sailing().InitSailingData();
  EXPECT_FALSE(Voyage().IsAtWharf) << "the game ended while passengers boarded: at sea";
  EXPECT_FALSE(Voyage().SailMark);
  const auto& boxes = *ports.UnLockPortRawardDic.Find(PortType::Boston);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1]->BuildId, 3);
  EXPECT_EQ(boxes[1]->RawardState, UnLockPortRawardState::Claimable);
}

// On the first voyage the setting overrides the port's own 30 minutes, while the oil cost still
// comes from the port's row.
TEST_F(SailingManagerTest, TheFirstVoyageLastsTheSettingWhateverTheDestination) {
  Start();
  AddPort(PortType::Boston, 1, 30, 8);
  Sailing().SetEndPort(PortType::Boston);
  EXPECT_FLOAT_EQ(Voyage().DuaTime, static_cast<float>(settings->FirstMaroviaTime));
  EXPECT_EQ(Voyage().OilCost, 8);
  // Compared before the next destination is set, because the recorded calls add up.
  EXPECT_EQ(calls, (Calls{"HUD 6 false", "HUD 7"}));
  Voyage().isFirstSail = false;
  Sailing().SetEndPort(PortType::Boston);
  // 30 minutes x 60.
  EXPECT_FLOAT_EQ(Voyage().DuaTime, 1800.0f);
  Sailing().SetEndPort(PortType::Venice);
  EXPECT_FLOAT_EQ(Voyage().DuaTime, 120.0f) << "no row: two minutes";
  // The cost goes back to 0 rather than keeping Boston's 8.
  EXPECT_EQ(Voyage().OilCost, 0);
}

// Each case breaks one condition and leaves the others fulfilled, so each is shown to stop the
// timer by itself.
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
    // Must follow AtSea, which sets this flag to true.
    Model().TutorialData->MissionReward = c.missionReward;
    MaroviaManager::I().LoadReady = c.loadReady;
    MaroviaManager::I().PauseMark = c.paused;
    hud->updates = 0;
    Sailing().Tick(1.0f);
    EXPECT_FLOAT_EQ(Left(), 100.0f);
    EXPECT_EQ(hud->updates, 0);
    // The manager is a singleton, so a pause left on would carry over into later tests.
    MaroviaManager::I().PauseMark = false;
  }
}

// Game speed scales the voyage but not the saving interval. Two steps of 0.25 s make the half
// second after which a save is due, and by then the voyage has moved by 1 s, from 3,500 to 3,501.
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
  // Put back for the tests that follow, since the speed lives in a singleton.
  MaroviaManager::I().GameSpeed = 1.0f;
}

// While a panel or an activity page is open, the voyage may run down to its last second but not
// dock. Each case sets one of the two flags, so either is enough to hold the ship.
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
    // A further full second changes nothing: the hold has no time limit.
    Sailing().Tick(1.0f);
    EXPECT_FALSE(Voyage().IsAtWharf);
    Building().IsPortBuilding = false;
    Get<ActivityCarouselManager>().InActivityPage = false;
    // The step is tiny on purpose: the arrival must come from the hold ending, not from the time
    // added.
    Sailing().Tick(0.01f);
    EXPECT_TRUE(Voyage().IsAtWharf) << "the first update after closing arrives";
  }
}

// Iceberg closes at 30 s and Vortex at 60 s, but they share a group, so the whole group closes at
// 60. Treasure is in a group of its own and waits for 10.
TEST_F(SailingManagerTest, AGroupClosesWhenTheLargerCloseTimeOfItsTypesIsReached) {
  Start();
  AddEventRow(SailingEventType::Iceberg, EventControlGroup::SailingEvent, 30);
  AddEventRow(SailingEventType::Vortex, EventControlGroup::SailingEvent, 60);
  AddEventRow(SailingEventType::Treasure, EventControlGroup::FindTreasure, 10);
  AtSea(61.0f);
  Get<EventManager>().IsFlotsamEventCD = true;
  // From 61 s to 60.5 s, still above the limit; the next half second lands exactly on 60, which
  // already counts as reached.
  Sailing().Tick(0.5f);
  EXPECT_TRUE(calls.empty());
  Sailing().Tick(0.5f);  // 60 s left
  EXPECT_EQ(calls, Calls{"CloseCurEventBegin"}) << "a cooling-down event is not ended early";
  calls.clear();
  Get<EventManager>().IsFlotsamEventCD = false;
  AtSea(10.0f);
  // A step of zero is enough, because the check compares the time left with the limits and needs
  // no progress. At 10 s both groups are due, the sailing events before the treasure.
  Sailing().Tick(0.0f);
  EXPECT_EQ(calls, (Calls{"CloseCurEventBegin", "CloseCurEvent", "CloseTreasureBegin", "CloseTreasureEvent"}));
}

// The recorded calls are compared as one list, so a change in their order fails the test as much
// as a missing call. The sea event ends before the settlement, and the end of the sailing is
// reported last.
TEST_F(SailingManagerTest, TheArrivalRunsInItsOrderAndResetsTheRecordForThePort) {
  Start();
  AtSea(0.5f);
  Voyage().ConsumeEarning = 300;
  Voyage().RentEarning = 200;
  Voyage().OilCost = 8;
  Voyage().CompleteSailCount = 1;
  Model().PropertySaveData->Lv = 2;  // the pass opens with this second completed voyage
  Get<ActivityCarouselManager>().CurActivityIds = {mc::ActivityId::JigsawPuzzle};
  // Two puzzle rounds, the first for Boston and the second for Venice. Docking at Boston completes
  // the first and moves TakeId to 2.
  for (int32_t id : {1, 2}) {
    JigsawPuzzleEventConfig row;
    row.Id = id;
    row.PortId = id == 1 ? PortType::Boston : PortType::Venice;
    scope->assets->JigsawPuzzleEventConfigDic.Set(id, std::make_shared<const JigsawPuzzleEventConfig>(row));
  }
  // The step is longer than the 0.5 s left, and the arrival happens within this same update.
  Sailing().Tick(1.0f);
  EXPECT_EQ(calls, (Calls{"EndEvent", "AtPortSettle", "HUD 121", "HUD 122", "HUD 4", "SailEnd"}));
  EXPECT_TRUE(Sailing().IsAtPort());
  // The destination becomes the next departure port, and the destination itself is emptied.
  EXPECT_EQ(Voyage().StartPort, PortType::Boston);
  EXPECT_EQ(Voyage().EndPort, PortType::None);
  EXPECT_EQ(Voyage().CompleteSailCount, 2);
  EXPECT_EQ(Voyage().ArrivePortCount, 1);
  EXPECT_FALSE(Voyage().isFirstSail);
  EXPECT_EQ(Voyage().OilCost, 0);
  EXPECT_EQ(Voyage().ConsumeEarning, 300) << "kept until the next destination";
  // 300 from consumption and 200 from rent.
  EXPECT_EQ(Model().SettleSaveData->TotalEarning, 500);
  EXPECT_EQ(Model().JigsawPuzzleSaveData->TakeId, 2) << "the round's port was reached";
  EXPECT_EQ(MaroviaManager::I().MaroviaBody(), nullptr);
}

// The sail mark is enough to open the books: the earnings added between it and ExitWharf belong to
// the coming voyage.
TEST_F(SailingManagerTest, EarningsCountAwayFromPortAndStopAtTheIntRange) {
  Start();
  Sailing().AddConsumeEarning(50);
  EXPECT_EQ(Voyage().ConsumeEarning, 0) << "at port nothing counts";
  Sailing().SetSailMark(true);
  Sailing().AddConsumeEarning(50);
  Sailing().AddRentEarning(20);
  EXPECT_EQ(Voyage().ConsumeEarning, 50) << "departing counts for the coming voyage";
  Sailing().ExitWharf();
  // The 20 added earlier plus this amount would not fit into 32 bits, so the total must be capped.
  Sailing().AddRentEarning(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Voyage().RentEarning, std::numeric_limits<int32_t>::max());
}

// Only the first call announces the port. Repeating it with another value updates the entry in
// place.
TEST_F(SailingManagerTest, AnUnlockedPortOnlyChangesItsFlag) {
  Start();
  Sailing().AddPort(PortType::Boston, true);
  EXPECT_EQ(calls, Calls{"HUD 50"});
  calls.clear();
  Sailing().AddPort(PortType::Boston, false);
  EXPECT_FALSE(*Voyage().UnLockPortDic.Find(PortType::Boston));
  EXPECT_TRUE(calls.empty());
}

// Three limits meet here: part minutes away are dropped, the voyage cannot run past its end, and a
// part minute left at its end counts as a whole one. So 400 s away with 125.5 s to go yields 3
// minutes, not 6.
TEST_F(SailingManagerTest, TimeAwayAdvancesTheVoyageInWholeMinutes) {
  struct Case {
    const char* name;
    bool atSea;
    float left, away;
    float timerAfter;  // seconds sailed afterwards
    int32_t minutes;
  };
  const Case cases[] = {
      {"3,000 s left, 1,000 s away", true, 3000.0f, 1000.0f, 600.0f + 960.0f, 16},
      {"125.5 s left", true, 125.5f, 400.0f, 3600.0f, 3},
      {"exactly 120 s left", true, 120.0f, 400.0f, 3600.0f, 2},
      {"at port", false, 0.0f, 1000.0f, 0.0f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    if (c.atSea) {
      AtSea(c.left);
    } else {  // the save folder keeps the last case's voyage
      Voyage().IsAtWharf = true;
      Voyage().SailingTotalTimer = 0.0f;
    }
    Away(c.away);
    // An impossible value, so that a call which writes nothing cannot pass the case at port.
    Sailing().OfflineRevenueMin = -1;
    Sailing().HandleSailingOfflineData(true);
    EXPECT_FLOAT_EQ(Voyage().SailingTotalTimer, c.timerAfter);
    EXPECT_EQ(Sailing().OfflineRevenueMin, c.minutes);
  }
  // The voyage that ended while away arrives at the next update.
  struct CountingVisitors : VisitorManager {
    // Only counts and computes no coins, so the check concerns whether the request is made, and
    // how often.
    void CalcOfflineRevenue() override { ++calcs; }
    int32_t calcs = 0;
  };
  auto visitors = std::make_shared<CountingVisitors>();
  sys::Singleton<VisitorManager>::Replace(visitors);
  Start();
  AtSea(125.5f);
  Away(400.0f);
  // The timer is advanced here, but docking is left to the next Tick.
  Sailing().HandleSailingOfflineData(false);
  EXPECT_EQ(visitors->calcs, 1) << "a regained focus computes the coins now";
  Sailing().Tick(0.02f);
  EXPECT_TRUE(Voyage().IsAtWharf);
}

// Follows an assistant's coins from being added, through the recording of the last amount, to the
// collection, which empties both.
TEST_F(SailingManagerTest, AssistantsEarnScaledCoinsForTheTimeTheyWorked) {
  Start();
  for (auto [type, minutes, coefficient] : {std::tuple{OfflineRoleType::VisitorName_400046, 60, 1.5f},
                                            std::tuple{OfflineRoleType::VisitorName_400047, 120, 2.0f}}) {
    OfflineLvUpConfig row;
    row.AssistantId = type;
    row.Duration = minutes;
    row.Coefficient = coefficient;
    scope->assets->OfflineLvUpConfigs.Set(type, std::make_shared<const OfflineLvUpConfig>(row));
  }
  OfflineIAPManager::I().InitManager(scope.get());
  // Both rows allow for at most these 120 minutes; the first stops at 60.
  Away(2 * 3600.0f);
  Sailing().ResetOfflineInfo();
  Sailing().AddOfflineRevenueCoin(OfflineRoleType::VisitorName_400046, 101);
  // The result stays at 151, so a second addition of 0 neither resets nor scales the amount again.
  Sailing().AddOfflineRevenueCoin(OfflineRoleType::VisitorName_400046, 0);
  auto first = Sailing().QueryOfflineRevenue(OfflineRoleType::VisitorName_400046);
  EXPECT_EQ(first->Coin, 151) << "101 x 1.5, truncated";
  EXPECT_DOUBLE_EQ(first->TimeSpan.TotalMinutes(), 60.0) << "worked its 60 minutes of the two hours";
  EXPECT_DOUBLE_EQ(Sailing().QueryOfflineRevenue(OfflineRoleType::VisitorName_400047)->TimeSpan.TotalMinutes(), 0.0)
      << "not owned";
  EXPECT_TRUE(Sailing().HaveOfflineRevenue());
  Sailing().RecordAllLastOfflineCoin();
  EXPECT_EQ(Sailing().QueryLastOfflineCoin(OfflineRoleType::VisitorName_400046), 151);
  Sailing().ClearOfflineRevenue(OfflineRoleType::VisitorName_400046);
  EXPECT_FALSE(Sailing().HaveOfflineRevenue());
  // Read through the pointer obtained before the collection: the entry is marked as received in
  // place.
  EXPECT_TRUE(first->HaveReceived);
  EXPECT_EQ(Sailing().QueryLastOfflineCoin(OfflineRoleType::VisitorName_400046), 0);
  EXPECT_EQ(Only("HUD 46").size(), 1u);
  // Without passenger places the share is 0, not a division by zero.
  EXPECT_EQ(Sailing().BuyAssistantExtraCoin(OfflineRoleType::VisitorName_400047), 0);
}

// Passenger 1 alone brings the whole amount. Passenger 2 has a benefit of 0, and id 3 is listed
// without a record, so neither may add to it or stop the sum.
TEST_F(SailingManagerTest, AnAssistantBringsEachPassengersShareOfTheLevelsEarning) {
  Start();
  OfflineLvUpConfig row;
  row.AssistantId = OfflineRoleType::VisitorName_400047;
  row.Duration = 120;
  scope->assets->OfflineLvUpConfigs.Set(row.AssistantId, std::make_shared<const OfflineLvUpConfig>(row));
  MaroviaLvInfo level;
  level.Level = 1;
  level.PeopleUnlock = 10;
  level.UnderlyingEarning = 1000;
  scope->assets->_maroviaLvInfoDic.Set(1, std::make_shared<const MaroviaLvInfo>(level));
  // A plain pointer without ownership: the scope's assets must outlive its use by the manager.
  MaroviaManager::I().AssetsManager_ = scope->assets.get();
  for (auto [role, benefits] : {std::pair{mc::RoleType::Model, 2.0f}, std::pair{mc::RoleType::Xiaotou, 0.0f}}) {
    VisitorConfig config;
    config.RoleType = role;
    config.AdditionalBenefits = benefits;
    scope->assets->_visitorConfigDic.Set(role, std::make_shared<const VisitorConfig>(config));
  }
  Model().VisitorIdSaveData->AllIds = {1, 2, 3};  // 3 has no saved record
  Model().SaveVisitorInfo(std::make_shared<VisitorInfo>(1, mc::RoleType::Model, mc::BuildingType::None, -1, "", false, 0));
  Model().SaveVisitorInfo(std::make_shared<VisitorInfo>(2, mc::RoleType::Xiaotou, mc::BuildingType::None, -1, "", false, 0));
  // Not to be confused with the 10 places of the level. The minutes weigh 10 x 0.7 = 7, the row's
  // duration 120 x 0.2 = 24, and 2 x 100 x 31 gives 6,200.
  Sailing().OfflineRevenueMin = 10;
  // 2 x (1,000 / 10 places x (120 x 0.2 + 10 x 0.7)); the role without benefits adds nothing.
  EXPECT_EQ(Sailing().BuyAssistantExtraCoin(row.AssistantId), 6200);
  EXPECT_EQ(Sailing().QueryLastOfflineCoin(row.AssistantId), 6200);
}

}  // namespace
}  // namespace voyagetest
