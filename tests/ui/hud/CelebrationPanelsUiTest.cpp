// The level-up panel, the feature-unlock pop-up and the skin panel opened and closed through the
// UI system from their bundled templates: each appears, and its own way out hides and destroys it.
#include <gtest/gtest.h>

#include "common/records/ConfigRows.h"
#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "framework/storage/StorageSystem.h"
#include "framework/ui/UiFixture.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/levelup/LevelUpdatePanel.h"
#include "ui/hud/levelup/LevelUpdateUIExecutor.h"
#include "ui/hud/skin/MaroviaSkinPanel.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"
#include "ui/hud/unlock/UnLockNewSystemPanel.h"
#include "ui/hud/unlock/UnLockNewSystemPanelExecutor.h"

namespace Marovia {
namespace {

// Runs the real panels and their executors in a game scope beneath the main one. The camera
// controller is real too, so its paused state tells whether a panel took hold of the view and let
// it go again. Only the tutorial manager is a double.
class CelebrationPanelsUiTest : public vosktest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // Both paths are set before any scope is built, as the templates loaded further down come from
    // these folders.
    engine::Application::SetAssetsPath(testsupport::BundledAssetsDir());
    engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
    // The main scope comes first because the game scope is built as its child.
    BuildMain();
    child = Build<vosktest::MidScope>(main.get(), "Game", [this](vosktest::MidScope& s) {
      res = std::make_shared<Vosk::ResSubSystem>("UIPanels_Marovia");
      s.Register(res).As<Vosk::ISystem>();
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem, Vosk::IFixedUpdate>();
      s.Register(camera).As<Vosk::IExecutor>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register(levelUp).As<Vosk::IExecutor>();
      s.Register(unlock).As<Vosk::IExecutor>();
      s.Register(skin).As<Vosk::IExecutor>();
    });
    // The load is started and then given ten frames before a test may show a panel.
    res->LoadUIPanel();
    res->Loading();
    Frames(10);
  }
  void TearDown() override {
    // The pop-up queue is one shared instance that outlives the fixture, so entries left in it
    // would carry over into the next test.
    AutoPopLayerManger::I().Clear();
    UiWorld::TearDown();
  }
  // A panel that was never created or is already destroyed counts as not visible, and so does one
  // whose parent is switched off.
  static bool Visible(const Vosk::UIExecutor& e) { return e.GetPanel() && e.GetPanel()->gameObject()->activeInHierarchy(); }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  std::shared_ptr<Vosk::ResSubSystem> res;
  std::shared_ptr<SceneViewCtrl> camera = std::make_shared<SceneViewCtrl>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<LevelUpdateUIExecutor> levelUp = std::make_shared<LevelUpdateUIExecutor>();
  std::shared_ptr<UnLockNewSystemPanelExecutor> unlock = std::make_shared<UnLockNewSystemPanelExecutor>();
  std::shared_ptr<MaroviaSkinUIExecutor> skin = std::make_shared<MaroviaSkinUIExecutor>();
};

// The first tap moves the panel on to its rewards and the second closes it. The waits between them
// let each stage finish before the next tap.
TEST_F(CelebrationPanelsUiTest, TheLevelUpPanelClosesItselfAfterTheSecondTap) {
  levelUp->Show({});
  Frames(3);
  auto* panel = dynamic_cast<LevelUpdatePanel*>(levelUp->GetPanel());
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Visible(*levelUp));
  EXPECT_TRUE(camera->IsPaused());
  Run(1.5f);
  panel->OnContinueBtnClick();
  Run(4.0f);
  // An assertion that ends the test: closing is checked from ShowRewardsEnd, and a tap in another
  // state would say nothing about it.
  ASSERT_EQ(panel->State(), LevelUpdatePanel::LevelUpState::ShowRewardsEnd);
  panel->OnContinueBtnClick();
  Run(1.0f);
  EXPECT_FALSE(Visible(*levelUp));
  // The panel object is gone by now, so the local pointer must not be used from here on.
  EXPECT_EQ(levelUp->GetPanel(), nullptr) << "destroyed at close";
  EXPECT_FALSE(camera->IsPaused());
}

TEST_F(CelebrationPanelsUiTest, TheFeatureUnlockPopUpClosesOnItsTap) {
  MaroviaLvInfo row;
  row.signinUnlock = true;
  // The arguments carry the row's address, not a copy, so row has to stay alive until the pop-up
  // has closed. The cast fixes the stored type as a pointer to const.
  unlock->Show(sys::MakeArgs(static_cast<const MaroviaLvInfo*>(&row)));
  Frames(3);
  auto* panel = dynamic_cast<UnLockNewSystemPanel*>(unlock->GetPanel());
  ASSERT_NE(panel, nullptr);
  Run(1.0f);
  panel->OnContinueBtnClick();
  Run(1.5f);
  EXPECT_FALSE(Visible(*unlock));
  EXPECT_EQ(unlock->GetPanel(), nullptr);
  EXPECT_FALSE(camera->IsPaused());
}

// A single frame is enough here, where the other two panels are given three, and two frames are
// enough after the key.
TEST_F(CelebrationPanelsUiTest, TheSkinPanelOpensAtOnceAndTheBackKeyClosesIt) {
  skin->Show({});
  Frames(1);
  ASSERT_TRUE(Visible(*skin)) << "a synchronous template";
  auto* panel = dynamic_cast<MaroviaSkinPanel*>(skin->GetPanel());
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->Items().size(), 1u) << "no skin table here: the locked card only";
  EXPECT_TRUE(camera->IsPaused());
  // True means that the panel took the key for itself.
  EXPECT_TRUE(skin->Escape());
  Frames(2);
  EXPECT_FALSE(Visible(*skin));
  EXPECT_FALSE(camera->IsPaused());
}

}  // namespace
}  // namespace Marovia
