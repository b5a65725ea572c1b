// Every bundled script under tests/fixtures/runner, played by the built runner on a copy of the
// save its comment names, from the start it pins: it exits 0 with no error line logged, starts
// where it says, every tap reaches its target, and the lines its comment promises are printed. One case a script, so a
// script that stops playing (a panel over its taps, a changed name) fails on its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/WorldTest.h"

namespace {

namespace fs = std::filesystem;

struct ScriptRun {
  const char* script;    // tests/fixtures/runner/NAME.script
  const char* save;      // tests/fixtures/saves/NAME copied as the data folder; "" for a new game
  const char* start;     // the start the script pins with its first line
  const char* overlay;   // tests/fixtures/runner/NAME as --assets-overlay; "" for none
  double seconds;        // the run's length
  std::vector<std::string> expected;  // the lines (or their ends) the script's comment promises
  const char* before = "";  // a script played first on the same folder (bundled data), as the comment asks
  double beforeSeconds = 0;
  std::vector<std::string> extra = {};  // further options of the run (after `before`'s run)
};

// A case shows as its script in gtest's and ctest's lists.
void PrintTo(const ScriptRun& run, std::ostream* os) { *os << run.script; }

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The built runner with `args`, its temporary files under `tmp`; its exit status and output.
std::pair<int, std::string> RunRunner(const std::vector<std::string>& args, const fs::path& tmp) {
  fs::create_directories(tmp);
  const fs::path out = tmp / "out.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    setenv("TMPDIR", tmp.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(MAROVIA_RUNNER)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(MAROVIA_RUNNER, argv.data());
    _exit(127);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), ReadAll(out)};
}

const std::vector<ScriptRun>& Runs() {
  static const std::vector<ScriptRun> runs = {
      {"activity-level-up", "activity-level-up", "2026-12-29 10:20:00", "", 45, {"ship level-up: level 18", "GridBasedGame: LvPreview -> Open"}},
      {"book", "book-roles", "2026-12-28 10:20:00", "", 25, {"book page SpecialEvent: ", "book page FindGoods: ", "book closed; HUD book tip"}},
      {"bottle-sort", "bottle-sort-open", "2026-12-28 10:20:00", "", 50, {"bottle sort: level 1 won", "activity left: PuzzleMatch"}},
      {"bubbles", "leisure-open", "2026-12-29 10:20:00", "", 90, {"bubbles -> ", "; coins earned ", "coins earned by kind: "}},
      {"build", "build-slot", "2026-12-28 10:20:00", "", 40, {"building panel closed: coins spent 150", "coins earned 0, spent 150", "construction of 101001 ended, level 1"}},
      {"buy-engineer", "build-slot", "2026-12-29 10:20:00", "", 20, {"analytics pay_ok gift_boatman_b", "store: build engineers 2"}},
      {"close-sign-in", "voyage-ready", "2026-12-29 10:20:00", "", 15, {"pop-up closed: SignDayPanel"}},
      {"compensation", "compensation", "2026-12-29 10:20:00", "", 15, {"compensation paid: diamonds 50 -> 350", "pop-up closed: SignDayPanel"}},
      {"daily", "leisure-open", "2026-12-29 10:20:00", "", 50, {"reason 44 (SignDay)", "reason 43 (Turntable)", "reason 93 (draw_prize)"}},
      {"endless", "offers-running", "2026-12-29 10:20:00", "", 40, {"endless: 1 taken", "endless: panel back, the chain advances", "pop-up closed: EndlessGiftPanel"}},
      {"first-play", "", "2026-12-28 10:20:00", "", 25, {"tutorial Prologue: done", "tutorial FirstFloor: step 2"}},
      {"gift-bar", "voyage-ready", "2026-12-29 10:20:00", "", 20, {"opened FirstGiftPanel", "pop-up closed: FirstGiftPanel"}},
      {"grid-dig", "grid-dig-open", "2026-12-29 10:20:00", "", 60, {"activity left: GridBasedGame"}},
      {"growth-fund", "voyage-ready", "2026-12-29 10:20:00", "", 1300, {"arrival at Barcelona", "growth fund: panel shown"}},
      {"guest-game", "guest-requests", "2026-12-29 10:20:00", "guest-game", 240, {"guest game open: ShouSi", "guest game close: ShouSi closed"}},
      {"guest-lottery", "lottery-tutorial", "2026-12-28 10:20:00", "", 25, {"tutorial GuestLottery: step 5", "tutorial GuestLottery: done"}},
      {"jigsaw", "jigsaw-open", "2026-12-29 10:20:00", "", 35, {"activity left: JigsawPuzzle"}},
      {"kinds", "kinds-built", "2026-12-29 10:20:00", "", 300, {"coins earned by kind: Restaurant "}},
      {"level-up", "level-up-short", "2026-12-28 10:20:00", "", 40, {"ship level-up: level 2", "pop-up closed: ShipBodyLevelUpPanel", "pop-up closed: ProgressGiftPanel"}},
      {"lock-area", "leisure-open", "2026-12-28 10:20:00", "", 25, {"cleared at ship level 12"}},
      {"lower-hold", "lower-hold", "2026-12-28 10:20:00", "", 60, {"lower hold shown", "engine room 101030 engineer checks ", "floor changed to 1"}},
      {"merge-rewards", "merge-rewards", "2026-12-28 10:20:00", "", 30, {"merge: +5 Diamond (activity_merge_box)", "merge: level 2 claimed", "merge: board 102009 round 1 ended", "merge: board closed"}},
      {"merge", "merge-pub", "2026-12-29 10:20:00", "", 30, {"energy 0, items 0:Merge1 1:Merge1 2:Merge1 3:Merge1 4:Merge1", "merge: board closed"}},
      {"missions", "restaurant-open", "2026-12-28 10:20:00", "", 25, {"mission grant: Coin 100 reason 5 (Task)", "task card 900002", "900001 taken"}},
      {"packs", "packs-old-player", "2026-12-28 10:20:00", "packs-on", 40, {"loading panel download 100 % (bar 50.00%)", "content pack Remote_Floor3 arrived", "HUD shown"}},
      {"ports", "port-build", "2026-12-28 10:20:00", "", 100, {"port investment collected at Miami", "port build paid at Miami: building 2", "port screen closed"}},
      {"race", "race-open", "2026-12-28 10:20:00", "", 60, {"activity left: Leaderboard"}},
      {"seasonal-passes", "leisure-open", "2026-12-29 10:20:00", "seasonal-passes", 130, {"opened HalloweenPreviewPanel", "Halloween pass: 1 rewards claimed", "pop-up closed: HalloweenPanel"}},
      {"settings", "restaurant-open", "2026-12-28 10:20:00", "", 16, {"opened SettingPanel"}},
      {"shop", "level-up-short", "2026-12-28 10:20:00", "", 25, {"shop: coins 500 -> 750, diamonds 50 -> 30", "shop: coins 750 -> 750, diamonds 30 -> 150"}},
      {"shortage", "build-short", "2026-12-29 10:20:00", "", 40, {"shortage: coins 100 -> 150, diamonds 50 -> 49", "building panel closed: coins spent 150, coins 0",
        "construction of GuestRoomLv1 101001 started"}},
      {"skin-shop", "leisure-open", "2026-12-29 10:20:00", "", 25, {"skin shop: ChristmasShopPanel", "pop-up closed: MaroviaSkinPanel"}},
      {"speed-up", "voyage-ready", "2026-12-29 10:20:00", "", 400, {"game speed-up started: speed 2.00, 300 s left", "game speed-up ended"}},
      {"staff-hire", "staff-hire", "2026-12-28 10:20:00", "", 40, {"automation reward paid, diamonds 50 -> 70", "raised to level 2, spent 800 coins, 2 certificates", "building panel closed: coins spent 800"}},
      {"tester-tools", "restaurant-open", "2026-12-28 10:20:00", "tester-tools", 16, {"opened ModifierPanel", "tester grant: Coin 999,000,000 reason None"}},
      {"voyage", "voyage-ready", "2026-12-29 10:20:00", "event-container", 1300, {"event grant: Coin ", "event close: group 1 WoodenBox acted", "arrival at Barcelona", "settlement total: "}},
      {"offline", "voyage-ready", "2026-12-29 12:23:00", "", 20,
       {"offline: away 120 min, sailed ", "opened OfflineRewardPanel", "offline_claim "}, "voyage", 200, {"--away", "120"}},
  };
  return runs;
}

class BundledScriptTest : public testsupport::WorldTest, public ::testing::WithParamInterface<ScriptRun> {};

TEST_P(BundledScriptTest, PlaysAsItsCommentSays) {
  const ScriptRun& run = GetParam();
  const std::string data = (TempDir() / "data").string();
  if (*run.save) fs::copy(Fixture(std::string("saves/") + run.save), data, fs::copy_options::recursive);
  auto args = [&](const char* script, double seconds) {
    return std::vector<std::string>{"--assets", testsupport::BundledAssetsDir(), "--data-dir", data, "--seconds",
                                    std::to_string(seconds), "--script",
                                    Fixture(std::string("runner/") + script + ".script").string()};
  };
  if (*run.before) {
    const auto [status, out] = RunRunner(args(run.before, run.beforeSeconds), TempDir() / "tmp");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("\nmarovia: errors: 0\n"), std::string::npos) << out;
  }
  std::vector<std::string> a = args(run.script, run.seconds);
  if (*run.overlay) a.insert(a.end(), {"--assets-overlay", Fixture(std::string("runner/") + run.overlay).string()});
  a.insert(a.end(), run.extra.begin(), run.extra.end());
  const auto [status, out] = RunRunner(a, TempDir() / "tmp");
  // An error line the game logged fails the run (the runner's status) and is named in its output.
  EXPECT_NE(out.find("\nmarovia: errors: 0\n"), std::string::npos) << out;
  ASSERT_EQ(status, 0) << out;
  // With --away the start counts from the saved exit instead.
  if (std::find(run.extra.begin(), run.extra.end(), "--away") == run.extra.end()) {
    EXPECT_NE(out.find(std::string("marovia: start ") + run.start + ","), std::string::npos) << out;
  }
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find("covering the target"), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(line.find("-> no such object"), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(line.find("-> nothing"), std::string::npos) << line << "\n" << out;
  }
  for (const std::string& expected : run.expected) EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
}

INSTANTIATE_TEST_SUITE_P(Bundled, BundledScriptTest, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<ScriptRun>& info) {
                           std::string name = info.param.script;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The ship with every kind built, its bubbles tapped for five minutes: each kind that takes paying
// passengers has earned by then (the gym's class, the poker table and the sauna's massage take
// longest), and the by-kind line names every kind of the building table, those that earn nothing
// from passengers too (rooms rent only to residents; desks, toilets and the lower hold take no pay).
class KindsBuiltRun : public testsupport::WorldTest {};

TEST_F(KindsBuiltRun, EveryPayingKindEarns) {
  const std::string data = (TempDir() / "data").string();
  fs::copy(Fixture("saves/kinds-built"), data, fs::copy_options::recursive);
  const auto [status, out] =
      RunRunner({"--assets", testsupport::BundledAssetsDir(), "--data-dir", data, "--seconds", "300", "--script",
                 Fixture("runner/kinds.script").string()},
                TempDir() / "tmp");
  ASSERT_EQ(status, 0) << out;
  const std::string marker = "coins earned by kind: ";
  const size_t at = out.rfind(marker);
  ASSERT_NE(at, std::string::npos) << out;
  std::map<std::string, std::string> earned;
  std::istringstream items(out.substr(at + marker.size(), out.find('\n', at) - at - marker.size()));
  for (std::string item; std::getline(items, item, ',');) {
    std::istringstream fields(item);
    std::string kind, coins;
    fields >> kind >> coins;
    earned[kind] = coins;
  }
  for (const char* kind : {"Restaurant", "FruitJuiceShop", "Cinema", "ClothingShop", "Hydrotherapy", "Gym", "YLZX",
                           "Buffet", "Pub", "GiftStore", "PetHouse", "OperaHouse", "Arena", "SaunaRoom",
                           "WestrnRestaurant", "JewelryStore"}) {
    ASSERT_TRUE(earned.count(kind)) << kind << "\n" << out;
    EXPECT_NE(earned[kind], "0") << kind;
  }
  for (const char* kind : {"ServiceCenter", "LH_WaterRoom", "LH_PowerRoom", "LH_DynamicRoom", "ObservationDeck",
                           "LH_FreightHouseAreaRoom", "GuestRoomLv1", "GuestRoomLv2", "PresidentialSuite", "Toilet",
                           "InformationDesk", "ServiceCenter_3F"})
    EXPECT_TRUE(earned.count(kind)) << kind << " is not built\n" << out;
}

// A script added without a row here would never be played.
class BundledScriptsTable : public testsupport::WorldTest {};

TEST_F(BundledScriptsTable, EveryScriptHasARunThatStartsWhereItsFirstLinePins) {
  std::set<std::string> listed;
  for (const ScriptRun& run : Runs()) listed.insert(run.script);
  for (const auto& entry : fs::directory_iterator(Fixture("runner"))) {
    if (entry.path().extension() != ".script") continue;
    const std::string name = entry.path().stem().string();
    EXPECT_TRUE(listed.count(name)) << name << ".script has no run in the table";
    const std::string text = ReadAll(entry.path());
    for (const ScriptRun& run : Runs()) {
      if (name != run.script) continue;
      EXPECT_NE(text.find(std::string("\n0 now ") + run.start + "\n"), std::string::npos) << name;
      if (*run.save) {
        EXPECT_NE(text.find(std::string("tests/fixtures/saves/") + run.save), std::string::npos) << name;
      }
    }
  }
}

}  // namespace
