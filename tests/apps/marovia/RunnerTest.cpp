// The runner as a user starts it: the built program on copies of the bundled fixtures, its exit
// status, its output lines and what it leaves behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/WorldTest.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status = -1;  // exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class RunnerTest : public testsupport::WorldTest {
 protected:
  // Starts the runner with `args`; its temporary files go to TempDir()/tmp.
  pid_t Start(const std::vector<std::string>& args) {
    fs::create_directories(TempDir() / "tmp");
    out_ = TempDir() / "out.txt";
    err_ = TempDir() / "err.txt";
    // Emptied here, so that nothing of an earlier run is read while this one starts.
    std::ofstream(out_, std::ios::trunc).flush();
    const pid_t pid = fork();
    if (pid == 0) {
      const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, 1);
      dup2(err, 2);
      setenv("TMPDIR", (TempDir() / "tmp").c_str(), 1);
      std::vector<char*> argv{const_cast<char*>(MAROVIA_RUNNER)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(MAROVIA_RUNNER, argv.data());
      _exit(127);
    }
    return pid;
  }
  RunResult Wait(pid_t pid) {
    int raw = 0;
    waitpid(pid, &raw, 0);
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    r.out = ReadFile(out_);
    r.err = ReadFile(err_);
    return r;
  }
  RunResult Runner(const std::vector<std::string>& args) { return Wait(Start(args)); }
  // Waits up to 60 s for the running program's output to hold `text`.
  bool WaitForOutput(const std::string& text) {
    for (int i = 0; i < 600; ++i) {
      if (ReadFile(out_).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  // A copy of tests/fixtures/saves/NAME as a data folder.
  std::string SaveCopy(const std::string& name) {
    const fs::path dir = TempDir() / ("save-" + name);
    fs::copy(Fixture("saves/" + name), dir, fs::copy_options::recursive);
    return dir.string();
  }
  std::string Data() const { return (TempDir() / "data").string(); }
  static std::string Assets() { return testsupport::BundledAssetsDir(); }
  static std::string Script(const std::string& name) { return Fixture("runner/" + name).string(); }

  fs::path out_, err_;
};

// The lines of `text` holding `fragment`.
std::vector<std::string> Lines(const std::string& text, const std::string& fragment) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(fragment) != std::string::npos) lines.push_back(line);
  return lines;
}

TEST_F(RunnerTest, AFailedRunSaysSoInItsStatusWithOneLineNamingWhatToMend) {
  const fs::path file = TempDir() / "not-a-folder";
  std::ofstream(file) << "x";
  const fs::path overlay = TempDir() / "overlay";
  fs::create_directories(overlay / "addressables");
  std::ofstream(overlay / "addressables/catalog.json").flush();
  // A table cut short: not one JSON value any more.
  const fs::path cut = TempDir() / "cut-table";
  fs::create_directories(cut / "addressables/MaroviaCore/Config");
  const std::string goods =
      ReadFile(fs::path(Assets()) / "addressables/MaroviaCore/Config/GoodsConfig.json");
  std::ofstream(cut / "addressables/MaroviaCore/Config/GoodsConfig.json") << goods.substr(0, goods.size() / 2);
  const fs::path partial = TempDir() / "assets-without-levels";
  fs::copy(Assets(), partial, fs::copy_options::recursive);
  ASSERT_TRUE(fs::remove(partial / "addressables/MaroviaCore/Config/LevelExpConfig.json"));
  const fs::path badTime = TempDir() / "nan.script", farTime = TempDir() / "far.script", lateNow = TempDir() / "late.script";
  std::ofstream(badTime) << "nan tap floor1Btn\n";
  std::ofstream(farTime) << "1e400 tap floor1Btn\n";
  std::ofstream(lateNow) << "1 back\n0 now 2026-12-28 10:00:00\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string names;   // the file or folder the last line names
    std::string advice;  // what it says to do
  };
  const std::vector<Case> cases = {
      {"a data folder that is a file", {"--assets", Assets(), "--data-dir", file.string(), "--seconds", "20"}, 1,
       file.string(), "--data-dir"},
      {"no assets folder", {"--assets", (TempDir() / "no-assets").string(), "--data-dir", Data()}, 2,
       (TempDir() / "no-assets").string(), "--assets"},
      {"an empty asset catalogue",
       {"--assets", Assets(), "--assets-overlay", overlay.string(), "--data-dir", Data(), "--seconds", "20"}, 1,
       (overlay / "addressables/catalog.json").string(), "mend"},
      {"a required table missing", {"--assets", partial.string(), "--data-dir", Data(), "--seconds", "20"}, 1,
       "LevelExpConfig.json", "restore them in " + partial.string()},
      {"a table that does not parse",
       {"--assets", Assets(), "--assets-overlay", cut.string(), "--data-dir", Data(), "--seconds", "20"}, 1,
       "GoodsConfig.json", "restore them in " + cut.string()},
      {"a frame rate past the range", {"--fps", "1e9999"}, 2, "--fps", "1000"},
      {"no frame rate", {"--fps", "0"}, 2, "--fps", "1000"},
      {"a time away past the range", {"--away", "1e12"}, 2, "--away", "5256000"},
      {"a negative run length", {"--seconds", "-1"}, 2, "--seconds", "1000000"},
      {"a run length that is not a number", {"--seconds", "nan"}, 2, "--seconds", "1000000"},
      {"a start that is no date", {"--now", "2026-02-30 10:00:00"}, 2, "--now", "YYYY-MM-DD HH:MM:SS"},
      {"a start and a time away", {"--now", "2026-12-28 10:00:00", "--away", "5"}, 2, "--away and --now", "give one"},
      {"a script time that is not a number", {"--script", badTime.string()}, 2, badTime.string(), "from 0 to 1000000"},
      {"a script time past the longest run", {"--script", farTime.string()}, 2, farTime.string(), "got '1e400'"},
      {"a script start after its first command", {"--script", lateNow.string()}, 2, lateNow.string(), "'now' comes first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = Runner(c.args);
    EXPECT_EQ(r.status, c.status);
    const std::string all = r.out + r.err;
    const std::string failure = c.status == 2 || c.args[3] == file.string() ? r.err : r.out;
    std::string last;
    // The error lines counted at the end repeat what was logged; the verdict is the line before.
    for (const std::string& line : Lines(failure, "marovia: "))
      if (line.find(c.names) != std::string::npos && line.rfind("marovia: error", 0) != 0) last = line;
    EXPECT_NE(last.find(c.advice), std::string::npos) << all;
    EXPECT_EQ(r.out.find("\nmarovia: quit\n") != std::string::npos && c.status == 2, false) << all;
  }
}

// The clock starts at --now, else at the script's '0 now' line; the start line shows it.
TEST_F(RunnerTest, TheClockStartsWhereNowOrTheScriptsFirstLineSays) {
  const fs::path pinned = TempDir() / "pinned.script";
  std::ofstream(pinned) << "# a comment first\n0 now 2026-12-28 10:20:00\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* start;
  };
  for (const Case& c : {Case{"--now", {"--now", "2027-01-02 03:04:05"}, "2027-01-02 03:04:05"},
                        Case{"the script's first line", {"--script", pinned.string()}, "2026-12-28 10:20:00"},
                        Case{"--now over the script", {"--script", pinned.string(), "--now", "2027-01-02 03:04:05"},
                             "2027-01-02 03:04:05"}}) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"--assets", Assets(), "--data-dir", Data(), "--seconds", "0"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = Runner(args);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(Lines(r.out, std::string("marovia: start ") + c.start + ",").size(), 1u) << r.out;
  }
}

// A run killed outright cannot remove its assets copy; the next start removes it, and keeps the
// copy of a run that still goes on.
TEST_F(RunnerTest, AKilledRunsAssetsCopyIsRemovedAtTheNextStart) {
  const pid_t pid = Start({"--assets", Assets(), "--assets-overlay", Fixture("runner/event-container").string(),
                           "--data-dir", Data(), "--seconds", "100000"});
  ASSERT_TRUE(WaitForOutput("asset load: finished")) << ReadFile(out_);
  kill(pid, SIGKILL);
  Wait(pid);
  ASSERT_FALSE(fs::is_empty(TempDir() / "tmp"));
  const fs::path left = fs::directory_iterator(TempDir() / "tmp")->path();
  const fs::path live = TempDir() / "tmp" / ("marovia-assets-" + std::to_string(getpid()) + "-live");
  fs::create_directories(live);
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", Data(), "--seconds", "0"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_FALSE(fs::exists(left)) << r.out;
  EXPECT_TRUE(fs::exists(live));
  EXPECT_EQ(Lines(r.out, "removed " + left.string() + ", an assets copy a stopped run left").size(), 1u) << r.out;
}

// The layered copy links the assets' files rather than copying them: the overlay's file takes its
// place in the layer and the assets' own file keeps its bytes (a copy of the assets stands in, so
// a fault would write into the copy, not into the bundled data).
TEST_F(RunnerTest, AnOverlayLaysItsFilesInTheLayerAndLeavesTheAssetsAsTheyWere) {
  const fs::path assets = TempDir() / "assets";
  fs::copy(Assets(), assets, fs::copy_options::recursive);
  const fs::path overlay = Fixture("runner/event-container");
  const std::string laid = "addressables/MaroviaCore/Config/EventControl.json";
  const std::string kept = "addressables/MaroviaCore/Config/AINames.json";
  const std::string original = ReadFile(assets / laid);
  ASSERT_NE(original, ReadFile(overlay / laid));
  const pid_t pid = Start({"--assets", assets.string(), "--assets-overlay", overlay.string(), "--data-dir", Data(),
                           "--seconds", "100000"});
  ASSERT_TRUE(WaitForOutput("asset load: finished")) << ReadFile(out_);
  ASSERT_FALSE(fs::is_empty(TempDir() / "tmp"));
  const fs::path layer = fs::directory_iterator(TempDir() / "tmp")->path();
  EXPECT_EQ(ReadFile(layer / laid), ReadFile(overlay / laid));
  EXPECT_EQ(ReadFile(layer / kept), ReadFile(assets / kept));
  kill(pid, SIGINT);
  EXPECT_EQ(Wait(pid).status, 128 + SIGINT);
  EXPECT_EQ(ReadFile(assets / laid), original);
}

TEST_F(RunnerTest, HelpShowsEveryOptionWithItsDefaultAndTheScriptFormat) {
  const RunResult r = Runner({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* text : {"--data-dir DIR", "--assets DIR", "--seconds N", "(default 60)", "--fps F", "(default 30)",
                           "--script FILE", "--away MINUTES", "--now", "--assets-overlay DIR", "0 now", "'#'", "TIME VERB",
                           "tap PATH", "back ", "exp AMOUNT", "building BID [EID]", "bubbles", "signin", "Exit status"})
    EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
  EXPECT_NE(r.out.find("(default " + Assets()), std::string::npos) << r.out;
}

TEST_F(RunnerTest, AnInterruptedOverlayRunRemovesItsCopyAndKeepsEveryPrintedLine) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    const pid_t pid = Start({"--assets", Assets(), "--assets-overlay", Fixture("runner/event-container").string(),
                             "--data-dir", Data(), "--seconds", "100000"});
    // Lines reach the file while the run goes on: stdout is flushed line by line.
    ASSERT_TRUE(WaitForOutput("asset load: finished")) << ReadFile(out_);
    EXPECT_FALSE(fs::is_empty(TempDir() / "tmp"));
    kill(pid, signal);
    const RunResult r = Wait(pid);
    EXPECT_EQ(r.status, 128 + signal);
    EXPECT_TRUE(fs::is_empty(TempDir() / "tmp")) << fs::directory_iterator(TempDir() / "tmp")->path();
    EXPECT_EQ(Lines(r.out, "stopped by").size(), 1u) << r.out;
    EXPECT_EQ(Lines(r.out, "marovia: quit").size(), 1u) << r.out;
  }
}

TEST_F(RunnerTest, TheReportLinesOfANewGameMeanWhatTheySay) {
  const fs::path script = TempDir() / "missing.script";
  std::ofstream(script) << "20 building 999999\n";
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", Data(), "--script", script.string()});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // The currencies after the new game's refill, as the HUD draws them.
  const auto currencies = Lines(r.out, "new game: level");
  ASSERT_EQ(currencies.size(), 1u) << r.out;
  EXPECT_NE(currencies[0].find("fuel 30,"), std::string::npos) << currencies[0];
  // The fuel when the HUD shows, so the default run has one.
  const auto hud = Lines(r.out, "HUD shown");
  const auto fuel = Lines(r.out, " s fuel ");
  ASSERT_EQ(hud.size(), 1u);
  ASSERT_FALSE(fuel.empty()) << r.out;
  EXPECT_EQ(fuel[0].substr(0, 17), hud[0].substr(0, 17));
  EXPECT_EQ(Lines(r.out, "first floor -10 (the outside view)").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "building 999999 -> no building 999999").size(), 1u) << r.out;
  // The contest is off in the bundled settings and nothing is fully staffed yet.
  EXPECT_EQ(Lines(r.out, "contest entry: hidden").size(), 1u) << r.out;
}

// A new game opens with the captain's welcome a moment after the ship shows; the script's two
// taps end it and the first deck's guide takes the deck button's tap at its first step.
TEST_F(RunnerTest, ANewGamesGuideFollowsTheTapsOfTheFirstPlayScript) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", Data(), "--script", Script("first-play.script"), "--seconds", "25"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto started = Lines(r.out, "tutorial Prologue: started");
  ASSERT_EQ(started.size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "tutorial Prologue: step 2").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "tutorial Prologue: done").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "tutorial FirstFloor: step 1").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "tutorial FirstFloor: step 2").size(), 1u) << r.out;
  EXPECT_TRUE(Lines(r.out, "tutorial FirstFloor: done").empty()) << "its last line waits for a tap";
}

// A ship past the lottery's opening level whose lottery guide is still to play opens it at the
// start; the script's taps lead it through the panel to the free draw, which ends it.
TEST_F(RunnerTest, TheLotteryGuideOpensAtTheStartAndEndsWithTheFreeDraw) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("lottery-tutorial"), "--script",
                              Script("guest-lottery.script"), "--seconds", "25"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "tutorial GuestLottery: started").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "tutorial GuestLottery: step 1").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "tutorial GuestLottery: step 5").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "tutorial GuestLottery: done").size(), 1u) << r.out;
  EXPECT_TRUE(Lines(r.out, "covering the target").empty()) << r.out;
}

// What tapped pay bubbles earn counts once the payers have paid: never more than the coins the
// passengers' line counts on the same tick.
TEST_F(RunnerTest, CoinsByKindCountWhatWasPaid) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("leisure-open"), "--script",
                        Script("bubbles.script"), "--seconds", "90"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // Coins as printed: "1.06k" is 1060 to three digits.
  auto coins = [](const std::string& text) {
    const double value = std::stod(text);
    const char unit = text.back();
    return unit == 'k' ? value * 1e3 : unit == 'M' ? value * 1e6 : unit == 'B' ? value * 1e9 : value;
  };
  const auto kinds = Lines(r.out, "coins earned by kind: ");
  const auto visitors = Lines(r.out, "; coins earned ");
  ASSERT_FALSE(kinds.empty());
  int compared = 0;
  for (const std::string& k : kinds) {
    const std::string tick = k.substr(0, k.find(" s ") + 3);
    double sum = 0;
    std::istringstream parts(k.substr(k.find("by kind: ") + 9));
    for (std::string part; std::getline(parts, part, ',');) sum += coins(part.substr(part.rfind(' ') + 1));
    for (const std::string& v : visitors)
      if (v.compare(0, tick.size(), tick) == 0) {
        const std::string earned = v.substr(v.find("coins earned ") + 13);
        EXPECT_LE(sum, coins(earned.substr(0, earned.find(','))) * 1.005) << k << "\n" << v;
        ++compared;
      }
  }
  EXPECT_GT(compared, 0) << r.out;
  EXPECT_EQ(Lines(r.out, "on deck").size(), 0u);
  EXPECT_FALSE(Lines(r.out, "outside the facilities").empty()) << r.out;
}

// The bubbles' coins reach analytics as one total about ten minutes after the ship is ready; the
// end of the run lists the events, properties, attribution events and pending notifications.
TEST_F(RunnerTest, TappedBubblesAreReportedAsOneAnalyticsTotal) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("leisure-open"), "--script",
                              Script("bubbles.script"), "--seconds", "700"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto hud = Lines(r.out, "HUD shown");
  const auto totals = Lines(r.out, "analytics res_get cash bubble ");
  ASSERT_FALSE(hud.empty()) << r.out;
  ASSERT_EQ(totals.size(), 1u) << r.out;
  auto at = [](const std::string& line) { return std::stod(line.substr(line.find("marovia: ") + 9)); };
  EXPECT_NEAR(at(totals[0]) - at(hud[0]), 600.0, 61.0) << totals[0] << "\n" << hud[0];
  EXPECT_GT(std::stoll(totals[0].substr(totals[0].rfind(' ') + 1)), 0) << totals[0];
  const auto events = Lines(r.out, "analytics events: ");
  ASSERT_EQ(events.size(), 1u) << r.out;
  EXPECT_NE(events[0].find("res_get "), std::string::npos) << events[0];
  const auto properties = Lines(r.out, "analytics user properties: ");
  ASSERT_EQ(properties.size(), 1u) << r.out;
  EXPECT_NE(properties[0].find("latest_channel "), std::string::npos) << properties[0];
  EXPECT_EQ(Lines(r.out, "attribution events: ").size(), 1u) << r.out;
  const auto pending = Lines(r.out, "pending notifications: ");
  ASSERT_EQ(pending.size(), 1u) << r.out;
  EXPECT_NE(pending[0].find("oneDay in 86400 s"), std::string::npos) << pending[0];
  EXPECT_NE(pending[0].find("dailyMission in "), std::string::npos) << pending[0];
}

// The task card claims the built restaurant's mission and moves on; the mission panel then opens
// on the main tab's first chapter with the claimed mission taken.
TEST_F(RunnerTest, TheTaskCardClaimsItsMissionAndThePanelListsItTaken) {
  const std::string data = SaveCopy("restaurant-open");
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", data, "--script", Script("missions.script"), "--seconds", "25"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto grants = Lines(r.out, "mission grant: ");
  ASSERT_EQ(grants.size(), 2u) << r.out;
  EXPECT_NE(grants[0].find("Coin 100 reason 5 (Task)"), std::string::npos) << grants[0];
  EXPECT_NE(grants[1].find("Diamond 2 reason 5 (Task)"), std::string::npos) << grants[1];
  const auto exp = Lines(r.out, "mission experience: ");
  ASSERT_EQ(exp.size(), 1u) << r.out;
  EXPECT_NE(exp[0].find("10 experience"), std::string::npos) << exp[0];
  const auto cards = Lines(r.out, "task card ");
  ASSERT_EQ(cards.size(), 2u) << r.out;
  EXPECT_NE(cards[0].find("task card 900001"), std::string::npos) << cards[0];
  EXPECT_NE(cards[1].find("task card 900002"), std::string::npos) << cards[1];
  const auto panel = Lines(r.out, "mission panel: ");
  ASSERT_EQ(panel.size(), 1u) << r.out;
  EXPECT_NE(panel[0].find("tab Main, chapter 1, rows "), std::string::npos) << panel[0];
  EXPECT_NE(panel[0].find("900001 taken"), std::string::npos) << panel[0];
}

// Error lines fail a run: each distinct one is printed once with its count and the run ends with
// their total. An assistant table whose first row is no row and whose free assistant names a
// skeleton the assets lack logs the table's line at start and the skeleton's each time the earnings
// panel draws it.
TEST_F(RunnerTest, ErrorLinesAreCountedOnceEachAndFailTheRun) {
  const fs::path overlay = TempDir() / "overlay";
  fs::create_directories(overlay / "addressables/MaroviaCore/Config");
  auto rows = nlohmann::ordered_json::parse(ReadFile(fs::path(Assets()) / "addressables/MaroviaCore/Config/OfflineLvUp.json"));
  ASSERT_TRUE(rows.is_array() && !rows.empty());
  rows[0]["NameKey"] = "VisitorName_499999";
  rows.insert(rows.begin(), 7);
  std::ofstream(overlay / "addressables/MaroviaCore/Config/OfflineLvUp.json") << rows.dump();
  const RunResult bad = Runner({"--assets", Assets(), "--assets-overlay", overlay.string(), "--data-dir",
                                SaveCopy("voyage-ready"), "--away", "120", "--script", Script("offline.script"),
                                "--seconds", "20"});
  EXPECT_EQ(bad.status, 1) << bad.out << bad.err;
  EXPECT_EQ(Lines(bad.out, "marovia: error x1: Config table \"OfflineLvUp\": row 0 is not an object").size(), 1u)
      << bad.out;
  EXPECT_EQ(Lines(bad.out, "marovia: error x2: Asset operation 'MaroviaCore/Spine/Offline/VisitorName_499999/").size(), 1u)
      << bad.out;
  EXPECT_EQ(Lines(bad.out, "marovia: error").size(), 3u) << bad.out;
  EXPECT_EQ(bad.out.substr(bad.out.rfind('\n', bad.out.size() - 2) + 1), "marovia: errors: 3\n") << bad.out;

}

// Records the game could not write before it quit are named, and the run fails.
TEST_F(RunnerTest, RecordsLeftUnwrittenAtQuitAreNamedAndTheRunFails) {
  const std::string data = SaveCopy("restaurant-open");
  // Long enough in real time (some seconds) that the swap below lands before the run ends however
  // loaded the machine is.
  const pid_t pid = Start({"--assets", Assets(), "--data-dir", data, "--seconds", "300", "--fps", "300"});
  ASSERT_TRUE(WaitForOutput("HUD shown")) << ReadFile(out_);
  // The records' folder turns into a file: every later write fails. The running game may be
  // writing a record into it meanwhile, so the swap is tried until it holds.
  const fs::path records = fs::path(data) / "SaveData";
  for (int i = 0; i < 100 && !fs::is_regular_file(records); ++i) {
    std::error_code ec;
    fs::remove_all(records, ec);
    std::ofstream(records) << "x";
  }
  ASSERT_TRUE(fs::is_regular_file(records));
  const RunResult r = Wait(pid);
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  const auto lines = Lines(r.out, "saved records were not written to " + data);
  ASSERT_EQ(lines.size(), 1u) << r.out;
  EXPECT_NE(lines[0].find("UserDataPath"), std::string::npos) << lines[0];
  EXPECT_NE(r.err.find("as the game quits"), std::string::npos) << r.err;
}

// The missions at load-ready, the coin mission's count every 10 s, and on a later day the daily
// counters started again with the dailies listed afresh.
TEST_F(RunnerTest, TheMissionLinesFollowTheChainAndTheDayChange) {
  const std::string data = SaveCopy("restaurant-open");
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", data, "--seconds", "70"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto completed = Lines(r.out, "missions completed: ");
  ASSERT_EQ(completed.size(), 1u) << r.out;
  EXPECT_NE(completed[0].find("900001 Build 1/1"), std::string::npos) << completed[0];
  const auto started = Lines(r.out, "missions not started: ");
  ASSERT_EQ(started.size(), 1u) << r.out;
  for (const char* entry : {"910001 Login 0/1 red", "910002 BuildingCollectCoin 0/500", "910003 SailCount 0/2"})
    EXPECT_NE(started[0].find(entry), std::string::npos) << entry << "\n" << started[0];
  const auto locked = Lines(r.out, "missions locked: ");
  ASSERT_EQ(locked.size(), 1u) << r.out;
  EXPECT_NE(locked[0].find("900002, 900003, 900004, 900005, 900006"), std::string::npos) << locked[0];
  EXPECT_EQ(Lines(r.out, "task card 900001").size(), 1u) << r.out;
  EXPECT_GE(Lines(r.out, "mission 910002 coins ").size(), 6u) << r.out;
  const auto hud = Lines(r.out, "HUD messages");
  ASSERT_FALSE(hud.empty()) << r.out;
  EXPECT_NE(hud.back().find(" 5 x"), std::string::npos) << hud.back();
  EXPECT_NE(hud.back().find(" 42 x"), std::string::npos) << hud.back();

  const RunResult later = Runner({"--assets", Assets(), "--data-dir", data, "--away", "1440", "--seconds", "15"});
  ASSERT_EQ(later.status, 0) << later.out << later.err;
  const auto day = Lines(later.out, "mission day ");
  ASSERT_EQ(day.size(), 1u) << later.out;
  EXPECT_NE(day[0].find("adverts 0, sails 0, goods found 0, stars 0, investments 0, 0 daily claims"), std::string::npos)
      << day[0];
  const auto relisted = Lines(later.out, "missions not started: ");
  ASSERT_EQ(relisted.size(), 1u) << later.out;
  EXPECT_NE(relisted[0].find("910002 BuildingCollectCoin 0/500"), std::string::npos) << relisted[0];
}

// --away moves the clock past the exit time the save records, not past the real now.
TEST_F(RunnerTest, AwayCountsFromTheSavedExitTime) {
  const std::string data = SaveCopy("voyage-ready");
  ASSERT_EQ(Runner({"--assets", Assets(), "--data-dir", data, "--seconds", "30", "--fps", "10"}).status, 0);
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", data, "--away", "120", "--seconds", "30"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "offline: away 120 min").size(), 1u) << r.out;
}

// The offers: what is open at load-ready, the times left each minute, and after a rerun past the
// sailing star's end its round cooling down.
TEST_F(RunnerTest, TheOffersReportShowsTheOpenOffersTheirTimesAndAnEndWhileAway) {
  const std::string data = SaveCopy("voyage-ready");
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", data, "--seconds", "140", "--fps", "10"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto ready = Lines(r.out, "offers at load-ready:");
  ASSERT_EQ(ready.size(), 1u) << r.out;
  for (const char* part : {"Gift_Recharge", "Gift_Limitedtime", "Gift_Daily", "sailing star Start", "daily Start",
                           "piggy bank None"})
    EXPECT_NE(ready[0].find(part), std::string::npos) << part << " in " << ready[0];
  const auto left = Lines(r.out, "offers time left:");
  ASSERT_EQ(left.size(), 2u) << r.out;
  EXPECT_NE(left[0].find("sailing star 71h59m"), std::string::npos) << left[0];
  EXPECT_NE(left[1].find("sailing star 71h58m"), std::string::npos) << left[1];

  const RunResult away = Runner({"--assets", Assets(), "--data-dir", data, "--away", "4400", "--seconds", "20", "--script",
                                 Script("close-sign-in.script")});
  ASSERT_EQ(away.status, 0) << away.out << away.err;
  const auto after = Lines(away.out, "offers at load-ready:");
  ASSERT_EQ(after.size(), 1u) << away.out;
  EXPECT_NE(after[0].find("sailing star CD"), std::string::npos) << after[0];
  EXPECT_EQ(after[0].find("Gift_Limitedtime"), std::string::npos) << "its entrance is closed: " << after[0];
}

// The offer bar folds the three offers a level-6 ship runs at each rebuild; unfolding it and
// tapping the first-purchase button opens that panel.
TEST_F(RunnerTest, TheOfferBarFoldsItsThreeOffersAndItsFirstPurchaseButtonOpensThePanel) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("voyage-ready"), "--script",
                              Script("gift-bar.script"), "--seconds", "20"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto bar = Lines(r.out, "gift bar: ");
  ASSERT_FALSE(bar.empty()) << r.out;
  for (const std::string& line : bar)
    EXPECT_NE(line.find("gift bar: folded [Gift_Daily, Gift_Limitedtime, Gift_Recharge]"), std::string::npos) << line;
  EXPECT_EQ(Lines(r.out, "pop-up opened: FirstGiftPanel").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "pop-up closed: FirstGiftPanel").size(), 1u) << r.out;
  EXPECT_TRUE(Lines(r.out, "covering the target").empty()) << r.out;
}

// A level-9 ship runs three offers; each minute the runner prints the time on each entrance
// button. The endless button opens the chain, the free first card pays and the pop-up's close
// brings the panel back to advance the chain.
TEST_F(RunnerTest, TheEndlessButtonOpensTheChainAndItsFreeCardPaysThenTheChainAdvances) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("offers-running"), "--script",
                              Script("endless.script"), "--seconds", "80"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto buttons = Lines(r.out, "offer buttons: ");
  ASSERT_EQ(buttons.size(), 1u) << r.out;
  for (const char* part : {"daily ", "endless 47h59m", "sailing star 71h59m"})
    EXPECT_NE(buttons[0].find(part), std::string::npos) << part << " in " << buttons[0];
  const std::vector<std::string> order = {"pop-up opened: EndlessGiftPanel", "res_get cash gift_endless", "endless: 1 taken",
                                          "pop-up closed: GetRewardPanel", "endless: panel back, the chain advances",
                                          "pop-up closed: EndlessGiftPanel"};
  size_t at = 0;
  for (const std::string& line : order) {
    const size_t found = r.out.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " after the earlier lines\n" << r.out;
    at = found;
  }
  EXPECT_TRUE(Lines(r.out, "covering the target").empty()) << r.out;
}

// A profile saved with compensation diamonds waiting shows the pop-up at start; its confirm pays
// them and the next start shows nothing.
TEST_F(RunnerTest, WaitingCompensationDiamondsArePaidOnceByThePopUpsConfirm) {
  const std::string data = SaveCopy("compensation");
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", data, "--script", Script("compensation.script"),
                              "--seconds", "15"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "pop-up opened: RegainDiamondPanel").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "pop-up closed: RegainDiamondPanel").size(), 1u) << r.out;
  const auto paid = Lines(r.out, "compensation paid:");
  ASSERT_EQ(paid.size(), 1u) << r.out;
  EXPECT_NE(paid[0].find("diamonds 50 -> 350"), std::string::npos) << paid[0];
  const RunResult again = Runner({"--assets", Assets(), "--data-dir", data, "--seconds", "8"});
  ASSERT_EQ(again.status, 0) << again.out << again.err;
  EXPECT_TRUE(Lines(again.out, "pop-up opened: RegainDiamondPanel").empty()) << again.out;
}

// The skin list at level 12 sorts its cards by status; the Christmas card, not owned, opens the
// Christmas skin shop with its pack, and both close again.
TEST_F(RunnerTest, TheChristmasSkinCardOpensItsShopWithThePack) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("leisure-open"), "--script",
                              Script("skin-shop.script"), "--seconds", "24"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto list = Lines(r.out, "skin list: ");
  ASSERT_EQ(list.size(), 1u) << r.out;
  EXPECT_NE(list[0].find("Original InUse, Xmas Acquire, BreakIce Acquire, Hallowmas Acquire, Frog Acquire, "
                         "Halloween2024 ActivityNotOpen, Lock Lock"),
            std::string::npos)
      << list[0];
  EXPECT_EQ(Lines(r.out, "pop-up opened: ChristmasShopPanel").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "pop-up closed: ChristmasShopPanel").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "pop-up closed: MaroviaSkinPanel").size(), 1u) << r.out;
  const auto shop = Lines(r.out, "skin shop: ");
  ASSERT_EQ(shop.size(), 1u) << r.out;
  // The skin-merge bundle the start offered asked the store for its products: the price is the store's.
  EXPECT_NE(shop[0].find("ChristmasShopPanel pack gift_christmas_a_cn, diamonds +300, "), std::string::npos) << shop[0];
  EXPECT_NE(shop[0].find(" -10%, price USD "), std::string::npos) << shop[0];
  EXPECT_TRUE(Lines(r.out, "covering the target").empty()) << r.out;
}

// The pass lines: the level pass closed by its switch, and the growth fund's entry opening at the
// second arrival of a level-6 ship, whose confirmed settlement opens the fund once.
TEST_F(RunnerTest, ThePassLinesShowTheClosedLevelPassAndTheFundOpeningAtTheSecondArrival) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("voyage-ready"), "--script",
                              Script("growth-fund.script"), "--seconds", "1300"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto pass = Lines(r.out, "level pass: ");
  ASSERT_EQ(pass.size(), 1u) << r.out;
  EXPECT_NE(pass[0].find("level pass: NotOpenSwitch"), std::string::npos) << pass[0];
  const auto entry = Lines(r.out, "growth fund: entry ");
  ASSERT_EQ(entry.size(), 2u) << r.out;
  EXPECT_NE(entry[0].find("entry 0"), std::string::npos) << entry[0];
  EXPECT_NE(entry[1].find("entry 1"), std::string::npos) << entry[1];
  EXPECT_EQ(Lines(r.out, "growth fund: panel shown").size(), 1u) << r.out;
}

// The online-time and Halloween pass lines: both closed by their switches on the bundled data;
// switched on by the overlay, the online-time pass runs its season and counts a unit each 6 s,
// the Halloween pass starts its run, counts its minutes, promotes and records the claimed reward.
TEST_F(RunnerTest, TheSeasonalPassLinesFollowStatesCountsPromotionsAndClaims) {
  const std::string data = SaveCopy("leisure-open");
  const RunResult off = Runner({"--assets", Assets(), "--data-dir", data, "--seconds", "20", "--script",
                                Script("close-sign-in.script")});
  ASSERT_EQ(off.status, 0) << off.out << off.err;
  EXPECT_EQ(Lines(off.out, "online-time pass: off").size(), 1u) << off.out;
  EXPECT_EQ(Lines(off.out, "Halloween pass: HalloweenSwitchNotOpen").size(), 1u) << off.out;

  const fs::path fresh = TempDir() / "save-leisure-open-passes";
  fs::copy(Fixture("saves/leisure-open"), fresh, fs::copy_options::recursive);
  const RunResult on = Runner({"--assets", Assets(), "--assets-overlay", Fixture("runner/seasonal-passes").string(),
                               "--data-dir", fresh.string(), "--seconds", "130", "--script",
                               Script("seasonal-passes.script")});
  ASSERT_EQ(on.status, 0) << on.out << on.err;
  EXPECT_EQ(Lines(on.out, "online-time pass: Running").size(), 1u) << on.out;
  EXPECT_GE(Lines(on.out, "online-time pass: day ").size(), 15u) << "a unit each 6 s\n" << on.out;
  EXPECT_FALSE(Lines(on.out, "online-time pass: 1 rewards to claim").empty()) << on.out;
  EXPECT_EQ(Lines(on.out, "Halloween pass: Running").size(), 1u) << on.out;
  EXPECT_EQ(Lines(on.out, "Halloween pass: day 1, 2 counted on day 1").size(), 1u) << "a minute each 60 s\n" << on.out;
  EXPECT_EQ(Lines(on.out, "Halloween pass: 1 rewards claimed").size(), 1u) << on.out;
}

// A visitor's request for a guest game: the bubble opens the game the event table names, and the
// close button ends the request unpaid.
TEST_F(RunnerTest, TheRequestBubbleOpensItsGuestGameAndTheCloseButtonEndsItUnpaid) {
  const RunResult r = Runner({"--assets", Assets(), "--assets-overlay", Fixture("runner/guest-game").string(), "--data-dir",
                              SaveCopy("guest-requests"), "--script", Script("guest-game.script"), "--seconds", "240"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "event start: group 2 ShouSi").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "guest game open: ShouSi").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "guest game close: ShouSi closed").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "event close: group 2 ShouSi acted").size(), 1u) << r.out;
}

// The rotation as the runner reports it: the ship at level 17 lists the grid dig's level preview;
// the level-up to 18 opens it with its entry pop-up; three days later it has finished (its shovels
// are left) and the bottle sort counts down.
TEST_F(RunnerTest, TheGridDigOpensAtTheLevelUpAndFinishesThreeDaysLater) {
  const std::string data = SaveCopy("activity-level-up");
  const RunResult first = Runner({"--assets", Assets(), "--data-dir", data, "--script", Script("activity-level-up.script")});
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  const auto groups = Lines(first.out, "activity groups:");
  ASSERT_FALSE(groups.empty()) << first.out;
  EXPECT_EQ(Lines(first.out, "activity GridBasedGame: LvPreview -> Open").size(), 1u) << first.out;
  EXPECT_EQ(Lines(first.out, "pop-up opened: OpenGridEntryPanel").size(), 2u) << "the preview's, then the opening's\n"
                                                                             << first.out;

  const RunResult away = Runner({"--assets", Assets(), "--data-dir", data, "--away", "4400", "--seconds", "20", "--script",
                                 Script("close-sign-in.script")});
  ASSERT_EQ(away.status, 0) << away.out << away.err;
  EXPECT_EQ(Lines(away.out, "activity GridBasedGame: Open -> Finish").size(), 1u) << away.out;
  EXPECT_EQ(Lines(away.out, "activity PuzzleMatch: new, Preview").size(), 1u) << away.out;
  EXPECT_EQ(Lines(away.out, "pop-up opened: OpenGridEndPanel").size(), 1u) << away.out;
}

// The jigsaw as the runner reports it: entering loads behind the loading screen, whose bar is
// reported by tens of per cent up to the end of the loads; the screen opens, places the two taken
// fragments and pays the first row once; closing it leaves the module.
TEST_F(RunnerTest, TheJigsawScreenPlacesTheTakenFragmentsAndPaysTheFirstRow) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("jigsaw-open"), "--script", Script("jigsaw.script")});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "activity entered: JigsawPuzzle").size(), 1u) << r.out;
  const auto loading = Lines(r.out, "activity loading: ");
  ASSERT_GE(loading.size(), 2u) << r.out;
  EXPECT_NE(loading.front().find("loading: 0%"), std::string::npos) << loading.front();
  EXPECT_NE(loading.back().find("loading: 90%"), std::string::npos) << "loads fill the bar to 90 %\n" << r.out;
  EXPECT_EQ(Lines(r.out, "activity screen: JigsawPuzzlePanel").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "jigsaw: fragment 4 placed").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "jigsaw: fragment 5 placed").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "jigsaw: line ").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "jigsaw: line 1 paid").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "activity left: JigsawPuzzle").size(), 1u) << r.out;
}

// The race as the runner reports it: the card enters it, the first round starts on row 0 with its
// target, the race screen opens and closes, and the rivals' pass comes 15 s into the round and then
// every 60 s, also after the player has left the race screen.
TEST_F(RunnerTest, TheRaceStartsItsFirstRoundAndPassesTheRivalsOnItsClock) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("race-open"), "--seconds", "150", "--script",
                              Script("race.script")});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto rounds = Lines(r.out, "race round: ");
  ASSERT_EQ(rounds.size(), 1u) << r.out;
  EXPECT_NE(rounds[0].find("race round: row 0, target 1k, 30 min"), std::string::npos) << rounds[0];
  EXPECT_EQ(Lines(r.out, "activity screen: LeaderboardPanel").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "activity left: Leaderboard").size(), 1u) << r.out;
  const auto passes = Lines(r.out, "race pass ");
  ASSERT_EQ(passes.size(), 3u) << r.out;
  auto at = [](const std::string& line) { return std::stod(line.substr(line.find("marovia: ") + 9)); };
  const double start = at(rounds[0]);
  EXPECT_NEAR(at(passes[0]) - start, 15.0, 0.2) << passes[0];
  EXPECT_NEAR(at(passes[1]) - at(passes[0]), 60.0, 0.2) << passes[1];
  EXPECT_NEAR(at(passes[2]) - at(passes[1]), 60.0, 0.2) << passes[2];
  for (const auto& pass : passes) EXPECT_NE(pass.find("player place 0"), std::string::npos) << pass;
  EXPECT_TRUE(Lines(r.out, "race place: ").empty()) << "the first round keeps the player ahead\n" << r.out;
}

// The bottle sort as the runner reports it: the card enters the open activity, each judged row is
// printed with its right and wrong slots and the bottles left, and the won level with its reward.
TEST_F(RunnerTest, TheBottleSortReportsEachJudgedRowAndTheWonLevel) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("bottle-sort-open"), "--away", "0", "--script",
                              Script("bottle-sort.script"), "--seconds", "48"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "activity screen: PuzzleMatchPanel").size(), 1u) << r.out;
  const auto rows = Lines(r.out, "bottle sort: level 1 row judged: ");
  ASSERT_EQ(rows.size(), 2u) << r.out;
  EXPECT_NE(rows[0].find("right 1, wrong 2, 3"), std::string::npos) << "the second and third colours are swapped\n" << rows[0];
  EXPECT_NE(rows[1].find("right 1, 2, 3, wrong none"), std::string::npos) << rows[1];
  const auto left = Lines(r.out, "bottles left");
  ASSERT_EQ(left.size(), 2u) << r.out;
  EXPECT_NE(left[0].find("17 bottles left"), std::string::npos) << "three flasks in the first row";
  EXPECT_NE(left[1].find("15 bottles left"), std::string::npos) << "two in the second";
  EXPECT_EQ(Lines(r.out, "bottle sort: level 1 won, rewards coin 2.5").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "activity left: PuzzleMatch").size(), 1u) << r.out;
}

// The grid dig as the runner reports it: the HUD card enters at once (the entry pop-up was seen),
// every dug cell costs one of the twelve shovels, each gem is found on its last cell, the fourth
// gem moves the board to level 2 with chest 0 unlocked, and the opened chest pays its coin row.
TEST_F(RunnerTest, TheGridDigDigsTheFirstLevelAndOpensItsChest) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("grid-dig-open"), "--script", Script("grid-dig.script")});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "activity screen: OpenGridActivityPanel").size(), 1u) << r.out;
  const auto digs = Lines(r.out, "grid: cell ");
  ASSERT_EQ(digs.size(), 11u) << r.out;
  EXPECT_NE(digs.front().find("cell 0 dug, 11 shovels left"), std::string::npos) << digs.front();
  EXPECT_NE(digs.back().find("cell 15 dug, 1 shovels left"), std::string::npos) << digs.back();
  for (const char* gem : {"grid: gem 0 found", "grid: gem 1 found", "grid: gem 2 found", "grid: gem 3 found"})
    EXPECT_EQ(Lines(r.out, gem).size(), 1u) << gem << "\n" << r.out;
  EXPECT_EQ(Lines(r.out, "grid: level 2, chest 0 unlocked").size(), 1u) << r.out;
  const auto opened = Lines(r.out, "grid: chest 0 opened: coin ");
  ASSERT_EQ(opened.size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "analytics res_get cash activity_grid").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "activity left: GridBasedGame").size(), 1u) << r.out;
}

// The fixture scripts leave the game as a player would: every panel they open is closed again and
// no tap lands on a panel left covering its target.
TEST_F(RunnerTest, FixtureScriptsCloseThePanelsTheyOpen) {
  struct Case {
    const char* save;
    const char* script;
    const char* reached;
  };
  for (const Case& c : {Case{"staff-hire", "staff-hire.script", "raised to level 2"},
                        Case{"level-up-short", "level-up.script", "levelled up"},
                        Case{"activity-level-up", "activity-level-up.script", "GridBasedGame: LvPreview -> Open"},
                        Case{"jigsaw-open", "jigsaw.script", "activity left: JigsawPuzzle"},
                        Case{"race-open", "race.script", "activity left: Leaderboard"},
                        Case{"grid-dig-open", "grid-dig.script", "activity left: GridBasedGame"},
                        Case{"merge-pub", "merge.script", "merge: board closed"},
                        Case{"build-slot", "buy-engineer.script", "analytics pay_ok gift_boatman_b"},
                        Case{"leisure-open", "skin-shop.script", "skin shop: ChristmasShopPanel"}}) {
    SCOPED_TRACE(c.script);
    const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy(c.save), "--script", Script(c.script)});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_FALSE(Lines(r.out, c.reached).empty()) << r.out;
    EXPECT_TRUE(Lines(r.out, "covering the target").empty()) << r.out;
    for (const std::string& opened : Lines(r.out, "pop-up opened: ")) {
      const std::string name = opened.substr(opened.find("opened: ") + 8);
      // The wave hint and the pooled flights of goods are overlays the game keeps up.
      if (name == "ClickedWavePanel" || name == "CoinAnimPanel") continue;
      EXPECT_EQ(Lines(r.out, "pop-up closed: " + name).size(), Lines(r.out, "pop-up opened: " + name).size())
          << name << "\n" << r.out;
    }
  }
}

// A player whose first run was an older version, with content packs on (store source): the
// loading panel downloads every pack before the game starts, showing its progress, and each pack
// arrives once. The bundle keeps packs off, so the same save starts without a download.
TEST_F(RunnerTest, AnOlderPlayerDownloadsTheContentPacksOnTheLoadingPanel) {
  const RunResult r = Runner({"--assets", Assets(), "--assets-overlay", Fixture("runner/packs-on").string(), "--data-dir",
                              SaveCopy("packs-old-player"), "--script", Script("packs.script"), "--seconds", "40"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<std::string> progress = Lines(r.out, "loading panel download ");
  ASSERT_FALSE(progress.empty()) << r.out;
  EXPECT_NE(progress.back().find("download 100 % (bar 50.00%)"), std::string::npos)
      << "the download fills the bar's first half\n" << r.out;
  for (const char* pack : {"Remote_Floor1", "Remote_Port", "Remote_Activity", "Remote_LowerHold", "Remote_Floor2", "Remote_Floor3"})
    EXPECT_EQ(Lines(r.out, std::string("content pack ") + pack + " arrived").size(), 1u) << pack << "\n" << r.out;
  EXPECT_FALSE(Lines(r.out, "HUD shown").empty()) << r.out;

  const fs::path again = TempDir() / "bundled";
  fs::copy(Fixture("saves/packs-old-player"), again, fs::copy_options::recursive);
  const RunResult bundled = Runner({"--assets", Assets(), "--data-dir", again.string(), "--seconds", "10"});
  ASSERT_EQ(bundled.status, 0) << bundled.out << bundled.err;
  EXPECT_TRUE(Lines(bundled.out, "loading panel download").empty()) << bundled.out;
}

// A signed-in player buys the engineer offer: the store's confirmation is reported with the pack's
// code and the second engineer is granted.
TEST_F(RunnerTest, TheEngineerOfferIsBoughtThroughTheSimulatedStore) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("build-slot"), "--script", Script("buy-engineer.script")});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<std::string> engineers = Lines(r.out, "store: build engineers");
  ASSERT_EQ(engineers.size(), 2u) << r.out;
  EXPECT_NE(engineers[0].find("engineers 1"), std::string::npos) << engineers[0];
  EXPECT_NE(engineers[1].find("engineers 2"), std::string::npos) << engineers[1];
  EXPECT_EQ(Lines(r.out, "analytics pay_start gift_boatman_b").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "analytics pay_ok gift_boatman_b").size(), 1u) << r.out;
  EXPECT_FALSE(Lines(r.out, "products registered").empty()) << r.out;
}

// The coin counter opens the shop on its coin section, whose first card trades 20 diamonds for five
// base rewards of level 3; after signing in, the diamond counter opens it on the diamonds and a
// money card buys 60 through the simulated store, doubled as the product's first purchase. Both
// openings are closed again.
TEST_F(RunnerTest, TheShopSellsCoinsForDiamondsAndDiamondsThroughTheStore) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("level-up-short"), "--script", Script("shop.script")});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "shop opened at tab 1").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "shop opened at tab 2").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "shop: coins 500 -> 750, diamonds 50 -> 30").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "shop: coins 750 -> 750, diamonds 30 -> 150").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "analytics pay_ok marovia_diamond_1_cn").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "shop closed").size(), 2u) << r.out;
  EXPECT_EQ(Lines(r.out, "pop-up closed: ShopPanel").size(), Lines(r.out, "pop-up opened: ShopPanel").size()) << r.out;
  EXPECT_TRUE(Lines(r.out, "covering the target").empty()) << r.out;
}

// A build the coins cannot pay opens the combined shortage pop-up with its advert row, its paid row
// and the shop row; the paid row buys exactly the missing coins for diamonds and closes it, and the
// build then goes ahead.
TEST_F(RunnerTest, AShortBuildBuysTheMissingCoinsInTheShortagePopUp) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("build-short"), "--script", Script("shortage.script")});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "shortage pop-up opened for coin with 3 rows").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "shortage: coins 100 -> 150, diamonds 50 -> 49").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "shortage pop-up closed").size(), 1u) << r.out;
  EXPECT_EQ(Lines(r.out, "pop-up closed: AllNotEnoughPanel").size(), 1u) << r.out;
  EXPECT_TRUE(Lines(r.out, "covering the target").empty()) << r.out;
}

// The pub's board opens with its energy, each output tap spends one on a level-1 item in the next
// free slot, and the next run opens the board with the items where they were left.
TEST_F(RunnerTest, TheMergeBoardKeepsItsItemsBetweenRuns) {
  const std::string data = SaveCopy("merge-pub");
  const RunResult first = Runner({"--assets", Assets(), "--data-dir", data, "--script", Script("merge.script")});
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  const auto opened = Lines(first.out, "merge: board 102009 (Pub) opened");
  ASSERT_EQ(opened.size(), 1u) << first.out;
  EXPECT_NE(opened[0].find("energy 5, items none"), std::string::npos) << opened[0];
  EXPECT_EQ(Lines(first.out, "merge: board 102009 energy 4, items 0:Merge1").size(), 1u) << first.out;
  EXPECT_EQ(Lines(first.out, "energy 0, items 0:Merge1 1:Merge1 2:Merge1 3:Merge1 4:Merge1").size(), 1u) << first.out;

  const RunResult second = Runner({"--assets", Assets(), "--data-dir", data, "--script", Script("merge.script")});
  ASSERT_EQ(second.status, 0) << second.out << second.err;
  const auto reopened = Lines(second.out, "merge: board 102009 (Pub) opened");
  ASSERT_EQ(reopened.size(), 1u) << second.out;
  EXPECT_NE(reopened[0].find("energy 0, items 0:Merge1 1:Merge1 2:Merge1 3:Merge1 4:Merge1"), std::string::npos)
      << reopened[0];
}

// The daily features from a level-12 save: the sign-in opens by itself, the script signs, spins
// and draws free, each grant is printed with its reason, and a rerun the same day finds them spent.
TEST_F(RunnerTest, TheDailyFeaturesGrantOnceADayWithTheirReasons) {
  const std::string data = SaveCopy("leisure-open");
  // A player who has not signed in yet.
  fs::remove(fs::path(data) / "SaveData" / "SignDaySaveDataPath.json");
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", data, "--script", Script("daily.script"), "--seconds", "50"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "pop-up opened: SignDayPanel").size(), 1u) << r.out;
  for (const char* reason : {"reason 44 (SignDay)", "reason 43 (Turntable)", "reason 93 (draw_prize)"})
    EXPECT_FALSE(Lines(r.out, reason).empty()) << reason << "\n" << r.out;
  const auto counts = Lines(r.out, "daily counts after the grant");
  ASSERT_FALSE(counts.empty()) << r.out;
  EXPECT_NE(counts.back().find("signed today yes (day 1, week 0), wheel spins 1/"), std::string::npos) << counts.back();
  EXPECT_NE(counts.back().find("lottery free draws 1, paid draws 0, draws to the sure shred 9"), std::string::npos)
      << counts.back();

  // The same day as the script's pinned start.
  const RunResult again = Runner({"--assets", Assets(), "--data-dir", data, "--seconds", "20", "--now", "2026-12-29 10:25:00"});
  ASSERT_EQ(again.status, 0) << again.out << again.err;
  EXPECT_TRUE(Lines(again.out, "pop-up opened: SignDayPanel").empty()) << again.out;
  const auto ready = Lines(again.out, "daily counts at load-ready");
  ASSERT_EQ(ready.size(), 1u) << again.out;
  EXPECT_NE(ready[0].find("signed today yes (day 1, week 0), wheel spins 1/"), std::string::npos) << ready[0];
  EXPECT_NE(ready[0].find("lottery free draws 1"), std::string::npos) << ready[0];
}

// At sea the HUD's speed-up button opens the speed-up pop-up; its free first purchase runs the game
// at double speed for 300 s of play, then offers the speed-up again.
TEST_F(RunnerTest, TheFreeSpeedUpAtSeaRunsTheGameAtDoubleSpeedFor300Seconds) {
  const RunResult r = Runner({"--assets", Assets(), "--data-dir", SaveCopy("voyage-ready"), "--script",
                              Script("speed-up.script"), "--seconds", "400"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "tap speedUpBtn -> propeller; opened BuySpeedUpPanel").size(), 1u) << r.out;
  const auto started = Lines(r.out, "game speed-up started: speed 2.00, 300 s left");
  const auto ended = Lines(r.out, "game speed-up ended");
  ASSERT_EQ(started.size(), 1u) << r.out;
  ASSERT_EQ(ended.size(), 1u) << r.out;
  auto at = [](const std::string& line) { return std::stod(line.substr(line.find("marovia: ") + 9)); };
  EXPECT_NEAR(at(ended[0]) - at(started[0]), 300.0, 0.5) << started[0] << " / " << ended[0];
}

// The sailing events of the second voyage: each start and close with its group, kind and outcome.
// With the script's overlay its taps at 145 s meet the wooden box they are written for (on the
// bundled data they may open a sight's announcement that no later line closes).
TEST_F(RunnerTest, TheSecondVoyagePrintsEachSailingEventsStartAndClose) {
  const RunResult r = Runner({"--assets", Assets(), "--assets-overlay", Fixture("runner/event-container").string(),
                              "--data-dir", SaveCopy("voyage-ready"), "--script", Script("voyage.script"), "--seconds",
                              "1300"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto starts = Lines(r.out, "event start: group ");
  const auto closes = Lines(r.out, "event close: group ");
  ASSERT_FALSE(starts.empty()) << r.out;
  // Every event closes by the arrival, with its outcome.
  EXPECT_EQ(starts.size(), closes.size()) << r.out;
  for (const auto& line : closes)
    EXPECT_TRUE(line.find(" auto") != std::string::npos || line.find(" acted") != std::string::npos) << line;
}

// The settings line shows the saved switches at start; the settings panel's music button switches
// the music off, and the next run of the same folder starts with it off.
TEST_F(RunnerTest, TheMusicSwitchedOffInTheSettingsStaysOffOnTheNextRun) {
  const std::string data = SaveCopy("restaurant-open");
  const RunResult first = Runner({"--assets", Assets(), "--data-dir", data, "--seconds", "16", "--script",
                                  Script("settings.script")});
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  EXPECT_EQ(Lines(first.out, "settings: music on, sound on, vibration on").size(), 1u) << first.out;
  EXPECT_EQ(Lines(first.out, "tap settingBtn -> settingBtn; opened SettingPanel").size(), 1u) << first.out;

  const RunResult second = Runner({"--assets", Assets(), "--data-dir", data, "--seconds", "10"});
  ASSERT_EQ(second.status, 0) << second.out << second.err;
  EXPECT_EQ(Lines(second.out, "settings: music off, sound on, vibration on").size(), 1u) << second.out;
}


// With the tester tools on (tests/fixtures/runner/tester-tools), the HUD's tester button opens the
// tester panel and its coin button grants 999,000,000 coins with the reason None; with the bundle's
// setting the button is not shown, so the same script reaches nothing.
TEST_F(RunnerTest, TheTesterButtonOpensTheTesterPanelOnlyWithTheTesterTools) {
  const RunResult on = Runner({"--assets", Assets(), "--assets-overlay", Fixture("runner/tester-tools").string(), "--data-dir",
                               SaveCopy("restaurant-open"), "--script", Script("tester-tools.script"), "--seconds", "16"});
  ASSERT_EQ(on.status, 0) << on.out << on.err;
  EXPECT_EQ(Lines(on.out, "tap modifierBtn -> modifierBtn; opened ModifierPanel").size(), 1u) << on.out;
  EXPECT_EQ(Lines(on.out, "tester grant: Coin 999,000,000 reason None").size(), 1u) << on.out;

  const fs::path bundled = TempDir() / "tester-tools-off";
  fs::copy(Fixture("saves/restaurant-open"), bundled, fs::copy_options::recursive);
  const RunResult off = Runner({"--assets", Assets(), "--data-dir", bundled.string(), "--script",
                                Script("tester-tools.script"), "--seconds", "16"});
  ASSERT_EQ(off.status, 0) << off.out << off.err;
  EXPECT_TRUE(Lines(off.out, "opened ModifierPanel").empty()) << off.out;
  EXPECT_TRUE(Lines(off.out, "tester grant: ").empty()) << off.out;
}

// The wooden box of tests/fixtures/runner/event-container: the bar's group-1 button opens the flotsam
// pop-up, its take button grants the box's coins with the drift reason, and the event closes acted.
TEST_F(RunnerTest, TheVoyageOpensADriftingBoxFromTheEventBarAndTakesItsCoins) {
  const RunResult r = Runner({"--assets", Assets(), "--assets-overlay", Fixture("runner/event-container").string(), "--data-dir",
                              SaveCopy("voyage-ready"), "--script", Script("voyage.script"), "--seconds", "200"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Lines(r.out, "pop-up opened: FlotsamEventPanel").size(), 1u) << r.out;
  const auto grants = Lines(r.out, "event grant: ");
  ASSERT_EQ(grants.size(), 1u) << r.out;
  EXPECT_NE(grants[0].find("event grant: Coin "), std::string::npos) << grants[0];
  EXPECT_NE(grants[0].find(" reason 73 (drift)"), std::string::npos) << grants[0];
  EXPECT_EQ(Lines(r.out, "event close: group 1 WoodenBox acted").size(), 1u) << r.out;
  // Every group-1 event is the box there.
  for (const auto& line : Lines(r.out, "event start: group 1 ")) EXPECT_NE(line.find("WoodenBox"), std::string::npos) << line;
}

}  // namespace
