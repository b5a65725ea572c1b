// The rivals of a round: the weighted type draw with its minimums and maximums, heads and names,
// the passes while the round runs, the settlement of an ended round, the target reached, the
// recomputation on entering and the periodic clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "activities/leaderboard/RaceWorld.h"
#include "engine/random/Random.h"
#include "game/state/MaroviaManager.h"

namespace Marovia::racetest {
namespace {

// Seeds tried in each random test. Fixed seeds make a run repeatable, and forty of them are enough
// here for the tests that expect several outcomes to occur.
constexpr int32_t RivalSeeds = 40;

// The minimums 1, 1 and 0 give two rivals, and two weighted draws fill the field to four. No type
// may pass its maximum on the way.
TEST_F(RaceTest, RivalTypesComeFromTheMinimumsThenWeightedDrawsWithinTheMaximums) {
  std::set<size_t> drawnSizes;
  for (int32_t seed = 1; seed <= RivalSeeds; ++seed) {
    engine::Random::InitState(seed);
    StartRound(1);
    std::map<AIType, int32_t> count;
    // A type that was not drawn reads as 0 from the map, which is allowed for Lazy alone, as its
    // minimum is 0.
    for (const auto& rival : Race().AIDatas) ++count[rival->AIType];
    EXPECT_GE(count[AIType::Actively], 1) << "seed " << seed;
    EXPECT_LE(count[AIType::Actively], 2) << "seed " << seed;
    EXPECT_GE(count[AIType::Normal], 1) << "seed " << seed;
    EXPECT_LE(count[AIType::Normal], 3) << "seed " << seed;
    EXPECT_LE(count[AIType::Lazy], 2) << "seed " << seed;
    drawnSizes.insert(race->DrawnAITypes().size());
    // Ids follow the position in the list and start at 1.
    for (size_t i = 0; i < Race().AIDatas.size(); ++i) EXPECT_EQ(Race().AIDatas[i]->ID, static_cast<int32_t>(i) + 1);
  }
  EXPECT_EQ(drawnSizes, std::set<size_t>{4}) << "two from the minimums, two drawn";
}

// Minimums of 2 + 2 already fill the field, but one draw follows, so five types are listed. The
// round takes four of them.
TEST_F(RaceTest, MinimumsOfFourStillDrawOnceAndOnlyFourRace) {
  SetAIRows({{AIType::Actively, 2, 3, 50, 0.3f}, {AIType::Lazy, 2, 3, 50, 0.1f}});
  StartRound(1);
  EXPECT_EQ(race->DrawnAITypes().size(), 5u);
  EXPECT_EQ(Race().AIDatas.size(), 4u);
}

// With both tables empty there is nothing to draw from, and the round must still have its four
// rivals, of type Normal.
TEST_F(RaceTest, ATableWithoutRivalRowsOrNamesStillGivesFourPlainRivals) {
  SetAIRows({});
  SetNames(0);
  StartRound(1);
  ASSERT_EQ(Race().AIDatas.size(), 4u);
  for (const auto& rival : Race().AIDatas) EXPECT_EQ(rival->AIType, AIType::Normal);
}

// There are thirteen heads, so four rivals can differ in any case. Names can differ only if the
// table has at least four; with two, the ids need only lie inside the table.
TEST_F(RaceTest, RivalsWearFourDifferentHeadsAndNamesRepeatOnlyWhenTooFew) {
  for (int32_t names : {6, 2}) {
    SetNames(names);
    for (int32_t seed = 1; seed <= RivalSeeds; ++seed) {
      engine::Random::InitState(seed);
      StartRound(1);
      std::set<int32_t> heads, ids;
      for (const auto& rival : Race().AIDatas) {
        heads.insert(static_cast<int32_t>(rival->HeadType));
        ids.insert(rival->NameId);
        EXPECT_GE(static_cast<int32_t>(rival->HeadType), 1);
        EXPECT_LE(static_cast<int32_t>(rival->HeadType), 13);
        EXPECT_LT(rival->NameId, names);
      }
      EXPECT_EQ(heads.size(), 4u);
      if (names >= 4) {
        EXPECT_EQ(ids.size(), 4u) << "seed " << seed;
      }
    }
  }
}

// Ten points are below row 1's lowest bound of 120 and no cash is earned, so neither points nor
// earnings put the player first. The lead comes from this being round 0.
TEST_F(RaceTest, TheFirstRoundAlwaysLeadsAtEveryPass) {
  for (int32_t seed = 1; seed <= RivalSeeds; ++seed) {
    engine::Random::InitState(seed);
    StartRound(0);
    Seconds(600);
    SetPoints(10);
    EXPECT_TRUE(race->SimulateRanking(true));
    EXPECT_EQ(Player().Ranking, 0);
    EXPECT_TRUE(Race().NeedUpdateAIData) << "the periodic pass asks for the rivals to be placed on entry";
  }
}

TEST_F(RaceTest, AnEndedRoundBelowThePointsPlacesPutsThePlayerFourthOrFifthBehindTheLeaders) {
  std::set<int32_t> places;
  for (int32_t seed = 1; seed <= RivalSeeds; ++seed) {
    engine::Random::InitState(seed);
    StartRound(2);
    // Spreads the shown progress over 0.1, 0.2, 0.3 and 0.4, so that the order in which the rivals
    // should finish is known.
    for (size_t i = 0; i < Race().AIDatas.size(); ++i) Race().AIDatas[i]->PreProgress = 0.1f * static_cast<float>(i + 1);
    race->AddLeaderboardEarnCash(BigNum(100));  // short of the target
    // Row 3 lasts 60 minutes, so one minute more ends the round. The 100 earned are far short of
    // the target of 1200.
    Seconds(61 * 60.0);
    ASSERT_TRUE(race->SimulateRanking(false));
    const int32_t k = Player().Ranking;
    places.insert(k);
    ASSERT_TRUE(k == 3 || k == 4) << "seed " << seed;
    int32_t ahead = 0;
    for (const auto& rival : Race().AIDatas) {
      if (rival->Ranking < k) {
        ++ahead;
        EXPECT_FLOAT_EQ(rival->CurProgress, 1.0f);
        // The bounds lie halfway between two steps, clear of rounding. With the player at 3 the
        // limit is 0.15, which shuts out the rival at 0.1; with the player at 4 it is 0.05 and all
        // four may be ahead.
        EXPECT_GE(rival->PreProgress, 0.4f - (k == 4 ? 0.35f : 0.25f)) << "the highest shown progress finish ahead";
      }
    }
    EXPECT_EQ(ahead, k);
    EXPECT_TRUE(Race().SimulateCompleteMark);
    EXPECT_EQ(Race().Status, RaceSt::WaitToEnd);
    // The first pass set the mark and the status, and either one stops a further pass.
    EXPECT_FALSE(race->SimulateRanking(false)) << "a settled round does not move again";
  }
  // Both places have to turn up across the seeds, so the result is a draw and not a fixed place.
  EXPECT_EQ(places, (std::set<int32_t>{3, 4}));
}

// The player earned nothing, yet the points give second place. Settling raises the cash to the
// target so that the shown amount agrees with the podium.
TEST_F(RaceTest, AnEndedRoundOnAPointsPodiumReachesTheTarget) {
  StartRound(2);
  SetPoints(600);  // second by points
  Seconds(61 * 60.0);
  ASSERT_TRUE(race->SimulateRanking(false));
  EXPECT_EQ(Player().Ranking, 1);
  EXPECT_TRUE(Race().IsReachTheTarget());
  EXPECT_EQ(Player().CurEarnCash.ToDouble(), Race().TargetCash.ToDouble());
  EXPECT_EQ(Race().Status, RaceSt::WaitToEnd);
}

TEST_F(RaceTest, EarningsBetweenPassesStartTheDriftFromTheTop) {
  // Row 3 (First 900, Third 300): 299 points is no place, a cash share below the clock and the
  // points keeps the player from leading, so each periodic pass draws a place.
  auto placesAfter = [&](bool earnBetween) {
    std::set<int32_t> places;
    for (int32_t seed = 1; seed <= RivalSeeds; ++seed) {
      engine::Random::InitState(seed);
      StartRound(2);
      SetPoints(299);
      race->AddLeaderboardEarnCash(BigNum(100));  // 100 of 1200
      Seconds(30 * 60.0);
      race->SimulateRanking(true);
      // Sets a known starting place after the first pass, so the second pass shows whether it goes
      // on from 3 or starts again at 0.
      Player().Ranking = 3;
      if (earnBetween) race->AddLeaderboardEarnCash(BigNum(10));
      race->SimulateRanking(true);
      places.insert(Player().Ranking);
    }
    return places;
  };
  const auto kept = placesAfter(false);
  // A std::set is sorted, so its first element is the best place reached over the seeds.
  EXPECT_GE(*kept.begin(), 3) << "without earnings the drift goes on from the current place";
  const auto restarted = placesAfter(true);
  EXPECT_LT(*restarted.begin(), 3) << "earnings restart it from place 0";
}

TEST_F(RaceTest, AtTheTargetNoRivalPassesTheCapAndAllRankBehind) {
  StartRound(2);
  // Gives one rival a high shown progress before the pass. The bound below is the larger of the
  // cap and that progress, because a rival may stop but must not be seen moving back.
  Race().AIDatas[0]->PreProgress = 0.97f;
  race->AddLeaderboardEarnCash(Race().TargetCash);
  std::set<int32_t> places;
  for (const auto& rival : Race().AIDatas) {
    EXPECT_LE(rival->CurProgress, std::max(LeaderboardSimulateManager::AIMaxPro, rival->PreProgress) + 1e-6f);
    EXPECT_GE(rival->CurProgress, rival->PreProgress);
    places.insert(rival->Ranking);
  }
  // The player holds 0, so the four rivals share 1 to 4 without a gap or a tie.
  EXPECT_EQ(places, (std::set<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Player().Ranking, 0);
}

// Open is the one status in which a pass works. The last part leaves the round Open and sets the
// mark, to show that the mark alone is enough to stop it.
TEST_F(RaceTest, PassesDoNothingOnceSettledOrNotOpen) {
  for (RaceSt status : {RaceSt::WaitToOpen, RaceSt::WaitToEnd, RaceSt::WaitToPreview, RaceSt::Preview}) {
    StartRound(1);
    Race().Status = status;
    const float before = Race().AIDatas[0]->CurProgress;
    EXPECT_FALSE(race->SimulateRanking(true));
    EXPECT_EQ(Race().AIDatas[0]->CurProgress, before);
  }
  StartRound(1);
  Race().SimulateCompleteMark = true;
  EXPECT_FALSE(race->SimulateRanking(true));
}

TEST_F(RaceTest, EnteringPlacesTheRivalsAroundThePlayerOnlyWhenAsked) {
  StartRound(2);
  race->AddLeaderboardEarnCash(BigNum(600));  // half the target
  // Set after the payment, because the payment runs a pass that can change the ranking.
  Player().Ranking = 2;
  Race().NeedUpdateAIData = true;
  race->UpdateAIData();
  EXPECT_FALSE(Race().NeedUpdateAIData);
  std::set<int32_t> places;
  int32_t ahead = 0;
  for (const auto& rival : Race().AIDatas) {
    places.insert(rival->Ranking);
    if (rival->Ranking < 2) {
      ++ahead;
      // The player is at 600 of 1200, or 0.5. Rivals ahead start at least one percent further on,
      // at 0.505, and the small allowance covers float rounding.
      EXPECT_GE(rival->CurProgress, 0.5f * 1.01f - 1e-6f);
    } else {
      EXPECT_LT(rival->CurProgress, 0.5f);
    }
  }
  EXPECT_EQ(ahead, 2);
  EXPECT_EQ(places, (std::set<int32_t>{0, 1, 3, 4}));
  const float first = Race().AIDatas[0]->CurProgress;
  // The flag was cleared by the first call, so this one must leave the rivals where they are.
  race->UpdateAIData();
  EXPECT_EQ(Race().AIDatas[0]->CurProgress, first) << "nothing changed since";
}

TEST_F(RaceTest, ThePeriodicPassComesFifteenSecondsInThenEveryMinuteAcrossARestart) {
  // This flag sits on a shared instance and would outlast the test, so it is put back to false at
  // the end.
  MaroviaManager::I().LoadReady = true;
  StartRound(1);
  ASSERT_TRUE(race->IsLeaderboardOpen());
  race->Update(14.9f);
  EXPECT_FLOAT_EQ(Race().CheckTime, 15.0f) << "not yet";
  // 14.9 + 0.2 passes the first limit of 15. The pass sets the timer to 0, dropping the surplus,
  // and raises the limit to 60.
  race->Update(0.2f);
  EXPECT_FLOAT_EQ(Race().CheckTime, 60.0f);
  EXPECT_FLOAT_EQ(Race().CheckTimer, 0.0f);
  race->Update(40.0f);
  race->AddLeaderboardEarnCash(BigNum(1));
  race->Update(0.0f);  // the frame after a payment writes the record, timer included
  Model().SaveActivityCarouselData();
  Shutdown();
  // Stands for a restart: new service objects without any state of their own, so the timer can
  // come only from the saved record. They must exist before Boot registers them.
  race = std::make_shared<LeaderboardSimulateManager>();
  rotation = std::make_shared<ActivityCarouselManager>();
  Boot();
  race->CheckLeaderboardOpen();
  EXPECT_NEAR(Race().CheckTimer, 40.0f, 1e-3f) << "the timer was saved with the record";
  // 40 + 19 = 59 stays under the limit; the next 1.5 seconds reach 60.5 and the pass runs.
  race->Update(19.0f);
  EXPECT_NEAR(Race().CheckTimer, 59.0f, 1e-3f);
  race->Update(1.5f);
  EXPECT_FLOAT_EQ(Race().CheckTimer, 0.0f) << "a minute after the first pass";
  MaroviaManager::I().LoadReady = false;
}

}  // namespace
}  // namespace Marovia::racetest
