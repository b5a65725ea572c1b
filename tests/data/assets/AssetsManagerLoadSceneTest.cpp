// The game scope's dispatcher hands the start to the start-up load: the scene starts once, only
// after the load and the loading screen have ended, and never when a required asset failed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/assets/AssetsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "framework/module/ModuleSystem.h"
#include "framework/res/ResSystem.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "game/module/MaroviaModule.h"
#include "game/scene/SceneCreator.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "support/WorldTest.h"

namespace {

using Marovia::MaroviaLifetimeScope;
using Marovia::SceneCreator;

// Builds the root scope with the real module, storage and resource systems, so that entering the
// module brings up the game scope and its load. The tests then decide when frames pass and when
// the loading screen ends.
class StartupSceneTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    main = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [this](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::ModuleSystem>()).As<Vosk::ISystem>();
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      // Kept outside the scope as well, so the tests drive the same instance that the load reports
      // its progress to.
      resSystem = std::make_shared<Vosk::ResSystem>();
      s.Register(resSystem).As<Vosk::ISystem>();
      s.Register(std::make_shared<Marovia::MaroviaModule>()).As<Vosk::IExecutor>();
      // The module is fetched from the scope itself, so it is added in a build callback. It has to
      // be known to the ModuleSystem before Enter is called.
      s.RegisterBuildCallback([&s] {
        s.Get<Vosk::ModuleSystem>(false)->AddModule(Vosk::ModuleType::Marovia, s.GetShared<Marovia::MaroviaModule>(false));
      });
    });
  }
  void TearDown() override {
    main->Dispose();
    main.reset();
    WorldTest::TearDown();
  }

  MaroviaLifetimeScope* Enter() {
    main->Get<Vosk::ModuleSystem>(false)->Enter(Vosk::ModuleType::Marovia);
    return main->Get<Marovia::MaroviaModule>(false)->lifetimeScope();
  }
  // Frames until the pass has ended; then the loading screen's end.
  void RunLoad() {
    // Progress 2 marks the end of the pass. The cap of 2000 frames at 0.02 s, 40 simulated
    // seconds, keeps a stuck load from hanging the test.
    for (int i = 0; i < 2000 && resSystem->Process().Value() < 2.0f; ++i) engine::Engine::Step(0.02f);
    // ASSERT_EQ leaves only this helper, so the calling test still runs its remaining checks after
    // a failure here.
    ASSERT_EQ(resSystem->Process().Value(), 2.0f);
  }

  std::shared_ptr<vosktest::RootScope> main;
  std::shared_ptr<Vosk::ResSystem> resSystem;
};

TEST_F(StartupSceneTest, TheSceneStartsOnceAfterTheLoadAndTheLoadingScreen) {
  MaroviaLifetimeScope* game = Enter();
  ASSERT_NE(game, nullptr);
  auto* creator = game->Get<SceneCreator>(false);
  auto* assets = game->Get<Marovia::AssetsManager>(false);
  ASSERT_NE(creator, nullptr);
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(creator->StartCount(), 0);
  // A new game queues 94 fixed loads, 10 building templates, 1 port level and the film, which
  // makes 106.
  EXPECT_EQ(assets->StartupLoadCount(), 106);
  RunLoad();
  EXPECT_EQ(creator->StartCount(), 0) << "the loading screen has not finished yet";
  resSystem->UILoadFinish();
  EXPECT_EQ(creator->StartCount(), 1);
  // Extra frames and a second UILoadFinish must not start the scene again.
  for (int i = 0; i < 5; ++i) engine::Engine::Step(0.1f);
  resSystem->UILoadFinish();
  EXPECT_EQ(creator->StartCount(), 1);
  EXPECT_TRUE(assets->StartupDone());
}

TEST_F(StartupSceneTest, AMissingShipBodyStartsNoScene) {
  // The hook has to be set before Enter, which queues the load. It returns true, a failed read,
  // for this one prefab.
  engine::FileSystem::SetFaultHook([](engine::FileOp op, const std::string& path) {
    return op == engine::FileOp::Read && path.find("Grid/MaroviaBody.prefab") != std::string::npos;
  });
  MaroviaLifetimeScope* game = Enter();
  ASSERT_NE(game, nullptr);
  // The pass still reaches 2 with a failed asset, so progress alone does not tell that the start
  // succeeded.
  RunLoad();
  resSystem->UILoadFinish();
  EXPECT_EQ(game->Get<SceneCreator>(false)->StartCount(), 0);
  EXPECT_TRUE(engine::Debug::CapturedContains("MaroviaCore/Prefabs/Grid/MaroviaBody.prefab", engine::LogType::Error));
}

}  // namespace
