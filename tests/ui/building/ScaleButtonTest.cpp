// The panels' press-feedback controls: a button runs its click, then vibrates and plays the sound
// of its type; a toggle flips, vibrates and plays its sound, and runs its point-up call when the
// release animation ends; a button resting at its own size presses by its step and comes back.
#include "ui/building/ScaleButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "platform/android/Vibration.h"
#include "support/WorldTest.h"
#include "ui/building/CustomScaleButton.h"
#include "ui/building/ScaleToggle.h"

namespace Marovia {
namespace {

using engine::Vector3;

// Calls the pointer handlers of the buttons and the toggle directly, then steps the engine so that
// the scale animations can run. Sounds and vibrations are read back from shared recorders whose
// totals keep growing within a test, so a test that taps repeatedly compares differences. The
// scope holding the storage, the save and the user manager is built before the audio manager is
// started and given its clips. The save is shared with the tests, which can change a player
// setting through it after setup.
class ScaleButtonTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    platform::Vibration::Init();
    save->UserSettings = std::make_shared<UserSettings>();
    save->UserSettings->OpenShake = true;
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      s.Register(save).As<Vosk::IModel>();
      s.Register(std::make_shared<UserManager>()).As<Vosk::IExecutor>();
    });
    audio->OnInit();
    // Only these two clips are loaded, as raw pointers. The fixture owns them, so they outlive
    // every tap in a test.
    AudioManager::LoadClips({click.get(), toggle.get()});
  }
  void TearDown() override {
    // The scope goes before the base class tears down the world, the reverse of the order in
    // SetUp.
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  template <class T>
  T* Make() {
    auto* go = engine::GameObject::Create("Btn");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 60});
    return go->AddComponent<T>();
  }
  static void Seconds(float s) {
    // Steps in frames of 0.02 s until their sum reaches s, so 0.2 s takes about ten frames;
    // rounding in the sum may add one more.
    for (float t = 0; t < s; t += 0.02f) engine::Engine::Step(0.02f);
  }
  static int Plays(const char* clip) { return engine::AudioRecorder::I().StartCount(clip); }
  static size_t Vibrations() { return platform::Vibration::Records().size(); }
  static Vector3 Scale(engine::Component* c) { return c->transform()->localScale(); }

  std::shared_ptr<MaroviaSaveModel> save = std::make_shared<MaroviaSaveModel>();
  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<AudioManager> audio = std::make_shared<AudioManager>();
  std::unique_ptr<engine::AudioClip> click = engine::AudioClip::Create(AudioCommon::Button_Click, 0.1f);
  std::unique_ptr<engine::AudioClip> toggle = engine::AudioClip::Create(AudioCommon::Button_Toggle, 0.1f);
  engine::PointerEventData e;
};

TEST_F(ScaleButtonTest, AButtonTapRunsItsClickThenVibratesAndPlaysTheSoundOfItsType) {
  struct Case {
    const char* what;
    ScaleButtonSound sound;
    bool playSound;
    ButtonVibration vibration;
    int clicks, toggles;
    size_t vibrations;
  };
  // The numbers are the expected plays of the click clip, plays of the toggle clip, and
  // vibrations. A Close button counts under the click clip, and the last row turns off both kinds
  // of feedback while its tap must still run the listener.
  const Case cases[] = {
      {"click", ScaleButtonSound::Click, true, ButtonVibration::Default, 1, 0, 1},
      {"close plays the click", ScaleButtonSound::Close, true, ButtonVibration::Default, 1, 0, 1},
      {"toggle", ScaleButtonSound::Toggle, true, ButtonVibration::Default, 0, 1, 1},
      {"silent, no vibration", ScaleButtonSound::Click, false, ButtonVibration::None, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* b = Make<ScaleButton>();
    b->soundType = c.sound;
    b->playSound = c.playSound;
    b->buttonVibration = c.vibration;
    int taps = 0;
    b->onClick().AddListener([&] { ++taps; });
    // Counts are taken before the tap because earlier rows have already played. In the second row
    // the click count goes from 1 to 2, a difference of 1.
    const int clicks = Plays(AudioCommon::Button_Click), toggles = Plays(AudioCommon::Button_Toggle);
    const size_t vibrations = Vibrations();
    b->OnPointerClick(e);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Plays(AudioCommon::Button_Click) - clicks, c.clicks);
    EXPECT_EQ(Plays(AudioCommon::Button_Toggle) - toggles, c.toggles);
    EXPECT_EQ(Vibrations() - vibrations, c.vibrations);
  }
}

TEST_F(ScaleButtonTest, VibrationFollowsThePlayersSetting) {
  save->UserSettings->OpenShake = false;
  auto* b = Make<ScaleButton>();
  b->OnPointerClick(e);
  // The player's setting holds back the vibration alone: the button keeps its default options and
  // its click sound still plays once.
  EXPECT_EQ(Vibrations(), 0u);
  EXPECT_EQ(Plays(AudioCommon::Button_Click), 1);
}

TEST_F(ScaleButtonTest, AButtonShrinksWhilePressedAndComesBack) {
  auto* b = Make<ScaleButton>();
  b->OnPointerDown(e);
  Seconds(0.2f);
  // The press scales all three axes from 1 to 0.8 and has settled there within 0.2 s; the release
  // takes the same time back.
  EXPECT_EQ(Scale(b), Vector3(0.8f, 0.8f, 0.8f));
  b->OnPointerUp(e);
  Seconds(0.2f);
  EXPECT_EQ(Scale(b), Vector3::one);
}

TEST_F(ScaleButtonTest, AToggleFlipsVibratesAndRunsItsPointUpCallAfterTheRelease) {
  auto* t = Make<ScaleToggle>();
  // Starting from off, without running change listeners, makes the later click flip the toggle to
  // on.
  t->SetIsOnWithoutNotify(false);
  t->soundType = ScaleButtonSound::Toggle;
  int ups = 0;
  t->SetPointUpCall([&] { ++ups; });
  t->OnPointerDown(e);
  Seconds(0.2f);
  EXPECT_EQ(Scale(t), Vector3(0.8f, 0.8f, 0.8f));
  t->OnPointerUp(e);
  // The call must not run inside OnPointerUp itself; it needs the frames of the release animation
  // that follow.
  EXPECT_EQ(ups, 0);
  Seconds(0.2f);
  EXPECT_EQ(Scale(t), Vector3::one);
  EXPECT_EQ(ups, 1);
  t->OnPointerClick(e);
  EXPECT_TRUE(t->isOn());
  // One vibration for the whole sequence of down, up and click, so the press and the release add
  // none of their own.
  EXPECT_EQ(Vibrations(), 1u);
  EXPECT_EQ(Plays(AudioCommon::Button_Toggle), 1);

  // A toggle without scaling keeps its size and still sounds.
  t->buttonType = Utility::ButtonType::normal;
  // Switching the sound to Click lets this second tap be counted on a clip that has not played yet
  // in this test.
  t->soundType = ScaleButtonSound::Click;
  t->OnPointerDown(e);
  Seconds(0.2f);
  EXPECT_EQ(Scale(t), Vector3::one);
  t->OnPointerClick(e);
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(Plays(AudioCommon::Button_Click), 1);
}

TEST_F(ScaleButtonTest, AButtonRestingLargerPressesByItsStepAndComesBackToItsSize) {
  auto* b = Make<CustomScaleButton>();
  int grown = 0;
  // Setting the resting size animates towards it and then runs the callback, here once within 0.2
  // s.
  b->SetNomalScaleValue(1.2f, [&] { ++grown; });
  Seconds(0.2f);
  EXPECT_EQ(grown, 1);
  EXPECT_FLOAT_EQ(Scale(b).x, 1.2f);
  b->OnPointerDown(e);
  Seconds(0.2f);
  // The press takes a fixed step of 0.2 off the resting size: 1.2 becomes 1.0, where a factor of
  // 0.8 would give 0.96.
  EXPECT_FLOAT_EQ(Scale(b).x, 1.0f);
  b->OnPointerUp(e);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(Scale(b).x, 1.2f);
  b->OnPointerClick(e);
  EXPECT_EQ(Plays(AudioCommon::Button_Click), 1);
  // Shown again, it rests at its own size.
  b->gameObject()->SetActive(false);
  // No frame is stepped after showing the button again, so the resting size has to be in place at
  // once and not through an animation.
  b->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(Scale(b).x, 1.2f);
}

}  // namespace
}  // namespace Marovia
