// The voyage widgets on a booted save model: the countdown's rounding, the bar before the
// mission-reward tutorial and for a voyage of no length, and the speed-up countdown driven by the
// HUD's update message (saved once a second, low at a fifth, its end, and its pause at port).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/records/CounterRecords.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/popup/AutoPopLayerManger.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/voyage/ShippingProgressView.h"
#include "ui/hud/voyage/SpeedUpBtn.h"
#include "voyage/VoyageFixture.h"

namespace voyagetest {
namespace {

// The widgets are built by hand from bare game objects on top of the booted voyage save. Tests
// write timers and sailing state into the save and then call the widget's own methods, passing
// time as an argument to OnUpdate instead of stepping the engine.
class VoyageWidgetsTest : public VoyageTest {
 protected:
  void SetUp() override {
    VoyageTest::SetUp();
    // Copied because the next line overwrites moreServices: the new function first runs the base
    // registrations and then adds its own. It captures this, so buy and tutorial are read anew at
    // each Start, which lets a test replace them and start again.
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      s.Register(buy).As<Vosk::IExecutor>();
      s.Register(diy).As<Vosk::IExecutor>();
      s.Register(std::make_shared<GetRewardUIExecutor>()).As<Vosk::IExecutor>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
    };
    Start();
    // A length of 100 s makes the timer read as a percentage: 21 s left is a share of 0.21.
    settings->SpeedUpDua = 100;
    settings->GameSpeedUp = 2.0f;
  }
  // Returns the widget with its scope but not initialised, because callers must attach the
  // children it uses before calling Init.
  template <class T>
  T* Widget() {
    auto* go = engine::GameObject::Create("widget");
    go->AddComponent<engine::RectTransform>();
    T* w = go->AddComponent<T>();
    w->SetLifeScope(scope.get());
    return w;
  }
  engine::RectTransform* Child(engine::Component* parent, const char* name) {
    return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::RectTransform>();
  }
  // Init reads the sailing state and the saved timer to decide whether the speed-up runs, so tests
  // must set both before calling this.
  SpeedUpBtn* MakeSpeedUp() {
    auto* b = Widget<SpeedUpBtn>();
    b->SpeedUpConBtn = Child(b, "buy")->gameObject()->AddComponent<engine::Button>();
    b->SpeedingConBtn = Child(b, "speeding")->gameObject()->AddComponent<engine::Button>();
    b->speedUpBar = Child(b, "bar")->gameObject()->AddComponent<engine::Image>();
    b->progressHighSp = engine::Sprite::Create("high", {0, 0, 8, 8});
    b->progressLowSp = engine::Sprite::Create("low", {0, 0, 8, 8});
    b->Init();
    return b;
  }
  // Reads the file on disk, not the model, to tell a saved value from one only counted down in
  // memory. Gives -1 if nothing was written; a file without a Timer makes at() throw, which fails
  // the test.
  float SavedTimer() {
    const std::string text = ReadText(FileOf(SpeedUpSaveData::SaveKey));
    return text.empty() ? -1.0f : nlohmann::json::parse(text).at("Timer").get<float>();
  }
  // Clears the departure mark as well, so the voyage is plainly at sea or plainly at port and
  // never about to leave.
  void AtSea(bool atSea) {
    Voyage().IsAtWharf = !atSea;
    Voyage().SailMark = false;
  }

  std::shared_ptr<BuySpeedUpUIExecutor> buy = std::make_shared<BuySpeedUpUIExecutor>();
  std::shared_ptr<DiyUIExecutor> diy = std::make_shared<DiyUIExecutor>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
};

TEST_F(VoyageWidgetsTest, TheCountdownRoundsHalvesToEven) {
  struct Case {
    float left;
    int64_t min, sec;
  };
  // 59.5 rounds up to 60 and shows 1:00, while 58.5 rounds down to 58, since halves go to the even
  // number. 125.4 gives 125, or 2:05. 3600.5 gives 3600 and shows 60:00, as minutes do not roll
  // over into hours.
  const Case cases[] = {{59.5f, 1, 0}, {58.5f, 0, 58}, {0.0f, 0, 0}, {125.4f, 2, 5}, {3600.5f, 60, 0}};
  auto* view = Widget<ShippingProgressView>();
  view->Init();
  AddPort(PortType::Egypt, 1);
  Voyage().EndPort = PortType::Egypt;
  for (const Case& c : cases) {
    Voyage().DuaTime = 4000.0f;
    Voyage().SailingTotalTimer = 4000.0f - c.left;
    // The remaining time is derived from DuaTime and SailingTotalTimer, here 4000 - (4000 - left),
    // so it must be refreshed before the text is set.
    Voyage().RefreshResidueTime();
    view->SetCountDownText();
    EXPECT_EQ(view->Min(), c.min) << c.left;
    EXPECT_EQ(view->Second(), c.sec) << c.left;
  }
}

TEST_F(VoyageWidgetsTest, TheBarStaysEmptyBeforeTheMissionRewardTutorialAndForAVoyageOfNoLength) {
  auto* view = Widget<ShippingProgressView>();
  view->progressBarMask = Child(view, "mask");
  view->progressBarCon = Child(view, "bar")->gameObject();
  AtSea(true);
  AddPort(PortType::Egypt, 1);
  Voyage().EndPort = PortType::Egypt;
  struct Case {
    const char* name;
    bool tutorialDone;
    float duration, sailed, width;
  };
  // 300 of 600 s is half the way and gives 126.5, so a full bar is 253 wide. The last case would
  // divide 0 by 0, and the mask must get a width of 0 instead.
  const Case cases[] = {
      {"half way", true, 600.0f, 300.0f, 126.5f},
      {"before the tutorial", false, 600.0f, 300.0f, 0.0f},
      {"no length", true, 0.0f, 0.0f, 0.0f},
  };
  view->Init();
  EXPECT_TRUE(view->IsSailing());
  EXPECT_EQ(view->StatusKey(), "Destination_des_navigation");
  for (const Case& c : cases) {
    Model().TutorialData->MissionReward = c.tutorialDone;
    Voyage().DuaTime = c.duration;
    Voyage().SailingTotalTimer = c.sailed;
    Voyage().RefreshResidueTime();
    view->RefreshSailingProgress();
    EXPECT_FLOAT_EQ(view->progressBarMask->sizeDelta().x, c.width) << c.name;
  }
  EXPECT_EQ(view->Min(), 0);  // the text runs on without a bar
  // At port the bar hides and empties.
  view->Refresh(false);
  EXPECT_FALSE(view->progressBarCon->activeSelf());
  EXPECT_EQ(view->StatusKey(), "Destination_des_nextstation");
}

TEST_F(VoyageWidgetsTest, TheSpeedUpCountsDownOnHudUpdatesAndSavesOnceASecond) {
  AtSea(true);
  // Set before the button is made: time left in the save resumes as soon as Init runs at sea.
  Model().SpeedUpSaveData->Timer = 30.0f;
  auto* button = MakeSpeedUp();
  EXPECT_TRUE(Model().SpeedUpSaveData->IsSpeeding);
  EXPECT_FLOAT_EQ(MaroviaManager::I().GameSpeed, 2.0f);
  EXPECT_TRUE(button->SpeedingConBtn->gameObject()->activeSelf());
  EXPECT_FALSE(button->SpeedUpConBtn->gameObject()->activeSelf());
  // Compared with itself later, so the test does not depend on whether Init saved anything.
  const float savedAtStart = SavedTimer();
  // Nine steps of 0.1 s take the timer from 30 to 29.1 in memory only. The tenth completes the
  // second and writes 29.0 to the file.
  for (int i = 0; i < 9; ++i) button->OnUpdate(0.1f);
  EXPECT_NEAR(Model().SpeedUpSaveData->Timer, 29.1f, 1e-4f);
  EXPECT_FLOAT_EQ(SavedTimer(), savedAtStart) << "not saved before a second has passed";
  button->OnUpdate(0.1f);
  EXPECT_NEAR(SavedTimer(), 29.0f, 1e-4f);
  // 10.9 s left shows 10 whole seconds.
  Model().SpeedUpSaveData->Timer = 10.9f;
  // Cut off, not rounded to 11, unlike the voyage countdown.
  EXPECT_EQ(button->ResidueSeconds(), 10);
}

TEST_F(VoyageWidgetsTest, TheBarTurnsLowAtAFifth) {
  AtSea(true);
  Model().SpeedUpSaveData->Timer = 50.0f;
  auto* button = MakeSpeedUp();
  struct Case {
    float left;
    bool low;
    float fill;
  };
  // The fill is share * 0.515 + 0.25, so it moves between 0.25 and 0.765. At 20 of 100 s the share
  // is exactly a fifth, which already counts as low, and the fill is 0.353. 150 s is more than the
  // whole length, so the share is held at 1.
  const Case cases[] = {{21.0f, false, 0.21f * 0.515f + 0.25f}, {20.0f, true, 0.2f * 0.515f + 0.25f},
                        {150.0f, false, 0.765f}, {0.5f, true, 0.005f * 0.515f + 0.25f}};
  for (const Case& c : cases) {
    Model().SpeedUpSaveData->Timer = c.left;
    button->ChangeSpeedUpProgress();
    EXPECT_EQ(button->IsLow(), c.low) << c.left;
    EXPECT_EQ(button->speedUpBar->sprite()->name, c.low ? "low" : "high") << c.left;
    EXPECT_NEAR(button->speedUpBar->fillAmount(), c.fill, 1e-5f) << c.left;
  }
  // A speed-up of no length draws an empty bar.
  settings->SpeedUpDua = 0;
  // The timer still holds 0.5 from the last case, so the length of 0 must be caught before the
  // division.
  button->ChangeSpeedUpProgress();
  EXPECT_FLOAT_EQ(button->BarProgress(), 0.0f);
}

TEST_F(VoyageWidgetsTest, TheEndRestoresTheSpeedAndOffersTheNextUnlessSomethingHoldsTheScreen) {
  struct Case {
    const char* name;
    bool tutorial;
    int32_t offers;
  };
  const Case cases[] = {{"free screen", false, 1}, {"during a tutorial", true, 0}};
  for (const Case& c : cases) {
    // New doubles for each case, as show counts add up. Start then registers them through the
    // function stored in SetUp.
    buy = std::make_shared<BuySpeedUpUIExecutor>();
    tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
    Start();
    // Set again because Start has just booted anew.
    settings->GameSpeedUp = 2.0f;
    AtSea(true);
    tutorial->overlay->mode = c.tutorial ? MaroviaCommon::TutMode::FirstFloor : MaroviaCommon::TutMode::None;
    // The first step leaves 0.05 s, so the speed-up still runs. The second would take it to -0.05,
    // and the timer must stop at exactly 0.
    Model().SpeedUpSaveData->Timer = 0.15f;
    auto* button = MakeSpeedUp();
    button->OnUpdate(0.1f);
    EXPECT_TRUE(Model().SpeedUpSaveData->IsSpeeding) << c.name;
    button->OnUpdate(0.1f);
    EXPECT_FALSE(Model().SpeedUpSaveData->IsSpeeding) << c.name;
    EXPECT_FLOAT_EQ(Model().SpeedUpSaveData->Timer, 0.0f) << c.name;
    EXPECT_FLOAT_EQ(MaroviaManager::I().GameSpeed, 1.0f) << c.name;
    EXPECT_TRUE(button->SpeedUpConBtn->gameObject()->activeSelf()) << c.name;
    EXPECT_EQ(buy->ShowCount(), c.offers) << c.name;
    if (c.offers) {
      // Read only when an offer was shown, since at(0) throws on an empty list. The any_cast also
      // requires the argument to be stored as a std::string.
      EXPECT_EQ(std::any_cast<std::string>(buy->LastArgs().at(0)), "Accelerate_des_again");
    }
    // The pop-up layer is a singleton that outlives Start, so entries from one case must not reach
    // the next.
    AutoPopLayerManger::I().Clear();
  }
}

TEST_F(VoyageWidgetsTest, ASpeedUpBoughtAtPortWaitsForTheVoyage) {
  AtSea(false);
  Model().SpeedUpSaveData->Timer = 100.0f;
  auto* button = MakeSpeedUp();
  EXPECT_FALSE(Model().SpeedUpSaveData->IsSpeeding);
  EXPECT_FLOAT_EQ(MaroviaManager::I().GameSpeed, 1.0f);
  EXPECT_TRUE(button->SpeedUpConBtn->gameObject()->activeSelf());
  // The HUD update still arrives at port, but its 5 s must not be taken off the bought time.
  button->OnUpdate(5.0f);
  EXPECT_FLOAT_EQ(Model().SpeedUpSaveData->Timer, 100.0f) << "paused at port";
  AtSea(true);
  // AtSea only changes the save; the button reacts when RefreshSpeeding reads it, and the full 100
  // s are then still there.
  button->RefreshSpeeding();
  EXPECT_TRUE(Model().SpeedUpSaveData->IsSpeeding);
  EXPECT_FLOAT_EQ(MaroviaManager::I().GameSpeed, 2.0f);
  EXPECT_FLOAT_EQ(Model().SpeedUpSaveData->Timer, 100.0f);
}

}  // namespace
}  // namespace voyagetest
