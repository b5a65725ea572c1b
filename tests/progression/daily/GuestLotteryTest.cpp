// The guest lottery: the day's counts and prices, the board and its prizes, the guarantee, the
// roles' progress, the payment and the countdown.
#include <gtest/gtest.h>

#include "common/records/RewardRecords.h"
#include "common/time/TimeSystem.h"
#include "data/records/CollectionRecords.h"
#include "engine/core/Debug.h"
#include "framework/time/DateTimeEx.h"
#include "progression/ProgressionWorld.h"
#include "ui/hud/common/HudText.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EnumNames.h"
#include "runtime/time/TimeSpan.h"

namespace progressiontest {
namespace {

namespace mc = MaroviaCommon;
using LotteryGoods = mc::GoodsType;

constexpr R LotterySailor = static_cast<R>(400101);  // 10 shreds

const char* kLotteryRoles = R"([{"Id":400101,"Level":2,"Fragment":10},{"Id":400201,"Level":3,"Fragment":6}])";

// The standard board: universal shreds first, then five rows; a seventh row is never used.
const char* kLotteryBoard = R"([{"InitialDiamond":50,"DiamondIncrement":10,"MaximumDiamonds":80,"Infos":[
  {"PrizeType":12,"PrizeID":0,"PrizeValue":5,"Weight":10},
  {"PrizeType":0,"PrizeID":0,"PrizeValue":3,"Weight":50},
  {"PrizeType":12,"PrizeID":400101,"PrizeValue":2,"Weight":20},
  {"PrizeType":1,"PrizeID":0,"PrizeValue":10,"Weight":30},
  {"PrizeType":12,"PrizeID":400201,"PrizeValue":1,"Weight":20},
  {"PrizeType":2,"PrizeID":0,"PrizeValue":20,"Weight":40},
  {"PrizeType":5,"PrizeID":0,"PrizeValue":2,"Weight":40}]}])";

class GuestLotteryTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Table("RoleCollectionData", kLotteryRoles);
    Table("FruitConfig", kLotteryBoard);
  }
  MaroviaSaveModel& Begin() {
    MaroviaSaveModel& model = NewGame();
    model.ListenAddProperty({this, "gained"}, [this](mc::PropertyType t, mc::AddPropertyType r, int32_t v,
                                                      const std::string&) {
      calls.push_back("gained " + std::string(sys::EnumToString(t)) + " " + sys::EnumToString(r) + " " +
                      std::to_string(v));
    });
    return model;
  }
  GuestLotterySaveData& Record() { return *Model().GuestLotterySaveData; }
  static std::string Cell(const GuestLotteryCellInfo& c) {
    std::string text = sys::EnumToString(c.GoodsType);
    if (c.GoodsType == LotteryGoods::RoleShred) text += "/" + std::to_string(static_cast<int32_t>(c.RoleType));
    return text;
  }
  std::vector<std::string> Board() {
    std::vector<std::string> out;
    for (const auto& c : Lottery().PrizeData().Pool) out.push_back(Cell(*c));
    return out;
  }
};

TEST_F(GuestLotteryTest, ANewSaveStartsTheDayWithTheFreeDrawTheBannerOfTenAndTheFirstPrice) {
  Begin();
  Model().GuestLotterySaveData->DailyDT.reset();
  Lottery().GeneratePrizePoolDatas();
  ASSERT_TRUE(Record().DailyDT);
  EXPECT_EQ(Record().DailyDT->DateTime(), TimeSystem::GetLocalTime().Date());
  EXPECT_EQ(Only("hud"), Calls({"hud RefreshGuestLotteryBtnTips"}));
  EXPECT_EQ(Record().StartFreeCount, 0);
  EXPECT_EQ(Lottery().CostDiamond(), 50);
  EXPECT_EQ(Record().LotteryCycleCount, 0);
  // The banner's text comes from the language tables; it names the draws up to the guarantee.
  EXPECT_EQ(Lottery().CueBannerTitle(), HudText::Format("Raffle_des_tips1", sys::MakeArgs(10)));
}

TEST_F(GuestLotteryTest, TheBoardHoldsTheUniversalShredOnceThenFivePassesOfTheOtherRows) {
  Begin();
  Lottery().GeneratePrizePoolDatas();
  const std::vector<std::string> pass = {"coin", "RoleShred/400101", "diamond", "RoleShred/400201", "Oil"};
  std::vector<std::string> expected = {"RoleShred/0"};
  for (int32_t i = 0; i < 5; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
  EXPECT_EQ(Board(), expected);
  const auto& pool = Lottery().PrizeData().Pool;
  EXPECT_EQ(pool[1]->Value, 30) << "coins are 3 x the level's basic reward 10";
  for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->Index, static_cast<int32_t>(i));
  // Only the first copy of the first role row draws with six times its weight.
  EXPECT_FLOAT_EQ(Lottery().DrawWeight(2), 120.0f);
  EXPECT_FLOAT_EQ(Lottery().DrawWeight(7), 20.0f);
  EXPECT_FLOAT_EQ(Lottery().DrawWeight(4), 20.0f);
  EXPECT_EQ(pool[2]->RoleItemIndex, 0);
  EXPECT_EQ(pool[4]->RoleItemIndex, 1);
  EXPECT_EQ(Lottery().PrizeData().Rewards.size(), 5u);
  for (const auto& r : Lottery().PrizeData().Rewards) EXPECT_TRUE(r->IsReward);
}

TEST_F(GuestLotteryTest, BoardRowsLeaveOutOwnedRolesAndARoleNamedTwice) {
  struct Case {
    const char* name;
    const char* rows;
    bool sailorOwned;
    std::vector<std::string> firstPass;
    size_t roleItems;
  };
  const std::vector<Case> cases = {
      {"an owned role's row moves the next up", kLotteryBoard, true,
       {"RoleShred/0", "coin", "diamond", "RoleShred/400201", "Oil", "EmployeeCertificate"}, 1},
      {"a role in two rows stands once", R"([{"InitialDiamond":1,"Infos":[
         {"PrizeType":0,"PrizeValue":1,"Weight":1},{"PrizeType":12,"PrizeID":400101,"PrizeValue":1,"Weight":1},
         {"PrizeType":12,"PrizeID":400101,"PrizeValue":2,"Weight":1},{"PrizeType":1,"PrizeValue":1,"Weight":1},
         {"PrizeType":2,"PrizeValue":1,"Weight":1}]}])",
       false, {"coin", "RoleShred/400101", "diamond", "Oil"}, 1},
  };
  for (const Case& c : cases) {
    Table("FruitConfig", c.rows);
    Begin();
    if (c.sailorOwned) Unlock(LotterySailor);
    Lottery().GeneratePrizePoolDatas();
    const std::vector<std::string> board = Board();
    EXPECT_EQ(std::vector<std::string>(board.begin(), board.begin() + static_cast<std::ptrdiff_t>(c.firstPass.size())),
              c.firstPass)
        << c.name;
    EXPECT_EQ(Lottery().PrizeData().RoleItemInfos.size(), c.roleItems) << c.name;
  }
}

TEST_F(GuestLotteryTest, EveryTenthDrawHoldsTheUniversalShredAndTheCountStartsAgain) {
  Begin();
  for (int32_t draw = 1; draw <= 9; ++draw) {
    Lottery().GeneratePrizePoolDatas();
    EXPECT_EQ(Lottery().CueBannerTitle(), HudText::Format("Raffle_des_tips1", sys::MakeArgs(11 - draw))) << draw;
    Lottery().LotteryReward();
  }
  EXPECT_EQ(Record().LotteryCycleCount, 9);
  Lottery().GeneratePrizePoolDatas();
  EXPECT_EQ(Lottery().CueBannerTitle(), HudText::Get("Raffle_des_tips2"));
  const auto& rewards = Lottery().PrizeData().Rewards;
  ASSERT_EQ(rewards.size(), 5u);
  EXPECT_EQ(Cell(*rewards.front()), "RoleShred/0") << "the guaranteed prize comes first";
  Clear();
  Lottery().LotteryReward();
  EXPECT_EQ(Record().LotteryCycleCount, 0);
}

TEST_F(GuestLotteryTest, AGuaranteedDrawWithoutAUniversalShredCellStillPaysFivePrizes) {
  Table("FruitConfig", R"([{"InitialDiamond":1,"Infos":[{"PrizeType":0,"PrizeValue":1,"Weight":1},
                                                         {"PrizeType":1,"PrizeValue":1,"Weight":1}]}])");
  Begin();
  Record().LotteryCycleCount = 9;
  Lottery().GeneratePrizePoolDatas();
  EXPECT_EQ(Lottery().PrizeData().Rewards.size(), 5u);
}

TEST_F(GuestLotteryTest, ARoleThatOverflowsItsNeedUnlocksAndTheRestTurnsUniversal) {
  // Universal shreds (no weight) then one role: the guarantee takes the universal cell and the
  // four other prizes are four of the role's five cells.
  Table("FruitConfig", R"([{"InitialDiamond":1,"Infos":[{"PrizeType":12,"PrizeID":0,"PrizeValue":3,"Weight":0},
                                                         {"PrizeType":12,"PrizeID":400101,"PrizeValue":1,"Weight":10}]}])");
  Begin();
  Record().LotteryCycleCount = 9;
  Roles().AddRoleShred(LotterySailor, 8, mc::AddPropertyType::None, true, R::None);
  const int32_t universal = Model().RoleCollectionListSaveData->UniversalShred;
  Lottery().GeneratePrizePoolDatas();
  ASSERT_EQ(Lottery().PrizeData().RoleItemInfos.size(), 1u);
  const GuestLotteryRoleItemInfo& item = *Lottery().PrizeData().RoleItemInfos.front();
  EXPECT_EQ(item.PreShred, 8);
  EXPECT_EQ(item.CurShred, 10) << "capped at the need";
  EXPECT_EQ(item.TargetShred, 10);
  EXPECT_EQ(item.AddShred, 4);
  EXPECT_EQ(item.UniversalShred, 2);
  EXPECT_TRUE(item.IsPlayAnimCb);
  EXPECT_FLOAT_EQ(item.PreProgress, 0.8f);
  EXPECT_FLOAT_EQ(item.CurProgress, 1.0f);
  const NewRoleInfoList unlocked = Lottery().LotteryReward();
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked.front()->RoleType, LotterySailor);
  EXPECT_EQ(Model().RoleCollectionListSaveData->UniversalShred, universal + 3 + 2);
}

TEST_F(GuestLotteryTest, ThePaymentAddsUpEachGoodsTypeInTheOrderItFirstWon) {
  Table("FruitConfig", R"([{"InitialDiamond":1,"Infos":[{"PrizeType":1,"PrizeValue":2,"Weight":1},
                                                         {"PrizeType":0,"PrizeValue":1,"Weight":0},
                                                         {"PrizeType":13,"PrizeValue":1,"Weight":0}]}])");
  Begin();
  Lottery().GeneratePrizePoolDatas();
  Clear();
  Lottery().LotteryReward();
  EXPECT_EQ(Only("gained"), Calls({"gained Diamond draw_prize 10"})) << "five diamond cells of 2, paid once";
}

TEST_F(GuestLotteryTest, PricesRiseWithEachPaidDrawUpToTheCapAndStartAgainNextDay) {
  Begin();
  Lottery().CheckDailyDT();
  std::vector<int32_t> prices;
  for (int32_t i = 0; i < 5; ++i) {
    prices.push_back(Lottery().CostDiamond());
    Lottery().AddDiamondCount();
  }
  EXPECT_EQ(prices, (std::vector<int32_t>{50, 60, 70, 80, 80}));
  Lottery().AddFreeCount();
  Lottery().AddFreeCount();
  sys::Clock::AdvanceSeconds(24 * 3600);
  Lottery().CheckDailyDT();
  EXPECT_EQ(Lottery().CostDiamond(), 50);
  EXPECT_EQ(Record().StartFreeCount, 0);
}

TEST_F(GuestLotteryTest, AClockSetBackKeepsTheDaysCounts) {
  Begin();
  Lottery().CheckDailyDT();
  Lottery().AddFreeCount();
  Lottery().AddDiamondCount();
  Record().DailyDT = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().Date().AddDays(1));
  Lottery().CheckDailyDT();
  Lottery().SetFreeCdTime();
  EXPECT_EQ(Record().StartFreeCount, 1);
  EXPECT_EQ(Record().StartDiamondCount, 1);
}

TEST_F(GuestLotteryTest, TheCountdownShowsHoursAndMinutesOrMinutesAndSeconds) {
  using sys::TimeSpan;
  const std::vector<std::pair<TimeSpan, std::string>> cases = {
      {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(5), "26h05m"},
      {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(3), "59m03s"},
      {TimeSpan::FromHours(1), "01h00m"},
      {TimeSpan::Zero(), "0m0s"},
      {TimeSpan::FromSeconds(-5), "0m0s"},
  };
  for (const auto& [span, text] : cases) EXPECT_EQ(GuestLotteryManager::GiftRemainingTimeStr(span), text) << text;
  const sys::DateTime now = TimeSystem::GetLocalTime();
  EXPECT_EQ(now + GuestLotteryManager::GetTimeToMidnight(now), now.Date().AddDays(1));
}

TEST_F(GuestLotteryTest, OnceTheFreeAndAdvertDrawsAreUsedThePanelTicksEachSecond) {
  Begin();
  Lottery().CheckDailyDT();
  Lottery().AddFreeCount();
  Lottery().Update(1.5f);
  EXPECT_TRUE(Only("lottery").empty()) << "the advert draw is still open";
  Lottery().AddFreeCount();
  Lottery().Update(0.6f);
  EXPECT_TRUE(Only("lottery").empty());
  Lottery().Update(0.6f);
  EXPECT_EQ(Only("lottery"), Calls({"lottery RefreshFreeBtn"}));
}

}  // namespace
}  // namespace progressiontest
