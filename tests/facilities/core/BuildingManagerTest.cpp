// The building manager: registry order and lookups, the timer pass, engineers and speed-up costs.
#include "facilities/core/BuildingManager.h"

#include <gtest/gtest.h>

#include "common/time/TimeSystem.h"
#include "common/records/ConfigRows.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "facilities/core/Building.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

// Drives the building manager without a game scope: Init gets three nulls, buildings are made by
// hand, and results are read back through the manager's own queries. Place gives a building its
// save record and registers it, and a timer also puts it on the update list that OnUpdate works
// through. Remaining time follows the test clock, while the value passed to OnUpdate only brings
// the next pass closer. The cost, advert and prop helpers are static and take plain numbers.
class BuildingManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The time service takes a stored uptime of 0 for no record; a device is up for a while.
    sys::Clock::RestartDevice(3600 * sys::Clock::TicksPerSecond);
    bm().Init(nullptr, nullptr, nullptr);
  }
  static BuildingManager& bm() { return BuildingManager::I(); }
  // A registered building; `seconds` >= 0 starts a construction timer of that length now.
  Building* Place(B type, int32_t id, bool complete, int32_t seconds = -1) {
    // The default of -1 means no timer at all, while 0 starts a timer that has already run out, so
    // the next pass can complete the building.
    Building* b = engine::GameObject::Create("B")->AddComponent<Building>();
    b->Data = std::make_shared<BuildingSaveData>(id, type);
    b->Data->CompleteBuild = complete;
    if (seconds >= 0) {
      b->Data->BuildingState = BuildingState::Building;
      b->Data->SetBuildDT(TimeSystem::GetLocalTime(), seconds);
    }
    bm().RegisterBuilding(b, type, id);
    if (seconds >= 0) bm().AddUpdateBuilding(b);
    return b;
  }
};

TEST_F(BuildingManagerTest, TheRegistryListsTypesAscendingAsUnsignedWithNoneLastAndHidesSitesUnlessAsked) {
  // Registration runs almost opposite to the expected list, so type order cannot come from
  // insertion. Within one type insertion does count: the site 101002 goes in before 101001 and is
  // listed first despite its higher id.
  Building* none = Place(B::None, 1, true);
  Building* deck = Place(B::Foredeck, 901001, true);
  Building* room = Place(B::GuestRoomLv1, 201001, true);
  Building* site = Place(B::Restaurant, 101002, false);
  Building* food = Place(B::Restaurant, 101001, true);
  EXPECT_EQ(bm().GetAllBuildings(true), (std::vector<Building*>{site, food, room, deck, none}));
  EXPECT_EQ(bm().GetAllBuildings(false), (std::vector<Building*>{food, room, deck, none}));
  EXPECT_EQ(bm().GetBuilding(B::Restaurant, 101002, false), nullptr);
  EXPECT_EQ(bm().GetBuilding(B::Restaurant, 101002, true), site);
  // The id is registered, but under Restaurant; a lookup needs both type and id to match.
  EXPECT_EQ(bm().GetBuilding(B::Cinema, 101002, true), nullptr);
  // A lookup by type alone returns the first one registered, even when it is still an unfinished
  // site.
  EXPECT_EQ(bm().GetBuildingByType(B::Restaurant), site);
  EXPECT_EQ(bm().GetAllGuestRooms(), std::vector<Building*>{room});
  EXPECT_EQ(bm().GetFloorCompleteBuildCount(4), 0);
}

TEST_F(BuildingManagerTest, AtSpeedTwoThePassRunsOnTheSeventhFrame) {
  MaroviaManager::I().GameSpeed = 2.0f;
  // The timer has no length, so only the spacing of the passes can hold the completion back.
  Building* b = Place(B::Restaurant, 101001, false, 0);
  // Six frames of 0.032 add up to 0.192 and the seventh makes 0.224, so at this speed the pass
  // falls due between those two sums.
  for (int frame = 1; frame <= 6; ++frame) bm().OnUpdate(0.016f * 2);
  EXPECT_FALSE(b->Data->CompleteBuild);
  bm().OnUpdate(0.016f * 2);
  EXPECT_TRUE(b->Data->CompleteBuild);
  EXPECT_EQ(b->Data->BuildingState, BuildingState::None);
  // Completion also takes the building off the update list and frees its engineer; otherwise later
  // passes would meet it again and the engineer would stay busy.
  EXPECT_TRUE(bm().UpdateBuildings().empty());
  EXPECT_EQ(bm().BusyBuildEngineer, 0);
}

TEST_F(BuildingManagerTest, TwoTimersEndingTogetherCompleteInSuccessivePasses) {
  Building* first = Place(B::Restaurant, 101001, false, 60);
  Building* second = Place(B::Cinema, 103001, false, 60);
  EXPECT_EQ(bm().BusyBuildEngineer, 2);
  bm().OnUpdate(0.1f);
  EXPECT_FALSE(first->Data->CompleteBuild);
  // Speed and pauses only change how often the pass looks: the remaining time follows the clock.
  sys::Clock::AdvanceSeconds(60);
  // Both timers are at zero now, yet one pass settles a single building, the one queued first. The
  // other waits for the next call.
  bm().OnUpdate(0.1f);
  EXPECT_TRUE(first->Data->CompleteBuild);
  EXPECT_FALSE(second->Data->CompleteBuild);
  bm().OnUpdate(0.1f);
  EXPECT_TRUE(second->Data->CompleteBuild);
}

TEST_F(BuildingManagerTest, TheEarliestEndingTimerHasTheEngineerAndALaterOneWinsATie) {
  EXPECT_EQ(bm().FindEngineerWorkingBuilding(), nullptr);
  Place(B::Restaurant, 101001, false, 100);
  Building* soon = Place(B::Cinema, 103001, false, 40);
  EXPECT_EQ(bm().FindEngineerWorkingBuilding(), soon);
  // With 40 s on both timers the newer one is returned, so the search must accept an equal time
  // and not only a shorter one.
  Building* tie = Place(B::Gym, 106001, false, 40);
  EXPECT_EQ(bm().FindEngineerWorkingBuilding(), tie);
}

TEST_F(BuildingManagerTest, SpeedUpCostsTwoDiamondsAMinuteInSinglePrecision) {
  struct Case {
    double seconds;
    int32_t perMinute, cost;
  };
  // At 2 a minute, 59 s is about 1.97 and costs 2, and 61 s is about 2.03 and costs 3. A full 60 s
  // also costs 3 rather than 2, so a change to double arithmetic could shift prices at minute
  // edges. No time left costs nothing.
  for (const Case& c : {Case{59, 2, 2}, Case{60, 2, 3}, Case{61, 2, 3}, Case{30, 1, 1}, Case{0, 2, 0}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(BuildingManager::SpeedUpCost(c.seconds, c.perMinute), c.cost);
  }
  // A time far beyond the integer range is held at the largest int32_t, because converting such a
  // value directly would be undefined.
  EXPECT_EQ(BuildingManager::SpeedUpCost(1e300, 2), INT32_MAX);
  EXPECT_EQ(bm().DiamondSpeedUpCost(nullptr), 0);
  EXPECT_FALSE(bm().CanWatchAdSpeedUp(nullptr));
}

TEST_F(BuildingManagerTest, AnAdvertSkipsFromHalfAMinuteUpToTheLimitInWholeMinutes) {
  struct Case {
    double seconds;
    bool allowed;
  };
  // The limit of 5.0 is in minutes, so 300 s is just allowed and 301 s is over. Rounding to the
  // nearest minute would let 301 s through, while rounding up alone would accept 29 s; both bounds
  // are needed.
  for (const Case& c : {Case{29, false}, Case{30, true}, Case{300, true}, Case{301, false}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(BuildingManager::AdMaySkip(c.seconds, 5.0f), c.allowed);
  }
}

TEST_F(BuildingManagerTest, PropCountsTakeTheLastEntryStartedByTheNextCompletion) {
  const std::vector<int32_t> starts{1, 5, 10};
  struct Case {
    int32_t completed;
    size_t entry;
  };
  // The entry is chosen for completion number completed + 1: after 4 the next is the 5th, which
  // starts entry 1, and after 9 it is the 10th, which starts entry 2. INT32_MAX checks that this
  // step of one does not wrap round and still gives the last entry.
  for (const Case& c : {Case{0, 0}, Case{4, 1}, Case{8, 1}, Case{9, 2}, Case{INT32_MAX, 2}}) {
    SCOPED_TRACE(c.completed);
    EXPECT_EQ(BuildingManager::PropEntryIndex(starts, c.completed), c.entry);
  }
  // The next completion is the 1st and the only entry starts at 5, so none has begun; the index
  // falls back to 0 and stays usable.
  EXPECT_EQ(BuildingManager::PropEntryIndex({5}, 0), 0u);
}

}  // namespace

namespace {

TEST(BuildingManagerQueries, RentIsRoundedDownFromSinglePrecision) {
  struct Case {
    float coefficient;
    int32_t income, chargingSeconds;
    double rent;
  };
  // Rent is coefficient times income times charging minutes, with the fraction dropped: 1.5 * 7 *
  // 1 = 10.5 gives 10, 1.0 * 10 * 1.5 gives 15, and 0.1 * 3 * 1 = 0.3 gives 0.
  for (const Case& c : {Case{1.5f, 7, 60, 10.0}, Case{1.0f, 10, 90, 15.0}, Case{0.1f, 3, 60, 0.0}}) {
    SCOPED_TRACE(c.income);
    Marovia::BuildingConfig room;
    room.ResidentCoefficient = c.coefficient;
    // The charging time is no field of the room itself; it reaches the formula as the effect value
    // of a level row marked ChargingTime.
    Marovia::BuildingConfigLevel level;
    level.EffectType = Marovia::EffectType::ChargingTime;
    level.EffectValue = c.chargingSeconds;
    room.LvInfos.push_back(level);
    Marovia::VisitorConfig visitor;
    visitor.HousingIncome = c.income;
    EXPECT_EQ(Marovia::BuildingManager::GetResidentInCome(visitor, room), Marovia::BigNum(c.rent, 0));
  }
}

}  // namespace
