// The small common pop-ups opened through the UI system from their bundled templates: the input
// blocker holds the camera, the curtain plays in, runs its action and plays back out, the network
// error pop-up retries and closes, and the restart notice clears every layer above the HUD.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiFixture.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/CutSenceExecutor.h"
#include "ui/popups/CutSencePanel.h"
#include "ui/popups/EmptyUIExecutor.h"
#include "ui/popups/NetworkErrorPanel.h"
#include "ui/popups/NetworkErrorUIExecutor.h"
#include "ui/popups/NetworkLoadingPanelExecutor.h"
#include "ui/popups/RestartPanel.h"
#include "ui/popups/RestartPanelExecutor.h"

namespace Marovia {
namespace {

using Action = std::function<void()>;

// A panel of another layer, from the UI fixture's own template.
template <int N>
class OtherPanelExecutor : public vosktest::TestExecutor<N> {
 public:
  explicit OtherPanelExecutor(Vosk::EUILayer layer) : vosktest::TestExecutor<N>({.layer = layer, .syncPath = "UI/{0}"}) {}
  std::string PanelName() const override { return "TestPanel"; }
};

class SmallPopupsTest : public vosktest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // Both roots are set before the panels load, because templates are looked up below them.
    engine::Application::SetAssetsPath(testsupport::BundledAssetsDir());
    engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
    BuildMain();
    child = Build<vosktest::MidScope>(main.get(), "Game", [this](vosktest::MidScope& s) {
      // Created inside the registration callback, so res is null until Build has run it; the
      // loading calls below must therefore stay after Build.
      res = std::make_shared<Vosk::ResSubSystem>("UIPanels_Marovia");
      s.Register(res).As<Vosk::ISystem>();
      s.Register(camera).As<Vosk::IExecutor>();
      s.Register(tutorial).As<Vosk::IExecutor>();
      s.Register(empty).As<Vosk::IExecutor>();
      s.Register(curtain).As<Vosk::IExecutor>();
      s.Register(error).As<Vosk::IExecutor>();
      s.Register(loading).As<Vosk::IExecutor>();
      s.Register(restart).As<Vosk::IExecutor>();
      s.Register(hud).As<Vosk::IExecutor>();
      s.Register(shop).As<Vosk::IExecutor>();
      s.Register(pop).As<Vosk::IExecutor>();
    });
    // The framework-default templates come with the game's panel label.
    res->LoadUIPanel();
    res->Loading();
    Frames(10);
    // A fatal failure in SetUp keeps the test body from running, so a missing template is reported
    // here and not as a null panel later.
    ASSERT_NE(res->GetTemplateWithPair("EmptyPanel"), nullptr);
  }
  // The fixture's panels are found under its own root; the game's under the bundled one.
  void ShowFixturePanel(Vosk::UIExecutor& executor) {
    // The root stays switched through the two frames after Show, so the template is still found if
    // it loads late, and is then put back for the game's own pop-ups.
    engine::Addressables::SetRootPath(Fixture("ui/addressables").generic_string());
    executor.Show({});
    Frames(2);
    engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
  }
  // False both for a panel that was destroyed and for one that is only hidden; tests that care
  // about the difference also check GetPanel().
  static bool Visible(const Vosk::UIExecutor& e) { return e.GetPanel() && e.GetPanel()->gameObject()->activeInHierarchy(); }
  static void Run(float seconds) {
    // The small tolerance stops rounding in the summed float from adding a step: 0.35 s gives
    // seven steps of 0.05 s, as t is then about 0.35 and no longer below 0.3499.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  std::shared_ptr<SceneViewCtrl> camera = std::make_shared<SceneViewCtrl>();
  std::shared_ptr<TutorialManager> tutorial = std::make_shared<TutorialManager>();
  std::shared_ptr<EmptyUIExecutor> empty = std::make_shared<EmptyUIExecutor>();
  std::shared_ptr<CutSenceExecutor> curtain = std::make_shared<CutSenceExecutor>();
  std::shared_ptr<NetworkErrorUIExecutor> error = std::make_shared<NetworkErrorUIExecutor>();
  std::shared_ptr<NetworkLoadingPanelExecutor> loading = std::make_shared<NetworkLoadingPanelExecutor>();
  std::shared_ptr<RestartPanelExecutor> restart = std::make_shared<RestartPanelExecutor>();
  std::shared_ptr<OtherPanelExecutor<1>> hud = std::make_shared<OtherPanelExecutor<1>>(Vosk::EUILayer::bottom);
  std::shared_ptr<OtherPanelExecutor<2>> shop = std::make_shared<OtherPanelExecutor<2>>(Vosk::EUILayer::top);
  std::shared_ptr<OtherPanelExecutor<3>> pop = std::make_shared<OtherPanelExecutor<3>>(Vosk::EUILayer::pop);
};

TEST_F(SmallPopupsTest, TheInputBlockerHoldsTheCameraWhileShown) {
  empty->Show({});
  Frames(2);
  ASSERT_TRUE(Visible(*empty));
  EXPECT_TRUE(camera->IsPaused());
  empty->Hide();
  // Gives a hide that takes time half a second to end before the pause and the visibility are
  // read.
  Run(0.5f);
  EXPECT_FALSE(Visible(*empty));
  EXPECT_FALSE(camera->IsPaused());
  // Hidden, not destroyed: the next show reuses it.
  EXPECT_NE(empty->GetPanel(), nullptr);

  loading->Show({});
  Frames(2);
  EXPECT_TRUE(Visible(*loading));
}

TEST_F(SmallPopupsTest, TheCurtainCoversRunsItsActionOnceAndPlaysBackOut) {
  // The second pass shows the same executor again, so it also proves that the panel kept from the
  // first pass can play a second time.
  for (bool withActions : {true, false}) {
    SCOPED_TRACE(withActions);
    int covered = 0, finished = 0;
    sys::Args args;
    if (withActions) {
      // Wrapping in Action makes both arguments std::function objects instead of two unrelated
      // closure types. The first is due when the screen is covered, the second at the end.
      args = {Action([&] { ++covered; }), Action([&] { ++finished; })};
    } else {
      // An argument of the wrong type must not stop the curtain: it plays through the same stages
      // and runs nothing.
      args = {std::string("not an action")};
    }
    curtain->Show(args);
    Frames(1);
    auto* panel = dynamic_cast<CutSencePanel*>(curtain->GetPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->right && panel->left && panel->rightPic);
    auto* picture = panel->right->GetComponentsInChildren<engine::Image>(true).front();
    // Checkpoints after the first frame: at 0.35 s the picture is half faded in and nothing has
    // run, at 0.8 s it is opaque and the first action has run, at 2.0 s it is clear again and the
    // second has run, at 2.5 s the panel is hidden.
    Run(0.35f);
    EXPECT_GT(picture->color().a, 0.0f);
    EXPECT_LT(picture->color().a, 1.0f);
    EXPECT_EQ(covered, 0);
    Run(0.45f);  // in and holding
    // An x of zero is the closed position of the right half, so slide and fade are both over here.
    EXPECT_FLOAT_EQ(panel->right->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(picture->color().a, 1.0f);
    EXPECT_EQ(covered, withActions ? 1 : 0);
    EXPECT_TRUE(Visible(*curtain));
    Run(1.2f);  // back out: the action is not run again on the way
    EXPECT_EQ(covered, withActions ? 1 : 0);
    EXPECT_EQ(finished, withActions ? 1 : 0);
    EXPECT_FLOAT_EQ(picture->color().a, 0.0f);
    Run(0.5f);
    EXPECT_FALSE(Visible(*curtain));
    EXPECT_NE(curtain->GetPanel(), nullptr);
  }
}

TEST_F(SmallPopupsTest, TheNetworkErrorRetriesOrOnlyCloses) {
  int retries = 0;
  error->Show({Action([&] { ++retries; })});
  Frames(2);
  auto* panel = dynamic_cast<NetworkErrorPanel*>(error->GetPanel());
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->retryBtn && panel->cancelBtn && panel->closeBtn);
  Run(1.0f);  // taps closer together than the global debounce are dropped
  panel->retryBtn->onClick().Invoke();
  Frames(2);
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(error->GetPanel(), nullptr) << "closed and destroyed";

  error->Show({Action([&] { ++retries; })});
  Frames(2);
  Run(1.0f);
  // The panel is fetched anew because the one used above was destroyed when the retry closed it.
  dynamic_cast<NetworkErrorPanel*>(error->GetPanel())->cancelBtn->onClick().Invoke();
  Frames(2);
  // Still one from the first showing: cancel closes without running the action.
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(error->GetPanel(), nullptr);

  // The back key is always taken, and closes only outside a tutorial.
  error->Show({Action([] {})});
  Frames(2);
  tutorial->CurMode = MaroviaCommon::TutMode::FirstFloor;
  EXPECT_TRUE(error->Escape());
  Frames(2);
  // Two frames were enough for the closes above, so a panel that is still there was kept on
  // purpose.
  EXPECT_NE(error->GetPanel(), nullptr);
  tutorial->CurMode = MaroviaCommon::TutMode::None;
  EXPECT_TRUE(error->Escape());
  Frames(2);
  EXPECT_EQ(error->GetPanel(), nullptr);
}

TEST_F(SmallPopupsTest, TheRestartNoticeLeavesOnlyTheHudAndItselfAndQuits) {
  // The other panels must be open before the notice is shown, as it clears what it finds at that
  // moment.
  ShowFixturePanel(*hud);
  ShowFixturePanel(*shop);
  ShowFixturePanel(*pop);
  ASSERT_TRUE(Visible(*hud) && Visible(*shop) && Visible(*pop));
  // Gives the camera pause another owner, which the notice then has to replace.
  camera->Pause(true, "ShopPanel", false);
  restart->Show({std::string("Setting_des_delete_title"), std::string("Setting_des_delete_description")});
  Frames(2);
  auto* panel = dynamic_cast<RestartPanel*>(restart->GetPanel());
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Visible(*hud));
  EXPECT_FALSE(Visible(*shop));
  EXPECT_FALSE(Visible(*pop));
  EXPECT_TRUE(Visible(*restart));
  // The pauses are taken from their other owners.
  EXPECT_TRUE(camera->IsPaused());
  // The shop's release comes too late: if the pause still belonged to it, the camera would run
  // again here.
  camera->Pause(false, "ShopPanel", false);
  EXPECT_TRUE(camera->IsPaused());
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "RestartPanel");
  ASSERT_TRUE(panel->titleText && panel->desText && panel->confirmBtn);
  EXPECT_FALSE(panel->titleText->text().empty());

  bool quit = false;
  engine::Engine::AddQuitHook("restart-test", [&] { quit = true; });
  Run(1.0f);
  panel->confirmBtn->onClick().Invoke();
  // Read without stepping a frame, so the quit has to happen inside the click itself.
  EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace Marovia
