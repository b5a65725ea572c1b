// The one-time native set-up: what each step has done is looked at from the moments the set-up
// talks to the device (the update check, the notification permission), so a step run out of order
// shows as a wrong picture at one of those moments.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "common/ads/AdListenerManager.h"
#include "common/bridges/BriselUpdate.h"
#include "common/bridges/MaroviaSdk.h"
#include "common/bridges/Pexo.h"
#include "engine/core/Debug.h"
#include "framework/errors/ErrorForwarding.h"
#include "framework/startup/GameManager.h"
#include "platform/android/Device.h"
#include "platform/android/JavaRegistry.h"
#include "platform/android/Permission.h"
#include "platform/android/Vibration.h"
#include "platform/sim/BriselUpdateSim.h"
#include "platform/sim/SimRuntime.h"
#include "support/WorldTest.h"

namespace {

using Marovia::GameManager;

// What the set-up has done so far.
struct Picture {
  std::string moment;
  bool updateChecked = false;
  bool listenerGiven = false;
  bool permissionAsked = false;
  bool vibrationReady = false;
  bool bridgeCollects = true;
  bool forwarding = false;

  bool operator==(const Picture&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Picture& p) {
  return os << p.moment << ": update " << p.updateChecked << ", listener " << p.listenerGiven << ", permission "
            << p.permissionAsked << ", vibration " << p.vibrationReady << ", bridge collects " << p.bridgeCollects
            << ", forwarding " << p.forwarding;
}

class GameInitTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    // Android 13: the permission is asked through the system dialog.
    platform::Device::SetSdkInt(33);
    auto& registry = platform::JavaRegistry::I();
    // The update library shows its prompt here; the probe takes its place.
    registry.Require(Brisel::Sdk::BriselUpdate::Runtime::BriselUpdateNative::ClassName)
        ->DefVoid("checkAndShow", [this](const sys::Args&) {
          ++updatePrompts;
          Take("update check");
        });
    // The notification bridge reads the system version just before it asks for the permission.
    registry.Require("android.os.Build$VERSION")->DefField("SDK_INT", [this] {
      if (watching) Take("permission request");
      return std::any(platform::Device::SdkInt());
    });
    steps = GameManager::Steps().Subscribe([this](const std::string& step) {
      if (step == "GameInit") Take("announced");
    });
  }
  void TearDown() override {
    steps.Reset();
    platform::SimRuntime::I().JoinThreads();
    WorldTest::TearDown();
  }

  void Take(const std::string& moment) {
    Picture p;
    p.moment = moment;
    p.updateChecked = updatePrompts > 0;
    auto listener = Marovia::AdListenerManager::I();
    p.listenerGiven = Brisel::Pexo::Pexo::GetAdListener() == listener &&
                      Marovia::Sdk::MaroviaSdk::Instance()->AdListener() == listener;
    const auto dialogs = platform::Permission::DialogsShown();
    p.permissionAsked = !dialogs.empty();
    p.vibrationReady = platform::Vibration::IsInitialized();
    p.bridgeCollects = Brisel::Pexo::Pexo::IsAutoCollectException();
    p.forwarding = Vosk::ErrorForwarding::IsInstalled();
    pictures.push_back(p);
  }

  void RunGameInit() {
    watching = true;
    GameManager::GameInit();
    watching = false;
  }

  int updatePrompts = 0;
  bool watching = false;
  std::vector<Picture> pictures;
  sys::Subscription steps;
};

TEST_F(GameInitTest, RunsItsStepsInOrderOnce) {
  Take("before");
  RunGameInit();
  Take("after");
  // The update prompt first; the listener before the permission; the permission before the
  // vibration, the bridge's own collection and the forwarding that replaces it.
  const std::vector<Picture> expected = {
      {"before", false, false, false, false, true, false},
      {"announced", false, false, false, false, true, false},
      {"update check", true, false, false, false, true, false},
      {"permission request", true, true, false, false, true, false},
      {"after", true, true, true, true, false, true},
  };
  EXPECT_EQ(pictures, expected);
  EXPECT_EQ(platform::Permission::DialogsShown(),
            (std::vector<std::string>{platform::Permission::PostNotifications}));
  EXPECT_EQ(platform::BriselUpdateSim::Get().Data().initChannels.size(), 1u);
  EXPECT_TRUE(GameManager::IsGameInit());

  // A second run does nothing.
  pictures.clear();
  RunGameInit();
  EXPECT_TRUE(pictures.empty());
  EXPECT_EQ(updatePrompts, 1);
  EXPECT_EQ(platform::Permission::DialogsShown().size(), 1u);
  EXPECT_EQ(platform::BriselUpdateSim::Get().Data().initChannels.size(), 1u);
}

TEST_F(GameInitTest, BeforeItRunsNothingOfTheSetUpIsInPlace) {
  EXPECT_FALSE(GameManager::IsGameInit());
  EXPECT_TRUE(Brisel::Pexo::Pexo::IsAutoCollectException());
  EXPECT_FALSE(Vosk::ErrorForwarding::IsInstalled());
  EXPECT_FALSE(platform::Vibration::IsInitialized());
  EXPECT_TRUE(platform::Permission::DialogsShown().empty());
}

}  // namespace
