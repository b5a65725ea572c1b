#pragma once
// The race service over a booted save model, with the rotation holding the race open and three
// round rows (targets 20, 40 and 60 times the level's basic reward; 30, 45 and 60 minutes;
// points places at 400/250/120, 600/400/200 and 900/600/300), rivals of the three types
// (Actively 1-2 at weight 30, Normal 1-3 at 50, Lazy 0-2 at 20) and six rival names.
#include <cstdint>
#include <memory>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "common/records/ActivityRecords.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/SaveModelFixture.h"

namespace Marovia::racetest {

using RaceSt = MaroviaCommon::LeaderboardStatus;
using AIType = MaroviaCommon::LeaderboardAIType;

struct RaceAIRow {
  AIType type;
  int32_t min, max, weight;
  float rangeMax;
};

class RaceTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override;

  LeaderboardSaveData& Race() { return *Model().LeaderboardSaveData; }
  LeaderboardPlayerData& Player() { return *Race().PlayerData; }
  // The race entry of the rotation, open since `minutesAgo` for `minutes`.
  std::shared_ptr<ActivityDetailSaveData> OpenRaceEntry(double minutesAgo = 1.0, int32_t minutes = 6000);
  void SetAIRows(const std::vector<RaceAIRow>& rows);
  void SetNames(int32_t count);
  // A round on row `round` (the previous round finished in place `lastPlace`).
  void StartRound(int32_t round, int32_t lastPlace = 0);
  void Seconds(double seconds);
  // The points that give exactly `points` (as diamonds, counted directly).
  void SetPoints(int32_t points);

  std::shared_ptr<ActivityCarouselManager> rotation = std::make_shared<ActivityCarouselManager>();
  std::shared_ptr<LeaderboardSimulateManager> race = std::make_shared<LeaderboardSimulateManager>();
};

}  // namespace Marovia::racetest
