// The least the neighbours do today, with their real stand-ins: the mission display, the wheel's
// new day and the race's diamonds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "common/records/ActivityRecords.h"
#include "common/time/TimeSystem.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "progression/missions/MissionManager.h"
#include "progression/wheel/RewardWheelManager.h"
#include "runtime/json/JsonConvert.h"
#include "support/doubles/MissionManagerSpy.h"

namespace savetest {
namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;

// The least the neighbours do today: the mission display is redrawn, the wheel starts a new day
// once, and diamonds count toward a running race round only.
class NeighbourDefaultsTest : public SaveModelTest {};

TEST_F(NeighbourDefaultsTest, MissionsWheelAndLeaderboard) {
  auto race = std::make_shared<LeaderboardSimulateManager>();
  moreServices = [race](SaveScope& s) {
    s.Register<Marovia::MissionManager>(std::make_shared<testsupport::MissionManagerSpy>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<RewardWheelManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
    s.Register(race).As<Vosk::IExecutor, Vosk::IUpdate>();
    s.Register(std::make_shared<ActivityCarouselManager>()).As<Vosk::IExecutor>();
  };
  // A wheel record of an earlier day, with turns and rewards on show.
  WriteText("RewardWheelDataSaveDataPath",
            R"({"isFirstTurn":false,"RecordDate":"2026-03-10T00:00:00","TurnTimes":3,"CurShowWheelId":2,"curShowWheelRewardIds":[4,5]})");
  auto& model = Boot();
  EXPECT_EQ(model.RewardWheelSaveData->TurnTimes, 0);
  EXPECT_TRUE(model.RewardWheelSaveData->curShowWheelRewardIds.empty());
  EXPECT_EQ(model.RewardWheelSaveData->RecordDate, TimeSystem::GetLocalTime().Date());
  auto saved = sys::ParseJson(ReadText(FileOf("RewardWheelDataSaveDataPath")));
  EXPECT_EQ(saved["TurnTimes"].get<int>(), 0);
  EXPECT_FALSE(saved["isFirstTurn"].get<bool>());
  const std::string today = ReadText(FileOf("RewardWheelDataSaveDataPath"));
  Boot();  // the same day: nothing changes
  EXPECT_EQ(ReadText(FileOf("RewardWheelDataSaveDataPath")), today);

  Model().PropertySaveData->Lv = 1;
  Model().AddExp(100, false);
  EXPECT_TRUE(Hud().Received(MainPanelMsg::RefreshMission));

  Model().ReduceDiamond(4);
  EXPECT_EQ(Model().LeaderboardSaveData->SpendDiamonds, 0);
  Model().LeaderboardSaveData->Status = mc::LeaderboardStatus::Open;
  Model().ReduceDiamond(4);
  EXPECT_EQ(Model().LeaderboardSaveData->SpendDiamonds, 0) << "an Open status without a running round";
  // A round running while the rotation has the race open.
  auto group = std::make_shared<ActivityCarouselGroupData>(2);
  auto entry = std::make_shared<ActivityDetailSaveData>(2, mc::ActivityId::Leaderboard, mc::ActivityDetailStatus::Open, 600, 60);
  entry->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  group->Activities.push_back(entry);
  Model().ActivityCarouselSaveData->GroupDic.Set(2, group);
  Model().LeaderboardSaveData->StartTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  Model().LeaderboardSaveData->Duration = 600;
  Model().ReduceDiamond(4);
  EXPECT_EQ(Model().LeaderboardSaveData->SpendDiamonds, 4);
  race->Update(0.0f);  // the frame after the spend writes the race record
  EXPECT_EQ(sys::ParseJson(ReadText(FileOf("LeaderboardSaveDataPath")))["SpendDiamonds"].get<int>(), 4);
}

}  // namespace
}  // namespace savetest
