/*
 * Runs the start-up chain frame by frame and checks the order and timing of its steps. GameStart
 * builds the "Prepare" scope, the main scope follows as its child, and the flash and loading
 * panels then appear. The end of the launch flow triggers the one-time set-up and starts the
 * flash's wait, after which the game module is entered. Tests steer the chain through the
 * simulated launch flow, the time scale and the asset catalogue, and read the recorded steps.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/ads/AdListenerManager.h"
#include "common/bridges/MaroviaSdk.h"
#include "common/bridges/Pexo.h"
#include "common/events/LNotificationCenter.h"
#include "common/i18n/I18n.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "framework/errors/ErrorForwarding.h"
#include "framework/performance/Performance.h"
#include "framework/res/ResSystem.h"
#include "framework/startup/StartupFixture.h"
#include "platform/sim/BriselUpdateSim.h"

namespace startuptest {
namespace {

using Marovia::GameManager;

TEST_F(StartupTest, NewInstallRunsFromGameStartToTheGameModule) {
  GameManager::GameStart();
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  ASSERT_NE(GameManager::PrepareScope(), nullptr);
  ASSERT_TRUE(Has("Prepare built"));
  // Frame 0 means that the scope is built inside GameStart itself, before any frame is stepped.
  EXPECT_EQ(Find("Prepare built")->frame, 0);

  Frames(3);
  EXPECT_EQ(Main(), nullptr);  // "Main" exists only from the fourth frame
  Frames(1);
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Find("Main built")->frame, 4);
  EXPECT_EQ(Main()->Parent(), GameManager::PrepareScope());
  // The loader's window comes from the device tier ranked in "Prepare".
  auto* performance = Main()->Get<Vosk::Performance>(true);
  ASSERT_NE(performance, nullptr);
  EXPECT_EQ(InMain<Vosk::ResSystem>()->LoadTaskCount, performance->LoadTaskCount());
  EXPECT_EQ(StagioSDK::I18n::Instance().CurrentLanguageExtend().Flag(),
            StagioSDK::SystemLanguageExtend::ChineseSimplified().Flag());

  // Both templates are awaited loads: the panels appear a few frames later.
  EXPECT_EQ(Flash(), nullptr);
  Frames(10);
  ASSERT_NE(Flash(), nullptr);
  ASSERT_NE(Loading(), nullptr);
  EXPECT_TRUE(Flash()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Loading()->gameObject()->activeInHierarchy());
  EXPECT_EQ(Count("loading panel shown"), 1);
  // The panels are already up, but the set-up must still wait for the launch flow to end.
  EXPECT_FALSE(GameManager::IsGameInit());

  ASSERT_TRUE(RunUntil("launch flow ended"));
  EXPECT_EQ(Count("GameInit"), 1);
  EXPECT_TRUE(GameManager::IsGameInit());

  ASSERT_TRUE(RunUntil("flash closed"));
  const double waited = Find("flash closed")->time - Find("launch flow ended")->time;
  // The wait ends on a frame boundary, so it may overshoot 5 s by one frame of 1/30 s; the extra
  // millisecond absorbs rounding.
  EXPECT_NEAR(waited, 5.0, kFrame + 1e-3);
  EXPECT_EQ(module->enters, 0);  // the catalogue is initialised first

  // The limit is in frames: 30 of them are one second.
  ASSERT_TRUE(RunUntil("module 1 entered", 30));
  EXPECT_EQ(module->enters, 1);
  EXPECT_TRUE(InMain<Vosk::ModuleSystem>()->IsForeground(Vosk::ModuleType::Marovia));
  EXPECT_FALSE(Has("content-pack download"));
  EXPECT_EQ(InMain<Marovia::MainDispatcher>()->StartMaroviaCount(), 1);

  // The loader completes its (empty) pass: the loading panel goes for good.
  Seconds(1.0);
  EXPECT_EQ(Flash(), nullptr);
  EXPECT_EQ(Loading(), nullptr);
  EXPECT_EQ(Count("loading panel closed"), 1);
  EXPECT_TRUE(InMain<Vosk::LoadingExecutor>()->IsDisposed());
  EXPECT_EQ(Count("GameInit"), 1);
  EXPECT_FALSE(engine::Debug::CapturedContains("", engine::LogType::Exception));
}

TEST_F(StartupTest, GameInitRunsOnceAndHandsCollectionToTheFilteredForwarding) {
  // Holds the launch flow open, so the state before the set-up can be examined for as long as
  // needed. It has to be set before GameStart.
  Stagio().launchFlowEnds = false;
  GameManager::GameStart();
  Seconds(3.0);
  ASSERT_NE(Flash(), nullptr);
  // Before the set-up the bridge still collects exceptions itself.
  EXPECT_TRUE(Brisel::Pexo::Pexo::IsAutoCollectException());
  EXPECT_FALSE(Vosk::ErrorForwarding::IsInstalled());
  EXPECT_FALSE(GameManager::IsGameInit());

  platform::StagioSdkSim::Get().CompleteLaunchFlow();
  Frames(2);
  ASSERT_TRUE(Has("launch flow ended"));
  EXPECT_TRUE(GameManager::IsGameInit());
  EXPECT_FALSE(Brisel::Pexo::Pexo::IsAutoCollectException());
  EXPECT_TRUE(Vosk::ErrorForwarding::IsInstalled());
  EXPECT_EQ(Brisel::Pexo::Pexo::GetAdListener(), Marovia::AdListenerManager::I());
  EXPECT_EQ(Marovia::Sdk::MaroviaSdk::Instance()->AdListener(), Marovia::AdListenerManager::I());
  const size_t updateChecks = platform::BriselUpdateSim::Get().Data().initChannels.size();
  EXPECT_EQ(updateChecks, 1u);

  // Tries both ways in, the posted event and the direct call. Neither may repeat the set-up, so
  // the step count and the number of update channels stay as they were.
  Marovia::LNotificationCenter::I().Post(Marovia::LNotificationEventName::GameInit);
  GameManager::GameInit();
  EXPECT_EQ(Count("GameInit"), 1);
  EXPECT_EQ(platform::BriselUpdateSim::Get().Data().initChannels.size(), updateChecks);
}

TEST_F(StartupTest, OpenAgeNoticeHoldsTheFlashUntilItIsClosed) {
  GameManager::GameStart();
  ASSERT_TRUE(RunUntil("launch flow ended"));
  auto* age = Flash()->rightAgePop.Get();
  ASSERT_NE(age, nullptr);
  EXPECT_FALSE(age->Nonage->activeSelf());

  Seconds(1.0);
  age->PauseBtn->onClick().Invoke();
  EXPECT_TRUE(age->Nonage->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // With the time scale at 0 these ten seconds advance unscaled time alone, so the flash's wait
  // stands still.
  Seconds(10.0);
  EXPECT_FALSE(Has("flash closed"));
  ASSERT_NE(Flash(), nullptr);

  age->closeBtn->onClick().Invoke();
  EXPECT_FALSE(age->Nonage->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_TRUE(RunUntil("flash closed"));
  const double realWait = Find("flash closed")->unscaledTime - Find("launch flow ended")->unscaledTime;
  // One second before the pause, ten during it and the four still owed after it make 15 s of real
  // time, while scaled time shows the usual 5 s. Three frames, 0.1 s, are allowed for the steps
  // between.
  EXPECT_NEAR(realWait, 15.0, 3 * kFrame);
  EXPECT_NEAR(Find("flash closed")->time - Find("launch flow ended")->time, 5.0, 3 * kFrame);
}

TEST_F(StartupTest, ALaunchFlowThatNeverEndsLeavesTheFlashUpAndStartsNothing) {
  Stagio().launchFlowEnds = false;
  GameManager::GameStart();
  // 1800 frames, far beyond the usual 5 s wait, so a timeout that went on without the launch
  // flow's end within that minute would show.
  Seconds(60.0);
  EXPECT_FALSE(Has("launch flow ended"));
  EXPECT_FALSE(GameManager::IsGameInit()) << "no set-up while the maker's dialogs may be open";
  EXPECT_FALSE(Has("module 1 entered"));
  EXPECT_EQ(module->enters, 0);
  EXPECT_NE(Flash(), nullptr);
  // Its end, however late, goes on as usual, once.
  platform::StagioSdkSim::Get().CompleteLaunchFlow();
  ASSERT_TRUE(RunUntil("flash closed"));
  EXPECT_EQ(Count("launch flow ended"), 1);
  EXPECT_TRUE(GameManager::IsGameInit());
}

TEST_F(StartupTest, AnEmptyOrUnreadableAssetCatalogueStopsTheStartAndSaysSo) {
  int run = 0;
  // The second text breaks off in the middle of the object and the third parses but lists no
  // entries. All the texts must lead to the same failure.
  for (const char* catalogue : {"", "{\"entries\":", "{}"}) {
    SCOPED_TRACE(catalogue);
    // SetUp runs once per test, so each round rebuilds the world by hand. The old chain is shut
    // down and its subscription dropped before the reset; echo, records and subscription are then
    // set up again, or steps of an earlier round could satisfy the checks.
    GameManager::Shutdown();
    steps.Reset();
    testsupport::ResetWorld();
    engine::Debug::SetEcho(false);
    records.clear();
    // Frame and times are left at zero because this test looks at step names alone.
    steps = GameManager::Steps().Subscribe([this](const std::string& s) { records.push_back({s, 0, 0.0, 0.0}); });
    // The running number gives each catalogue its own folder, so no round reads the file of an
    // earlier one.
    const auto root = TempDir() / ("assets" + std::to_string(run++));
    std::filesystem::create_directories(root / "addressables");
    std::ofstream(root / "addressables" / "catalog.json") << catalogue;
    engine::Application::SetAssetsPath(root.string());
    GameManager::GameStart();
    Frames(10);
    EXPECT_EQ(GameManager::StartFailure(), "the asset catalogue is empty or unreadable");
    EXPECT_TRUE(Has("start FAILED: the asset catalogue is empty or unreadable"));
    // The failure comes before the first scope is built, so nothing of the chain exists to go on
    // with in the ten frames stepped.
    EXPECT_EQ(GameManager::PrepareScope(), nullptr);
    EXPECT_FALSE(Has("Main built"));
    EXPECT_TRUE(engine::Debug::CapturedContains("the game cannot start", engine::LogType::Error));
  }
}

// Counterpart to the test above: with the bundled assets the same check must let the start
// through, leaving no failure text and a "Prepare" scope.
TEST_F(StartupTest, TheBundledCatalogueStartsWithoutAStartFailure) {
  GameManager::GameStart();
  EXPECT_TRUE(GameManager::StartFailure().empty());
  EXPECT_NE(GameManager::PrepareScope(), nullptr);
}

}  // namespace
}  // namespace startuptest
