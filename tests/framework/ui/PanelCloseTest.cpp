// A panel's close callback (OnHideCb, which chains the automatic pop-ups) runs once per hide, after
// the panel's own OnHide, whatever that OnHide starts: a guide that hides every panel (this one
// too, with destroy), a hide of itself, another pop-up. A panel hidden again during its quit
// animation, or before its template arrived, still reports its close.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "framework/ui/IPanelAnimator.h"
#include "framework/ui/UiFixture.h"
#include "framework/ui/animation/TweenPanelAnimator.h"

namespace vosktest {
namespace {

using Vosk::EPanelInstantiateMode;
using Vosk::EUILayer;

class PanelCloseTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    BuildMain();
    BuildChild([this](MidScope& s) {
      popUp = Add<1>(s, {.layer = EUILayer::pop});
      other = Add<2>(s, {.layer = EUILayer::pop});
      queued = Add<3>(s, {});
      slow = Add<4>(s, {.mode = EPanelInstantiateMode::addressableAwait});
      front = Add<5>(s, {});
    });
  }
  // Shows `e` and waits for its close as the pop-up queue does.
  template <class E>
  void ShowAndWatch(E& e) {
    e.Show();
    TestPanel* panel = e.Panel();  // valid memory until the frame ends, even when destroyed
    const int hidesBefore = panel ? panel->hides : 0;
    e.OnHideCb = [this, panel, hidesBefore] {
      ++closes;
      closedAfterOwnHide = panel && panel->hides > hidesBefore;
    };
  }

  std::shared_ptr<TestExecutor<1>> popUp;
  std::shared_ptr<TestExecutor<2>> other;
  std::shared_ptr<TestExecutor<3>> queued;
  std::shared_ptr<TestExecutor<4>> slow;
  std::shared_ptr<TestExecutor<5>> front;
  int closes = 0;
  bool closedAfterOwnHide = false;
};

TEST_F(PanelCloseTest, WorkStartedInsideAHideNeverLosesTheCloseCallback) {
  struct Case {
    const char* what;
    std::function<void()> work;
    bool destroyed;  // the work destroys the closing panel
  };
  const std::vector<Case> cases = {
      {"a guide hides every panel", [this] { ui->HideBesidesBottomAllPanel(); }, true},
      {"the panel hides itself again with destroy", [this] { popUp->Hide(true, true); }, true},
      {"another pop-up shows", [this] { other->Show(); }, false},
      {"a pop-up shows and a guide hides it at once",
       [this] {
         other->Show();
         ui->HideBesidesBottomAllPanel();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    closes = 0;
    ShowAndWatch(*popUp);
    ASSERT_NE(popUp->Panel(), nullptr);
    popUp->Panel()->whileHiding = c.work;
    popUp->Hide();
    EXPECT_EQ(closes, 1) << "the close callback runs once";
    EXPECT_TRUE(closedAfterOwnHide) << "after the panel's own OnHide";
    EXPECT_FALSE(popUp->OnHideCb);
    Frames(1);
    EXPECT_EQ(popUp->Panel() == nullptr, c.destroyed);
    EXPECT_EQ(closes, 1);
    other->Hide(true, true);
    popUp->Hide(true, true);
    Frames(1);
  }
}

TEST_F(PanelCloseTest, AHardHideDuringTheQuitAnimationCompletesTheClose) {
  Vosk::PanelAnimators::Set(std::make_shared<Vosk::TweenPanelAnimator>());
  popUp->Show();
  popUp->Hide(false, true);
  popUp->Panel()->quipAnimation = Vosk::EPanelAnimation::scale;
  ShowAndWatch(*popUp);
  Frames(30);
  popUp->Hide();  // the quit animation starts
  Frames(2);
  EXPECT_EQ(closes, 0) << "the quit animation still runs";
  popUp->Hide(true, true);
  EXPECT_EQ(closes, 1) << "the hard hide ends the quit and reports the close";
  Frames(30);
  EXPECT_EQ(closes, 1) << "the stopped animation reports nothing later";
  EXPECT_EQ(popUp->Panel(), nullptr);
}

TEST_F(PanelCloseTest, APanelHiddenBeforeItShowedReportsItsClose) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    Vosk::UIExecutor* executor;
  };
  const std::vector<Case> cases = {
      {"its template still loads", [] { engine::Addressables::SetLoadFrames(3); }, slow.get()},
      {"it waits its turn on a queued layer", [this] { front->Show(); }, queued.get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    closes = 0;
    c.prepare();
    Vosk::UIExecutor& e = *c.executor;
    e.Show();
    e.OnHideCb = [this] { ++closes; };
    e.Hide(true, true);
    EXPECT_EQ(closes, 1);
    Frames(5);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(e.GetPanel(), nullptr) << "nothing shows after all";
    front->Hide(true, true);
    Frames(1);
  }
}

}  // namespace
}  // namespace vosktest
