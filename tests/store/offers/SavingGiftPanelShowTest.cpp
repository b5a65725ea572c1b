// The piggy bank panel from its bundled template: the buy button yellow and pulsing from the
// purchase threshold, black and inert below it; the gauge counting up from the pot last seen over
// a second and saving it as seen; the round's end closing the open panel; the back key kept while a
// tutorial runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "common/time/TimeSystem.h"
#include "runtime/core/Clock.h"
#include "store/offers/GiftRecords.h"
#include "store/offers/GiftManager.h"
#include "store/offers/SavingGiftExecutor.h"
#include "store/offers/SavingGiftPanel.h"
#include "support/BundledTemplate.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;

// The piggy bank's executor holding the panel made from its template, as the UI system would.
class HeldPiggyPanel : public SavingGiftExecutor {
 public:
  void Hold(Vosk::UIPanel* panel) { monoPanel = engine::Ref<Vosk::UIPanel>(panel); }
};

class SavingGiftPanelShowTest : public savetest::SaveModelTest {
 protected:
  static constexpr int32_t Threshold = 500;
  static constexpr int32_t Cap = 1000;

  void SetUp() override {
    SaveModelTest::SetUp();
    TimeSystem::ForbidCheck(true);
    moreServices = [this](savetest::SaveScope& s) {
      s.Register(camera).As<Vosk::IExecutor>();
      s.Register<TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<SavingGiftExecutor>(executor).As<Vosk::IExecutor>();
    };
    Boot();
    auto& offers = scope->assets->Offers();
    offers._giftTimeConfigs.Clear();
    GiftTimeConfig times;
    times.Type = GiftType::gift_Saving;
    times.LimitedTime = 100;
    times.CDTime = 50;
    offers._giftTimeConfigs.Set(GiftType::gift_Saving, std::make_shared<const GiftTimeConfig>(times));
    PiggyBankConfig row;
    row.PayID = "gift_saving_a_cn";
    row.GoodsValue1 = Threshold;
    row.GoodsValue2 = Cap;
    row.Proportion = 1.0f;
    offers.piggyBankConfig = {std::make_shared<const PiggyBankConfig>(row)};
    MaroviaManager::I().LoadReady = true;
    sys::Singleton<GiftManager>::Replace(std::make_shared<GiftManager>());
    GiftManager::I().InitManager(scope.get());
    GiftManager::I().InitSavingGift();
  }
  void TearDown() override {
    MaroviaManager::I().LoadReady = false;
    SaveModelTest::TearDown();
  }
  GiftSaveData& Pot() { return *GiftManager::I().giftSaveData; }
  void SetPot(int32_t pot, int32_t seen) {
    Pot().SavingGiftDiamond = pot;
    Pot().LastDiamond = seen;
  }
  // Opens the panel and lets `seconds` of frames run (the pop-in takes a few tenths).
  SavingGiftPanel* Open(float seconds) {
    bundled = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/Gift/SavingGiftPanel.prefab");
    EXPECT_TRUE(bundled);
    if (!bundled) return nullptr;
    auto* panel = bundled->Instantiate()->GetComponent<SavingGiftPanel>();
    EXPECT_TRUE(panel);
    if (!panel) return nullptr;
    panel->ThisScope = scope.get();
    panel->Executor = executor.get();
    executor->Hold(panel);
    panel->UpdatePanel();
    panel->Show({});
    Run(seconds);
    return panel;
  }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  // Offer-manager frames with the clock moving.
  static void Tick(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += 0.25) {
      sys::Clock::AdvanceSeconds(0.25);
      GiftManager::I().OnUpdate(0.25f);
    }
  }
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
  static std::string SpriteOf(const engine::Ref<engine::Image>& i) {
    return i && i->sprite() ? i->sprite()->name : std::string("<none>");
  }

  std::shared_ptr<SceneViewCtrl> camera = std::make_shared<SceneViewCtrl>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<HeldPiggyPanel> executor = std::make_shared<HeldPiggyPanel>();
  std::unique_ptr<engine::Template> bundled;
};

TEST_F(SavingGiftPanelShowTest, TheBuyButtonIsYellowAndPulsingFromTheThresholdAndBlackAndInertBelow) {
  struct Case {
    int32_t pot;
    bool enabled;
    const char* sprite;
  };
  for (const Case& c : {Case{Threshold, true, "btn_yellow"}, Case{Threshold - 1, false, "btn_black"}}) {
    SCOPED_TRACE(c.pot);
    SetPot(c.pot, c.pot);
    SavingGiftPanel* panel = Open(1.5f);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->PayEnabled(), c.enabled);
    EXPECT_EQ(panel->Pulsing(), c.enabled) << "only a buyable pot pulses";
    ASSERT_TRUE(panel->PayBtnImage);
    EXPECT_EQ(panel->PayBtnImage->raycastTarget(), c.enabled) << "below the threshold the button takes no touches";
    if (panel->PayBtnImage->sprite()) {
      EXPECT_EQ(SpriteOf(panel->PayBtnImage), c.sprite);
    }
    EXPECT_EQ(TextOf(panel->centerText), std::to_string(Threshold));
    EXPECT_EQ(TextOf(panel->endText), std::to_string(Cap));
    panel->CloseBtnClick();
    EXPECT_FALSE(panel->Pulsing()) << "closing stops the pulse";
    EXPECT_FALSE(camera->IsPaused());
  }
}

// After two arrivals the gauge counts from the pot of the last opening to the current one in a
// second, after the pop-in, and the pot is then saved as seen: the next opening shows no change.
TEST_F(SavingGiftPanelShowTest, TheGaugeCountsUpFromThePotLastSeenOverASecondAndSavesIt) {
  SetPot(100, 100);
  GiftManager::I().SavingGiftAddDiamond(150);
  GiftManager::I().SavingGiftAddDiamond(150);
  ASSERT_EQ(Pot().SavingGiftDiamond, 400);
  SavingGiftPanel* panel = Open(0.05f);
  ASSERT_TRUE(panel);
  EXPECT_EQ(TextOf(panel->atDiamondText), "100") << "the pot as last seen";
  ASSERT_TRUE(panel->giftSlider);
  EXPECT_FLOAT_EQ(panel->giftSlider->value(), 100.0f);
  EXPECT_EQ(TextOf(panel->OffText), "400%");
  // Within the pop-in and the second that follows, the gauge passes values between the two.
  bool between = false;
  for (int i = 0; i < 40; ++i) {
    Run(0.05f);
    const int32_t v = std::stoi(TextOf(panel->atDiamondText));
    if (v > 100 && v < 400) between = true;
    EXPECT_GE(v, 100);
    EXPECT_LE(v, 400);
  }
  EXPECT_TRUE(between) << "no count-up";
  Run(0.5f);
  EXPECT_EQ(TextOf(panel->atDiamondText), "400");
  EXPECT_FLOAT_EQ(panel->giftSlider->value(), 400.0f);
  EXPECT_EQ(Pot().LastDiamond, 400);
  const std::string saved = ReadText(FileOf(GiftManager::SavingGiftStartData));
  EXPECT_NE(saved.find("\"LastDiamond\":400"), std::string::npos) << saved;
  panel->CloseBtnClick();

  SavingGiftPanel* again = Open(0.05f);
  ASSERT_TRUE(again);
  EXPECT_EQ(TextOf(again->atDiamondText), "400") << "nothing new to count";
  Run(2.0f);
  EXPECT_EQ(TextOf(again->atDiamondText), "400");
  again->CloseBtnClick();
}

// The round's last second passes with the panel open: its time text asks the offer manager, which
// ends the round, closes the panel and starts the cool-down.
TEST_F(SavingGiftPanelShowTest, TheRoundRunningOutClosesTheOpenPanelAndStartsTheCoolDown) {
  SetPot(Threshold, Threshold);
  SavingGiftPanel* panel = Open(1.5f);
  ASSERT_TRUE(panel);
  ASSERT_TRUE(camera->IsPaused());
  Tick(90.0);
  EXPECT_TRUE(camera->IsPaused()) << "the round still runs";
  Tick(15.0);
  EXPECT_FALSE(camera->IsPaused()) << "the round is over and the panel still open";
  EXPECT_FALSE(panel->Pulsing());
  EXPECT_EQ(Pot().giftState, ExternalGiftState::CD);
  EXPECT_FALSE(GiftManager::I().IsShowSavingBtn());
}

TEST_F(SavingGiftPanelShowTest, TheBackKeyClosesThePanelOnlyWhenNoTutorialRuns) {
  SetPot(10, 10);
  ASSERT_TRUE(Open(1.0f));
  tutorial->overlay->mode = mc::TutMode::FirstFloor;
  EXPECT_TRUE(executor->Escape()) << "the key is handled";
  Run(0.5f);
  EXPECT_TRUE(camera->IsPaused()) << "a tutorial runs: the panel stays";
  tutorial->overlay->mode = mc::TutMode::None;
  EXPECT_TRUE(executor->Escape());
  Run(0.5f);
  EXPECT_FALSE(camera->IsPaused()) << "closed: the camera is given back";
}

}  // namespace
}  // namespace Marovia
