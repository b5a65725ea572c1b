// The contest service against a local server playing the activity service: the requests it
// sends, the answers it takes and refuses, the shown team counts, the upload bookkeeping and the
// panel CheckEntry opens.
#include <gtest/gtest.h>

#include "common/time/TimeSystem.h"
#include "runtime/time/DateTime.h"
#include "seasonal/christmas/ChristmasContestWorld.h"
#include "seasonal/christmas/ChristmasHttpClient.h"

namespace contesttest {
namespace {

using Marovia::ChristmasActivityRoundData;
// Answers are queued under the exact method and path, so what is queued here does not serve the
// same path with a contest number behind it; that one needs its own queue.
constexpr const char* kCurrent = "/v2/activity/christmas";
// The error name ends the contest, not the 404 alone: a 404 that names another error is refused
// like any unusable answer.
constexpr const char* kNotFound = R"({"error":{"name":"NotFoundError","message":"no contest"}})";

// An end time `minutes` from the trusted clock, written at UTC+8.
std::string ContestEndIn(int64_t minutes) {
  // The 8 hours match the +08:00 appended below, so the text reads back as the same instant. The
  // 20 spare seconds cover the seconds lost while the test runs: an end 26 h 5 min ahead would
  // otherwise soon show as 26h4m.
  const sys::DateTime end = Marovia::TimeSystem::GetTime() + sys::TimeSpan::FromMinutes(static_cast<double>(minutes)) +
                            sys::TimeSpan::FromHours(8.0) + sys::TimeSpan::FromSeconds(20.0);
  return end.ToString("yyyy-MM-ddTHH:mm:ss") + "+08:00";
}

// Passing -1 asks for the running contest, without a number in the path, and 7 asks for that
// contest by number. The join has to come before the upload, because the group in the upload's
// body is the team the join stored. The single POST answer serves both, since the last queued
// answer repeats.
TEST_F(ContestTest, RequestsGoToTheContestPathWithBodiesInTheirOrder) {
  Start();
  Answer("GET", kCurrent, {{200, Body(1, 1, 0, 0, 3)}});
  Answer("GET", "/v2/activity/christmas/7", {{200, Body(1, 1, 0, 0, 7)}});
  Answer("POST", kCurrent, {{200, Body(1, 2, 0, 0, 3)}});
  ASSERT_TRUE(Await([this](auto cb) { Contest().DownloadRoundData(-1, cb); }));
  ASSERT_TRUE(Await([this](auto cb) { Contest().DownloadRoundData(7, cb); }));
  ASSERT_TRUE(Await([this](auto cb) { Contest().JoinTeam(2, cb); }));
  Contest().AddPoints(40);
  ASSERT_TRUE(Await([this](auto cb) { Contest().CommitPoints(cb); }));
  const auto seen = TakeRequests();
  // Four requests for five calls: AddPoints only changes the record, and nothing is sent before
  // CommitPoints. The bodies below are compared as text, so the order of their keys counts too.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].method + " " + seen[0].path, "GET /v2/activity/christmas");
  EXPECT_EQ(seen[1].method + " " + seen[1].path, "GET /v2/activity/christmas/7");
  EXPECT_EQ(seen[2].method + " " + seen[2].path, "POST /v2/activity/christmas");
  EXPECT_EQ(seen[2].body, R"({"typ":"count","group":2,"inc":1})");
  EXPECT_EQ(seen[2].contentType, "application/json");
  EXPECT_EQ(seen[3].body, R"({"typ":"score","group":2,"inc":40})");
  EXPECT_EQ(Contest().ChristmasActivityData().TeamId, 2);
}

// The rows build on each other within one start, so their order matters. With 100 against 300 the
// gap of 200 is over 50, and the smaller team is shown at 300 + 50 = 350. The next answer, 90
// against 250, is lower on both sides, so 350 and 300 stay. After the join, 300 against 320 is a
// gap of 20 and appears unchanged, which it could not do if 350 were still kept.
TEST_F(ContestTest, ShownTeamCountsNeverDropAndStartAfreshAfterJoining) {
  Start();
  struct Step {
    const char* name;
    int count1, count2;
    bool join;
    int shown1, shown2;
  } const steps[] = {
      {"the smaller team is lifted past the larger", 100, 300, false, 350, 300},
      {"lower counts later show the highest so far", 90, 250, false, 350, 300},
      {"joining resets the kept counts", 300, 320, true, 300, 320},
      {"a gap of 50 or less is shown as it is", 300, 320, false, 300, 320},
  };
  for (const Step& s : steps) {
    // A join row's shown counts are not compared here. That the kept counts are gone shows in the
    // record at once, and in the row after it, where 300 can appear again below the earlier 350.
    if (s.join) {
      Answer("POST", kCurrent, {{200, Body(s.count1, s.count2, 0, 0, 4)}});
      auto joined = Await([this](auto cb) { Contest().JoinTeam(1, cb); });
      ASSERT_TRUE(joined) << s.name;
      EXPECT_EQ(Record().FakeTeam1People, 0) << s.name << ": BeginRound clears the kept counts after the answer";
    } else {
      Answer("GET", kCurrent, {{200, Body(s.count1, s.count2, 0, 0, 4)}});
      auto shown = Await([this](auto cb) { Contest().DownloadRoundData(-1, cb); });
      ASSERT_TRUE(shown) << s.name;
      EXPECT_EQ(shown->count1, s.shown1) << s.name;
      EXPECT_EQ(shown->count2, s.shown2) << s.name;
    }
  }
}

// A refused answer reaches the callback as a null result and leaves no trace in the record, so all
// cases can share one start and the same expectations.
TEST_F(ContestTest, AnAnswerThatCannotBeTrustedCountsAsNoAnswer) {
  Start();
  // Body leaves the end time empty by default, and the last part of the test shows that an empty
  // time is accepted, so a refusal comes from the field its case names. The two oversized values
  // still fit an int, so parsing alone would let them through; they have to be refused by their
  // range.
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool post;
  } const cases[] = {
      {"an error status", 500, Body(1, 1, 0, 0, 3), false},
      {"no JSON", 200, "<html>", false},
      {"a negative count", 200, Body(-1, 1, 0, 0, 3), false},
      {"a negative score", 200, Body(1, 1, 0, -5, 3), false},
      {"a team count beyond any contest's", 200, Body(2147483647, 1, 0, 0, 3), false},
      {"a score beyond any contest's", 200, Body(1, 1, 2147483000, 0, 3), false},
      {"an end time that does not read", 200, Body(1, 1, 0, 0, 3, "tomorrow"), false},
      {"another error name", 404, R"({"error":{"name":"ValidationError"}})", false},
      {"a join answer without a contest number", 200, Body(1, 1, 0, 0, 0), true},
  };
  Record().WaitingForUploadPoints = 0;
  for (const Case& c : cases) {
    Answer(c.post ? "POST" : "GET", kCurrent, {{c.status, c.body}});
    // The POST case goes through JoinTeam because contest number 0 is what gets refused there. The
    // callback type is the same, so one Await serves both kinds.
    auto answer = Await([this, &c](auto cb) {
      if (c.post) Contest().JoinTeam(1, cb);
      else Contest().DownloadRoundData(-1, cb);
    });
    EXPECT_FALSE(answer) << c.name;
    EXPECT_EQ(Record().Round, -1) << c.name;
    EXPECT_EQ(Record().FakeTeam1People, 0) << c.name << ": nothing of it was kept";
    EXPECT_FALSE(Contest().IsActivityEnd()) << c.name;
  }
  // The refused join is covered here too: a team choice is tracked only when the join was answered
  // properly.
  EXPECT_TRUE(track->contestSelects.empty());
  // An empty time is kept (the earliest date-time), so is a contest that is over.
  Answer("GET", kCurrent, {{200, Body(1, 1, 0, 0, 3, "")}});
  auto empty = Await([this](auto cb) { Contest().DownloadRoundData(-1, cb); });
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->EndTime(), sys::DateTime::MinValue());
  EXPECT_EQ(empty->RemainingTimeStr(), "0h0m");
}

// Here the callback gets a result, unlike after a refused answer: round 0 with the end flag set.
// The manager remembers the flag and hides the entry, but the flag is not part of the save, so a
// restart clears it and the service is asked afresh.
TEST_F(ContestTest, NotFoundEndsTheContestUntilTheGameStartsAgain) {
  Start();
  Answer("GET", kCurrent, {{404, kNotFound}});
  auto over = Await([this](auto cb) { Contest().DownloadRoundData(-1, cb); });
  ASSERT_TRUE(over);
  EXPECT_TRUE(over->IsActivityEnd);
  EXPECT_EQ(over->round, 0);
  EXPECT_TRUE(Contest().IsActivityEnd());
  EXPECT_FALSE(Contest().ShowEntry());
  Shutdown();
  Start();
  EXPECT_FALSE(Contest().IsActivityEnd()) << "not saved";
}

// Points move from waiting to uploaded only on a good answer, and only by the amount that request
// carried.
TEST_F(ContestTest, AFailedUploadKeepsThePointsWaitingAndASuccessMovesExactlyWhatWasSent) {
  Start();
  Answer("POST", kCurrent, {{200, Body(1, 1, 0, 0, 5)}});
  ASSERT_TRUE(Await([this](auto cb) { Contest().JoinTeam(1, cb); }));
  Contest().AddPoints(30);
  // Answer replaces the whole queue, so the 200 left over from the join cannot serve this upload.
  Answer("POST", kCurrent, {{503, ""}});
  EXPECT_FALSE(Await([this](auto cb) { Contest().CommitPoints(cb); }));
  EXPECT_EQ(Record().WaitingForUploadPoints, 30);
  EXPECT_EQ(Record().UploadSuccessFulPoints, 0);
  EXPECT_TRUE(track->contestScores.empty());

  Answer("POST", kCurrent, {{200, Body(1, 1, 30, 0, 5)}});
  bool arrived = false;
  // This upload is deliberately not awaited: the 7 points have to be added before RunUntil steps
  // the frames that bring the answer.
  Contest().CommitPoints([&arrived](auto) { arrived = true; });
  Contest().AddPoints(7);  // collected while the upload runs
  ASSERT_TRUE(RunUntil([&arrived] { return arrived; }));
  // Waiting holds 30 when the request leaves and 37 once the 7 are added; success takes off the 30
  // sent and leaves 7. Setting waiting to zero instead would lose those 7. Points counts
  // everything collected, 30 + 7 = 37, uploaded or not.
  EXPECT_EQ(Record().UploadSuccessFulPoints, 30);
  EXPECT_EQ(Record().WaitingForUploadPoints, 7) << "points added during the request stay waiting";
  EXPECT_EQ(Record().Points, 37);
  // One tracked score for two uploads, since the failed one reports nothing. It carries the
  // contest number from the join, 5.
  ASSERT_EQ(track->contestScores.size(), 1u);
  EXPECT_EQ(track->contestScores[0].round, 5);
  EXPECT_EQ(track->contestScores[0].score, 30);
  Shutdown();
  Start();
  EXPECT_EQ(Record().WaitingForUploadPoints, 7) << "saved";
}

// The team comes from the call and the contest number from the answer, as the request carries no
// number.
TEST_F(ContestTest, JoiningStoresTheAnsweredContestAndARewardRowIsKeptOnce) {
  Start();
  Answer("POST", kCurrent, {{200, Body(10, 10, 0, 0, 3)}});
  ASSERT_TRUE(Await([this](auto cb) { Contest().JoinTeam(2, cb); }));
  EXPECT_EQ(Record().TeamId, 2);
  EXPECT_EQ(Record().Round, 3);
  ASSERT_EQ(track->contestSelects.size(), 1u);
  EXPECT_EQ(track->contestSelects[0].round, 3);
  Contest().AddRewardId(1);
  Contest().AddRewardId(1);
  EXPECT_EQ(Record().RewardIds, std::vector<int32_t>{1});
  // Clearing returns the record to the state of a player in no contest, round -1 and team 0, and
  // tells the main panel to refresh its entry button.
  Contest().ClearCurRoundData();
  EXPECT_EQ(Record().Round, -1);
  EXPECT_EQ(Record().TeamId, 0);
  EXPECT_TRUE(Hud().Received(Marovia::MainPanelMsg::RefreshChristmasEntryBtn));
}

// Which panel opens depends on the saved contest number set against the running one. Equal numbers
// open the score panel, a different one opens the team panel in end mode with the saved contest's
// own data, and -1 opens it in join mode, even when the service reports no contest.
TEST_F(ContestTest, TheEntryOpensThePanelForThePlayersContest) {
  struct Case {
    const char* name;
    int savedRound;
    std::deque<std::pair<int, std::string>> current;
    bool select, join, score, error;
    const char* ownPath;
  } const cases[] = {
      {"not in a contest: join mode", -1, {{200, Body(1, 1, 0, 0, 8)}}, true, true, false, false, nullptr},
      {"not in one, the contest is over: join mode", -1, {{404, kNotFound}}, true, true, false, false, nullptr},
      {"in contest 7, the service runs 8: end mode for 7", 7, {{200, Body(1, 1, 0, 0, 8)}}, true, false, false, false,
       "/v2/activity/christmas/7"},
      {"in the running contest: the score panel", 8, {{200, Body(1, 1, 0, 0, 8)}}, false, false, true, false, nullptr},
      {"no answer: the network error", 8, {{500, ""}}, false, false, false, true, nullptr},
  };
  for (const Case& c : cases) {
    Start();
    // The record is written directly in place of a real join, so round and team must be set as a
    // pair: -1 goes with team 0. Both are set in every case, because the save outlives a restart.
    Record().Round = c.savedRound;
    Record().TeamId = c.savedRound == -1 ? 0 : 1;
    Answer("GET", kCurrent, c.current);
    // Queued for every case but asked for only when the saved contest is 7 and another one runs.
    Answer("GET", "/v2/activity/christmas/7", {{200, Body(4, 4, 9, 3, 7)}});
    Contest().CheckEntry();
    // Any of the three panels ends the wait. The result is not checked here, because the counts
    // below then fail with the case's name.
    RunUntil([this] { return selectTeam->ShowCount() + scorePanel->ShowCount() + networkError->ShowCount() > 0; });
    EXPECT_EQ(selectTeam->ShowCount(), c.select ? 1 : 0) << c.name;
    EXPECT_EQ(scorePanel->ShowCount(), c.score ? 1 : 0) << c.name;
    EXPECT_EQ(networkError->ShowCount(), c.error ? 1 : 0) << c.name;
    EXPECT_EQ(waiting->ShowCount(), 1) << c.name;
    if (c.select) {
      EXPECT_EQ(sys::ArgAt<bool>(selectTeam->LastArgs(), 0), c.join) << c.name;
      EXPECT_TRUE(Record().isFirstShowPanel) << c.name;
    }
    if (c.ownPath) {
      const auto seen = TakeRequests();
      // The first request asks for the running contest; only after its number turned out to be 8
      // is contest 7 fetched by its own path.
      ASSERT_EQ(seen.size(), 2u) << c.name;
      EXPECT_EQ(seen[1].path, c.ownPath) << c.name;
      EXPECT_EQ(sys::ArgAt<std::shared_ptr<ChristmasActivityRoundData>>(selectTeam->LastArgs(), 1)->round, 7) << c.name;
    }
    // The request log belongs to the fixture and survives Shutdown, so it is emptied here;
    // otherwise the next case would count these requests as its own.
    TakeRequests();
    Shutdown();
  }
}

TEST_F(ContestTest, WithTheSwitchOffOnlyAPlayerWithEnoughPointsReachesTheEnd) {
  Start(false);
  Contest().CheckEntry();
  // The condition never holds, so all 250 frames run. That gives a wrongly sent request or a late
  // panel time to show up before the checks that there is none.
  RunUntil([] { return false; });
  EXPECT_TRUE(TakeRequests().empty()) << "no contest, nothing to ask";
  EXPECT_EQ(waiting->ShowCount(), 1) << "the waiting overlay only shows and hides";
  EXPECT_EQ(selectTeam->ShowCount(), 0);
  EXPECT_FALSE(Contest().ShowEntry());

  Record().Round = 7;
  Record().TeamId = 1;
  // The threshold includes its own value: 99 is refused and 100, the ChristmasPoints of the
  // fixture's table, is enough.
  Record().Points = 99;
  EXPECT_FALSE(Contest().CanClaimRewards()) << "one point short";
  Record().Points = 100;
  EXPECT_TRUE(Contest().CanClaimRewards());
  EXPECT_FALSE(Contest().ShowEntry()) << "no building of this scope is fully staffed";
  // Only the player's own contest has an answer here; a request for the running one would get a
  // 500.
  Answer("GET", "/v2/activity/christmas/7", {{200, Body(4, 4, 9, 3, 7)}});
  Contest().CheckEntry();
  ASSERT_TRUE(RunUntil([this] { return selectTeam->ShowCount() > 0; }));
  EXPECT_FALSE(sys::ArgAt<bool>(selectTeam->LastArgs(), 0)) << "end mode";
}

// Hours run on past 24 instead of turning into days, and minutes are not padded: 26 * 60 + 5 =
// 1565 minutes read 26h5m. An end that has passed, or an empty one, shows zero and never a
// negative time.
TEST_F(ContestTest, RemainingTimeAndWinner) {
  struct Case {
    const char* name;
    int64_t minutes;  // the end from now; -1: `endAt` as written
    std::string endAt;
    const char* text;
  } const cases[] = {
      {"a day, two hours and five minutes", 26 * 60 + 5, "", "26h5m"},
      {"in the past", -1, "2020-01-01T00:00:00+08:00", "0h0m"},
      {"empty", -1, "", "0h0m"},
  };
  for (const Case& c : cases) {
    ChristmasActivityRoundData round;
    round.end_at = c.minutes >= 0 ? ContestEndIn(c.minutes) : c.endAt;
    EXPECT_EQ(round.RemainingTimeStr(), c.text) << c.name << " (" << round.end_at << ")";
  }
  ChristmasActivityRoundData tie;
  tie.score1 = tie.score2 = 500;
  // Equal scores go to team 1; team 2 has to be ahead by at least a point.
  EXPECT_EQ(tie.Winner(), 1);
  tie.score2 = 501;
  EXPECT_EQ(tie.Winner(), 2);
  // The result is in UTC: 08:00 at +08:00 is midnight of the same date.
  EXPECT_EQ(ChristmasActivityRoundData::CaluDateTime("2026-12-25T08:00:00+08:00").Ticks(),
            sys::DateTime(2026, 12, 25, 0, 0, 0).Ticks());
}

// The manager's real limit is checked as a constant, and the behaviour with a client limited to 1
// s against an answer that takes 2.5 s, so the test need not wait the full ten seconds. It needs
// its own server, as the fixture's handler answers at once.
TEST_F(ContestTest, TheClientGivesUpAfterItsTimeOut) {
  EXPECT_EQ(Marovia::ChristmasActivityManager::TimeoutSeconds, 10);
  httplib::Server slow;
  slow.Get(".*", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    res.set_content("{}", "application/json");
  });
  const int slowPort = slow.bind_to_any_port("127.0.0.1");
  std::thread t([&slow] { slow.listen_after_bind(); });
  Marovia::ChristmasHttpClient client(1);
  bool arrived = false;
  Marovia::ChristmasHttpClient::Answer got;
  client.Get("http://127.0.0.1:" + std::to_string(slowPort) + "/v2/activity/christmas", [&](const auto& a) {
    arrived = true;
    got = a;
  });
  EXPECT_TRUE(RunUntil([&arrived] { return arrived; }));
  EXPECT_FALSE(got.reached) << "a time-out is no answer";
  // Stopping comes before joining: the listening thread returns only once the server is stopped,
  // so the other order would hang.
  slow.stop();
  t.join();
}

}  // namespace
}  // namespace contesttest
