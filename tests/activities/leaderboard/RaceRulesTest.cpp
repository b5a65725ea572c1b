// The race service's counting and rounds: points, the points places, the player placed first at
// the target, the next round's row, the online seconds carried over, the shown cash of a racer,
// what is ignored while the race is not running, and the target kept from wrapping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "activities/leaderboard/RaceWorld.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "engine/random/Random.h"

namespace Marovia::racetest {
namespace {

// The total is 10 + 60 + 7 = 77. The three counts are kept beside it, because the points are
// worked out from them.
TEST_F(RaceTest, PointsAreFiveAnAdvertTwentyAMinuteAndOneADiamond) {
  StartRound(1);
  race->AddLeaderboardAdCount();
  race->AddLeaderboardAdCount();
  for (int i = 0; i < 3; ++i) race->AddLeaderboardOnlineTime();
  race->AddLeaderboardSpendDiamonds(7);
  EXPECT_EQ(Race().Points, 2 * 5 + 3 * 20 + 7);
  EXPECT_EQ(Race().AdCount, 2);
  EXPECT_EQ(Race().OnlineTime, 3);
  EXPECT_EQ(Race().SpendDiamonds, 7);
}

// A range starts at its own bound: 400 points are already second, 399 still third. Below the last
// bound the value is 4 and not 3, since 4 is what PointsRanking holds when no range matches.
TEST_F(RaceTest, EachPointsRangeIncludesItsLowerBound) {
  struct Case {
    int32_t points;
    int32_t pointsPlace;
  };
  // Row 2: First 600, Second 400, Third 200.
  for (const Case& c : {Case{600, 0}, Case{599, 1}, Case{400, 1}, Case{399, 2}, Case{200, 2}, Case{199, 4}}) {
    // A new round for each case puts PointsRanking back to 4, so a place from the case before
    // cannot satisfy the check.
    StartRound(1);
    EXPECT_EQ(Player().PointsRanking, 4) << "a round starts outside every range";
    SetPoints(c.points);
    EXPECT_EQ(Player().PointsRanking, c.pointsPlace) << c.points << " points";
  }
}

TEST_F(RaceTest, ReachingTheTargetInTimePlacesThePlayerFirstWhateverThePoints) {
  StartRound(2);
  // Row 3 places 300 to 599 points third, which is index 2. Starting from there shows that the
  // target, not the points, lifts the player to 0.
  SetPoints(301);  // third place by points
  ASSERT_EQ(Player().Ranking, 2);
  // The payment runs a ranking pass itself. No Update is called in this test, and the status has
  // still moved on by the next lines.
  race->AddLeaderboardEarnCash(Race().TargetCash);
  EXPECT_EQ(Player().Ranking, 0);
  EXPECT_FLOAT_EQ(Player().CurProgress, 1.0f);
  EXPECT_EQ(Race().Status, RaceSt::WaitToEnd) << "the pass ends the round at the target";
}

// Finishing at index 0 to 2 advances the row, 3 or 4 keeps it, and row 2 has no successor and
// stays. A previous round of -1 leads to row 0.
TEST_F(RaceTest, AGoodFinishMovesToTheNextRowAndTheLastRowRepeats) {
  struct Case {
    const char* what;
    int32_t previousRound;  // -1: a new game
    int32_t lastPlace;
    int32_t row;
  };
  for (const Case& c : {Case{"a new game starts on row 0", -1, 0, 0}, Case{"a podium moves on", 0, 2, 1},
                        Case{"fourth repeats the row", 0, 3, 0}, Case{"fifth repeats the row", 1, 4, 1},
                        Case{"the last row repeats", 2, 0, 2}}) {
    // StartRound stores its first argument minus one as the finished round, so adding one here
    // makes previousRound the stored value. For the podium case 0 + 1 is passed, 0 is stored and
    // the service moves on to 1.
    StartRound(c.previousRound + 1, c.lastPlace);
    EXPECT_EQ(Race().Round, c.row) << c.what;
    const auto& row = scope->assets->General().LeaderboardRankConfigs[static_cast<size_t>(c.row)];
    EXPECT_EQ(Race().RoundId, row.ID) << c.what;
    // The table holds minutes and the record seconds: row 0 has 30 minutes, so 1800.
    EXPECT_EQ(Race().Duration, row.SettlementTime * 60) << c.what;
    EXPECT_EQ(Race().TargetCash.ToDouble(), row.TargetAmount * 20.0) << c.what << ": target x basic reward 20";
    ASSERT_EQ(Race().PointsInfos.size(), 3u);
    EXPECT_EQ(Race().PointsInfos[0]->Max, -1);
    EXPECT_EQ(Race().PointsInfos[2]->Min, row.Third);
    // Four rivals and the player fill the five rankings 0 to 4.
    EXPECT_EQ(Race().AIDatas.size(), 4u);
    EXPECT_EQ(Race().Status, RaceSt::Open);
    EXPECT_TRUE(Race().NeedUpdateAIData);
  }
}

TEST_F(RaceTest, ANewRoundClearsTheCountsButCarriesTheOnlineSeconds) {
  StartRound(0);
  race->AddLeaderboardAdCount();
  race->AddLeaderboardEarnCash(BigNum(50));
  // Seconds already counted toward the next online minute. They belong to the player's time and
  // not to the round, so the new round must keep them.
  Race().OnlineTimer = 37;
  race->LeaderboardStartNewRound();
  EXPECT_EQ(Race().AdCount, 0);
  EXPECT_EQ(Race().Points, 0);
  EXPECT_EQ(Race().EarnCash.ToDouble(), 0.0);
  EXPECT_EQ(Race().OnlineTimer, 37) << "the first minute of the new round completes 23 s later";
  EXPECT_EQ(Player().Ranking, 0);
  EXPECT_EQ(Player().PointsRanking, 4);
}

// A plain TEST is enough, since the racer computes its cash without the services. Only a finished
// racer gets the bonus: on a target of 10000 the first place shows 10700 to 11200, the fifth
// exactly 10000, and half progress exactly 5000.
TEST(RaceRacerCash, TheShownCashFollowsTheProgressWithAFinishingBonusByPlace) {
  struct Case {
    float progress;
    int32_t place;
    double low, high;  // share of the target
  };
  const BigNum target(10000);
  // The bonus is a random draw, so several fixed seeds check the bounds of the range and still
  // give the same run each time.
  for (int32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    for (const Case& c : {Case{1.0f, 0, 1.07, 1.12}, Case{1.0f, 1, 1.04, 1.07}, Case{1.0f, 2, 1.02, 1.04},
                          Case{1.0f, 3, 1.005, 1.02}, Case{1.0f, 4, 1.0, 1.0}, Case{0.5f, 0, 0.5, 0.5}}) {
      LeaderboardPlayerData racer(MaroviaCommon::LeaderboardAIType::Normal, 1);
      racer.Ranking = c.place;
      racer.CurProgress = c.progress;
      racer.SetCurEarnCash(target);
      const double cash = racer.CurEarnCash.ToDouble();
      EXPECT_GE(cash, std::floor(10000 * c.low)) << c.progress << " at place " << c.place;
      EXPECT_LE(cash, std::floor(10000 * c.high)) << c.progress << " at place " << c.place;
      EXPECT_EQ(cash, std::floor(cash)) << "whole coins";
    }
  }
  LeaderboardPlayerData odd(MaroviaCommon::LeaderboardAIType::Normal, 1);
  odd.CurProgress = 0.5f;
  odd.SetCurEarnCash(BigNum(333));
  EXPECT_EQ(odd.CurEarnCash.ToDouble(), 166.0) << "the floor of half";
}

// Points need an open rotation entry and a started round that has not run out. Cash is accepted
// whenever the status is Open, so the cases differ in three of the five rows.
TEST_F(RaceTest, CountingWaitsForARunningRoundWhileCashOnlyNeedsTheStatus) {
  struct Case {
    const char* what;
    std::function<void()> set;
    bool points;
    bool cash;
  };
  // Each set function runs after StartRound and takes one condition away from a round that is
  // otherwise running. Three hours are well past the 45 minutes of row 2.
  for (const Case& c : {
           Case{"running", [] {}, true, true},
           Case{"the rotation has the race closed",
                [this] { Model().ActivityCarouselSaveData->GroupDic.Clear(); }, false, true},
           Case{"the round waits to end", [this] { Race().Status = RaceSt::WaitToEnd; }, false, false},
           Case{"no round started", [this] { Race().StartTime = nullptr; }, false, true},
           Case{"the round ran out", [this] { Seconds(3 * 3600.0); }, false, true},
       }) {
    // One case empties the rotation and another moves the clock, so the entry is opened again
    // relative to the current time. Its 60000 minutes outlast the three hours, which leaves the
    // round as the only thing that runs out.
    OpenRaceEntry(1.0, 60000);
    StartRound(1);
    c.set();
    race->AddLeaderboardAdCount();
    race->AddLeaderboardSpendDiamonds(3);
    race->AddLeaderboardOnlineTime();
    EXPECT_EQ(Race().AdCount + Race().SpendDiamonds + Race().OnlineTime > 0, c.points) << c.what;
    const double before = Race().EarnCash.ToDouble();
    // The rotation refresh is not run here, so an ended round is still Open.
    if (Race().Status == RaceSt::Open) Race().SimulateCompleteMark = true;
    race->AddLeaderboardEarnCash(BigNum(5));
    EXPECT_EQ(Race().EarnCash.ToDouble() > before, c.cash) << c.what;
  }
}

// 2147483647 x 20 is 42949672940. In 32 bits the product would wrap to -20, a target that is
// reached before anything is earned, so the round would end at once.
TEST_F(RaceTest, AHugeTargetIsComputedWithoutWrapping) {
  scope->assets->General().LeaderboardRankConfigs[0].TargetAmount = std::numeric_limits<int32_t>::max();
  StartRound(0);
  EXPECT_GT(Race().TargetCash.ToDouble(), 4.0e10) << "2147483647 x 20";
  EXPECT_FALSE(Race().IsReachTheTarget());
  race->AddLeaderboardEarnCash(BigNum(100));
  EXPECT_EQ(Race().Status, RaceSt::Open);
}

// The player starts at 0. The first 300 points move them to 2 while the listener still reads 0,
// the second 300 change nothing, and 600 move them to 1 while it reads 2.
TEST_F(RaceTest, ThePlaceListenerRunsBeforeEachChangeOnly) {
  std::vector<int32_t> seen;
  race->ListenPlayerRankChanged([&] { seen.push_back(Player().Ranking); });
  StartRound(2);
  SetPoints(300);  // third by points
  SetPoints(300);
  SetPoints(600);
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 2})) << "the old place is still stored when the listener runs";
}

}  // namespace
}  // namespace Marovia::racetest
