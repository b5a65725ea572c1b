/*
 * Checks how ABTestManager picks a scheme for one test, stores it and reports it. A test puts a
 * remote description into the simulated SDK, builds a game scope so that a profile exists, and
 * then runs Init on that scope. The outcome is read back from the manager, from the JSON in
 * PlayerPrefs and from the user properties the simulated SDK recorded. The description has to be
 * in place before Init. Preferences, profile files and user properties outlive a scope, which is
 * how one test can play several starts of the game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/bridges/Pexo.h"
#include "data/abtest/ABTestManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/FileUtils.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "online/track/TrackManager.h"
#include "platform/sim/SimRuntime.h"
#include "platform/sim/StagioSdkSim.h"

namespace Marovia {
namespace {

using platform::StagioSdkSim;
constexpr const char* kTest = ABTestManager::Name_MergeUnlock;

class ABTestManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Application::SetVersion("1.7.0");
    Brisel::Pexo::Pexo::Instance();
  }
  void TearDown() override {
    // The scope goes first, while the simulated platform is still up; the threads are joined
    // before the base class takes the world down.
    if (scope) scope->Dispose();
    scope.reset();
    platform::SimRuntime::I().JoinThreads();
    WorldTest::TearDown();
  }
  // A start of the game: the profile is prepared, then the assignment runs. `firstVersion` is
  // the version of the player's first start.
  void StartGame(const std::string& firstVersion) {
    if (scope) scope->Dispose();
    engine::Application::SetVersion(firstVersion);
    // This first build runs under firstVersion, so the profile is created by that version. The
    // second build runs as 1.7.0, the version Init then sees: "1.6.9" gives an old player on a
    // 1.7.0 game.
    Build();
    engine::Application::SetVersion("1.7.0");
    Build();
    ABTestManager::Init(scope.get());
  }
  void Build() {
    // The old scope is disposed before the new systems are made, so two scopes are never live over
    // the same stored data.
    if (scope) scope->Dispose();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      s.Register(std::make_shared<MaroviaSaveModel>()).As<Vosk::IModel>();
      s.Register(std::make_shared<TrackManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<UserManager>()).As<Vosk::IExecutor>();
    });
  }
  static void Remote(const std::string& json) { StagioSdkSim::Get().Data().script.onlineParams["ABTest"] = json; }
  // Reads a user property under its "Qv/" prefix. An unset property and an empty one both read as
  // empty here; a test that must tell them apart counts the key instead.
  static std::string Property(const std::string& key) {
    auto& props = StagioSdkSim::Get().Data().userProperties;
    auto it = props.find("Qv/" + key);
    return it == props.end() ? "" : it->second;
  }
  // Wraps the fields of one test entry into a whole description: "final":"A" becomes the second
  // abList element, after an entry named "Other" whose final scheme is "D". A lookup that took the
  // first entry instead of matching the name would therefore show up as "D".
  static std::string Entry(const std::string& body) {
    return std::string(R"({"maxABSize":2,"abList":[{"name":"Other","final":"D"},{"name":"MergeUnlock_20241130",)") +
           body + "}]}";
  }

  std::shared_ptr<vosktest::RootScope> scope;
};

// Walks the rules in order of precedence. Without a usable entry the scheme is B and goes to
// abtest_local. An entry that rules the player out, by isOnlyNew or appVer, also gives B but
// reports nothing. Otherwise final, the list for the running version, the general scheme list or
// the data list decides, and the result goes to abtest, even when an empty or unmatched list falls
// back to B.
TEST_F(ABTestManagerTest, TheFirstRuleThatAppliesChoosesTheScheme) {
  struct Case {
    const char* name;
    std::string remote;
    std::string firstVersion;
    std::string scheme;
    std::string abtest;       // user property "abtest" afterwards
    std::string abtestLocal;  // user property "abtest_local" afterwards
  };
  const std::string B = std::string(kTest) + "_B";
  const Case cases[] = {
      {"no remote description", "", "1.7.0", "B", "", B},
      {"unreadable description", "{not json", "1.7.0", "B", "", B},
      {"description of another type", "[1,2]", "1.7.0", "B", "", B},
      {"no entry for the test", R"({"abList":[{"name":"Other","final":"A"}]})", "1.7.0", "B", "", B},
      {"only new players, old player", Entry(R"("isOnlyNew":true,"final":"A")"), "1.6.9", "B", "", ""},
      {"only new players, new player", Entry(R"("isOnlyNew":true,"final":"A")"), "1.7.0", "A", std::string(kTest) + "_A", ""},
      {"running version too low", Entry(R"("appVer":"1.8.0","final":"A")"), "1.7.0", "B", "", ""},
      {"final scheme", Entry(R"("appVer":"1.7.0","final":"A")"), "1.7.0", "A", std::string(kTest) + "_A", ""},
      {"scheme list", Entry(R"("schemes":{"scheme":["C"]})"), "1.7.0", "C", std::string(kTest) + "_C", ""},
      {"specified for the running version", Entry(R"("schemes":{"scheme":["C"],"specified":{"1.7.0":["D"]}})"),
       "1.7.0", "D", std::string(kTest) + "_D", ""},
      {"specified for another version only", Entry(R"("schemes":{"scheme":["C"],"specified":{"1.6.0":["D"]}})"),
       "1.7.0", "C", std::string(kTest) + "_C", ""},
      {"specified empty for the running version", Entry(R"("schemes":{"scheme":["C"],"specified":{"1.7.0":[]}})"),
       "1.7.0", "B", B, ""},
      {"data list", Entry(R"("data":[{"x":"A"},{"MergeUnlock_20241130":"C"}])"), "1.7.0", "C", std::string(kTest) + "_C",
       ""},
      {"data list without the test", Entry(R"("data":[{"x":"A"}])"), "1.7.0", "B", B, ""},
  };
  for (const auto& c : cases) {
    // Each case is a new player: the profile file of the previous one goes too.
    engine::PlayerPrefs::DeleteAll();
    Vosk::FileUtils::DeleteAllData();
    // Without this a case that expects no report would still read the property left by the case
    // before it.
    StagioSdkSim::Get().Data().userProperties.clear();
    Remote(c.remote);
    StartGame(c.firstVersion);
    EXPECT_EQ(ABTestManager::CurABTestScheme(), c.scheme) << c.name;
    // The scheme is stored in every case, also when it is only the fallback B, so a later start
    // finds an assignment.
    EXPECT_EQ(engine::PlayerPrefs::GetString(ABTestManager::ABTestInfoSaveKey),
              std::string(R"({"MergeUnlock_20241130":")") + c.scheme + "\"}")
        << c.name;
    EXPECT_EQ(Property("abtest"), c.abtest) << c.name;
    EXPECT_EQ(Property("abtest_local"), c.abtestLocal) << c.name;
    // The feature switches do not follow the assignment.
    EXPECT_EQ(ABTestManager::ABType_Checkin(), ABType_Checkin::B) << c.name;
    EXPECT_EQ(ABTestManager::ABType_Certificate(), ABType_Certificate::B) << c.name;
    // Stays A while the stored schemes run through A, B, C and D.
    EXPECT_EQ(ABTestManager::ABType_MergeUnlock(), ABType_MergeUnlock::A) << c.name;
  }
}

TEST_F(ABTestManagerTest, AnAssignmentIsMadeOnceAndKeptAcrossStarts) {
  Remote(Entry(R"("schemes":{"scheme":["A","C"]})"));
  StartGame("1.7.0");
  std::string first = ABTestManager::CurABTestScheme();
  // Either listed scheme may be drawn, so the rest of the test compares with whatever came out.
  EXPECT_TRUE(first == "A" || first == "C") << first;
  // Cleared after the first start, so that the zero counts below speak for the second start alone.
  StagioSdkSim::Get().Data().userProperties.clear();
  EXPECT_EQ(ABTestManager::GetScheme(kTest, "B"), first);
  // A later start with a changed description keeps the stored scheme and reports nothing.
  Remote(Entry(R"("final":"D")"));
  // Build and Init without StartGame: the same player and profile start again at 1.7.0.
  Build();
  ABTestManager::Init(scope.get());
  EXPECT_EQ(ABTestManager::CurABTestScheme(), first);
  EXPECT_EQ(StagioSdkSim::Get().Data().userProperties.count("Qv/abtest"), 0u);
  EXPECT_EQ(StagioSdkSim::Get().Data().userProperties.count("Qv/abtest_local"), 0u);
  // Storing again never replaces an assignment; other tests are added beside it.
  ABTestManager::AddABTestInfo(kTest, "D");
  ABTestManager::AddABTestInfo(ABTestManager::NAME_Gift, "A");
  EXPECT_EQ(ABTestManager::GetABTest(kTest, "x"), first);
  // A test that was never stored answers with the caller's default.
  EXPECT_EQ(ABTestManager::GetABTest(ABTestManager::NAME_Checkin, "x"), "x");
  EXPECT_EQ(engine::PlayerPrefs::GetString(ABTestManager::ABTestInfoSaveKey),
            R"({"MergeUnlock_20241130":")" + first + R"(","Gift_20230911":"A"})");
}

TEST_F(ABTestManagerTest, PlayersFromBeforeTheTestAreNeverAssigned) {
  Remote(Entry(R"("final":"A")"));
  StartGame("1.6.8");
  Build();
  ABTestManager::Init(scope.get());
  EXPECT_EQ(ABTestManager::CurABTestScheme(), "");
  EXPECT_EQ(engine::PlayerPrefs::GetString(ABTestManager::ABTestInfoSaveKey), "{}");
  EXPECT_EQ(ABTestManager::ABType_Checkin(), ABType_Checkin::B);
}

TEST_F(ABTestManagerTest, UnreadableStoredAssignmentsStartEmpty) {
  // Set before the start, since Init reads the stored text. Malformed JSON counts as no
  // assignments, and the new one then overwrites it with valid JSON.
  engine::PlayerPrefs::SetString(ABTestManager::ABTestInfoSaveKey, "[broken");
  Remote(Entry(R"("final":"C")"));
  StartGame("1.7.0");
  EXPECT_EQ(ABTestManager::CurABTestScheme(), "C");
  EXPECT_EQ(engine::PlayerPrefs::GetString(ABTestManager::ABTestInfoSaveKey), R"({"MergeUnlock_20241130":"C"})");
}

}  // namespace
}  // namespace Marovia
