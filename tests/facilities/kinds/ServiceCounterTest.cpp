// The service counter as the lobby manager's station: the advert hire counting down in game time
// (the time shown, running out to None or WaitReceive, the hire pop-up unless something blocks
// it), the taps handing out stored rent or opening the pop-ups, and an emptied full storage
// restarting every room of the floor.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "facilities/kinds/RentWorld.h"
#include "tutorial/TutorialManager.h"
#include "voyage/ports/PortBuildingManager.h"

namespace renttest {
namespace {

// Exercises the counter through floor 1's shared record: a test writes its state, timer and stored
// rent directly, then lets time pass or taps the counter, and reads the outcome back from the same
// record. Pop-ups and coin flights are observed by show counts that keep growing, so they are
// compared with a value taken just before the action. Rows of a table share one counter, so each
// row sets the fields it depends on first.
class ServiceCounterTest : public RentWorld {};

TEST_F(ServiceCounterTest, TheHireTimeShowsWholeMinutesAndFlooredSecondsInTwoDigits) {
  struct Case {
    float seconds;
    const char* shown;
  };
  // Fractions are dropped, not rounded: 125.7 becomes 125 whole seconds, so 2 minutes and 5
  // seconds, and 59.99 stays at "00:59" instead of jumping to "01:00".
  for (const Case& c : {Case{125.7f, "02:05"}, Case{59.99f, "00:59"}, Case{0.0f, "00:00"}, Case{600.0f, "10:00"},
                        Case{3599.5f, "59:59"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(ServiceCenterBase::HireTimeText(c.seconds), c.shown);
  }
}

TEST_F(ServiceCounterTest, AnAdvertHireRunsOutInGameTimeToNoneOrWaitReceiveAndOffersTheHire) {
  struct Case {
    const char* what;
    int32_t stored;  // rent in the storage
    bool tutorial, portBuilding;
    LobbyMgrState after;
    int32_t hirePopups;
  };
  // Stored rent alone decides the state after the hire. A tutorial or a port building only holds
  // back the pop-up, so the last row still ends in WaitReceive.
  const Case cases[] = {
      {"nothing stored", 0, false, false, LobbyMgrState::None, 1},
      {"rent stored", 60, false, false, LobbyMgrState::WaitReceive, 1},
      {"a tutorial runs", 0, true, false, LobbyMgrState::None, 0},
      {"a port building is built", 60, false, true, LobbyMgrState::WaitReceive, 0},
  };
  ServiceCenterBase* desk = Counter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::Spied(Get<TutorialManager>()).overlay->mode = c.tutorial ? MaroviaCommon::TutMode::Recruit : MaroviaCommon::TutMode::None;
    Building().IsPortBuilding = c.portBuilding;
    Floor1().State = LobbyMgrState::AD;
    Floor1().Timer = 2.0f;
    Floor1().StorageCash = BigNum(c.stored);
    const int32_t before = hire->ShowCount();
    Tick(desk, 1.0f);
    EXPECT_EQ(Floor1().State, LobbyMgrState::AD);
    EXPECT_NEAR(Floor1().Timer, 1.0f, 1e-3f);
    EXPECT_EQ(desk->ShownHireTime(), "00:01");
    // One second is left after the first tick, so 1.05 overshoots by 0.05. The timer must then
    // read exactly 0, not a negative rest.
    Tick(desk, 1.05f);
    EXPECT_EQ(Floor1().State, c.after);
    EXPECT_EQ(Floor1().Timer, 0.0f);
    EXPECT_EQ(hire->ShowCount() - before, c.hirePopups);
    // The save data must carry the new state too, or a reload would bring back a hire that has run
    // out.
    EXPECT_EQ(Lobby().GetLobbyMgrSaveData(1)->State, c.after);
  }
  testsupport::Spied(Get<TutorialManager>()).overlay->mode = MaroviaCommon::TutMode::None;
  // The last row leaves this flag set, so it is cleared once the table is done.
  Building().IsPortBuilding = false;
}

TEST_F(ServiceCounterTest, AtGameSpeedTwoTheHireRunsOutInHalfTheRealTime) {
  Counter();
  Floor1().State = LobbyMgrState::AD;
  Floor1().Timer = 10.0f;
  MaroviaManager::I().GameSpeed = 2.0f;
  // 48 steps of 0.1 s at speed 2 make 9.6 s of game time, just short of the 10 s hire. The four
  // steps further down bring it to 10.4 s.
  for (int i = 0; i < 48; ++i) engine::Engine::Step(0.1f);
  EXPECT_EQ(Floor1().State, LobbyMgrState::AD) << "4.8 s real";
  for (int i = 0; i < 4; ++i) engine::Engine::Step(0.1f);
  EXPECT_EQ(Floor1().State, LobbyMgrState::None) << "5.2 s real";
}

TEST_F(ServiceCounterTest, ATapHandsOutStoredRentWithCoinsAndTheNextOpensTheUpgrade) {
  struct Case {
    const char* what;
    LobbyMgrState state;
    int32_t stored;
    LobbyMgrState after;
    int32_t coins, hires, upgrades;
  };
  const Case cases[] = {
      {"no manager: the hire", LobbyMgrState::None, 0, LobbyMgrState::None, 0, 1, 0},
      {"owned with rent: handed out", LobbyMgrState::Owned, 120, LobbyMgrState::Owned, 120, 0, 0},
      {"owned, nothing stored: the upgrade", LobbyMgrState::Owned, 0, LobbyMgrState::Owned, 0, 0, 1},
      {"the hire ran out with rent: handed out, then no manager", LobbyMgrState::WaitReceive, 60, LobbyMgrState::None,
       60, 0, 0},
  };
  ServiceCenterBase* desk = Counter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Floor1().State = c.state;
    Floor1().StorageCash = BigNum(c.stored);
    // The coin count goes with the cash: one coin when rent is stored, none otherwise. A tap must
    // clear both.
    Floor1().StoreCoinCount = c.stored > 0 ? 1 : 0;
    const BigNum coins = Model().GetCoin();
    const int32_t flights = coinAnim->ShowCount(), hires = hire->ShowCount(), upgrades = upgrade->ShowCount();
    desk->OnLobbyMgrViewClick();
    EXPECT_EQ(Floor1().State, c.after);
    EXPECT_EQ(Model().GetCoin(), coins + BigNum(c.coins));
    EXPECT_EQ(coinAnim->ShowCount() - flights, c.coins > 0 ? 1 : 0);
    EXPECT_EQ(hire->ShowCount() - hires, c.hires);
    EXPECT_EQ(upgrade->ShowCount() - upgrades, c.upgrades);
    EXPECT_EQ(Floor1().StorageCash, BigNum::Zero);
    EXPECT_EQ(Floor1().StoreCoinCount, 0);
  }
  // The next tap on the owned manager, nothing stored now, opens the upgrade.
  Floor1().State = LobbyMgrState::Owned;
  // The table's last row ended with no manager, a state in which a tap opens the hire, hence the
  // return to Owned just above.
  const int32_t upgrades = upgrade->ShowCount();
  desk->OnLobbyMgrViewClick();
  EXPECT_EQ(upgrade->ShowCount(), upgrades + 1);
}

TEST_F(ServiceCounterTest, EmptyingAFullStorageRestartsEveryRoomOfTheFloor) {
  ServiceCenterBase* desk = Counter();
  Floor1().State = LobbyMgrState::Owned;
  Floor1().StoreCoinCount = 1;
  GuestRoom* a = RentRoom(101901, 60, 101901);
  GuestRoom* b = RentRoom(101902, 120, 101902);
  // Room b has to charge before a fills the storage, because a held room gains no more time. The
  // tick of a then raises the coin count from 1 to 2, which leaves b held with a partial charge.
  Tick(b, 30.0f);
  Tick(a, 61.0f);
  ASSERT_EQ(Floor1().StoreCoinCount, 2);
  ASSERT_TRUE(b->RentHeld());
  ASSERT_GT(b->Data->ChargingTimer, 0.0f) << "partly charged";
  desk->OnLobbyMgrViewClick();
  for (GuestRoom* room : {a, b}) {
    EXPECT_FALSE(room->RentHeld());
    EXPECT_EQ(room->Data->ChargingTimer, 0.0f);
  }
  // The charge starts from zero again: after 10 s the timer reads 10, where a resumed charge would
  // read about 40.
  Tick(b, 10.0f);
  EXPECT_NEAR(b->Data->ChargingTimer, 10.0f, 0.05f) << "charging again";
}

}  // namespace
}  // namespace renttest
