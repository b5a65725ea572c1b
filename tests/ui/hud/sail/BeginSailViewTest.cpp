// The set-sail button: shown at the wharf while no departure runs, taps off while disabled, and
// the hand: never before the first voyage, after 60 s, kept hidden when asked to during the wait,
// gone after a tap, never during a tutorial.
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/hud/sail/BeginSailView.h"

#include <gtest/gtest.h>

#include "common/widgets/TutorialHandCtrl.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/support/ScopeFixtures.h"
#include "support/WorldTest.h"
#include "tutorial/TutorialManager.h"
#include "utility/button/GlobalClickedUtils.h"

namespace Marovia {
namespace {

// Each test gets a fresh save model, a scope that resolves it and the tutorial spy, and a view
// wired by hand from bare game objects. The tests change the save, call the view directly and move
// engine time with Run. The callback handed to Init only counts, so taps shows how many clicks got
// through.
class BeginSailViewTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Utility::GlobalClickedUtils::SetDelay(0);
    save->SailingSaveData = std::make_shared<SailingSaveData>();
    // The default is a player past the first voyage, so the hand is allowed; the test for a new
    // game sets this back to true itself.
    save->SailingSaveData->isFirstSail = false;
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(save).As<Vosk::IModel>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
    });
    auto* go = engine::GameObject::Create("beginSail");
    go->AddComponent<engine::RectTransform>();
    view = go->AddComponent<BeginSailView>();
    view->SetLifeScope(scope.get());
    view->beginSailBtn = engine::GameObject::Create("btn", go->transform())->AddComponent<engine::RectTransform>()
                             ->gameObject()->AddComponent<engine::Button>();
    auto* hand = engine::GameObject::Create("hand", go->transform());
    hand->AddComponent<engine::RectTransform>();
    view->_tutorialHandCtrl = hand->AddComponent<TutorialHandCtrl>();
    view->Init([this] { ++taps; });
  }
  // The scope is disposed and released while the world still stands, the reverse of the order in
  // SetUp.
  void TearDown() override {
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  // Steps of 0.25 s, so Run(59.5f) makes 238 of them. The small tolerance keeps float error in the
  // running sum from adding a step.
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.25f) engine::Engine::Step(0.25f);
  }

  std::shared_ptr<MaroviaSaveModel> save = std::make_shared<MaroviaSaveModel>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<vosktest::RootScope> scope;
  BeginSailView* view = nullptr;
  int taps = 0;
};

TEST_F(BeginSailViewTest, ShownAtTheWharfUntilADepartureStarts) {
  struct Case {
    bool atWharf, sailMark, shown;
  };
  // One flag differs between neighbouring cases: the sail mark alone hides the button at the
  // wharf, and being away hides it without a mark.
  for (Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    save->SailingSaveData->IsAtWharf = c.atWharf;
    save->SailingSaveData->SailMark = c.sailMark;
    view->Refresh();
    EXPECT_EQ(view->beginSailBtn->gameObject()->activeSelf(), c.shown) << c.atWharf << c.sailMark;
  }
  // Disabled, the button stays but ignores taps.
  view->SetEnable(false);
  EXPECT_FALSE(view->beginSailBtn->interactable());
  view->SetEnable(true);
  // Invoking the click event goes through the view to the callback given to Init, which raises
  // taps from 0 to 1.
  view->beginSailBtn->onClick().Invoke();
  EXPECT_EQ(taps, 1);
}

TEST_F(BeginSailViewTest, TheHandComesAfterAMinuteOnlyAfterTheFirstVoyage) {
  save->SailingSaveData->isFirstSail = true;
  view->PlayHandAnima(true, false);
  // During the first voyage the call must not even start the wait, so this is checked at once,
  // without running time.
  EXPECT_FALSE(view->HandPending()) << "a new game before its first arrival";
  save->SailingSaveData->isFirstSail = false;
  view->PlayHandAnima(true, false);
  // The two runs end at 59.5 s and 60.5 s, half a second on either side of the minute.
  Run(59.5f);
  EXPECT_FALSE(view->HandVisible());
  Run(1.0f);
  EXPECT_TRUE(view->HandVisible());
  // A tap takes it away until the next call.
  view->beginSailBtn->onClick().Invoke();
  EXPECT_FALSE(view->HandVisible());
  // Longer than a whole wait, so a hand that the tap had merely put off would be back by now.
  Run(61.0f);
  EXPECT_FALSE(view->HandVisible());
}

TEST_F(BeginSailViewTest, HiddenDuringTheWaitItStaysHiddenUntilShownAgain) {
  view->PlayHandAnima(true, false);
  // The wait runs out at 60 s while the hand is hidden, and that must not bring it up. Showing it
  // again then works at once, with no further step.
  view->ShowOrHideHand(false);
  Run(61.0f);
  EXPECT_FALSE(view->HandVisible());
  view->ShowOrHideHand(true);
  EXPECT_TRUE(view->HandVisible());
}

TEST_F(BeginSailViewTest, NoHandDuringATutorialOrAtSea) {
  tutorial->overlay->mode = MaroviaCommon::TutMode::FirstFloor;
  view->PlayHandAnima(true, true);
  Run(1.0f);
  EXPECT_FALSE(view->HandVisible());
  // The tutorial is cleared first, which leaves being away from the wharf as the reason for the
  // missing hand.
  tutorial->overlay->mode = MaroviaCommon::TutMode::None;
  save->SailingSaveData->IsAtWharf = false;
  view->PlayHandAnima(true, true);
  Run(1.0f);
  EXPECT_FALSE(view->HandVisible());
}

}  // namespace
}  // namespace Marovia
