/*
 * Boots a save model with the rotation and the race service in its scope, then swaps the loaded
 * tables for small fixed ones whose results can be worked out by hand. SetUp has to come first,
 * since the helpers work through the booted scope and model. StartRound opens a rotation entry
 * when there is none and lets the service itself begin the round. Time moves through the shared
 * test clock, and points go in through the service, so rankings change by the same path as in
 * play.
 */
#include "activities/leaderboard/RaceWorld.h"

#include "common/time/TimeSystem.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/records/ProfileRecords.h"
#include "runtime/core/Clock.h"

namespace Marovia::racetest {

void RaceTest::SetUp() {
  SaveModelTest::SetUp();
  // The trusted clock follows the test's clock, so rounds can run out.
  TimeSystem::ForbidCheck(true);
  // This has to be set before Boot, which uses it to fill the scope. It captures this and not the
  // two pointers, so a test that replaces rotation and race and boots again gets the new objects
  // registered.
  moreServices = [this](savetest::SaveScope& s) {
    s.Register(rotation).As<Vosk::IExecutor>();
    s.Register(race).As<Vosk::IExecutor, Vosk::IUpdate>();
  };
  Boot();
  Model().PropertySaveData->Lv = 2;  // basic reward 20
  // The position in this vector is the round index, while the ids count from 1: round 0 uses id 1.
  auto& rows = scope->assets->General().LeaderboardRankConfigs;
  rows.clear();
  auto row = [](int32_t id, int32_t target, int32_t minutes, int32_t first, int32_t second, int32_t third) {
    mc::LeaderboardRankConfig r;
    r.ID = id;
    r.TargetAmount = target;
    r.SettlementTime = minutes;
    r.CDTime = 10;
    r.First = first;
    r.Second = second;
    r.Third = third;
    return r;
  };
  rows.push_back(row(1, 20, 30, 400, 250, 120));
  rows.push_back(row(2, 40, 45, 600, 400, 200));
  rows.push_back(row(3, 60, 60, 900, 600, 300));
  SetAIRows({{AIType::Actively, 1, 2, 30, 0.3f}, {AIType::Normal, 1, 3, 50, 0.2f}, {AIType::Lazy, 0, 2, 20, 0.1f}});
  SetNames(6);
}

void RaceTest::SetAIRows(const std::vector<RaceAIRow>& rows) {
  auto& dic = scope->assets->Activities().LeaderboardAIConfigDic;
  dic.Clear();
  for (const RaceAIRow& r : rows) {
    auto c = std::make_shared<MaroviaActivity::LeaderboardAIConfig>();
    c->Type = r.type;
    c->MinQuantity = r.min;
    c->MaxQuantity = r.max;
    c->Weight = r.weight;
    // Only the upper end of Range is given; the lower end keeps its default.
    c->Range.Max = r.rangeMax;
    dic.Add(r.type, ConfigRow<MaroviaActivity::LeaderboardAIConfig>(c));
  }
}

void RaceTest::SetNames(int32_t count) {
  auto& dic = scope->assets->Activities().AINameDic;
  dic.Clear();
  for (int32_t id = 0; id < count; ++id) {
    auto n = std::make_shared<MaroviaActivity::LeaderboardAINameConfig>();
    n->Id = id;
    n->Name = "Rival " + std::to_string(id);
    dic.Add(id, ConfigRow<MaroviaActivity::LeaderboardAINameConfig>(n));
  }
}

// Puts a new group under key 2, replacing one that is there. The returned entry is the object
// stored in the group, so a caller's edits reach the rotation.
std::shared_ptr<ActivityDetailSaveData> RaceTest::OpenRaceEntry(double minutesAgo, int32_t minutes) {
  auto& record = *Model().ActivityCarouselSaveData;
  auto group = std::make_shared<ActivityCarouselGroupData>(2);
  group->FirstOpen = true;
  group->ActivityId = MaroviaCommon::ActivityId::Leaderboard;
  auto entry = std::make_shared<ActivityDetailSaveData>(2, MaroviaCommon::ActivityId::Leaderboard,
                                                        MaroviaCommon::ActivityDetailStatus::Open, minutes, 60);
  entry->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddMinutes(-minutesAgo));
  group->Activities.push_back(entry);
  record.GroupDic.Set(2, group);
  return entry;
}

// The service picks the row from the stored previous round and place. StartRound(2) stores round 1
// with place 0 and so lands on row 2; with lastPlace 3 or 4 it would stay on row 1.
void RaceTest::StartRound(int32_t round, int32_t lastPlace) {
  // An entry the test opened itself is kept, with its own times.
  if (!Model().ActivityCarouselSaveData->GroupDic.ContainsKey(2)) OpenRaceEntry();
  Race().Round = round - 1;
  Race().LastRoundRanking = lastPlace;
  race->LeaderboardStartNewRound();
}

void RaceTest::Seconds(double seconds) { sys::Clock::AdvanceSeconds(seconds); }

// A diamond is worth one point, so with the counts at zero the total equals the argument. Points
// needs no reset, because the service rebuilds it from the counts: setting 300 twice gives 300,
// not 600. Going through the service also updates the ranking.
void RaceTest::SetPoints(int32_t points) {
  Race().AdCount = 0;
  Race().OnlineTime = 0;
  Race().SpendDiamonds = 0;
  race->AddLeaderboardSpendDiamonds(points);
}

}  // namespace Marovia::racetest
