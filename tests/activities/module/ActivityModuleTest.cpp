/*
 * Drives an activity module through entry, exit and the disposal of its parent scope, and checks
 * that one child scope lives under the game scope while the module is entered and none after it
 * leaves. The fixture registers a module system and the activity module in a fresh game scope and
 * links them while that scope is built, so a test can enter the module by its type. The outcome is
 * read in two ways that must agree: the global scope lookup and the pointer the module keeps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "activities/module/ActivityLifetimeScope.h"
#include "activities/module/ActivityModule.h"
#include "engine/core/Engine.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/support/ScopeFixtures.h"

namespace activitytest {
namespace {

using Marovia::ActivityLifetimeScope;
using Marovia::ActivityModule;

class ActivityModuleTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    game = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      modules = std::make_shared<Vosk::ModuleSystem>();
      s.Register(modules).As<Vosk::ISystem>();
      activity = std::make_shared<ActivityModule>();
      s.Register(activity).As<Vosk::IExecutor>();
      s.RegisterBuildCallback([this] { modules->AddModule(Vosk::ModuleType::Activity, activity); });
    });
  }
  void TearDown() override {
    // In the test that disposes the game scope itself this is a second Dispose, so repeating the
    // call has to do no harm.
    game->Dispose();
    game.reset();
    WorldTest::TearDown();
  }
  static ActivityLifetimeScope* Live() { return Vosk::LifetimeScopeHelper::GetLifeScope<ActivityLifetimeScope>(); }

  std::shared_ptr<vosktest::RootScope> game;
  std::shared_ptr<Vosk::ModuleSystem> modules;
  std::shared_ptr<ActivityModule> activity;
};

TEST_F(ActivityModuleTest, EnterBuildsTheActivityScopeUnderTheGameScopeOnce) {
  modules->Enter(Vosk::ModuleType::Activity);
  ActivityLifetimeScope* first = Live();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, activity->lifetimeScope());
  EXPECT_EQ(first->Name(), "Activity");
  EXPECT_EQ(first->Parent(), game.get());
  EXPECT_TRUE(modules->IsForeground(Vosk::ModuleType::Activity));

  // Goes past the module system, so it is the module's own check that must stop a second scope.
  activity->Enter();  // a second entry keeps the scope
  EXPECT_EQ(Live(), first);
  EXPECT_EQ(game->Children().size(), 1u);
}

TEST_F(ActivityModuleTest, ExitDisposesTheScopeAndTheNextEnterBuildsAFreshOne) {
  modules->Enter(Vosk::ModuleType::Activity);
  modules->Exit(Vosk::ModuleType::Activity);
  EXPECT_EQ(Live(), nullptr);
  EXPECT_EQ(activity->lifetimeScope(), nullptr);
  EXPECT_TRUE(game->Children().empty());
  EXPECT_FALSE(modules->IsForeground(Vosk::ModuleType::Activity));
  activity->Exit();  // nothing to leave

  modules->Enter(Vosk::ModuleType::Activity);
  // Compared with null and not with the earlier pointer, because a new scope may land at the freed
  // address.
  EXPECT_NE(Live(), nullptr);
  EXPECT_EQ(game->Children().size(), 1u);
}

TEST_F(ActivityModuleTest, DisposingTheGameScopeTakesTheActivityScopeAlong) {
  modules->Enter(Vosk::ModuleType::Activity);
  game->Dispose();
  EXPECT_EQ(Live(), nullptr);
  EXPECT_EQ(activity->lifetimeScope(), nullptr);
}

}  // namespace
}  // namespace activitytest
