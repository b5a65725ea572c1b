/*
 * Tests the entrance animation of pop-ups at three levels: through the UI system with sound and
 * back key, on a hand-built panel, and on a plain view. A separate pair of tests covers the size
 * of a full-screen image. Time moves only when a test steps frames of 0.02 s, so each one can look
 * at the state before, during and after an entrance. ShowAnim is the entry point throughout, and
 * the tests follow what ends or cuts short its sequence: completion, a second entrance, hiding,
 * disabling or destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/audio/AudioManager.h"
#include "common/popup/CommonPopUpPanel.h"
#include "common/popup/CommonPopUpView.h"
#include "common/popup/ImageFullScreen.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "framework/ui/UiFixture.h"

namespace popuptest {
namespace {

using Marovia::CommonPopUpPanel;

// Starts its entrance as soon as it is shown, and counts how often that entrance completes.
class TestPopUp : public CommonPopUpPanel {
  SYS_TYPE(TestPopUp, "Test.TestPopUp", Marovia::CommonPopUpPanel)
 public:
  void Show(const sys::Args& args) override {
    // The base class handles the arguments first; the entrance starts on a panel that is already
    // shown.
    CommonPopUpPanel::Show(args);
    ShowAnim(true, [this] { ++completions; }, true);
  }
  int completions = 0;
};

class PopUpExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PopUpExecutor, "Test.PopUpExecutor", Vosk::UIExecutor)
 public:
  PopUpExecutor() {
    instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
    addressableSyncPath = std::string("UI/{0}");
  }
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override { return sys::TypeOf<TestPopUp>(); }
  // Counts the key press, then hides the panel; returning true reports the key as handled.
  bool Escape() override {
    ++escapes;
    Hide();
    return true;
  }
  // Gives null when there is no panel yet or when it is of another type, so tests assert on the
  // result before using it.
  TestPopUp* Panel() const { return dynamic_cast<TestPopUp*>(GetPanel()); }
  int escapes = 0;
};

// Pop-ups shown through the UI system, with the audio manager in the game scope.
class PopUpWorld : public vosktest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    engine::Application::SetAssetsPath(Fixture("popup").generic_string());
    engine::Addressables::SetRootPath(Fixture("popup/addressables").generic_string());
    // Registered before the scopes are built and anything is shown, so that a template naming
    // "TestPopUp" can be given this component.
    engine::TemplateRegistry::RegisterComponent<TestPopUp>("TestPopUp");
    BuildMain();
    BuildChild([this](vosktest::MidScope& s) {
      s.Register(std::make_shared<Marovia::AudioManager>()).As<Vosk::IExecutor>();
      executor = std::make_shared<PopUpExecutor>();
      s.Register(executor).As<Vosk::IExecutor>();
    });
    // The clip's name is what the sound test counts by. The fixture keeps ownership, and LoadClips
    // receives only a raw pointer.
    popSound = engine::AudioClip::Create("Se_PopUp", 0.5f);
    Marovia::AudioManager::LoadClips({popSound.get()});
  }
  void PressBack() {
    // The press is only simulated here; the frame that follows lets the input be processed.
    engine::Input::SimulateKeyPress(engine::KeyCode::Escape);
    Frames(1);
  }

  std::shared_ptr<PopUpExecutor> executor;
  std::unique_ptr<engine::AudioClip> popSound;
};

TEST_F(PopUpWorld, ShowPlaysTheSoundAndTheEntranceAndThePopUpTakesTheBackKey) {
  executor->Show();
  Frames(1);
  TestPopUp* panel = executor->Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(engine::AudioRecorder::I().StartCount("Se_PopUp"), 1);
  EXPECT_FALSE(panel->isTweenEnd);
  EXPECT_LT(panel->bgImg->color().a, 0.7f);

  // Together with the frame above this makes 16 frames, or 0.32 s, one frame more than the
  // entrance needs.
  Frames(15);  // 0.3 s at 0.02 s a frame
  EXPECT_TRUE(panel->isTweenEnd);
  EXPECT_EQ(panel->completions, 1);
  EXPECT_EQ(panel->TweenTarget->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_NEAR(panel->bgImg->color().a, 0.7f, 1e-6f);
  EXPECT_FLOAT_EQ(panel->bgImg->color().r, 0.1f);

  PressBack();
  EXPECT_EQ(executor->escapes, 1);
  EXPECT_FALSE(panel->isTweenEnd);  // hiding clears it
}

// A pop-up on top takes the back key even while its entrance plays (an entrance that cannot end,
// in a paused game, must not leave the key with nobody), and nothing below it answers.
TEST_F(PopUpWorld, ThePopUpTakesTheBackKeyDuringItsEntrance) {
  executor->Show();
  Frames(1);
  TestPopUp* panel = executor->Panel();
  ASSERT_NE(panel, nullptr);
  // Makes sure that the entrance is still running, 0.02 s into its 0.3 s; otherwise the key press
  // below would test the finished state.
  ASSERT_FALSE(panel->isTweenEnd);
  PressBack();
  EXPECT_EQ(executor->escapes, 1);
}

// One pop-up panel without the UI system, for the entrance itself.
class PopUpPanelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    engine::GameObject* root = engine::GameObject::Create("PopUp");
    root->AddComponent<engine::RectTransform>();
    auto* bgObject = engine::GameObject::Create("Bg", root->transform());
    bgObject->AddComponent<engine::RectTransform>();
    bg = bgObject->AddComponent<engine::Image>();
    // The four channels differ, so a mixed-up channel is noticed, and the alpha of 1 is neither
    // the start value 0 nor the end value 0.7 of the fade.
    bg->SetColor(engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    auto* contentObject = engine::GameObject::Create("Content", root->transform());
    content = contentObject->AddComponent<engine::RectTransform>();
    panel = root->AddComponent<CommonPopUpPanel>();
    // These two fields are set by hand because no template builds this panel.
    panel->TweenTarget = content;
    panel->bgImg = bg;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(0.02f);
  }

  CommonPopUpPanel* panel = nullptr;
  engine::RectTransform* content = nullptr;
  engine::Image* bg = nullptr;
};

TEST_F(PopUpPanelTest, ScalesInWithOutBackAndFadesTheBackground) {
  // Switched off first, to show that ShowAnim turns the content on by itself.
  content->gameObject()->SetActive(false);
  panel->ShowAnim(true, nullptr, true);
  EXPECT_TRUE(content->gameObject()->activeSelf());
  // No frame has run yet: the starting scale and the transparent background are set at once, so
  // the panel is not drawn at full size first.
  EXPECT_EQ(content->localScale(), engine::Vector3(0.3f, 0.3f, 0.3f));
  EXPECT_FLOAT_EQ(bg->color().a, 0.0f);
  EXPECT_FLOAT_EQ(bg->color().g, 0.3f);
  float peak = 0.0f;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    // The largest scale is tracked frame by frame, since the overshoot is gone by the time the
    // entrance settles at 1.
    peak = std::max(peak, content->localScale().x);
  }
  EXPECT_GT(peak, 1.0f);  // out-back overshoots before it settles
  EXPECT_FLOAT_EQ(content->localScale().x, 1.0f);
  EXPECT_NEAR(bg->color().a, 0.7f, 1e-6f);
  EXPECT_TRUE(panel->isTweenEnd);
  ASSERT_TRUE(panel->ShowSequence());
  EXPECT_TRUE(panel->ShowSequence()->IsActive());  // kept after its end, so a later kill is safe
  panel->OnHide();
}

TEST_F(PopUpPanelTest, NotShowingOnlyCallsBack) {
  int calls = 0;
  // The callback has to run within the call itself, as no frame is stepped. The background stays
  // at alpha 1 although a fade is requested.
  panel->ShowAnim(false, [&calls] { ++calls; }, true);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(panel->ShowSequence());
  EXPECT_FLOAT_EQ(bg->color().a, 1.0f);
  EXPECT_EQ(content->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(PopUpPanelTest, ASecondEntranceReplacesTheFirst) {
  int first = 0, second = 0;
  panel->ShowAnim(true, [&first] { ++first; }, false);
  Frames(5);
  panel->ShowAnim(true, [&second] { ++second; }, false);
  EXPECT_EQ(content->localScale(), engine::Vector3(0.3f, 0.3f, 0.3f));
  // 0.4 s would be enough for either entrance to finish, so a count of 0 for the first one means
  // that it was stopped, not that it is late.
  Frames(20);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(bg->color().a, 1.0f);  // no background fade asked
  EXPECT_FLOAT_EQ(bg->color().r, 0.2f);
}

TEST_F(PopUpPanelTest, HiddenDuringTheEntranceKeepsItsScaleAndNeverEnds) {
  int calls = 0;
  panel->ShowAnim(true, [&calls] { ++calls; }, true);
  Frames(5);
  // Remembered before hiding, to show that the scale neither runs on to 1 nor jumps back.
  const float reached = content->localScale().x;
  panel->OnHide();
  Frames(20);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(panel->isTweenEnd);
  EXPECT_FLOAT_EQ(content->localScale().x, reached);
  // The next entrance starts again from 0.3.
  panel->ShowAnim(true, nullptr, true);
  EXPECT_FLOAT_EQ(content->localScale().x, 0.3f);
}

TEST_F(PopUpPanelTest, DestroyedDuringTheEntranceRunsNothingLater) {
  int calls = 0;
  panel->ShowAnim(true, [&calls] { ++calls; }, true);
  Frames(2);
  // From here on only the local counter is read, because the panel and its children are no longer
  // to be touched.
  engine::Component::Destroy(panel->gameObject());
  Frames(20);
  EXPECT_EQ(calls, 0);
}

TEST_F(PopUpPanelTest, AViewScalesInAndStopsWhenDisabled) {
  engine::GameObject* viewObject = engine::GameObject::Create("View");
  viewObject->AddComponent<engine::RectTransform>();
  auto* inner = engine::GameObject::Create("Content", viewObject->transform())->AddComponent<engine::RectTransform>();
  auto* view = viewObject->AddComponent<Marovia::CommonPopUpView>();
  view->Content = inner;
  // Both objects start inactive, so the checks below prove that ShowAnim activates the view as
  // well as its content.
  viewObject->SetActive(false);
  inner->gameObject()->SetActive(false);

  int calls = 0;
  view->ShowAnim([&calls] { ++calls; });
  EXPECT_TRUE(viewObject->activeSelf());
  EXPECT_TRUE(inner->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(inner->localScale().x, 0.3f);
  Frames(16);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(inner->localScale().x, 1.0f);

  view->ShowAnim([&calls] { ++calls; });
  Frames(3);
  viewObject->SetActive(false);  // disabling kills the entrance
  // Enabling the view again must not resume the stopped entrance: the count stays at 1 and the
  // scale stays below 1.
  viewObject->SetActive(true);
  Frames(20);
  EXPECT_EQ(calls, 1);
  EXPECT_LT(inner->localScale().x, 1.0f);
}

TEST(ImageFullScreenTest, CoversTheCanvasKeepingTheAspect) {
  struct Case {
    engine::Vector2 canvas, sprite, expected;
  };
  // The larger of the two ratios scales both sides. For the first row these are 1080/1080 = 1 and
  // 1920/1080 = 1.778, which gives 1920 x 1920; the fourth gives 1920 x 3413.33 in the same way. A
  // sprite without width yields a zero size instead of a division by zero.
  const Case cases[] = {
      {{1080, 1920}, {1080, 1080}, {1920, 1920}},
      {{1080, 1920}, {1080, 2400}, {1080, 2400}},
      {{1080, 1920}, {540, 960}, {1080, 1920}},
      {{1920, 1080}, {1080, 1920}, {1920, 3413.3333f}},
      {{1080, 1920}, {0, 100}, {0, 0}},
  };
  for (const Case& c : cases) {
    engine::Vector2 got = Marovia::ImageFullScreen::CoverSize(c.canvas, c.sprite);
    EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.sprite.x << "x" << c.sprite.y;
    EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.sprite.x << "x" << c.sprite.y;
  }
}

TEST_F(PopUpPanelTest, FullScreenImageSetsItsSizeDelta) {
  auto* image = bg->gameObject()->GetComponent<engine::Image>();
  image->SetSprite(engine::Sprite::Create("bg", engine::Rect(0, 0, 1080, 1080)));
  auto* fit = bg->gameObject()->AddComponent<Marovia::ImageFullScreen>();
  // Same numbers as the first row of the table above, here taken through the component to the
  // rectangle.
  fit->Init(engine::Vector2(1080, 1920));
  auto* rect = dynamic_cast<engine::RectTransform*>(bg->transform());
  EXPECT_EQ(rect->sizeDelta(), engine::Vector2(1920, 1920));
}

}  // namespace
}  // namespace popuptest
