// The level pass: seasons and the ladder (the system), and the model's seasons, claims,
// experience and purchases.
#include <filesystem>

#include <gtest/gtest.h>

#include "common/time/TimeSystem.h"
#include "seasonal/pass/PassWorld.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/records/ProfileRecords.h"
#include "framework/json/JsonUtils.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/core/Clock.h"

namespace passtest {
namespace {

using G = MaroviaCommon::GoodsType;
using R = MaroviaCommon::RoleType;

// Gives each test a three-level ladder and one running season, number 7, at 40 diamonds a level.
// Tests change seasons, cards or the saved record first and call Start afterwards, then read the
// live record through Record() and the stored one through Saved().
class LevelPassTest : public PassTest {
 protected:
  // The clock stands inside the season, which ends on Mar 31, 00:00. Experience adds up per level:
  // level 2 takes 100 and level 3 another 150, so the top is reached at 250. The first list of
  // cards is the free column, the second the premium one.
  void SetUp() override {
    PassTest::SetUp();
    TimeSystem::ForbidCheck(true);
    SetLocalNow(sys::DateTime(2026, 3, 10, 12, 0, 0), 8);
    SetLadder({{1, 0}, {2, 100}, {3, 150}});
    AddSeason(7, BeginAtUtc8(2026, 3, 1), 30, 40);
    SetCards(7, {{1, {}}, {2, {Goods(G::coin, 100)}}, {3, {Goods(G::coin, 200)}}},
             {{1, {Goods(G::diamond, 5)}}, {2, {Goods(G::diamond, 10)}}, {3, {}}});
  }
  // Writes the level straight into the live record: experience stays as it was, and the level-up
  // path of AddPassExp, with its message and save, is not run.
  void Reach(int32_t lv) { Record().CurLv = lv; }
};

// ---- seasons ----

struct SeasonCase {
  const char* name;
  sys::DateTime localNow;
  int32_t zoneHours;
  int32_t expected;
};

// Season dates are matched against the player's wall clock, not the instant. At 23:59 on Dec 31 in
// UTC-5 it is 04:59 UTC on Jan 1, hours after the start in UTC+8 (16:00 UTC on Dec 31), yet no
// season is expected; at midnight in UTC+11 that instant is still three hours off, yet season 1
// is.
TEST_F(LevelPassTest, TheSeasonRunningIsTheFirstListedThatHoldsTheLocalClock) {
  seasons.clear();
  AddSeason(1, BeginAtUtc8(2026, 1, 1), 30, 10);  // Jan 1 .. Jan 31, 00:00 (both inclusive)
  AddSeason(2, BeginAtUtc8(2026, 1, 20), 30, 20);  // overlaps the first from Jan 20
  const SeasonCase cases[] = {
      {"before every season", sys::DateTime(2025, 12, 31, 23, 59, 0), 8, -1},
      {"the start, in the zone of the dates", sys::DateTime(2026, 1, 1, 0, 0, 0), 8, 1},
      {"the start's wall clock, west of UTC", sys::DateTime(2026, 1, 1, 0, 0, 0), -5, 1},
      {"a minute early, west of UTC", sys::DateTime(2025, 12, 31, 23, 59, 0), -5, -1},
      {"the start's wall clock, east of the dates' zone", sys::DateTime(2026, 1, 1, 0, 0, 0), 11, 1},
      {"both overlap: the first listed", sys::DateTime(2026, 1, 25, 0, 0, 0), 8, 1},
      {"exactly at the end: still current", sys::DateTime(2026, 1, 31, 0, 0, 0), 8, 1},
      {"after the first's end: the second", sys::DateTime(2026, 1, 31, 0, 1, 0), 8, 2},
      {"after both", sys::DateTime(2026, 3, 1, 0, 1, 0), 8, -1},
  };
  Start();
  for (const SeasonCase& c : cases) {
    SetLocalNow(c.localNow, c.zoneHours);
    // Finding the season also sets the price of a level. 77 matches neither season's price, so
    // writing it before each lookup shows whether the lookup set 10 or 20 or, with no season, left
    // the field alone.
    System().OneLevelPrice = 77;
    EXPECT_EQ(System().GetCurPeriodByCurTime(), c.expected) << c.name;
    const int32_t price = c.expected == 1 ? 10 : c.expected == 2 ? 20 : 77;
    EXPECT_EQ(System().OneLevelPrice, price) << c.name << ": no season keeps the price";
  }
}

// A level's total is the sum of the steps up to it: 0 + 100 for level 2, 0 + 100 + 150 for level
// 3. Above the top the total stays at 250, while GetExpByLv, which reads a single step, gives 0
// for a level that is not listed.
TEST_F(LevelPassTest, TheLadderSumsExperienceUpToALevel) {
  Start();
  EXPECT_EQ(System().GetCurLvNeedMinExp(0), 0) << "below the ladder";
  EXPECT_EQ(System().GetCurLvNeedMinExp(2), 100);
  EXPECT_EQ(System().GetCurLvNeedMinExp(3), 250) << "the top: every Exp";
  EXPECT_EQ(System().GetCurLvNeedMinExp(9), 250);
  EXPECT_EQ(System().GetExpByLv(3), 150);
  EXPECT_EQ(System().GetExpByLv(4), 0) << "not in the ladder";
}

TEST_F(LevelPassTest, ACardListingALevelTwiceKeepsTheRowsBeforeIt) {
  cards.clear();
  SetCards(7, {{1, {Goods(G::coin, 1)}}, {2, {Goods(G::coin, 2)}}, {1, {Goods(G::coin, 3)}}, {3, {Goods(G::coin, 4)}}},
           {});
  Start();
  const auto* free = System().GetEdPassCardConfig(7, EDPassCardType::Free);
  ASSERT_NE(free, nullptr);
  std::vector<int32_t> levels;
  for (const auto& [lv, row] : free->RewardConfigInfos) levels.push_back(lv);
  // Level 3 is listed only once, yet it is missing: reading the card ends at the repeated level 1,
  // and the rows after it go too.
  EXPECT_EQ(levels, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(free->RewardConfigInfos.Find(1)->RewardInfo.front().Value, 1) << "the first occurrence stays";
  EXPECT_EQ(System().GetEdPassCardConfig(8, EDPassCardType::Free), nullptr) << "no such season";
}

TEST_F(LevelPassTest, ARewardOfAnUnknownKindIsLeftOutAtLoadSoAClaimPaysTheRest) {
  cards.clear();
  SetCards(7, {{1, {}}, {2, {Goods(static_cast<G>(14), 9), Goods(static_cast<G>(4242), 9), Goods(G::coin, 100)}}}, {});
  Start();
  Reach(2);
  const BigNum before = scope->model->GetCoin();
  // Starts from an answer other than Success, so the last check proves that the callback ran.
  GetResType answer = GetResType::ReceiveOver;
  ASSERT_NO_THROW(Model().OnUserGetTaskReward(2, false, [&](GetResType r) { answer = r; }));
  EXPECT_EQ(scope->model->GetCoin() - before, BigNum(100));
  EXPECT_TRUE(Record().RewardsData[EDPassCardType::Free][2]);
  ASSERT_NE(LastReward(), nullptr);
  LastReward()->OnComplete();
  EXPECT_EQ(answer, GetResType::Success);
}

// ---- seasons of the record ----

TEST_F(LevelPassTest, WithTheSwitchOffThePassIsClosedAndTheRecordKept) {
  passSwitch = false;
  // Season 3 is not the running season 7, so with the switch on this record would be replaced by a
  // fresh one; the closed pass must leave its fields as they were saved.
  savedBefore = R"({"PeriodId":3,"IsVipUser":true,"CurLv":4,"CurrentExp":90,"RewardsData":{"Free":{"4":true}}})";
  Start();
  EXPECT_EQ(Model().EdPassCardActivityType(), EDPassCardActivityType::NotOpenSwitch);
  auto saved = Saved();
  EXPECT_EQ(saved.PeriodId, 3);
  EXPECT_TRUE(saved.IsVipUser);
  EXPECT_EQ(saved.CurLv, 4);
  EXPECT_EQ(saved.CurrentExp, 90);
  EXPECT_TRUE(saved.RewardsData[EDPassCardType::Free][4]);
}

// A closed pass takes no pass experience: its record belongs to no running season.
TEST_F(LevelPassTest, AClosedPassTakesNoExperience) {
  passSwitch = false;
  savedBefore = R"({"PeriodId":3,"IsVipUser":false,"CurLv":1,"CurrentExp":0,"RewardsData":{}})";
  Start();
  ASSERT_EQ(Model().EdPassCardActivityType(), EDPassCardActivityType::NotOpenSwitch);
  missionPanel->messages.clear();
  Model().AddPassExp(300);
  EXPECT_EQ(Record().CurLv, 1);
  EXPECT_EQ(Record().CurrentExp, 0);
  EXPECT_EQ(Saved().CurrentExp, 0);
  EXPECT_TRUE(missionPanel->messages.empty()) << "no level-up to show";
}

TEST_F(LevelPassTest, ARecordOfAnOlderSeasonStartsTheNewOneAfreshAndIsSaved) {
  savedBefore = R"({"PeriodId":3,"IsVipUser":true,"CurLv":3,"CurrentExp":300,"RewardsData":{"Free":{"2":true}}})";
  Start();
  EXPECT_EQ(Model().EdPassCardActivityType(), EDPassCardActivityType::Open);
  auto saved = Saved();
  EXPECT_EQ(saved.PeriodId, 7);
  EXPECT_FALSE(saved.IsVipUser);
  EXPECT_EQ(saved.CurLv, 1);
  EXPECT_EQ(saved.CurrentExp, 0);
  for (EDPassCardType card : {EDPassCardType::Free, EDPassCardType::Vip})
    for (int32_t lv : {1, 2, 3}) EXPECT_FALSE(saved.RewardsData[card][lv]) << lv;
  // The new season, then the start's countdown refresh.
  EXPECT_EQ(passPanel->messages, (std::vector<int32_t>{10002, 10001, 10002}));
  EXPECT_EQ(missionPanel->messages, (std::vector<int32_t>{10002, 10002}));
}

TEST_F(LevelPassTest, NoSeasonNowClosesThePass) {
  SetLocalNow(sys::DateTime(2027, 1, 1, 0, 0, 0), 8);
  Start();
  EXPECT_EQ(Model().EdPassCardActivityType(), EDPassCardActivityType::NoSeasonIdNotOpen);
}

TEST_F(LevelPassTest, TheCountdownShowsDaysHoursAndMinutesInTwoDigits) {
  SetLocalNow(sys::DateTime(2026, 3, 29, 20, 57, 0), 8);
  Start();  // the season ends Mar 31, 00:00
  EXPECT_EQ(Model().FormattedTime(), "01D:03H:03M");
  SetLocalNow(sys::DateTime(2026, 3, 29, 21, 57, 0), 8);
  // The text follows the clock, not the frame time: the clock was moved one hour on, so 03H
  // becomes 02H, though the update is told of only 61 seconds. The clock has to move first, as the
  // update works out the new text.
  Model().Update(61.0f);
  EXPECT_EQ(Model().FormattedTime(), "01D:02H:03M");
}

// ---- claims ----

struct ClaimCase {
  const char* name;
  bool isHigh;
  bool premium;
  int32_t curLv;
  int32_t lv;
  bool claimedBefore;
  GetResType expected;
};

TEST_F(LevelPassTest, AClaimAnswersWhyItCannotPay) {
  // The order of the checks shows in the first case: card and level are both missing, and the
  // answer names the card. The fourth has the card, so the level is the reason given.
  const ClaimCase cases[] = {
      {"premium row without the card, level not reached", true, false, 1, 3, false, GetResType::IsNotVipUser},
      {"premium row without the card", true, false, 3, 2, false, GetResType::IsNotVipUser},
      {"level not reached", false, false, 1, 2, false, GetResType::LvNotEnough},
      {"premium holder, level not reached", true, true, 1, 2, false, GetResType::LvNotEnough},
      {"reached and claimed", false, false, 3, 2, true, GetResType::ReceiveOver},
      {"premium, reached and claimed", true, true, 3, 2, true, GetResType::ReceiveOver},
  };
  Start();
  for (const ClaimCase& c : cases) {
    Record().IsVipUser = c.premium;
    Reach(c.curLv);
    Record().RewardsData[c.isHigh ? EDPassCardType::Vip : EDPassCardType::Free][c.lv] = c.claimedBefore;
    const BigNum coins = scope->model->GetCoin();
    const int32_t diamonds = scope->model->GetDiamond();
    std::vector<GetResType> answers;
    Model().OnUserGetTaskReward(c.lv, c.isHigh, [&](GetResType r) { answers.push_back(r); });
    // Comparing a whole vector also catches a callback that does not run or runs twice, not just a
    // wrong reason.
    EXPECT_EQ(answers, std::vector<GetResType>{c.expected}) << c.name;
    EXPECT_EQ(scope->model->GetCoin(), coins) << c.name;
    EXPECT_EQ(scope->model->GetDiamond(), diamonds) << c.name;
  }
  EXPECT_EQ(rewardPopup->ShowCount(), 0);
}

TEST_F(LevelPassTest, AClaimedRowIsMarkedAndSavedBeforeItsPopUpCompletes) {
  Start();
  Reach(2);
  GetResType answer = GetResType::ReceiveOver;
  Model().OnUserGetTaskReward(2, false, [&](GetResType r) { answer = r; });
  ASSERT_NE(LastReward(), nullptr);
  EXPECT_EQ(LastReward()->Type, MaroviaCommon::GetRewardPanelType::EdPassCard);
  EXPECT_EQ(answer, GetResType::ReceiveOver) << "no answer before the pop-up completes";
  // The game is killed while the pop-up shows: the row stays paid.
  auto saved = Saved();
  EXPECT_TRUE(saved.RewardsData[EDPassCardType::Free][2]);
  LastReward()->OnComplete();
  EXPECT_EQ(answer, GetResType::Success);
  EXPECT_EQ(passPanel->messages.back(), 10004);
  Model().OnUserGetTaskReward(2, false, [&](GetResType r) { answer = r; });
  EXPECT_EQ(answer, GetResType::ReceiveOver);
}

TEST_F(LevelPassTest, ClaimingEverythingFoldsTheFreeRowsIntoOneEntryAndLeavesPremiumRowsWithoutTheCard) {
  cards.clear();
  SetCards(7, {{1, {Goods(G::coin, 100)}}, {2, {Goods(G::coin, 200)}}, {3, {Goods(G::coin, 300)}}},
           {{1, {Goods(G::diamond, 5)}}, {2, {}}, {3, {}}});
  Start();
  Reach(3);
  const BigNum coins = scope->model->GetCoin();
  // With no card bought, the set holds only free rows: 100 + 200 + 300 coins become one entry of
  // 600. The 5 diamonds of the premium column are not in it, although level 1 is reached.
  EdPassRewardSet set = Model().GetCurCanGetRewards();
  ASSERT_EQ(set.Goods.Count(), 1u);
  EXPECT_EQ(set.Goods.Find(G::coin)->Value, 600);
  // Adding up inside the table's own entry would leave 600 here, and the next look at the rewards
  // would start from the wrong amount.
  EXPECT_EQ(System().GetEdPassCardConfig(7, EDPassCardType::Free)->RewardConfigInfos.Find(1)->RewardInfo[0].Value, 100)
      << "the table is not changed by the fold";
  bool done = false;
  Model().GetAllRewards(set, [&] { done = true; });
  EXPECT_EQ(scope->model->GetCoin() - coins, BigNum(600));
  ASSERT_NE(LastReward(), nullptr);
  ASSERT_EQ(LastReward()->RewardInfos.size(), 1u);
  EXPECT_EQ(LastReward()->RewardInfos[0]->Value(), 600);
  LastReward()->OnComplete();
  EXPECT_TRUE(done);
  EXPECT_FALSE(Model().GetIsHadRedPoint());
  EXPECT_FALSE(Record().RewardsData[EDPassCardType::Vip][1]) << "premium rows wait for the card";

  EXPECT_TRUE(Model().BuyVip());
  EXPECT_TRUE(Model().GetIsHadRedPoint()) << "a reached premium row is claimable at once";
  EXPECT_EQ(Model().GetCurCanGetRewards().Goods.Find(G::diamond)->Value, 5);
  // The record has been saved by now. Deleting that save lets HasSaved tell whether the refused
  // purchase writes one.
  scope->storage->DeleteData(EdPassCardModelManager::EdPassCardSaveDataPath);
  EXPECT_FALSE(Model().BuyVip());
  EXPECT_FALSE(HasSaved()) << "a second purchase saves nothing";
}

TEST_F(LevelPassTest, ClaimingEverythingJoinsOneVisitorAndLeavesAFurtherOneForLater) {
  cards.clear();
  SetCards(7, {{1, {Goods(G::Visitor, 1, static_cast<R>(3)), Goods(G::coin, 10)}},
               {2, {Goods(G::Visitor, 1, static_cast<R>(4)), Goods(G::coin, 20)}},
               {3, {Goods(G::coin, 30)}}},
           {});
  Start();
  Reach(3);
  // Row 1 brings the visitor, row 2 is put off whole because it has another, and row 3 is still
  // taken: 10 + 30 = 40 coins.
  EdPassRewardSet set = Model().GetCurCanGetRewards();
  EXPECT_EQ(set.Roles.Count(), 1u);
  EXPECT_EQ(set.Goods.Find(G::coin)->Value, 40) << "the second visitor's row, goods too, waits";
  // The rows are marked within this call: the pop-up is not completed here, yet rows 1 and 3 are
  // checked as claimed.
  Model().GetAllRewards(set, {});
  EXPECT_TRUE(Record().RewardsData[EDPassCardType::Free][1]);
  EXPECT_FALSE(Record().RewardsData[EDPassCardType::Free][2]);
  EXPECT_TRUE(Record().RewardsData[EDPassCardType::Free][3]);
  EXPECT_TRUE(Model().GetIsHadRedPoint());
  EXPECT_EQ(Model().GetCurCanGetRewardLvOrNextLv(), 2);
}

TEST_F(LevelPassTest, ARowReachedWhileTheClaimAllPopUpShowsStaysToClaim) {
  Start();
  Reach(2);
  const BigNum coins = scope->model->GetCoin();
  EdPassRewardSet set = Model().GetCurCanGetRewards();
  Model().GetAllRewards(set, {});
  ASSERT_NE(LastReward(), nullptr);
  Reach(3);  // the ship levels up under the pop-up
  // Row 3 is reached between payment and completion. If completing marked rows by the current
  // level, row 3 would lose its 200 coins.
  LastReward()->OnComplete();
  EXPECT_EQ(scope->model->GetCoin() - coins, BigNum(100));
  EXPECT_TRUE(Saved().RewardsData[EDPassCardType::Free][2]);
  EXPECT_FALSE(Saved().RewardsData[EDPassCardType::Free][3]) << "not paid, so not marked";
  EXPECT_TRUE(Model().GetIsHadRedPoint());
  Model().OnUserGetTaskReward(3, false, {});
  EXPECT_EQ(scope->model->GetCoin() - coins, BigNum(300)) << "claimed later";
}

TEST_F(LevelPassTest, AVisitorOnlyRowIsMarkedAtOnceWithNoRewardPopUp) {
  cards.clear();
  SetCards(7, {{1, {}}, {2, {Goods(G::Visitor, 1, static_cast<R>(3))}}}, {});
  Start();
  Reach(2);
  std::vector<GetResType> answers;
  // A row with only a visitor has no pop-up to wait for: the answer comes within the call, and the
  // row is marked and saved by then.
  Model().OnUserGetTaskReward(2, false, [&](GetResType r) { answers.push_back(r); });
  EXPECT_EQ(answers, std::vector<GetResType>{GetResType::Success});
  EXPECT_EQ(rewardPopup->ShowCount(), 0);
  EXPECT_TRUE(Saved().RewardsData[EDPassCardType::Free][2]);
  answers.clear();
  Model().OnUserGetTaskReward(2, false, [&](GetResType r) { answers.push_back(r); });
  EXPECT_EQ(answers, std::vector<GetResType>{GetResType::ReceiveOver}) << "the visitor joins once";
}

// ---- experience and levels ----

TEST_F(LevelPassTest, ExperienceRaisesLevelsUpToTheTopAndKeepsTheSurplus) {
  Start();
  // 300 covers both steps, 100 + 150 = 250, and leaves 50 over. CurrentExp counts the total, so
  // the surplus stays in it: the next 1000 makes 1300.
  Model().AddPassExp(300);
  EXPECT_EQ(Record().CurLv, 3);
  EXPECT_EQ(missionPanel->messages.back(), 10003);
  EXPECT_EQ(sys::ArgAt<int32_t>(missionPanel->lastArgs, 0), 2) << "levels gained";
  Model().AddPassExp(1000);  // at the top: the climb stops
  EXPECT_EQ(Record().CurLv, 3);
  EXPECT_EQ(Record().CurrentExp, 1300);
  EXPECT_EQ(sys::ArgAt<int32_t>(missionPanel->lastArgs, 0), 0);
  EXPECT_TRUE(Model().IsMaxLevel());
  EXPECT_EQ(Saved().CurLv, 3);
}

TEST_F(LevelPassTest, BuyingLevelsSpendsTheirPriceOrShowsTheShortage) {
  Start();
  scope->model->PropertySaveData->Diamond = 50;
  // Nothing is bought in part: 50 diamonds would pay for one level, but two cost 80, so level and
  // balance stay.
  EXPECT_FALSE(Model().BuyGrowthLevel(2)) << "2 x 40 diamonds are short";
  EXPECT_EQ(Record().CurLv, 1);
  EXPECT_EQ(scope->model->GetDiamond(), 50);
  EXPECT_TRUE(Model().BuyGrowthLevel(1));
  EXPECT_EQ(Record().CurLv, 2);
  EXPECT_EQ(Model().GetCurShowExpVal(), 0);
  EXPECT_EQ(scope->model->GetDiamond(), 10);
  scope->model->PropertySaveData->Diamond = 500;
  // From level 2 only level 3 is left, so one level is charged of the five asked for: 500 - 40 =
  // 460. After that the top is reached and buying is refused.
  EXPECT_TRUE(Model().BuyGrowthLevel(5)) << "only the levels below the top are bought";
  EXPECT_EQ(Record().CurLv, 3);
  EXPECT_EQ(scope->model->GetDiamond(), 460);
  EXPECT_FALSE(Model().BuyGrowthLevel(1));
}

}  // namespace
}  // namespace passtest
