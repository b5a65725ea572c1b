// The no-advert pack panel from its bundled template: its buy button starts a purchase of the
// table's product until a no-advert product is recorded as bought, and then does nothing, also
// after the panel is opened again. (No connectivity page is set here, so a started purchase ends
// in the connection toast: the toast tells that the purchase flow was entered.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "store/offers/InterstitialGiftUIExecutor.h"
#include "store/offers/OffersWorld.h"
#include "store/offers/SkinMergeGiftPanel.h"
#include "store/offers/StoreIAPManager.h"
#include "support/BundledTemplate.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace offerstest {
namespace {

class HeldNoAdvertPanel : public InterstitialGiftUIExecutor {
 public:
  // Fills the executor's monoPanel directly with the panel that Open() instantiates, because no UI
  // system loads one here.
  void Hold(Vosk::UIPanel* panel) { monoPanel = engine::Ref<Vosk::UIPanel>(panel); }
};

class NoAdvertPanelTest : public OffersTest {
 protected:
  void SetUp() override {
    OffersTest::SetUp();
    // A copy of the base fixture's registration function. The assignment below overwrites
    // moreServices, so a lambda that called the member instead of this copy would call itself
    // without end.
    auto offers = moreServices;
    moreServices = [this, offers](savetest::SaveScope& s) {
      offers(s);
      s.Register<InterstitialGiftUIExecutor>(executor).As<Vosk::IExecutor>();
      s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
    };
    // Must follow the moreServices assignment and precede the table edits, since Start() boots the
    // scope whose assets are changed next.
    Start();
    auto row = std::make_shared<GiftConfig>();
    row->ChinaId = GiftManager::gift_interstitial_a;
    row->Type = GiftType::NoAD_Interstitial;
    // Clearing first leaves exactly one row, so the panel can only pick gift_interstitial_a, the
    // id the test expects.
    scope->assets->Offers().InterstitialGift.Clear();
    scope->assets->Offers().InterstitialGift.Set(GiftManager::gift_interstitial_a, row);
    sys::Singleton<StoreIAPManager>::Replace(std::make_shared<StoreIAPManager>());
    StoreIAPManager::I().Init(scope.get());
  }
  InterstitialGiftPanel* Open() {
    bundled = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/Gift/InterstitialGiftPanel.prefab");
    EXPECT_TRUE(bundled);
    if (!bundled) return nullptr;
    auto* panel = bundled->Instantiate()->GetComponent<InterstitialGiftPanel>();
    EXPECT_TRUE(panel);
    if (!panel) return nullptr;
    // Scope and executor are wired by hand before UpdatePanel() and Show(), which are called
    // directly here.
    panel->ThisScope = scope.get();
    panel->Executor = executor.get();
    executor->Hold(panel);
    panel->UpdatePanel();
    panel->Show({});
    Run(1.0f);
    return panel;
  }
  static void Run(float seconds) {
    // The small tolerance absorbs float rounding in the running sum: Run(0.5f) is meant to give
    // ten steps of 0.05, not an eleventh.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  std::shared_ptr<HeldNoAdvertPanel> executor = std::make_shared<HeldNoAdvertPanel>();
  std::shared_ptr<testsupport::RecordingExecutor<ToastUIExecutor>> toast =
      std::make_shared<testsupport::RecordingExecutor<ToastUIExecutor>>();
  std::unique_ptr<engine::Template> bundled;
};

TEST_F(NoAdvertPanelTest, TheBuyButtonDoesNothingOnceANoAdvertProductWasBought) {
  InterstitialGiftPanel* panel = Open();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->id, GiftManager::gift_interstitial_a) << "the table's first product";
  EXPECT_EQ(panel->payText->text(), "Buy") << "the store has not answered";
  panel->OnBuyBtnClick();
  Run(0.5f);
  // ShowCount() accumulates over the whole test, so the later checks expect it to stay at 1.
  EXPECT_EQ(toast->ShowCount(), 1) << "not bought: the tap starts a purchase";

  // Records the purchase straight in the gift manager, without the store; the assertion below
  // confirms that the record took effect before the button is tried again.
  Gifts().SetInterstitialGiftShowBtn(GiftManager::gift_interstitial_a);
  ASSERT_TRUE(Gifts().IsInterstitialCount());
  panel->OnBuyBtnClick();
  Run(0.5f);
  EXPECT_EQ(toast->ShowCount(), 1) << "bought: the tap does nothing";
  panel->OnCloseBtnClick();
  Run(0.5f);

  // A second instance from a newly loaded template, sharing the executor and gift manager with the
  // first, so a flag kept only in the first panel could not pass this check.
  InterstitialGiftPanel* again = Open();
  ASSERT_TRUE(again);
  again->OnBuyBtnClick();
  Run(0.5f);
  EXPECT_EQ(toast->ShowCount(), 1) << "opened again, still nothing";
}

}  // namespace
}  // namespace offerstest
