// The arena: capacity and admission, squash before bowling before basketball, a locker-room rest
// or straight to the bill, and which waits the common cancel stops.
#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "facilities/kinds/Arena.h"
#include "facilities/kinds/ArenaBuildingFsmImpl.h"
#include "facilities/kinds/ShowsWorld.h"
#include "people/fsm/CommonFSMMsg.h"

namespace showstest {
namespace {

// Builds arenas with chosen numbers of places and follows visitors through them by the name of
// their current state. MakeArena turns an ArenaShape into slots, Arrive sends a new visitor in and
// returns it, and Run or RunAt lets time pass until a wait has ended. A count of zero leaves that
// kind of place out, which is how the tests steer a visitor into one particular game. Each arena
// has its own id, and its slot ids start with that id.
struct ArenaShape {
  int32_t squash = 2, bowling = 2, basket = 1, lockers = 2;
};

class ArenaTest : public ShowsWorld {
 protected:
  // With `pins`, the first bowling lane's pins are a skeleton under the item chosen in the
  // "Bowling" decoration slot.
  Arena* MakeArena(int32_t id, ArenaShape s = {}, engine::skeleton::SkeletonAnimation** pins = nullptr) {
    return MakeKind<Arena>(B::Arena, id, 3, [&](Arena* a, const std::string& p) {
      if (pins) {
        // Waiting here makes the asset available before the skeleton below is initialized with it.
        pinData = engine::Addressables::LoadAssetAsync<engine::SkeletonDataAsset>("Spine/Building/Arena/BowlingPins.asset")
                      .WaitForCompletion();
        BITrigger* slot = AddMarker(a, Arena::CustomId_Bowling, {0, 9, 0});
        slot->BIType = BuildingItemType::DIYItem;
        auto* item = engine::GameObject::Create("lanes", slot->transform())->AddComponent<BITrigger>();
        item->BIType = BuildingItemType::DIYItem;
        auto* pin = engine::GameObject::Create("pins0", item->transform())->AddComponent<BITrigger>();
        item->Relates.emplace_back(pin);
        *pins = pin->gameObject()->AddComponent<engine::skeleton::SkeletonAnimation>();
        (*pins)->SetSkeletonDataAsset(pinData);
        (*pins)->Initialize(true);
      }
      // Adds n slots of one kind, each related to a marker of its own. In arena 117301 the first
      // squash place is 117301_squash0 and its marker 117301_squashAt0, at (0, 5, 0).
      auto add = [&](const std::string& name, FacilityType type, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
          BITrigger* t = AddSlot(a, p + name + std::to_string(i), type);
          t->Relates.emplace_back(AddMarker(a, p + name + "At" + std::to_string(i), {float(i), 5, 0}));
        }
      };
      add("squash", FacilityType::PlaySquashFacility, s.squash);
      add("bowling", FacilityType::BowlingFacility, s.bowling);
      add("basket", FacilityType::BasketBallFacility, s.basket);
      add("locker", FacilityType::LockerRoomFacility, s.lockers);
    });
  }
  // A member, so the reference to the asset outlives the MakeArena call that loaded it.
  engine::Ref<engine::SkeletonDataAsset> pinData;
  // The cast is unchecked, so pass only buildings that MakeArena made.
  static ArenaBuildingFsmImpl& Impl(Building* b) { return static_cast<ArenaBuildingFsmImpl&>(*b->FsmImpl); }
  Visitor* Arrive(Building* b, int32_t id) {
    Visitor* v = MakeDiner(id);
    Send(b, v);
    return v;
  }
};

TEST_F(ArenaTest, CapacityCountsEveryPlaceAndAdmissionAddsTheQueuePoints) {
  Building* b = MakeArena(117101);
  // The default shape: 2 squash, 2 bowling, 1 basketball and 2 locker places make 7.
  EXPECT_EQ(Impl(b).Capacity(), 7);
  for (int32_t i = 0; i < 10; ++i) {  // up to 7 places + 3 queue points
    EXPECT_TRUE(Impl(b).CanEnter());
    // The qualified call runs the base registration alone, so visitors count towards admission
    // without being given a game.
    Impl(b).BuildingFsmImpl::AddVisitor(MakeDiner(i + 1));
  }
  EXPECT_FALSE(Impl(b).CanEnter());
}

TEST_F(ArenaTest, SquashComesFirstThenBowlingThenBasketball) {
  // With one place for each game, every arrival takes the place the next one would have preferred
  // and so pushes it on to the following game.
  Building* b = MakeArena(117201, {1, 1, 1, 2});
  EXPECT_EQ(State(Arrive(b, 1)), "PlaySquash");
  EXPECT_EQ(State(Arrive(b, 2)), "PlayBowling");
  EXPECT_EQ(State(Arrive(b, 3)), "PlayBasketBall");
  Visitor* fourth = Arrive(b, 4);
  EXPECT_EQ(fourth->Data->LineUpMark, 0);  // every place taken: it waits in the queue
}

TEST_F(ArenaTest, AfterTheGameALockerRoomRestOrStraightToTheBill) {
  // One pass with a locker and one without. The ids 117301 and 117300 keep the two arenas apart.
  for (int32_t lockers : {1, 0}) {
    SCOPED_TRACE(lockers);
    Building* b = MakeArena(117300 + lockers, {1, 0, 0, lockers});
    Visitor* v = Arrive(b, 10 + lockers);
    ASSERT_EQ(State(v), "PlaySquash");
    Run(4.2f);
    // The squash place must be free as soon as the game ends, while the visitor is still in the
    // building.
    EXPECT_EQ(b->FindFacilityData(FacilityType::PlaySquashFacility, std::to_string(117300 + lockers) + "_squash0")->Status,
              FacilityStatus::Idle);
    if (lockers) {
      EXPECT_EQ(State(v), "GoToRest");
      Run(4.2f);
    }
    EXPECT_EQ(State(v), "CommonManual");
    EXPECT_EQ(v->ManualType(), VisitorManualType::Pay);
  }
}

TEST_F(ArenaTest, TheCommonCancelStopsOnlyTheSquashWait) {
  struct Case {
    const char* state;
    ArenaShape shape;
    bool stopped;
  };
  const std::vector<Case> cases = {
      {"PlaySquash", {1, 0, 0, 1}, true},
      {"PlayBowling", {0, 1, 0, 1}, false},
      {"PlayBasketBall", {0, 0, 1, 1}, false},
      {"GoToRest", {1, 0, 0, 1}, false},
  };
  // Raised before each use, so the cases run in arenas 117401 to 117404, with visitors of the same
  // numbers.
  int32_t id = 117400;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Building* b = MakeArena(++id, c.shape);
    Visitor* v = Arrive(b, id);
    // The rest can only be reached through a game, so this case plays squash to its end first.
    if (std::string(c.state) == "GoToRest") Run(4.2f);
    ASSERT_EQ(State(v), c.state);
    v->SendToMachine(static_cast<int32_t>(CommonFSMMsg::CancelDelay), {});
    // Longer than the 4.2 seconds that end a squash game or a rest elsewhere in these tests, so a
    // visitor still in its state had its wait stopped.
    Run(6.0f);
    EXPECT_EQ(State(v) == c.state, c.stopped);
  }
}

TEST_F(ArenaTest, ThePinsReactOneAndAHalfRealSecondsAfterTheThrowAtAnySpeed) {
  for (float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    engine::skeleton::SkeletonAnimation* pins = nullptr;
    const int32_t id = speed > 1.5f ? 117502 : 117501;
    Arena* a = MakeArena(id, {0, 1, 0, 1}, &pins);
    ASSERT_TRUE(pins && pins->valid());
    BITrigger* lane = a->FindTrigger(std::to_string(id) + "_bowling0");
    // The lane is tied to the decoration slot's object, and the pins hang under the item in that
    // slot.
    lane->ExtraObjs.emplace_back(a->FindTrigger(Arena::CustomId_Bowling)->gameObject());
    Visitor* v = Arrive(a, id);
    ASSERT_EQ(State(v), "PlayBowling");
    RunAt(speed, 1.4f);
    // Checked at 1.4 and again at 1.6 seconds for both speeds. If the delay followed the game
    // speed, the pins would already play after 0.75 seconds at speed 2.
    EXPECT_NE(pins->AnimationName(), "play");
    RunAt(speed, 0.2f);
    EXPECT_EQ(pins->AnimationName(), "play");
    EXPECT_EQ(State(v), "PlayBowling");  // the game's own wait follows the game speed
    a->Pause(true);
    EXPECT_EQ(pins->timeScale(), 0.0f);
    a->Pause(false);
    // Resuming gives 1 in the pass at speed 2 as well, so the pins do not take over the game
    // speed.
    EXPECT_EQ(pins->timeScale(), 1.0f);
  }
}

}  // namespace
}  // namespace showstest
