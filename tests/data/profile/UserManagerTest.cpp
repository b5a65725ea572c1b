/*
 * Runs the profile manager in a small game scope and checks what it creates, times, measures and
 * stores. Start() disposes an earlier scope and builds a new one over a new storage object, so
 * calling it twice plays the part of a restart that finds the profile stored before. Tests then
 * drive Update() through Play() or call operations directly, and Saved() reads the stored profile
 * back for comparison. A recording voyage manager takes the place of the real one, so hand-overs
 * of offline time can be counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/time/TimeSystem.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "platform/android/Vibration.h"
#include "runtime/core/Clock.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {
namespace {

constexpr double kHour = 3600.0;

// A game scope with the profile and the services it reads.
// Counts the offline spans handed to the voyage manager.
class RecordingSailing : public SailingManager {
  SYS_TYPE(RecordingSailing, "Test.RecordingSailing", SailingManager)
 public:
  // Doesn't call the base method, so a hand-over is counted without changing any voyage data.
  void HandleSailingOfflineData(bool isFirst) override {
    ++offlineHandled;
    lastOfflineIsFirst = isFirst;
  }
  int32_t offlineHandled = 0;
  bool lastOfflineIsFirst = false;
};

class UserManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Set before any Start(), because a new profile stamps this version into itself.
    engine::Application::SetVersion("1.7.0");
    platform::Vibration::Init();
    storage = std::make_shared<Vosk::StorageSystem>();
  }
  void TearDown() override {
    // The scope goes first, so its services shut down while the world set up by the base fixture
    // still exists.
    if (scope) scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  // The returned reference belongs to the scope. The next Start() or TearDown() ends its life, so
  // a test that restarts must use the new reference.
  UserManager& Start() {
    if (scope) scope->Dispose();
    storage = std::make_shared<Vosk::StorageSystem>();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [this](vosktest::RootScope& s) {
      s.Register(storage).As<Vosk::ISystem>();
      s.Register(std::make_shared<MaroviaSaveModel>()).As<Vosk::IModel>();
      // Registered under the SailingManager type, so code that asks the scope for that type
      // receives the recorder.
      s.Register<SailingManager>(std::make_shared<RecordingSailing>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<RemoteGameSavingManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<UserManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
    });
    auto* save = scope->Get<MaroviaSaveModel>(false);
    // The model starts without these objects here, so the test supplies them. ResidentVisitor is
    // true because offline time counts only after that tutorial.
    save->TutorialData = std::make_shared<TutorialData>();
    save->TutorialData->ResidentVisitor = true;
    save->UserSettings = std::make_shared<UserSettings>();
    return *scope->Get<UserManager>(false);
  }
  std::shared_ptr<UserData> Saved() {
    return storage->ReadData<std::shared_ptr<UserData>>(UserData::SaveKey, Vosk::ESaveMode::File, Vosk::EEncrypt::None);
  }
  // Half-second steps are exact in binary, so 19.5 s is exactly 39 updates with no rounding drift.
  // Only the manager is updated; the clock stays where it is.
  static void Play(UserManager& user, float seconds, float step = 0.5f) {
    for (float t = 0; t < seconds; t += step) user.Update(step);
  }

  std::shared_ptr<Vosk::StorageSystem> storage;
  std::shared_ptr<vosktest::RootScope> scope;
};

TEST_F(UserManagerTest, AFirstStartCreatesTheProfile) {
  UserManager& user = Start();
  auto& data = *user.UserData;
  ASSERT_TRUE(data.Name);
  ASSERT_EQ(data.Name->rfind("Player_", 0), 0u);
  // "Player_" has seven characters, so the number starts at index 7.
  int number = std::stoi(data.Name->substr(7));
  EXPECT_GE(number, 0);
  EXPECT_LE(number, 998);
  EXPECT_EQ(data.PersonalID, "Personal_000001");
  EXPECT_EQ(data.Version, "1.7.0");
  EXPECT_EQ(data.FirstVersion, "1.7.0");
  ASSERT_TRUE(data.ExitGameDate);
  EXPECT_EQ(data.ExitGameDate->DateTime(), TimeSystem::GetLocalTime());
  ASSERT_TRUE(data.UnlockHeadType);
  EXPECT_TRUE(data.UnlockHeadType->empty());
  EXPECT_TRUE(data.MarkDT);
  EXPECT_TRUE(user.IsReady());
  // No save was requested by the test, so finding the profile here shows that the start itself
  // stored it.
  auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Name, data.Name);
}

// Version moves up to 1.8.2 but stays at 1.7.0 when 1.6.0 starts, and FirstVersion keeps the
// version that created the profile. FirstVersionLowThan() is a strict comparison, so an equal
// version gives false.
TEST_F(UserManagerTest, VersionStampsFollowUpdatesButNotDowngrades) {
  struct Case {
    std::string next;
    std::string version;
  };
  const Case cases[] = {{"1.8.2", "1.8.2"}, {"1.6.0", "1.7.0"}};
  for (const auto& c : cases) {
    engine::Application::SetVersion("1.7.0");
    Start();
    engine::Application::SetVersion(c.next);
    UserManager& again = Start();
    EXPECT_EQ(again.UserData->Version, c.version) << c.next;
    EXPECT_EQ(again.UserData->FirstVersion, "1.7.0") << c.next;
    EXPECT_EQ(again.FirstVersionLowThan("1.7.1"), true);
    EXPECT_EQ(again.FirstVersionLowThan("1.7.0"), false);
    // Lets the next case begin as a first start. Otherwise the profile stamped 1.8.2 would carry
    // over, and the downgrade case would not find 1.7.0.
    storage->DeleteData(UserData::SaveKey, Vosk::ESaveMode::File);
  }
}

TEST_F(UserManagerTest, ThePlayTimerRunsOnlyWhileLoadReadyAndNotLoggingOut) {
  UserManager& user = Start();
  Play(user, 25.0f);
  EXPECT_EQ(user.GameTimer(), 0.0f);  // before the main panel opens
  MaroviaManager::I().LoadReady = true;
  scope->Get<RemoteGameSavingManager>(false)->InLogout = true;
  Play(user, 25.0f);
  EXPECT_EQ(user.GameTimer(), 0.0f);
  scope->Get<RemoteGameSavingManager>(false)->InLogout = false;

  // Moves the clock away from the exit time stamped at the start. Without this, the check at 20 s
  // would hold even if nothing had been stamped.
  sys::Clock::AdvanceSeconds(20.0);
  Play(user, 19.5f);
  EXPECT_FLOAT_EQ(user.GameTimer(), 19.5f);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(UserManager::GameTimerKey));
  Play(user, 0.5f);  // 20 s: the timer and the exit time are stamped
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(UserManager::GameTimerKey), 20.0f);
  EXPECT_EQ(Saved()->ExitGameDate->DateTime(), TimeSystem::GetLocalTime());
  EXPECT_FALSE(std::filesystem::exists(engine::PlayerPrefs::FilePath()));
  Play(user, 10.0f);  // 30 s: the preferences reach the disk
  EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::FilePath()));
  EXPECT_EQ(user.GameTime(), 30);
  EXPECT_EQ(user.GameTimeForMinute(), 0);
  Play(user, 90.0f);
  EXPECT_EQ(user.GameTimeForMinute(), 2);

  // The next start continues the stored play time.
  UserManager& again = Start();
  // The two blocked stretches of 25 s don't count, which leaves 19.5 + 0.5 + 10 + 90 = 120 s.
  EXPECT_FLOAT_EQ(again.GameTimer(), 120.0f);
}

// An absence counts only above 300 s and is capped at 999 hours, which is 999 * 3600 = 3,596,400
// s. Minutes are whole, so 301 s gives 5.
TEST_F(UserManagerTest, TheOfflineSpanIsMeasuredFromTheLastExitStamp) {
  struct Case {
    const char* name;
    double away;       // seconds between the exit stamp and the start
    bool tutorialDone;
    float seconds;     // OfflineSeconds afterwards
    int32_t minutes;
    int32_t handled;   // hand-overs to the voyage manager
  };
  const Case cases[] = {
      {"two hours", 2 * kHour, true, 7200.0f, 120, 1},
      {"five minutes is no absence", 300.0, true, 0.0f, 0, 0},
      {"just over five minutes", 301.0, true, 301.0f, 5, 1},
      {"capped at 999 hours", 1000 * kHour, true, 3'596'400.0f, 59'940, 1},
      {"an exit time in the future", -2 * kHour, true, 0.0f, 0, 0},
      {"before the resident-visitor tutorial", 2 * kHour, false, 0.0f, 0, 0},
  };
  for (const auto& c : cases) {
    UserManager& user = Start();
    // Has to follow Start(), which sets the flag to true.
    scope->Get<MaroviaSaveModel>(false)->TutorialData->ResidentVisitor = c.tutorialDone;
    // Subtracting the span puts the stamp in the past; a negative span puts it in the future,
    // which must count as no absence.
    user.UserData->ExitGameDate =
        std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(-c.away));
    user.CalcOfflineTime(true);
    EXPECT_FLOAT_EQ(user.OfflineSeconds, c.seconds) << c.name;
    EXPECT_EQ(user.OfflineMinutes, c.minutes) << c.name;
    // The cast holds because Start() registers a RecordingSailing under this type. It is a new
    // object for each case, so counts don't add up across the table.
    auto* sailing = static_cast<RecordingSailing*>(scope->Get<SailingManager>(false));
    EXPECT_EQ(sailing->offlineHandled, c.handled) << c.name;
    if (c.handled) {
      EXPECT_TRUE(sailing->lastOfflineIsFirst) << c.name;
    }
  }
}

TEST_F(UserManagerTest, ProfileOperationsSaveAtOnce) {
  UserManager& user = Start();
  user.AddHeadType(MaroviaCommon::PlayerHeadType::Personal_000003);
  user.AddHeadType(MaroviaCommon::PlayerHeadType::Personal_000003);
  EXPECT_TRUE(user.IsUnlockHeadType(MaroviaCommon::PlayerHeadType::Personal_000003));
  EXPECT_FALSE(user.IsUnlockHeadType(MaroviaCommon::PlayerHeadType::Personal_000002));
  // The amounts are added despite the method's name: 30 and then 12 are stored as 42. Adding the
  // same head twice, by contrast, leaves one entry.
  user.SetShopPayDiamond(30);
  user.SetShopPayDiamond(12);
  user.SetShowRate();
  user.CompleteCompensationReward();
  user.AddSocialMediaCompleted(MaroviaCommon::SocialMediaType::Discord);
  EXPECT_TRUE(user.IsSocialMediaCompleted(MaroviaCommon::SocialMediaType::Discord));
  auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->UnlockHeadType->size(), 1u);
  EXPECT_EQ(saved->ShopPayDiamond, 42);
  EXPECT_TRUE(saved->IsShowRate);
  EXPECT_FALSE(saved->CompleteRate);
  EXPECT_TRUE(saved->CompensationRewardMark);
  EXPECT_EQ(saved->GetRewardMediaTypes.size(), 1u);
}

TEST_F(UserManagerTest, VibrationsFollowThePlayersSwitch) {
  // The vibration calls are static and don't use this object, but the player's switch lives in the
  // save model that Start() sets up.
  UserManager& user = Start();
  (void)user;
  UserManager::CoinAnimVibration();
  UserManager::BeginSailVibration();
  auto records = platform::Vibration::Records();
  ASSERT_EQ(records.size(), 2u);
  // The switch is read at each call, so turning it off takes effect at once and the count stays at
  // 2.
  scope->Get<MaroviaSaveModel>(false)->UserSettings->OpenShake = false;
  UserManager::IntoShipVibration();
  UserManager::TapVibration(20);
  EXPECT_EQ(platform::Vibration::Records().size(), 2u);
}

}  // namespace
}  // namespace Marovia
