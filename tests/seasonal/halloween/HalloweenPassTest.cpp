// The Halloween pass: its window and the player's own run, login days, one minute per 60 s on
// every open day, promotions, premium cards, claims (the ship skin and the visitor) and the
// countdown.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/records/ProfileRecords.h"
#include "game/skin/MaroviaSkinManager.h"
#include "seasonal/halloween/HalloweenPanelMsg.h"
#include "seasonal/pass/OnlinePassWorld.h"

namespace passtest {
namespace {

using G = MaroviaCommon::GoodsType;
using HwState = ActivityState;
constexpr auto kHwFree = HalloweenCardType::NormalCard;
constexpr auto kHwVip = HalloweenCardType::VipCard;

// Every day has the same rewards: free ones at 0 and 2 minutes and a premium one at 1 minute.
// Tests that need other rows clear these and add their own before StartPasses.
class HalloweenPassTest : public OnlinePassTest {
 protected:
  void SetUp() override {
    OnlinePassTest::SetUp();
    settings.timePassCardLvSwitch = false;
    for (int32_t day : {1, 2, 3}) {
      AddHalloweenRow(day, kHwFree, {{1, 0, G::coin, 100}, {2, 2, G::diamond, 5}});
      AddHalloweenRow(day, kHwVip, {{1, 1, G::diamond, 20}});
    }
  }
  static void On(int32_t month, int32_t day, int32_t hour = 12) {
    SetLocalNow(sys::DateTime(2024, month, day, hour, 0, 0), 8);
  }
  // The day comes first here, while the model's GetReward takes the card type first, 0 for free
  // and 1 for premium.
  RewardState State(int32_t day, HalloweenCardType type, int32_t gift) {
    return halloweenModel->GetRewardState(day, static_cast<int32_t>(type), gift);
  }
};

// A run may start on any date from 29 October to 8 November, both included, and lasts ten days
// from its own start, not from the window's: 29 October gives 8 November and 8 November gives 18
// November. Day 1's reward of 0 minutes can be claimed right at the start, while day 2's has to
// wait for its day.
TEST_F(HalloweenPassTest, TheRunStartsOnAPlayedDateInsideTheWindow) {
  struct Case {
    const char* name;
    int32_t month, day;
    HwState state;
    sys::DateTime end;
  } const cases[] = {
      {"the window's first date", 10, 29, HwState::Running, sys::DateTime(2024, 11, 8)},
      {"its last date", 11, 8, HwState::Running, sys::DateTime(2024, 11, 18)},
      {"the day after", 11, 9, HwState::NotJoinEnd, sys::DateTime()},
      {"the day before", 10, 28, HwState::HalloweenSwitchNotOpen, sys::DateTime()},
  };
  for (const Case& c : cases) {
    On(c.month, c.day);
    StartPasses(12);
    EXPECT_EQ(HalloweenRecord().State, c.state) << c.name;
    if (c.state == HwState::Running) {
      EXPECT_EQ(HalloweenRecord().HalloweenEndTime, c.end) << c.name;
      EXPECT_EQ(HalloweenRecord().CumulativeLoginDays, 1) << c.name;
      EXPECT_EQ(State(1, kHwFree, 1), RewardState::NotReceive) << c.name << ": a reward of 0 minutes on day 1";
      EXPECT_EQ(State(2, kHwFree, 1), RewardState::NotReach) << c.name;
    }
    // Drops this case's record, so the next date is again a first start and not a later login of
    // the same run.
    ForgetPasses();
  }
}

TEST_F(HalloweenPassTest, AFirstStartBeforeTheWindowWaitsForTheNextStart) {
  On(10, 28, 23);
  StartPasses(12);
  ASSERT_EQ(HalloweenRecord().State, HwState::HalloweenSwitchNotOpen);
  EXPECT_FALSE(halloweenModel->IsNeedShowHalloweenBtn());
  // 7200 s from 23:00 lead to 01:00 on the window's first date, yet the state stays: the date is
  // looked at when the game starts, not while it runs.
  Play(7200, 60);  // the game left running past midnight
  EXPECT_EQ(HalloweenRecord().State, HwState::HalloweenSwitchNotOpen);
  Shutdown();
  On(10, 29, 9);
  StartPasses(12);
  EXPECT_EQ(HalloweenRecord().State, HwState::Running);
  EXPECT_EQ(HalloweenRecord().HalloweenStartTime, sys::DateTime(2024, 10, 29));
  EXPECT_TRUE(halloweenModel->IsNeedShowHalloweenBtn());
}

// The end takes two starts: the first one after the window gives NotJoinEnd and the next turns
// that into JoinEnd. The button is hidden in both states, so neither start may show it.
TEST_F(HalloweenPassTest, APlayerWhoNeverRanEndsWithoutTheButton) {
  On(11, 9);
  StartPasses(12);
  EXPECT_EQ(HalloweenRecord().State, HwState::NotJoinEnd);
  EXPECT_FALSE(halloweenModel->IsNeedShowHalloweenBtn());
  Shutdown();
  StartPasses(12);
  EXPECT_EQ(HalloweenRecord().State, HwState::JoinEnd);
  EXPECT_FALSE(halloweenModel->IsNeedShowHalloweenBtn());
  EXPECT_EQ(halloweenModel->GetAdvanceViewData(), nullptr);
}

// Inside the window a player below level 10 waits, with the button visible and a view row of State
// -1 that names the level needed. Reaching 10 starts the run on that date without a restart.
TEST_F(HalloweenPassTest, TheLevelUpToTenStartsTheRunAndLaterLevelUpsDoNothing) {
  On(10, 30);
  StartPasses(9);
  ASSERT_EQ(HalloweenRecord().State, HwState::LvNotEnoughNotStart);
  EXPECT_TRUE(halloweenModel->IsNeedShowHalloweenBtn()) << "a player below level 10 keeps the button";
  const auto waiting = halloweenModel->GetAdvanceViewData();
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->front().State, -1);
  EXPECT_EQ(waiting->front().NotOpenByLv, 10);
  LevelUpTo(10);
  EXPECT_EQ(HalloweenRecord().State, HwState::Running);
  EXPECT_EQ(HalloweenRecord().HalloweenStartTime, sys::DateTime(2024, 10, 30));
  EXPECT_TRUE(Hud().Received(MainPanelMsg::RefreshHalloweenBtn));

  ForgetPasses();
  StartPasses(10);
  // The waiting state is written by hand, since the player is already at level 10. The step from
  // 10 to 11 then skips the one level that runs the check.
  HalloweenRecord().State = HwState::LvNotEnoughNotStart;
  LevelUpTo(11);
  EXPECT_EQ(HalloweenRecord().State, HwState::LvNotEnoughNotStart) << "only reaching exactly 10 runs the check";
}

// Two calendars are at work. Pass days count played dates, so 29 October and 3 November make 2
// although five days lie between them; the run's end counts real dates and falls on 8 November
// however few days were played.
TEST_F(HalloweenPassTest, PassDaysAreLoginDaysAndTheRunEndsByTheCalendar) {
  On(10, 29);
  StartPasses(12);
  Shutdown();
  On(11, 3);
  StartPasses(12);
  EXPECT_EQ(HalloweenRecord().CumulativeLoginDays, 2) << "day 2 opens on the next played date";
  EXPECT_TRUE(halloweenModel->CheckIsUnlock(2));
  EXPECT_FALSE(halloweenModel->CheckIsUnlock(3));
  const auto rows = halloweenModel->GetAdvanceViewData();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[2].State, 0);
  // Day 3 is still closed, and its opening time is the date after today, assuming the player logs
  // in then.
  EXPECT_EQ((*rows)[2].OpenTime, sys::DateTime(2024, 11, 4));
  Shutdown();
  On(11, 10);
  StartPasses(12);
  EXPECT_EQ(HalloweenRecord().State, HwState::JoinEnd);
  // Taken after the run has ended, so the comparison shows that three more minutes of play add
  // nothing.
  const int32_t minutes = halloweenModel->GetOnlineTimeByDay(1);
  Play(180, 60);
  EXPECT_EQ(halloweenModel->GetOnlineTimeByDay(1), minutes) << "the tick stops for good";
}

// The two starts on different dates open days 1 and 2, and both gain the same minute at once,
// while day 3 gains none.
TEST_F(HalloweenPassTest, EveryOpenDayGainsAMinutePerSixtySecondsAndPromotes) {
  On(10, 29);
  StartPasses(12);
  Shutdown();
  On(10, 30);
  StartPasses(12);
  ASSERT_EQ(HalloweenRecord().CumulativeLoginDays, 2);
  // 59 s give nothing, and the 60th, played in a separate call, completes the minute, so seconds
  // carry over between ticks.
  Play(59);
  EXPECT_EQ(halloweenModel->GetOnlineTimeByDay(1), 0);
  Play(1);
  EXPECT_EQ(halloweenModel->GetOnlineTimeByDay(1), 1);
  EXPECT_EQ(halloweenModel->GetOnlineTimeByDay(2), 1);
  EXPECT_EQ(halloweenModel->GetOnlineTimeByDay(3), 0);
  EXPECT_EQ(halloweenPanel->messages, (std::vector<int32_t>{4, 3}))
      << "day 2's reward of no minutes is promoted with the first minute, then the countdown";
  // The second minute meets the 2-minute free reward on both open days. The premium reward needs
  // only 1 minute but stays out of reach, because minutes alone do not promote it without the
  // card.
  Play(60, 60);
  EXPECT_EQ(State(1, kHwFree, 2), RewardState::NotReceive);
  EXPECT_EQ(State(2, kHwFree, 2), RewardState::NotReceive);
  EXPECT_EQ(State(1, kHwVip, 1), RewardState::NotReach) << "no premium card";
  EXPECT_EQ(halloweenPanel->messages.back(), 3);
  EXPECT_NE(std::find(halloweenPanel->messages.begin(), halloweenPanel->messages.end(), 4), halloweenPanel->messages.end());
  EXPECT_TRUE(halloweenModel->IsNeedShowMainRedPoint());
  EXPECT_TRUE(halloweenModel->IsNeedShowRedPointByDay(2));
  EXPECT_FALSE(halloweenModel->IsNeedShowRedPointByDay(3));
}

// A watcher that counts the reward states only after the record was saved sees every promotion
// and claim: each change of them is saved at once.
TEST_F(HalloweenPassTest, AWatcherThatCountsTheRewardsOnlyAfterASaveSeesEveryPromotionAndClaim) {
  On(10, 29);
  StartPasses(12);
  // The steps run in this order because each claim needs the ones before it: two minutes and the
  // card make day 1's premium reward claimable, and only then can it be claimed. The first
  // function counts the saves, the second gives the live reward states to compare.
  ExpectEveryRewardChangeSaved<decltype(HalloweenRecord().rewardState)>(
      [this] { return halloweenModel->Saves(); }, [this]() -> const auto& { return HalloweenRecord().rewardState; },
      {
          {"minutes that promote", [&] { Play(120, 60); }},
          {"a premium card", [&] { halloweenSystem->OnUserBuyPassCardSucceed(1, kHwVip); }},
          {"a claim", [&] { halloweenModel->GetReward(0, 1, 1); }},
          {"a premium claim", [&] { halloweenModel->GetReward(1, 1, 1); }},
          {"another minute", [&] { Play(60, 60); }},
      });
}

TEST_F(HalloweenPassTest, APremiumCardBoughtBeforeItsDayOpensCountsOnceTheDayOpens) {
  On(10, 29);
  StartPasses(12);
  // Day 2 is bought during day 1. The card is noted at once, but the two minutes played next go to
  // day 1 only, so day 2's premium reward stays out of reach until a login opens the day and one
  // minute is played on it.
  halloweenSystem->OnUserBuyPassCardSucceed(2, kHwVip);
  EXPECT_TRUE(halloweenModel->IsVipCardByDay(2));
  Play(120, 60);
  EXPECT_EQ(State(2, kHwVip, 1), RewardState::NotReach) << "day 2 is not open";
  Shutdown();
  On(10, 30);
  StartPasses(12);
  EXPECT_TRUE(halloweenModel->IsVipCardByDay(2)) << "the flag was saved";
  Play(60, 60);
  EXPECT_EQ(State(2, kHwVip, 1), RewardState::NotReceive);
}

// A skin takes another way than other goods: it is added to the owned skins and shown in its own
// pop-up, so the common reward pop-up must not appear as well.
TEST_F(HalloweenPassTest, TheSkinIsAddedWornAndShownWithoutARewardPopUp) {
  halloweenRows.clear();
  AddHalloweenRow(1, kHwFree, {{1, 0, G::Skin, 1}});
  On(10, 29);
  StartPasses(12);
  ASSERT_EQ(State(1, kHwFree, 1), RewardState::NotReceive);
  // Kept as a base for comparison, so that only a pop-up caused by the claim would count.
  const int32_t popups = rewardPopup->ShowCount();
  halloweenModel->GetReward(0, 1, 1);
  EXPECT_EQ(State(1, kHwFree, 1), RewardState::Received);
  auto* skins = scope->Get<MaroviaSkinManager>(false);
  ASSERT_NE(skins, nullptr);
  EXPECT_TRUE(skins->IsOwn(MaroviaCommon::MaroviaSkinType::Halloween2024));
  EXPECT_EQ(shipSkinPopup->ShowCount(), 1);
  EXPECT_EQ(rewardPopup->ShowCount(), popups);
  ASSERT_FALSE(track->events.empty());
  EXPECT_NE(std::find(track->events.begin(), track->events.end(), "adjust Halloween_Skin"), track->events.end());
  // The claim's own event has to come last, after the one for the skin.
  EXPECT_EQ(track->events.back(), "halloween 1/0/1");
  halloweenModel->GetReward(0, 1, 1);
  EXPECT_EQ(shipSkinPopup->ShowCount(), 1) << "a second claim does nothing";
}

TEST_F(HalloweenPassTest, AVisitorClaimClosesThePassPanelBeforeTheNewRoleShows) {
  halloweenRows.clear();
  AddHalloweenRow(1, kHwFree, {{1, 0, G::Visitor, 1, static_cast<int32_t>(MaroviaCommon::RoleType::Painter)}});
  AddHalloweenRow(1, kHwVip, {{1, 0, G::diamond, 9}});
  On(10, 29);
  StartPasses(12);
  // Drops the messages sent during the start, so that the list below holds only those of the
  // claims.
  halloweenPanel->messages.clear();
  // The premium reward needs 0 minutes, so the missing card is the one thing that stops it. The
  // exact message list below also shows that this refused claim sent nothing to the panel.
  halloweenModel->GetReward(1, 1, 1);
  EXPECT_EQ(State(1, kHwVip, 1), RewardState::NotReach) << "a premium claim without the card does nothing";
  halloweenModel->GetReward(0, 1, 1);
  // The order is part of the check: 5 before 0.
  EXPECT_EQ(halloweenPanel->messages, (std::vector<int32_t>{5, 0}));
  EXPECT_EQ(newRole->ShowCount(), 1);
  EXPECT_EQ(rewardPopup->ShowCount(), 0);
}

TEST_F(HalloweenPassTest, TheCountdownStopsAtZeroAndTheOpeningTimeOfADay) {
  On(10, 29, 10);
  StartPasses(12);
  // From 10:00 on 29 October to midnight at the start of 8 November are 9 days and 14 hours, 216 +
  // 14 = 230 hours. At noon on 8 November that end is 12 hours past, and the text stays at zero.
  EXPECT_EQ(halloweenModel->ActivityCutTime(), "230h00m");
  On(11, 8, 12);
  EXPECT_EQ(halloweenModel->ActivityCutTime(), "00h00m") << "the last date counts down to its start";
  On(10, 29, 18);
  // Day 2 opens at the next midnight, 6 hours after 18:00.
  EXPECT_EQ(halloweenModel->GetNeedHoursByDay(2), sys::TimeSpan(6, 0, 0));
  // The table has rows for days 1 to 3 only; a day without a row gives an empty title.
  EXPECT_EQ(halloweenModel->PassTitleStr(4), "");
}

// Date and level would both allow a run here, so the switch alone keeps it closed. The state is
// the same as before the window, and no minutes are counted.
TEST_F(HalloweenPassTest, TheSwitchOffClosesThePass) {
  settings.hallowmasSwitch = false;
  On(10, 29);
  StartPasses(12);
  EXPECT_EQ(HalloweenRecord().State, HwState::HalloweenSwitchNotOpen);
  EXPECT_FALSE(halloweenModel->IsNeedShowHalloweenBtn());
  Play(120, 60);
  EXPECT_EQ(halloweenModel->GetOnlineTimeByDay(1), 0);
}

}  // namespace
}  // namespace passtest
