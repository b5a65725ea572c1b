// The lucky wheel: the day's spins, the slot order, the wheel choice, prizes and the cool-down.
#include <gtest/gtest.h>

#include "common/records/RewardRecords.h"
#include "data/config/records/RewardConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "progression/ProgressionWorld.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EnumNames.h"
#include "runtime/time/TimeSpan.h"

namespace progressiontest {
namespace {

namespace mc = MaroviaCommon;

// Pool 0: the first wheel; pool 2 lists its orders out of table order and skips order 3.
const char* kWheelPools = R"([
  {"PoolID":0,"Rate":100,"Infos":[{"TypeId":0,"CoinCost":2,"Icon":"c","Order":1},{"TypeId":1,"CoinCost":5,"Icon":"d","Order":2},
                                  {"TypeId":2,"CoinCost":50,"Icon":"o","Order":3}]},
  {"PoolID":1,"Rate":100,"Infos":[{"TypeId":5,"CoinCost":3,"Icon":"e","Order":1},{"TypeId":11,"CoinCost":4,"Icon":"i","Order":2}]},
  {"PoolID":2,"Rate":100,"Infos":[{"TypeId":1,"CoinCost":7,"Icon":"d","Order":2},{"TypeId":0,"CoinCost":0,"Icon":"c","Order":1},
                                  {"TypeId":1,"CoinCost":9,"Icon":"d","Order":4},{"TypeId":13,"CoinCost":1,"Icon":"b","Order":5}]}
])";

class LuckyWheelTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Table("Turntable", kWheelPools);
  }
  MaroviaSaveModel& Begin(int32_t adLimit = 3) {
    MaroviaSaveModel& model = NewGame();
    scope->settings->Settings->TurntableADLimit = adLimit;
    model.ListenAddProperty({this, "gained"}, [this](mc::PropertyType t, mc::AddPropertyType r, int32_t v,
                                                      const std::string&) {
      calls.push_back("gained " + std::string(sys::EnumToString(t)) + " " + sys::EnumToString(r) + " " +
                      std::to_string(v));
    });
    return model;
  }
  RewardWheelSaveData& Record() { return *Model().RewardWheelSaveData; }
  // One spin as the panel makes it: the slot, its win recorded and paid, then the first-prize mark.
  int32_t Spin() {
    const int32_t idx = Wheel().GetRandomRewardIndex();
    Wheel().RecordAndPay(idx);
    Wheel().ChangeFirstTurn();
    return idx;
  }
};

TEST_F(LuckyWheelTest, ANewPlayersFreeSpinWinsTheFirstSlotOfPoolZeroAndRefreshesTheMissionButton) {
  Begin();
  EXPECT_TRUE(Wheel().IsNeedAutoPopUI());
  Wheel().TurnWheel();
  EXPECT_EQ(Only("wheel"), Calls({"wheel StartTurned false"}));
  EXPECT_TRUE(Wheel().IsStartRotate);
  EXPECT_EQ(Spin(), 0);
  EXPECT_EQ(Record().CurShowWheelId, 0);
  EXPECT_EQ(Only("gained"), Calls({"gained Coin Turntable 20"})) << "2 x the level's basic reward 10";
  EXPECT_EQ(Only("hud RefreshMission"), Calls({"hud RefreshMission"}));
  EXPECT_FALSE(Record().isFirstTurn);
  EXPECT_FALSE(Wheel().IsNeedAutoPopUI());
  Clear();
  Wheel().ChangeFirstTurn();
  EXPECT_TRUE(Only("hud RefreshMission").empty()) << "only the first prize ever refreshes the missions";
}

TEST_F(LuckyWheelTest, ADayHasTheFreeSpinAndTheAdvertSpinsThenTheToastAndTheReminder) {
  Begin(3);
  EXPECT_EQ(Wheel().TotalTimes(), 4);
  for (int32_t i = 0; i < 3; ++i) Wheel().AddTurnTime();
  EXPECT_TRUE(Only("notice").empty());
  Wheel().AddTurnTime();
  EXPECT_EQ(Only("notice"), Calls({"notice adCount"})) << "the last spin of the day schedules the reminder";
  Clear();
  Wheel().TurnWheel();
  EXPECT_EQ(Only("toast").size(), 1u);
  EXPECT_TRUE(Only("wheel").empty());
  EXPECT_FALSE(Wheel().IsStartRotate);
  EXPECT_EQ(Wheel().TurnTimes(), 4);
}

TEST_F(LuckyWheelTest, SlotsAreWonByOrderAndANewDayStartsAgainAtOrderOne) {
  Begin();
  Record().isFirstTurn = false;
  Record().CurShowWheelId = 2;
  struct Step {
    int32_t slot;
    const char* gained;
  };
  // Order 1 stands second in the table; order 3 is missing, so the fourth slot follows order 2.
  const std::vector<Step> steps = {{1, ""}, {0, "gained Diamond Turntable 7"}, {2, "gained Diamond Turntable 9"},
                                   {3, ""}};
  for (const Step& s : steps) {
    Clear();
    EXPECT_EQ(Spin(), s.slot);
    const Calls gained = Only("gained");
    EXPECT_EQ(gained.empty() ? "" : gained.front(), s.gained) << "slot " << s.slot;
  }
  EXPECT_EQ(Record().curShowWheelRewardIds, (std::vector<int32_t>{1, 0, 2, 3}));

  Record().curShowWheelRewardIds = {1, 0};
  Record().TurnTimes = 2;
  sys::Clock::AdvanceSeconds(24 * 3600);
  EXPECT_EQ(Wheel().TurnTimes(), 0);
  EXPECT_TRUE(Record().curShowWheelRewardIds.empty());
  EXPECT_EQ(Wheel().GetRandomRewardIndex(), 1) << "the same wheel from order 1";
  EXPECT_EQ(Record().CurShowWheelId, 2);
}

TEST_F(LuckyWheelTest, AWonWheelGivesWayToAnotherPoolWeightedByItsId) {
  struct Case {
    const char* name;
    const char* table;
    int32_t from;
    int32_t to;
  };
  const std::vector<Case> cases = {
      {"pool 0 has no weight", kWheelPools, 1, 2},
      {"the only other pool", R"([{"PoolID":0,"Infos":[{"TypeId":1,"CoinCost":1,"Order":1}]},
                                  {"PoolID":4,"Infos":[{"TypeId":1,"CoinCost":1,"Order":1}]}])", 4, 0},
      {"a single pool starts again", R"([{"PoolID":3,"Infos":[{"TypeId":1,"CoinCost":1,"Order":1}]}])", 3, 3},
  };
  for (const Case& c : cases) {
    Table("Turntable", c.table);
    Begin();
    Record().isFirstTurn = false;
    Record().CurShowWheelId = c.from;
    const WheelConfig* wheel = Wheel().GetWheelInfo();
    ASSERT_NE(wheel, nullptr) << c.name;
    for (size_t i = 0; i < wheel->Infos.size(); ++i) Record().curShowWheelRewardIds.push_back(static_cast<int32_t>(i));
    Wheel().GetWheelInfo();
    EXPECT_EQ(Record().CurShowWheelId, c.to) << c.name;
    EXPECT_TRUE(Record().curShowWheelRewardIds.empty()) << c.name;
  }
}

TEST_F(LuckyWheelTest, AMissingPoolFallsBackToTheFirstAndForgetsItsWins) {
  Begin();
  Record().isFirstTurn = false;
  Record().CurShowWheelId = 9;
  Record().curShowWheelRewardIds = {0};
  const WheelConfig* wheel = Wheel().GetWheelInfo();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->PoolID, 0);
  EXPECT_EQ(Record().CurShowWheelId, 0);
  EXPECT_TRUE(Record().curShowWheelRewardIds.empty());
  EXPECT_TRUE(engine::Debug::CapturedContains("no pool 9", engine::LogType::Warning));
}

TEST_F(LuckyWheelTest, PrizesPayByGoodsTypeAndCoinsByTheLevelAtTheSpin) {
  Begin();
  Record().isFirstTurn = false;
  struct Case {
    int32_t pool;
    int32_t slot;
    int32_t level;
    const char* gained;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {0, 0, 1, "gained Coin Turntable 20", "coin:20"},
      {0, 0, 3, "gained Coin Turntable 60", "coin:60"},
      {0, 2, 1, "gained Oil Turntable 50", "Oil:50"},
      {1, 0, 1, "gained EmployeeCertificate Turntable 3", "EmployeeCertificate:3"},
      {1, 1, 1, "gained Invest Turntable 4", "Invest:4"},
      {2, 3, 1, "", ""},
  };
  for (const Case& c : cases) {
    Record().CurShowWheelId = c.pool;
    Record().curShowWheelRewardIds.clear();
    Model().PropertySaveData->Lv = c.level;
    Clear();
    auto info = Wheel().RecordAndPay(c.slot);
    const Calls gained = Only("gained");
    EXPECT_EQ(gained.empty() ? "" : gained.front(), c.gained) << c.pool << "/" << c.slot;
    ASSERT_NE(info, nullptr);
    std::string shown;
    for (const auto& r : info->RewardInfos) shown += std::string(sys::EnumToString(r->Type)) + ":" + std::to_string(r->Value());
    EXPECT_EQ(shown, c.shown) << c.pool << "/" << c.slot;
  }
  Record().CurShowWheelId = 2;
  Record().curShowWheelRewardIds.clear();
  EXPECT_EQ(Wheel().RecordAndPay(1), nullptr) << "a slot worth 0 shows no pop-up";
}

TEST_F(LuckyWheelTest, ThePrizeIsShownAtOnceOrFirstInTheQueue) {
  Begin();
  auto info = Wheel().RecordAndPay(Wheel().GetRandomRewardIndex());
  Clear();
  Wheel().PresentReward(info, true);
  EXPECT_EQ(Only("reward"), Calls({"reward Normal coin:20"}));
}

TEST_F(LuckyWheelTest, TheAdvertCoolDownCountsSixtySecondsAndTellsThePanelEachSecond) {
  Begin();
  Wheel().StartAdCD();
  EXPECT_EQ(Wheel().UpdateADCDTimeText(), "01:00");
  Wheel().Update(0.5f);
  EXPECT_TRUE(Only("wheel").empty());
  Wheel().Update(0.6f);
  EXPECT_EQ(Wheel().UpdateADCDTimeText(), "00:59");
  for (int32_t i = 0; i < 58; ++i) Wheel().Update(1.0f);
  EXPECT_EQ(Wheel().UpdateADCDTimeText(), "00:01");
  EXPECT_TRUE(Wheel().IsAdCd);
  Wheel().Update(1.0f);
  EXPECT_FALSE(Wheel().IsAdCd);
  EXPECT_EQ(Only("wheel").size(), 60u) << "one refresh per second, the last one included";
}

}  // namespace
}  // namespace progressiontest
