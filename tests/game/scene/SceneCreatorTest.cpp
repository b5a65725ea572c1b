#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include "common/ads/ADManager.h"
#include "common/time/TimeSystem.h"
#include "common/timers/LTimer.h"
#include "framework/support/ScopeFixtures.h"
#include "game/scene/SceneCreator.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace Marovia {
namespace {

using Stagio_Tools::Components::MainThreadDispatch;

class SceneCreatorTest : public testsupport::WorldTest {
 protected:
  void TearDown() override {
    if (scope) scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  std::shared_ptr<vosktest::RootScope> scope;
};

TEST_F(SceneCreatorTest, StartingTheGameOpensTheDispatchStampsTheAdvertStartAndLaunchesTheTimers) {
  auto creator = std::make_shared<SceneCreator>();
  auto ads = std::make_shared<ADManager>();
  scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [&](vosktest::RootScope& s) {
    s.Register(ads).As<Vosk::IExecutor>();
    s.Register(creator).As<Vosk::IExecutor>();
  });
  EXPECT_FALSE(LTimer::Instance().Ready());

  sys::Clock::AdvanceSeconds(90);
  creator->Invoke(SceneCreator::Start, {});
  EXPECT_EQ(creator->StartCount(), 1);
  // The dispatch now belongs to this (the main) thread: another thread cannot claim it.
  bool refused = false;
  std::thread other([&] {
    try {
      MainThreadDispatch::Initialize();
    } catch (const std::logic_error&) {
      refused = true;
    }
  });
  other.join();
  EXPECT_TRUE(refused);
  EXPECT_TRUE(LTimer::Instance().Ready());
  // The advert start is the game's start, not the scope's build.
  EXPECT_EQ(ads->GameStartTime(), TimeSystem::GetLocalTime());
}

}  // namespace
}  // namespace Marovia
