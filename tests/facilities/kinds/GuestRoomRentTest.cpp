// Guest-room rent: the period's timer over resident, lobby manager and storage; its 0.1 s step and
// the game speed; the tapped collection and what it counts; the saved timer; the rent view's taps;
// and the level-1 room's furniture layout.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoomLv1.h"
#include "facilities/kinds/RentWorld.h"

namespace renttest {
namespace {

// Each test builds rooms with RentRoom, moves time forward and compares the charging timer, the
// waiting and held flags and the money counters with worked values. Rent goes one of two ways:
// with an active lobby manager a full period moves into the floor's storage, otherwise it waits
// until OnIncomeViewCollectClick pays the wallet. The floor record, wallet, voyage and popup
// counters outlive a single room, so the loops either reset them or compare against a value read
// just before the action. Every room gets its own id, which keeps one case's saved record out of
// the next.
class GuestRoomRentTest : public RentWorld {};

// Period and rent are both 60, and 61 s run. A waiting room stops at 60.0, while a room whose rent
// is stored starts over and keeps the surplus second, hence 1.0. Two stored collections count as
// full here, so that room never starts charging.
TEST_F(GuestRoomRentTest, APeriodChargesUnlessHeldAndAManagerStoresItTheSameFrame) {
  struct Case {
    const char* what;
    bool resident;
    LobbyMgrState manager;
    int32_t storedBefore;
    float timer;       // after 61 s of game time
    int32_t stored;    // collections in the storage
    bool waiting;      // the rent waits for a tap
  };
  const Case cases[] = {
      {"nobody lives there", false, LobbyMgrState::None, 0, 0.0f, 0, false},
      {"no manager: the rent waits", true, LobbyMgrState::None, 0, 60.0f, 0, true},
      {"an advert manager stores it and a new period runs", true, LobbyMgrState::AD, 0, 1.0f, 1, false},
      {"an owned manager stores it", true, LobbyMgrState::Owned, 0, 1.0f, 1, false},
      {"a full storage holds the room", true, LobbyMgrState::Owned, 2, 0.0f, 2, false},
      {"a manager whose hire ran out stores nothing", true, LobbyMgrState::WaitReceive, 0, 60.0f, 0, true},
  };
  int32_t id = 101100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Floor 1 is shared by all cases. Without these resets the collection stored by the advert
    // case would still be there when the owned case expects to go from 0 to 1.
    Floor1().State = c.manager;
    Floor1().StoreCoinCount = c.storedBefore;
    Floor1().StorageCash = BigNum::Zero;
    const BigNum coins = Model().GetCoin();
    ++id;
    // An inhabited room uses its own id as the resident's id; an empty one gets id 0 together with
    // role None, so neither field suggests a resident.
    GuestRoom* room = RentRoom(id, 60, c.resident ? id : 0, c.resident ? One1 : R::None);
    Tick(room, 61.0f);
    EXPECT_NEAR(room->Data->ChargingTimer, c.timer, 0.05f);
    EXPECT_EQ(Floor1().StoreCoinCount, c.stored);
    EXPECT_EQ(room->IsRentComplete(), c.waiting);
    // Only the full-storage case starts with 2 collections, so that number also serves as the
    // expected held flag.
    EXPECT_EQ(room->RentHeld(), c.storedBefore == 2);
    // True just for the two cases where a manager took the rent, going from 0 to 1.
    if (c.stored > c.storedBefore) {
      EXPECT_EQ(Floor1().StorageCash.ToDouble(), 60.0);
    }
    EXPECT_EQ(Model().GetCoin(), coins) << "no coins reach the wallet before a tap";
    EXPECT_EQ(coinAnim->ShowCount(), 0);
  }
}

TEST_F(GuestRoomRentTest, TheRentViewHidesWhileTheRoomUpgradesAndItsRentIsCollectedAfter) {
  GuestRoom* room = RentRoom(101101, 60, 101101);
  // Level 2 sets the charging time to 60, so the 61 s tick after the upgrade is enough to complete
  // a period.
  BuildingConfigLevel second;
  second.Level = 2;
  second.EffectType = EffectType::ChargingTime;
  second.EffectValue = 60;
  second.UpgradeTime = 30;
  // The table's row is copied before level 2 is added, and the copy then replaces it under the
  // same id. Config is a raw pointer into that copy, which the shared pointers here and in the
  // table keep alive.
  auto row = std::make_shared<BuildingConfig>(**scope->assets->BuiltIn().BuildingInfoDic.Find(101101));
  row->LvInfos.push_back(second);
  scope->assets->BuiltIn().BuildingInfoDic.Set(101101, row);
  room->Config = row.get();
  // A kind without a level table cannot upgrade: the room has one, with nothing to unlock.
  BuildingUpgradeConfig levels;
  levels.BType = B::GuestRoomLv1;
  levels.Upgrade.resize(1);
  room->UpgradeConfig = &levels;
  // The view has to be visible beforehand, or finding it hidden during the upgrade would prove
  // nothing.
  ASSERT_TRUE(room->incomeView->gameObject()->activeSelf());
  BuildingManager::I().BuildingUpgrade(room);
  ASSERT_TRUE(room->Data->IsUpgrading());
  EXPECT_FALSE(room->incomeView->gameObject()->activeSelf()) << "no rent view over a room being upgraded";
  // Finishes the upgrade directly instead of running through its 30 s.
  room->CompleteUpgrade();
  EXPECT_EQ(room->Data->Level, 2);
  EXPECT_TRUE(room->incomeView->gameObject()->activeSelf()) << "the rent view is back after the upgrade";
  Tick(room, 61.0f);
  ASSERT_TRUE(room->IsRentComplete());
  const BigNum coins = Model().GetCoin();
  room->OnIncomeViewCollectClick();
  EXPECT_EQ(Model().GetCoin(), coins + BigNum(60)) << "the rent is collected";
}

TEST_F(GuestRoomRentTest, TheTimerStepsJustOverATenthAndAPeriodWithoutLengthEarnsNothing) {
  struct Case {
    const char* what;
    int32_t period;
    std::vector<float> frames;
    float timer;
  };
  const Case cases[] = {
      {"exactly 0.1 s does not step", 60, {0.1f}, 0.0f},
      {"the next frame steps with both", 60, {0.1f, 0.01f}, 0.11f},
      {"one long frame steps at once", 60, {0.5f}, 0.5f},
      {"a period of 0 s never runs", 0, {0.5f, 0.5f, 0.5f}, 0.0f},
  };
  int32_t id = 101200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++id;
    GuestRoom* room = RentRoom(id, c.period, id);
    // Calling OnUpdate directly gives the room exactly the listed frames, which matters when 0.1
    // and 0.11 must behave differently.
    for (float dt : c.frames) room->OnUpdate(dt);
    EXPECT_NEAR(room->Data->ChargingTimer, c.timer, 1e-5f);
    EXPECT_FALSE(room->IsRentComplete());
  }
}

TEST_F(GuestRoomRentTest, AtGameSpeedTwoASixtySecondPeriodFillsInThirtyRealSeconds) {
  GuestRoom* room = RentRoom(101301, 60, 101301);
  // At speed 2 the 295 frames of 0.1 s make 59 s of game time, just short of the period; 10 more
  // make 61 s, just past it.
  MaroviaManager::I().GameSpeed = 2.0f;
  for (int i = 0; i < 295; ++i) engine::Engine::Step(0.1f);
  EXPECT_FALSE(room->IsRentComplete()) << "29.5 s real";
  for (int i = 0; i < 10; ++i) engine::Engine::Step(0.1f);
  EXPECT_TRUE(room->IsRentComplete()) << "30.5 s real";
}

// The wallet, the revenue statistic, the leaderboard and the coin animation react in both places;
// RentEarning grows only while IsAtWharf is false.
TEST_F(GuestRoomRentTest, ATappedCollectionPaysCountsAndFliesButTheVoyageOnlyAtSea) {
  for (bool atWharf : {false, true}) {
    SCOPED_TRACE(atWharf ? "at the wharf" : "at sea");
    Voyage().IsAtWharf = atWharf;
    const int32_t id = atWharf ? 101402 : 101401;
    GuestRoom* room = RentRoom(id, 60, id);
    Tick(room, 61.0f);
    ASSERT_TRUE(room->IsRentComplete());
    // These totals carry over from the first round to the second, so each is read before the tap
    // and checked as a difference.
    const BigNum coins = Model().GetCoin();
    const uint64_t revenue = Model().StatisticalSaveData->GuestRoomRevenue;
    const int32_t voyage = Voyage().RentEarning;
    const BigNum race = leaderboard->earnedCash;
    const int32_t flights = coinAnim->ShowCount();
    room->OnIncomeViewCollectClick();
    EXPECT_EQ(Model().GetCoin(), coins + BigNum(60));
    EXPECT_EQ(Model().StatisticalSaveData->GuestRoomRevenue, revenue + 60);
    EXPECT_EQ(leaderboard->earnedCash, race + BigNum(60));
    EXPECT_EQ(Voyage().RentEarning, voyage + (atWharf ? 0 : 60));
    EXPECT_EQ(coinAnim->ShowCount(), flights + 1);
    // A tap restarts the period from exactly 0: the timer had stopped at 60, so the 61st second is
    // not carried over as it is when a manager stores the rent.
    EXPECT_EQ(room->Data->ChargingTimer, 0.0f);
    EXPECT_FALSE(room->IsRentComplete());
    // A second tap has nothing to pay.
    room->OnIncomeViewCollectClick();
    EXPECT_EQ(Model().GetCoin(), coins + BigNum(60));
  }
}

TEST_F(GuestRoomRentTest, ARoleWhoseResidentHasGoneIsClearedByItsCollection) {
  // Resident id 0 with role One1 is the mismatch under test: the record still names a role
  // although nobody is assigned.
  GuestRoom* room = RentRoom(101501, 60, 0, One1);
  EXPECT_TRUE(room->HadSetResident()) << "the recorded role shows";
  Tick(room, 61.0f);
  room->OnIncomeViewCollectClick();
  EXPECT_EQ(room->Data->ResidentRole, R::None);
  EXPECT_FALSE(room->HadSetResident());
  // The timer is 0 right after a collection anyway. Only another full period shows that the room
  // has really stopped charging.
  Tick(room, 61.0f);
  EXPECT_EQ(room->Data->ChargingTimer, 0.0f) << "nothing charges without a resident";
}

TEST_F(GuestRoomRentTest, ThePeriodsTimeIsSavedWithTheRoomAndRestored) {
  GuestRoom* room = RentRoom(101601, 60, 101601);
  Tick(room, 10.5f);
  // Reads the stored record rather than the live room. Since saving lags behind the timer, the
  // check below accepts anything from 8.95 to 11.05.
  auto saved = Model().LoadBuildingData(101601);
  ASSERT_NE(saved, nullptr);
  EXPECT_NEAR(saved->ChargingTimer, 10.0f, 1.05f) << "saved about once a second";
  // A room set up from a saved record goes on from its time, its bar showing it; a full one
  // waits at once behind the collect button (its bar is not drawn).
  struct Case {
    float charged;
    bool waiting;
    float afterTwoSeconds;
  };
  int32_t id = 101610;
  // Two more seconds take 59 to the cap of 60 rather than 61, leave 60 where it is and take 12 to
  // 14.
  for (const Case& c : {Case{59.0f, false, 60.0f}, Case{60.0f, true, 60.0f}, Case{12.0f, false, 14.0f}}) {
    SCOPED_TRACE(c.charged);
    ++id;
    GuestRoom* restored = RentRoom(id, 60, id, One1, c.charged);
    EXPECT_EQ(restored->IsRentComplete(), c.waiting);
    EXPECT_EQ(restored->incomeView->collectCoinBtn->gameObject()->activeSelf(), c.waiting);
    EXPECT_EQ(restored->incomeView->progressBtn->gameObject()->activeSelf(), !c.waiting);
    if (!c.waiting) {
      EXPECT_FLOAT_EQ(restored->ShownProgress(), c.charged / 60.0f);
    }
    Tick(restored, 2.0f);
    EXPECT_NEAR(restored->Data->ChargingTimer, c.afterTwoSeconds, 0.05f);
  }
}

// The charging and held cases both run 10 s, so the hold alone decides whether the resident popup
// opens. A complete room opens none either.
TEST_F(GuestRoomRentTest, TheBarsTapFocusesTheCounterWhenHeldElseOpensTheResidentWhileCharging) {
  struct Case {
    const char* what;
    float charged;
    bool held;
    int32_t residentPopups;
  };
  const Case cases[] = {
      {"charging", 10.0f, false, 1},
      {"complete", 61.0f, false, 0},
      {"held by a full storage", 10.0f, true, 0},
  };
  int32_t id = 101700;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++id;
    GuestRoom* room = RentRoom(id, 60, id);
    Tick(room, c.charged);
    // The hold comes after the tick because a held room's timer stands still.
    if (c.held) room->StopCollectCoin();
    const int32_t before = residentUI->ShowCount();
    room->OnIncomeViewProgressClick();
    EXPECT_EQ(residentUI->ShowCount() - before, c.residentPopups);
  }
}

TEST_F(GuestRoomRentTest, AFullStorageStopsEveryRoomOfTheFloor) {
  Counter();
  Floor1().State = LobbyMgrState::Owned;
  // One collection below full, so the rent of the first room is the one that fills the storage.
  Floor1().StoreCoinCount = 1;
  GuestRoom* a = RentRoom(101801, 60, 101801);
  GuestRoom* b = RentRoom(101802, 120, 101802);
  Tick(a, 61.0f);
  EXPECT_EQ(Floor1().StoreCoinCount, 2);
  EXPECT_TRUE(a->RentHeld());
  EXPECT_TRUE(b->RentHeld());
  // This room's period is 120 s and at most 61 s have passed, so a full bar can only come from the
  // hold.
  EXPECT_FLOAT_EQ(b->ShownProgress(), 1.0f) << "the bar shows full";
  // Compared with its own value at the time of the hold, so it makes no difference how far the
  // timer had got.
  const float bTimer = b->Data->ChargingTimer;
  Tick(b, 30.0f);
  EXPECT_EQ(b->Data->ChargingTimer, bTimer);
}

TEST_F(GuestRoomRentTest, TheLevelOneFurnitureFollowsTheLayoutTable) {
  struct Case {
    bool flip;
    int32_t level;
    engine::Vector3 bed, sofa, lamp;
    float sofaScaleX;
  };
  // The bed's and lamp's depths stay their triggers' own (0.5 and 0.7 here).
  const Case cases[] = {
      {true, 1, {0.69f, -0.6f, 0.5f}, {-2.047f, 0.228f, -0.000009f}, {1.877f, -0.083f, 0.7f}, 1.0f},
      {true, 3, {0.69f, -0.6f, 0.5f}, {-0.52f, 1.13f, -0.000007f}, {1.877f, -0.083f, 0.7f}, -1.0f},
      {true, 4, {1.216f, -0.251f, 0.5f}, {-0.52f, 1.13f, -0.000007f}, {-0.09f, 1.22f, 0.7f}, -1.0f},
      {false, 2, {-0.57f, 0.35f, 0.5f}, {-2.047f, 0.228f, -0.0002f}, {9.0f, 9.0f, 0.7f}, 1.0f},
      {false, 4, {-0.116f, 0.677f, 0.5f}, {1.4f, 0.006f, -0.000002f}, {9.0f, 9.0f, 0.7f}, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.flip ? "mirrored" : "straight") << " level " << c.level);
    BuildingConfig row;
    row.Flip = c.flip;
    auto* room = engine::GameObject::Create("Lv1")->AddComponent<GuestRoomLv1>();
    room->Config = &row;
    // Init is not called here, so each trigger is entered by hand in the dictionary under its id.
    auto trigger = [&](const char* id, engine::Vector3 at) {
      auto* t = Child(id, room->gameObject())->AddComponent<BITrigger>();
      t->CustomId = id;
      t->transform()->SetLocalPosition(at);
      room->CustomIdTriggerDic.Add(id, t);
      return t;
    };
    BITrigger* bed = trigger("Bed1", {0, 0, 0.5f});
    BITrigger* sofa = trigger("Sofa", {0, 0, 0});
    // The odd place (9, 9) reveals whether the lamp was touched: straight rooms must leave it
    // there, mirrored ones must move it.
    BITrigger* lamp = trigger("Lamp", {9.0f, 9.0f, 0.7f});
    room->AdjustItemPos(c.level);
    const auto near = [](engine::Vector3 a, engine::Vector3 b) {
      // Sofa depths in the table differ by as little as two millionths, so z needs a far tighter
      // bound than x and y.
      return std::abs(a.x - b.x) < 1e-6f && std::abs(a.y - b.y) < 1e-6f && std::abs(a.z - b.z) < 1e-9f;
    };
    EXPECT_TRUE(near(bed->transform()->localPosition(), c.bed));
    EXPECT_TRUE(near(sofa->transform()->localPosition(), c.sofa));
    EXPECT_TRUE(near(lamp->transform()->localPosition(), c.lamp));
    EXPECT_EQ(sofa->transform()->localScale().x, c.sofaScaleX);
    // The row is a local of this loop pass while the room object lives on, so the pointer is
    // cleared before the row goes away.
    room->Config = nullptr;
  }
}

}  // namespace
}  // namespace renttest
