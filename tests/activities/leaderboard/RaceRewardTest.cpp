// The race service of the activity module over a stand-in game module: the rank reward paid by
// goods type, a place beyond the row, payment only for a round whose result is being shown, the
// wait for the tracks, and the end of a shown round.
#include <gtest/gtest.h>

#include <memory>

#include "activities/leaderboard/LeaderboardManager.h"
#include "activities/module/ActivityModule.h"
#include "activities/support/ActivityModuleFixture.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/time/TimeSystem.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "framework/time/DateTimeEx.h"

namespace Marovia::cmmtest {
namespace {

using RewardGoods = mc::GoodsType;
using RewardSt = mc::LeaderboardStatus;

// Fixture for the reward tests: SetUp puts the service in front of a round that has earned its
// whole target and waits to end. The tests keep record and entry and edit them in place, because
// the module answers with the same shared objects.
class RaceRewardTest : public ActivityModuleFixture {
 protected:
  void SetUp() override {
    ActivityModuleFixture::SetUp();
    level.BasicReward = 250;
    // The answer is a pointer to the fixture's member, so level has to outlive the module's use of
    // it, and a later edit of level needs no new answer.
    module->answers[C::MSG_Core_Read_CurLvInfo] = &std::as_const(level);
    module->answers[C::MSG_Core_Read_LeaderboardSaveData] = record;
    module->answers[C::MSG_Core_Read_ActivityDetailSaveData] = entry;
    record->RoundId = 1;
    record->Round = 2;
    record->TargetCash = BigNum(1000);
    record->EarnCash = BigNum(1000);
    record->StartTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
    record->Duration = 600;
    record->Status = RewardSt::WaitToEnd;
    entry->HadOpenPage = true;
    // The entry id is sent before Enter, as entering builds the scope for the activity that was
    // set. The manager can be fetched only after that, because it lives in the scope.
    moduleSystem->Invoke(Vosk::ModuleType::Activity, C::MSG_Activity_Set_Entry, sys::MakeArgs(mc::ActivityId::Leaderboard));
    moduleSystem->Enter(Vosk::ModuleType::Activity);
    manager = activity->lifetimeScope()->Get<LeaderboardManager>(false);
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests use manager
    // without checking it again.
    ASSERT_NE(manager, nullptr);
  }
  // Replaces the reward row. The index in places is the zero-based ranking it rewards, so the
  // first pair belongs to Ranking 0. Clearing Infos first lets a test call this repeatedly without
  // keeping earlier places.
  void SetRow(std::vector<std::pair<RewardGoods, float>> places) {
    row.ID = 1;
    row.Infos.clear();
    for (auto [goods, value] : places) {
      MaroviaActivity::LeaderboardRankRewardInfo info;
      info.GoodsType1 = goods;
      info.GoodsValue1 = value;
      row.Infos.push_back(info);
    }
    module->answers[C::MSG_Core_Get_LeaderboardRankRewardConfig] = &std::as_const(row);
  }
  // Collects the sent commands with this id and leaves out reads, which the module records in the
  // same list. The pointers refer to entries of module->received, so they must not be used after
  // that list is cleared.
  std::vector<const Received*> Commands(int32_t id) const {
    std::vector<const Received*> out;
    for (const auto& r : module->received)
      if (!r.query && r.id == id) out.push_back(&r);
    return out;
  }

  LeaderboardManager* manager = nullptr;
  MaroviaLvInfo level;
  MaroviaActivity::LeaderboardRankRewardConfig row;
  std::shared_ptr<LeaderboardSaveData> record = std::make_shared<LeaderboardSaveData>();
  std::shared_ptr<ActivityDetailSaveData> entry =
      std::make_shared<ActivityDetailSaveData>(2, mc::ActivityId::Leaderboard, mc::ActivityDetailStatus::Open, 600, 60);
};

TEST_F(RaceRewardTest, TheRankRewardPaysByGoodsType) {
  struct Case {
    const char* what;
    RewardGoods goods;
    float value;
    int32_t command;  // 0: nothing paid
    int32_t amount;
  };
  // Coins scale with the level: 3.0 x 250 = 750. Diamonds ignore the level and drop the fraction,
  // so 2.7 pays 2. A value of 0 makes HadReward return false.
  for (const Case& c : {Case{"coins follow the level's basic reward", RewardGoods::coin, 3.0f, C::MSG_Core_AddCoin, 750},
                        Case{"diamonds are whole", RewardGoods::diamond, 2.7f, C::MSG_Core_AddDiamond, 2},
                        Case{"a value of 0 pays and shows nothing", RewardGoods::coin, 0.0f, 0, 0}}) {
    // Without this the coin payment of the first case would still be in the list when the zero
    // case checks that no coins were sent.
    module->received.clear();
    SetRow({{c.goods, c.value}});
    // Waiting to end is the status in which HadReward pays, so it is set again for each case and
    // does not depend on what the previous one left behind.
    record->Status = RewardSt::WaitToEnd;
    record->PlayerData->Ranking = 0;
    const bool paid = manager->HadReward();
    EXPECT_EQ(paid, c.command != 0) << c.what;
    if (c.command == 0) {
      EXPECT_TRUE(Commands(C::MSG_Core_AddCoin).empty()) << c.what;
      continue;
    }
    auto pays = Commands(c.command);
    ASSERT_EQ(pays.size(), 1u) << c.what;
    EXPECT_EQ(sys::ArgAt<int32_t>(pays[0]->args, 0), c.amount) << c.what;
    EXPECT_EQ(sys::ArgAt<mc::AddPropertyType>(pays[0]->args, 1), mc::AddPropertyType::activity_rank) << c.what;
    // Builds the entries for the pop-up after the payment. The command count is read again below
    // to show that this call sends no second payment.
    auto shown = manager->GetRewardInfos(false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Value(), c.amount) << c.what << ": the pop-up shows what was paid";
    EXPECT_EQ(Commands(c.command).size(), 1u) << c.what << ": presenting pays nothing more";
  }
}

// Three entries cover rankings 0 to 2. Ranking 3 is the first one past the end and must give a
// null info, not a read beyond the vector.
TEST_F(RaceRewardTest, APlaceBeyondTheRowHasNoReward) {
  SetRow({{RewardGoods::coin, 3.0f}, {RewardGoods::coin, 2.0f}, {RewardGoods::coin, 1.0f}});
  EXPECT_NE(manager->GetRankRewardInfo(2), nullptr);
  EXPECT_EQ(manager->GetRankRewardInfo(3), nullptr);
  // The status is still WaitToEnd from SetUp, so the missing entry is the one reason why nothing
  // is paid here.
  record->PlayerData->Ranking = 3;
  EXPECT_FALSE(manager->HadReward());
  EXPECT_TRUE(Commands(C::MSG_Core_AddCoin).empty());
}

// Ranking 0 has a reward in the row, which leaves the status as the one thing that can stop the
// payment. The loop takes the four statuses other than WaitToEnd and checks the commands once at
// the end.
TEST_F(RaceRewardTest, OnlyARoundWhoseResultIsShownNowPays) {
  SetRow({{RewardGoods::coin, 3.0f}});
  record->PlayerData->Ranking = 0;
  for (RewardSt status : {RewardSt::Open, RewardSt::WaitToPreview, RewardSt::Preview, RewardSt::WaitToOpen}) {
    record->Status = status;
    EXPECT_FALSE(manager->HadReward()) << "status " << static_cast<int>(status);
  }
  EXPECT_TRUE(Commands(C::MSG_Core_AddCoin).empty()) << "a later showing of a paid round pays nothing";
}

TEST_F(RaceRewardTest, AShownRoundEndsOnceAndItsPageCountsAsUnseen) {
  SetRow({{RewardGoods::coin, 3.0f}});
  record->PlayerData->Ranking = 1;
  // SetUp left the round at WaitToEnd with HadOpenPage true, so this call has both a status to
  // move on and a flag to clear.
  manager->CheckSetEnd();
  EXPECT_EQ(record->Status, RewardSt::WaitToPreview);
  ASSERT_NE(record->EndTime, nullptr);
  EXPECT_FALSE(entry->HadOpenPage);
  EXPECT_EQ(Commands(C::MSG_Core_Save_ActivityCarouselData).size(), 1u);
  EXPECT_FALSE(Commands(C::MSG_Core_Save_LeaderboardSaveData).empty());
  // The status is now WaitToPreview, so the second call must leave the number of carousel saves at
  // one.
  manager->CheckSetEnd();
  EXPECT_EQ(Commands(C::MSG_Core_Save_ActivityCarouselData).size(), 1u) << "only a round waiting to end moves on";
}

// While the round runs, the cash decides whether there is a result to show. Once the time is over,
// the ranking decides.
TEST_F(RaceRewardTest, TheTracksAreAwaitedWhenTheRoundHasAResultToShow) {
  SetRow({{RewardGoods::coin, 3.0f}, {RewardGoods::coin, 2.0f}, {RewardGoods::coin, 1.0f}});
  record->EarnCash = BigNum(10);
  EXPECT_FALSE(manager->IsNeedWaitAnimEnd()) << "running, short of the target";
  record->EarnCash = BigNum(1000);
  EXPECT_TRUE(manager->IsNeedWaitAnimEnd()) << "running, at the target";
  // The duration is 600 seconds, so a start 601 seconds ago puts the round one second past its
  // end.
  record->StartTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(-601));
  record->PlayerData->Ranking = 2;
  EXPECT_TRUE(manager->IsNeedWaitAnimEnd()) << "ended on a podium";
  // EarnCash still equals the target here, and yet the answer is false: after the end, ranking 3
  // outweighs the reached target.
  record->PlayerData->Ranking = 3;
  EXPECT_FALSE(manager->IsNeedWaitAnimEnd()) << "ended fourth";
}

}  // namespace
}  // namespace Marovia::cmmtest
