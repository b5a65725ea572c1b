// The lower hold's rooms: the engineer's console round, its first console on entering the hold,
// and the rooms without a controller.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/settings/GlobalSettings.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/Template.h"
#include "facilities/kinds/DeckKindsWorld.h"
#include "facilities/kinds/DynamicRoom.h"
#include "facilities/kinds/DynamicRoomFsmImpl.h"
#include "facilities/kinds/Foredeck.h"
#include "facilities/kinds/ForedeckFsmImpl.h"
#include "facilities/kinds/ObservationDeck.h"
#include "facilities/kinds/ObservationDeckFsmImpl.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/staff/Engineer.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "ui/deck/ActivityPropView.h"
#include "ui/deck/NewSceneryCDView.h"
#include "ui/hud/MainPanelMsg.h"

namespace deckstest {
namespace {

// Drives the lower hold's rooms by changing the current floor and running short time steps. A
// dynamic room gets three consoles and a hired engineer, and the tests read which console the
// engineer's first task points to, after direct draws, during a running round and on each entry to
// the hold. The rooms without a controller instead go through a table of framework calls, with the
// null controller and zero capacity checked after each. The floor is shared state, so the console
// tests leave the hold before they enter it, which makes each entry a real change.
class LowerHoldTest : public DecksTest {
 protected:
  // Gives the room one console of each kind, marked 0 to 2, with the prefix p keeping the names of
  // different rooms apart.
  DynamicRoom* MakeRoom(B type, int32_t id) {
    return MakeKind<DynamicRoom>(type, id, 0, [&](DynamicRoom* b, const std::string& p) {
      Place(b, p + "left", F::ComputerLeftFacilityPoint, 0, PersonDir::LeftUp);
      Place(b, p + "right", F::ComputerRightFacilityPoint, 1, PersonDir::RigthDown);
      Place(b, p + "centre", F::CentreConsoleFacilityPoint, 2, PersonDir::RigthUp);
    });
  }
  // The cast is unchecked and the controller is dereferenced, so this fits only rooms made by
  // MakeRoom, not the warehouse or the freight room.
  static DynamicRoomFsmImpl& Room(Building* b) { return static_cast<DynamicRoomFsmImpl&>(*b->FsmImpl); }
};

TEST_F(LowerHoldTest, TheEngineerNeverChecksTheSameConsoleKindTwiceInARow) {
  using T = EngineerTaskInfoType;
  // A one-second check lets the 12 simulated seconds below hold at least ten visits.
  SetBehaviorTime(static_cast<int32_t>(EngineerFSMState::BackCheckState), 1);
  for (B type : {B::LH_DynamicRoom, B::LH_PowerRoom, B::LH_WaterRoom}) {
    SCOPED_TRACE(sys::EnumToString(type));
    FloorManager::ChangeFloor1(false);
    // Adding the type to the base number gives each pass its own room id, and the engineer's id
    // below is formed the same way.
    DynamicRoom* b = MakeRoom(type, 1500 + static_cast<int32_t>(type));
    EXPECT_FALSE(b->FsmImpl->CanEnter());
    EXPECT_EQ(b->FsmImpl->Capacity(), 0);
    auto* engineer = Hire<Engineer>(b, EmployeeType::Engineer, 3100 + static_cast<int32_t>(type));
    Room(b).GoToRandomToDo(T::GoToLeftComputer);  // the room does nothing off the hold
    EXPECT_TRUE(engineer->Data->TaskInfos.empty());

    FloorManager::ChangeLowerHold(false);
    ASSERT_TRUE(Room(b).IsLowerHoldNow());
    // From each kind the next is one of the two others, both of them in time.
    for (T cur : {T::GoToLeftComputer, T::GoToRightComputer, T::GoToCentreConsole}) {
      SCOPED_TRACE(sys::EnumToString(cur));
      std::set<T> next;
      int32_t same = 0;
      // Forty draws make a missed kind very unlikely: with an even draw between two kinds, the
      // chance of seeing just one of them is 2 in 2 to the 40th.
      for (int32_t i = 0; i < 40; ++i) {
        Room(b).GoToRandomToDo(cur);
        // The size stays at two over repeated calls, so a new draw replaces the earlier tasks and
        // does not queue behind them.
        ASSERT_EQ(engineer->Data->TaskInfos.size(), 2u);
        const T kind = Engineer::TaskTypeOf(engineer->FirstTask()->FacilityType);
        same += kind == cur;
        next.insert(kind);
      }
      EXPECT_EQ(same, 0);
      // Since no draw repeated cur, two distinct kinds here mean that both of the others came up.
      EXPECT_EQ(next.size(), 2u);
    }
    // The round itself: walk, a one-second check, on to another console. A console checked twice
    // in a row would show as one console held for two checks.
    restauranttest::PendingWalks().clear();
    // Leaving and entering again starts a fresh round, so the tasks left by the direct draws above
    // do not count in the timing.
    FloorManager::ChangeFloor1(false);
    FloorManager::ChangeLowerHold(false);
    std::string console;
    float held = 0, longest = 0;
    int32_t visits = 0;
    for (int32_t step = 0; step < 120; ++step) {
      Run(0.1f);
      // An engineer without tasks reads as an empty name, so a gap between two consoles would also
      // count as a change.
      const std::string now = engineer->Data->TaskInfos.empty() ? "" : engineer->FirstTask()->CustomId;
      if (now != console) {
        console = now;
        held = 0;
        ++visits;
      }
      // The time is added after the reset, so the step in which a console first appears already
      // counts as 0.1 s.
      held += 0.1f;
      longest = std::max(longest, held);
    }
    EXPECT_GE(visits, 10);
    // One check of 1 s plus the steps around it stays below 1.5 s, while two checks on the same
    // console would hold it for at least 2 s.
    EXPECT_LT(longest, 1.5f);
    // Off the hold the running check ends and the room resets: no next console.
    FloorManager::ChangeFloor1(false);
    // Running longer than the one-second check makes sure its end falls inside this wait, where a
    // next console would appear.
    Run(1.5f);
    EXPECT_TRUE(engineer->Data->TaskInfos.empty());
    FloorManager::ChangeFloor1(false);
  }
}

TEST_F(LowerHoldTest, EnteringTheHoldStartsAtTheRightComputerOrTheCentreConsole) {
  using T = EngineerTaskInfoType;
  FloorManager::ChangeFloor1(false);
  DynamicRoom* b = MakeRoom(B::LH_DynamicRoom, 1516);
  auto* engineer = Hire<Engineer>(b, EmployeeType::Engineer, 3199);
  std::set<T> first;
  for (int32_t i = 0; i < 30; ++i) {
    // The tasks of the previous entry are completed first, so the one read below comes from this
    // entry.
    engineer->CompleteAllTask();
    FloorManager::ChangeFloor1(false);
    FloorManager::ChangeLowerHold(false);
    ASSERT_FALSE(engineer->Data->TaskInfos.empty());
    first.insert(Engineer::TaskTypeOf(engineer->FirstTask()->FacilityType));
  }
  // Equality of the sets proves both halves: the left computer never came first in 30 entries, and
  // each of the other two did at least once.
  EXPECT_EQ(first, (std::set<T>{T::GoToRightComputer, T::GoToCentreConsole}));
  FloorManager::ChangeFloor1(false);
}

// The warehouse and the freight room create no controller: every call of the framework that would
// reach one passes over them, and they give no capacity.
TEST_F(LowerHoldTest, RoomsWithoutVisitorsOrController) {
  auto* ware = MakeKind<WareHouse>(B::None, 2201, 0, nullptr);
  auto* freight = MakeKind<FreightHouseAreaRoom>(B::LH_FreightHouseAreaRoom, 2301, 0, nullptr);
  // Two levels, so an upgrade goes all the way to the controller's turn.
  BuildingConfig levels;
  levels.LvInfos.resize(2);
  levels.LvInfos[0].Level = 1;
  levels.LvInfos[1].Level = 2;
  BuildingUpgradeConfig upgrades;
  upgrades.Upgrade.resize(1);
  Visitor* v = MakeDiner(1);
  // Pairs a call with the label shown when it fails; calls that act on the whole game ignore the
  // building they are given.
  struct Call {
    const char* what;
    std::function<void(Building*)> run;
  };
  const std::vector<Call> calls = {
      {"frames", [](Building*) { Run(0.3f); }},
      {"the controller's tick", [](Building* b) { b->FsmOnUpdate(0.1f, 0.1f); }},
      {"a tap on the coin bubble", [](Building* b) { b->OnTapCollectCoinView(); }},
      {"an upgrade", [](Building* b) { b->Upgrade(); }},
      {"leaving decoration mode", [](Building*) { BuildingManager::I().NotiAllBuildingContinueToRun(); }},
      {"a reset", [](Building* b) { b->FsmResetStatus(); }},
      {"pause and speed-up",
       [](Building*) {
         // Each switch is undone at once, so neither the pause nor the speed-up carries over into
         // the calls that follow.
         MaroviaManager& m = MaroviaManager::I();
         m.Pause("rooms test");
         m.Resume("rooms test");
         m.OpenSpeedUp();
         m.CloseSpeedUp();
       }},
      {"a floor change", [](Building* b) { b->FloorChange(FloorManager::LowerHoldFloorId); }},
      {"a visitor sent to the kind",
       [v](Building* b) { EXPECT_FALSE(DeckFsmImpl::I().CheckBuildEnter(v, b->Data->Type)); }},
  };
  for (Building* b : std::initializer_list<Building*>{ware, freight}) {
    SCOPED_TRACE(b->gameObject()->name());
    // Both pointers refer to locals of this test, so they are set back to null after the calls,
    // before the locals go out of scope.
    b->Config = &levels;
    b->UpgradeConfig = &upgrades;
    for (const Call& c : calls) {
      SCOPED_TRACE(c.what);
      c.run(b);
      // Checking after every call, not once at the end, ties a controller that appears to the call
      // named in the trace.
      EXPECT_EQ(b->FsmImpl, nullptr);
      EXPECT_EQ(b->FsmCapacity(), 0);
    }
    // The table holds a single upgrade, and level 2 is the last of the two levels configured
    // above.
    EXPECT_EQ(b->Data->Level, 2) << "the upgrade went through";
    b->Config = nullptr;
    b->UpgradeConfig = nullptr;
  }
}

TEST_F(LowerHoldTest, WithoutAnEngineerFloorChangesAreIgnored) {
  DynamicRoom* b = MakeRoom(B::LH_DynamicRoom, 1515);
  // No engineer was hired, so the floor change has nobody to send and must return without creating
  // one.
  Room(b).FloorChange(0);
  EXPECT_EQ(Room(b).GetEngineer(), nullptr);
}

}  // namespace
}  // namespace deckstest
