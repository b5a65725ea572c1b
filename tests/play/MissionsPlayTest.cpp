// The missions as a player meets them: the HUD's mission button flags the built restaurant's
// mission at once and plays its completion badge once, at the first payment the coin mission
// counts; the daily coin mission counts the diners' payments and starts again on a later day.
#include "play/PlayWorld.h"

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "progression/missions/MissionManager.h"

namespace play {
namespace {

class MissionsPlayTest : public PlayTest {
 protected:
  Marovia::MissionManager& Missions() const {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    return *game->Get<Marovia::MissionManager>(false);
  }
  double CoinMissionCount() const {
    const Marovia::MissionItemInfo* item = Missions().GetMainMissionItemInfo(910002);
    return item ? item->CurValue.ToDouble() : -1.0;
  }
};

TEST_F(MissionsPlayTest, TheMissionButtonFlagsTheBuiltRestaurantAndPlaysItsBadgeOnce) {
  Start("restaurant-open");
  EXPECT_TRUE(Shown("missionBtn/tips"));
  EXPECT_EQ(Missions().CurTaskCardId(), 900001);
  EXPECT_TRUE(RunUntil([this] { return Shown("missionBtn/completeView"); }, 90.0));
  EXPECT_TRUE(Save().MissionSaveData->NotiIdDic.ContainsKey(900001));
  Restart();
  EXPECT_TRUE(Shown("missionBtn/tips"));
  EXPECT_FALSE(RunUntil([this] { return Shown("missionBtn/completeView"); }, 60.0));
}

TEST_F(MissionsPlayTest, TheDailyCoinMissionCountsPaymentsAndStartsAgainNextDay) {
  Start("restaurant-open");
  Tend(60.0);
  const double counted = CoinMissionCount();
  EXPECT_GT(counted, 0.0);
  Restart(60.0);
  EXPECT_GE(CoinMissionCount(), counted);  // the same day keeps its count
  Restart(24 * 3600.0);
  EXPECT_EQ(CoinMissionCount(), 0.0);
  EXPECT_EQ(Save().MissionSaveData->DailyCompleteIds.Count(), 0);
  EXPECT_TRUE(Missions().IsMissionRunning(910001));
}

}  // namespace
}  // namespace play
