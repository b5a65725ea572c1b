// The online-time pass: its gates, the season choice by the calendar, one unit per 6-second
// check on every open day, promotions, premium cards, red points and the claim of each kind.
#include <gtest/gtest.h>

#include "data/records/ProfileRecords.h"
#include "framework/json/JsonUtils.h"
#include "seasonal/pass/OnlinePassWorld.h"
#include "seasonal/pass/TimePassCardPanelMsg.h"

namespace passtest {
namespace {

using G = MaroviaCommon::GoodsType;
using TpState = TimePassActivityState;
constexpr auto kTimeFree = TimePassCardType::NormalCard;
constexpr auto kTimeVip = TimePassCardType::VipCard;

// Every test starts from season 1, whose days at UTC+8 are 1 March for the notice, 2 to 4 March
// running and 5 March ending; from 6 March it is over. The number given to StartPasses is the
// player's level, and the pass opens at level 8, so 12 is well above the gate.
class TimePassCardTest : public OnlinePassTest {
 protected:
  void SetUp() override {
    OnlinePassTest::SetUp();
    // Season 1 starts 2026-03-01 at UTC+8: one notice day, three running days, one ending day.
    AddTimeSeason(1, sys::DateTime(2026, 3, 1), 1, 3, 1);
    for (int32_t day : {1, 2, 3}) {
      // A reward lists its gift number, the units it needs, its kind and its amount. Free gift 1
      // thus needs two units, or 12 seconds of play, and free gift 2 needs five, or 30 seconds.
      AddTimeRow(1, day, kTimeFree, {{1, 2, G::coin, 100}, {2, 5, G::diamond, 3}});
      // The premium gift needs a single unit, so it is reached before the free ones and only the
      // missing card holds it back.
      AddTimeRow(1, day, kTimeVip, {{1, 1, G::diamond, 10}}, "time_pass_day" + std::to_string(day));
    }
  }
  // The clock runs in the same zone as the season's dates, so the day passed here is also the
  // season's calendar day.
  static void At(int32_t month, int32_t day, int32_t hour = 12, int32_t minute = 0) {
    SetLocalNow(sys::DateTime(2026, month, day, hour, minute, 0), 8);
  }
  RewardState State(int32_t day, TimePassCardType type, int32_t gift) {
    return timeModel->GetRewardState(day, static_cast<int32_t>(type), gift);
  }
};

TEST_F(TimePassCardTest, TheSwitchOffReadsNothingAndCountsNothing) {
  settings.timePassCardLvSwitch = false;
  At(3, 4);
  // A stored record for season 1 exists, so the null record below comes from the switch and not
  // from empty storage.
  WriteText(TimePassCardModelManager::TimePassCardSavePath, R"({"SeasonId":1,"TimePassActivityState":1})");
  StartPasses(12);
  EXPECT_EQ(timeModel->TimePassCardSaveData(), nullptr);
  // Thirty seconds would be five checks if the pass were counting.
  Play(30);
  EXPECT_FALSE(timeModel->IsActivity());
  EXPECT_TRUE(timePanel->messages.empty());
}

// The day number is counted from the calendar and not from logins: a first start on 4 March
// already gives day 3, and the ending day keeps that 3. The last case uses 01:00, because exactly
// midnight gives a different state, which has its own test.
TEST_F(TimePassCardTest, TheStateFollowsTheCalendarOfTheSeason) {
  struct Case {
    const char* name;
    int32_t month, day, hour;
    TpState state;
    int32_t dayNumber;
  } const cases[] = {
      {"before the season", 2, 28, 12, TpState::NoEnableSeasonId, 0},
      {"the notice day", 3, 1, 12, TpState::AdvanceNotice, 0},
      {"the first running day", 3, 2, 0, TpState::Running, 1},
      {"the third running day", 3, 4, 23, TpState::Running, 3},
      {"the ending day", 3, 5, 6, TpState::Ending, 3},
      {"after the period", 3, 6, 1, TpState::NoEnableSeasonId, 0},
  };
  for (const Case& c : cases) {
    At(c.month, c.day, c.hour);
    StartPasses(12);
    EXPECT_EQ(TimeRecord().TimePassActivityState, c.state) << c.name;
    EXPECT_EQ(TimeRecord().CumulativeLoginDays, c.dayNumber) << c.name;
    ForgetPasses();
  }
}

TEST_F(TimePassCardTest, BelowTheUnlockLevelTheRecordWaitsUntilTheLevelUpReachesIt) {
  At(3, 3);
  StartPasses(6);
  // Ten checks pass below the level, and the state still does not move.
  Play(60, 6);
  EXPECT_EQ(TimeRecord().TimePassActivityState, TpState::LvNotEnoughNotStart);
  EXPECT_FALSE(timeModel->IsActivity());
  LevelUpTo(7);
  EXPECT_EQ(TimeRecord().TimePassActivityState, TpState::LvNotEnoughNotStart);
  LevelUpTo(8);
  EXPECT_EQ(TimeRecord().TimePassActivityState, TpState::Running) << "reaching the unlock level starts it at once";
  // The season's second running day is 3 March, so the late start still lands on day 2 and not on
  // day 1.
  EXPECT_EQ(TimeRecord().CumulativeLoginDays, 2);
}

TEST_F(TimePassCardTest, OfTwoOverlappingSeasonsTheFirstListedWins) {
  // Season 1 from SetUp has to go first, or it would stay ahead of season 7 in the list. Season 7
  // has the higher id and the later begin, so only its place in the list can make it win on 3
  // March.
  timeSeasons.clear();
  AddTimeSeason(7, sys::DateTime(2026, 3, 2), 0, 5, 0);
  AddTimeSeason(1, sys::DateTime(2026, 3, 1), 1, 3, 1);
  AddTimeRow(7, 1, kTimeFree, {{1, 1, G::coin, 5}});
  At(3, 3);
  StartPasses(12);
  EXPECT_EQ(TimeRecord().SeasonId, 7);
  // Season 7 has a row for day 1 only, while season 1 has three days of rows.
  EXPECT_EQ(TimeRecord().TimePassDayDateDic.Count(), 1u) << "the day records are the chosen season's";
}

TEST_F(TimePassCardTest, ExactlyAtThePeriodEndTheStateIsNoneUntilTheNextCheck) {
  At(3, 5, 23, 59);
  StartPasses(12);
  ASSERT_EQ(TimeRecord().TimePassActivityState, TpState::Ending);
  SetLocalNow(sys::DateTime(2026, 3, 6), 8);
  // Called directly so that the check sees exactly 00:00:00 of 6 March, the one instant that is
  // neither inside the period nor past it.
  timeModel->AnalysisSeasonId(RefreshActivityState::UpDate);
  EXPECT_EQ(TimeRecord().TimePassActivityState, TpState::None);
  EXPECT_TRUE(LogContains("当前时间不在任何时间段内"));
  EXPECT_FALSE(timeModel->IsActivity());
  Play(6, 6);
  EXPECT_EQ(TimeRecord().TimePassActivityState, TpState::NoEnableSeasonId) << "a later check moves on";
  EXPECT_EQ(TimeRecord().TimePassDayDateDic.Count(), 0u) << "the old season's days are dropped";
}

// The date is the third running day, so days 1 to 3 are all open and each gains the same unit. The
// play time adds up across calls: 5.5 s gives 0 units, 11.5 s gives 1 and 17.5 s gives 2, which is
// what free gift 1 needs.
TEST_F(TimePassCardTest, EveryOpenDayGainsAUnitPerCheckAndItsRewardsRipenThere) {
  At(3, 4);
  StartPasses(12);
  Play(5.5f, 0.5f);
  EXPECT_EQ(TimeRecord().TimePassDayDateDic.Find(1)->OnlineTime, 0) << "no unit before 6 s";
  Play(6, 0.5f);
  for (int32_t day : {1, 2, 3}) {
    EXPECT_EQ(TimeRecord().TimePassDayDateDic.Find(day)->OnlineTime, 1) << day;
  }
  EXPECT_EQ(State(1, kTimeFree, 1), RewardState::NotReach);
  // Cleared so that the messages compared below come only from the check that ripens the rewards.
  timePanel->messages.clear();
  Play(6, 6);
  EXPECT_EQ(State(1, kTimeFree, 1), RewardState::NotReceive) << "day 1's reward ripens on day 3";
  EXPECT_EQ(State(3, kTimeFree, 1), RewardState::NotReceive);
  EXPECT_EQ(State(1, kTimeVip, 1), RewardState::NotReach) << "no premium card";
  EXPECT_EQ(timePanel->messages, (std::vector<int32_t>{3, 2}));
  EXPECT_TRUE(Hud().Received(MainPanelMsg::RefreshTimePassCardBtnRedPoint));
  EXPECT_TRUE(timeModel->GetMainTimePassCardRedPoint());

  // Nothing is counted while the game is not running.
  Shutdown();
  SetLocalNow(sys::DateTime(2026, 3, 4, 18, 0, 0), 8);
  StartPasses(12);
  // The clock moved on by six hours, which would be 3600 units if time away counted; the stored 2
  // stays.
  EXPECT_EQ(TimeRecord().TimePassDayDateDic.Find(1)->OnlineTime, 2);
}

TEST_F(TimePassCardTest, APremiumCardBoughtLatePromotesItsReachedRewardsAtOnce) {
  At(3, 3);
  StartPasses(12);
  // One check gives days 1 and 2 one unit each. That is enough for the premium gift and one short
  // of the first free gift, so no day shows a red point yet.
  Play(6, 6);
  ASSERT_EQ(State(2, kTimeVip, 1), RewardState::NotReach);
  EXPECT_FALSE(timeModel->IsNeedShowRedPointByDay(2));
  // The first argument is the day. No time is played after the purchase, so the promotion has to
  // come from the purchase itself and not from the next check.
  timeSystem->OnUserBuyPassCardSucceed(2, 1);
  EXPECT_TRUE(timeModel->IsVipCard(2));
  EXPECT_EQ(State(2, kTimeVip, 1), RewardState::NotReceive);
  const auto points = timeModel->GetDayRedPointData();
  EXPECT_TRUE(*points.Find(2)) << "the premium row alone lights the day";
  EXPECT_FALSE(*points.Find(1));
  EXPECT_FALSE(timeModel->IsNeedShowRedPointByDay(3));
}

TEST_F(TimePassCardTest, APaidCardOfADayTheRecordLacksMakesTheDayWhenTheTableListsIt) {
  At(3, 3);
  StartPasses(12);
  // Removing the day leaves a record that lacks a day the table still lists.
  TimeRecord().TimePassDayDateDic.Remove(3);
  timeSystem->OnUserBuyPassCardSucceed(3, 1);
  ASSERT_NE(TimeRecord().TimePassDayDateDic.Find(3), nullptr);
  EXPECT_TRUE(timeModel->IsVipCard(3));
  // The day made by the purchase starts with no units, so even a gift that needs one is not
  // reached.
  EXPECT_EQ(State(3, kTimeVip, 1), RewardState::NotReach);
  // The table has no day 9, so the purchase leaves only a log line and no record.
  timeSystem->OnUserBuyPassCardSucceed(9, 1);
  EXPECT_EQ(TimeRecord().TimePassDayDateDic.Find(9), nullptr);
  EXPECT_TRUE(LogContains("day 9"));
}

// The rewards need 0 units, so the first check makes them claimable. The kinds that only write a
// log line are still marked as received, and their second claim is refused like the others.
TEST_F(TimePassCardTest, EachKindIsGrantedOnceWithItsPopUp) {
  struct Case {
    const char* name;
    OnlineReward reward;
    bool rewardPopup, newRolePopup;
    const char* log;
  } const cases[] = {
      {"coins", {1, 0, G::coin, 150}, true, false, nullptr},
      {"diamonds", {1, 0, G::diamond, 7}, true, false, nullptr},
      {"fuel", {1, 0, G::Oil, 40}, true, false, nullptr},
      {"certificates", {1, 0, G::EmployeeCertificate, 2}, true, false, nullptr},
      {"investment", {1, 0, G::Invest, 90}, true, false, nullptr},
      {"a head", {1, 0, G::MaroviaHead, 1, 3}, true, false, nullptr},
      {"a visitor", {1, 0, G::Visitor, 1, static_cast<int32_t>(MaroviaCommon::RoleType::Painter)}, false, true, nullptr},
      {"a skin", {1, 0, G::Skin, 1}, false, false, "暂时不支持皮肤奖励"},
      {"a design", {1, 0, G::DIYShin, 1}, false, false, "暂时不支持DIY奖励"},
  };
  for (const Case& c : cases) {
    // The case's reward must be the only one, so that claiming it leaves nothing to light the red
    // point checked at the end.
    timeRows.clear();
    AddTimeRow(1, 1, kTimeFree, {c.reward});
    At(3, 2);
    StartPasses(12);
    Play(6, 6);
    ASSERT_EQ(State(1, kTimeFree, 1), RewardState::NotReceive) << c.name;
    // Values are taken before the claim and compared as differences, so what the player already
    // had does not matter.
    const int32_t diamonds = scope->model->GetDiamond();
    const int32_t popups = rewardPopup->ShowCount();
    const int32_t roles = newRole->ShowCount();
    // The arguments are the day, the card type with 0 for the free card, and the gift number.
    EXPECT_TRUE(timeModel->GetReward(1, 0, 1)) << c.name;
    EXPECT_FALSE(timeModel->GetReward(1, 0, 1)) << c.name << ": a second claim";
    EXPECT_EQ(State(1, kTimeFree, 1), RewardState::Received) << c.name;
    EXPECT_EQ(rewardPopup->ShowCount() - popups, c.rewardPopup ? 1 : 0) << c.name;
    EXPECT_EQ(newRole->ShowCount() - roles, c.newRolePopup ? 1 : 0) << c.name;
    if (c.rewardPopup) {
      ASSERT_NE(LastReward(), nullptr) << c.name;
      EXPECT_EQ(LastReward()->Type, MaroviaCommon::GetRewardPanelType::TimePassCard) << c.name;
    }
    if (c.reward.type == G::diamond) {
      EXPECT_EQ(scope->model->GetDiamond() - diamonds, 7);
    }
    if (c.log) {
      EXPECT_TRUE(LogContains(c.log)) << c.name;
    }
    EXPECT_EQ(track->events.back(), "time pass 1:1/0/1") << c.name;
    EXPECT_FALSE(timeModel->GetMainTimePassCardRedPoint()) << c.name;
    ForgetPasses();
  }
}

// A watcher that counts the reward states only after the record was saved sees every promotion
// and claim: each change of them is saved at once.
TEST_F(TimePassCardTest, AWatcherThatCountsTheRewardsOnlyAfterASaveSeesEveryPromotionAndClaim) {
  At(3, 3);
  StartPasses(12);
  // The steps build on each other, so their order matters. Two checks ripen free gift 1 on days 1
  // and 2, the purchase then ripens day 2's premium gift, and the two claims take what those steps
  // made claimable.
  ExpectEveryRewardChangeSaved<decltype(TimeRecord().TimePassDayDateDic)>(
      [this] { return timeModel->Saves(); }, [this]() -> const auto& { return TimeRecord().TimePassDayDateDic; },
      {
          {"the checks that ripen the free rewards", [&] { Play(12, 6); }},
          {"a premium card bought late", [&] { timeSystem->OnUserBuyPassCardSucceed(2, 1); }},
          {"a claim", [&] { timeModel->GetReward(1, 0, 1); }},
          {"a premium claim", [&] { timeModel->GetReward(2, 1, 1); }},
          {"a new day's checks", [&] {
             // On 4 March day 3 opens as well. Three more checks bring days 1 and 2 to five units,
             // which ripens free gift 2, and day 3 to three units, which ripens its first.
             At(3, 4);
             Play(18, 6);
           }},
      });
}

TEST_F(TimePassCardTest, APremiumClaimWithoutTheCardIsRefused) {
  At(3, 4);
  StartPasses(12);
  // The state is forced to claimable, so the refusal can only come from the missing card.
  TimeRecord().TimePassDayDateDic.Find(1)->State.Find(kTimeVip)->Set(1, RewardState::NotReceive);
  EXPECT_FALSE(timeModel->GetReward(1, 1, 1));
  EXPECT_TRUE(LogContains("当前通行证不是VIP通行证"));
  EXPECT_FALSE(timeModel->GetReward(5, 0, 1)) << "no such day";
  EXPECT_FALSE(timeModel->GetReward(1, 0, 42)) << "no such reward";
}

TEST_F(TimePassCardTest, ASeasonStartingWhileTheGameRunsGetsItsOwnRows) {
  AddTimeSeason(2, sys::DateTime(2026, 3, 6), 0, 3, 0);
  // Three gifts on purpose: season 1 has two free gifts a day, so a count of 3 proves that the
  // rows were exchanged along with the season.
  AddTimeRow(2, 1, kTimeFree, {{1, 1, G::coin, 5}, {2, 1, G::coin, 6}, {3, 1, G::coin, 7}});
  At(3, 5, 23, 59);
  StartPasses(12);
  ASSERT_EQ(TimeRecord().SeasonId, 1);
  // Season 1's rows are already loaded at this point, so the change of season has to replace them
  // while the game runs.
  ASSERT_NE(timeSystem->TimePassCardCacheConfigs(), nullptr);
  SetLocalNow(sys::DateTime(2026, 3, 6, 0, 1, 0), 8);
  Play(6, 6);
  EXPECT_EQ(TimeRecord().SeasonId, 2);
  EXPECT_EQ(TimeRecord().TimePassActivityState, TpState::Running);
  ASSERT_NE(TimeRecord().TimePassDayDateDic.Find(1), nullptr);
  EXPECT_EQ(TimeRecord().TimePassDayDateDic.Find(1)->State.Find(kTimeFree)->Count(), 3u);
  EXPECT_EQ(timeModel->TimePassCardSaveData()->TimePassDayDateDic.Count(), 1u);
}

TEST_F(TimePassCardTest, TheRecordIsKeptAcrossAStart) {
  At(3, 4);
  StartPasses(12);
  Play(12, 6);
  timeSystem->OnUserBuyPassCardSucceed(2, 1);
  // Compared as JSON, which covers the units, reward states and card in one step. The clock does
  // not move between the two starts, so any difference comes from saving or loading.
  const std::string before = Vosk::JsonUtils::ToJson(TimeRecord());
  Shutdown();
  StartPasses(12);
  EXPECT_EQ(Vosk::JsonUtils::ToJson(TimeRecord()), before);
  // Guards against two equal but empty records: the text must contain the card type by name.
  EXPECT_NE(before.find("\"VipCard\""), std::string::npos) << before;
}

}  // namespace
}  // namespace passtest
