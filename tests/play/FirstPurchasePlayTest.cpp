// The first-purchase pack after a purchase, as a player meets it on a ship with the offer running:
// an order the store reports at its connection (an order query) counts as the first purchase, the HUD
// button shows its tip, the panel hands the pack out with one tap and the offer is gone for good;
// a purchase before the second departure turns the pack the departure offers into the claim,
// whose close then opens the first progress pack.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "platform/sim/BriselBillingSim.h"
#include "play/PlayWorld.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

class FirstPurchasePlay : public PlayTest {
 protected:
  static constexpr const char* Panel = "FirstGiftPanel(Clone)/content/";

  void CloseLaunchPanels() {
    Run(2.0);
    auto popUpOpen = [this] {
      const auto names = OpenPanels();
      return std::any_of(names.begin(), names.end(), [](const std::string& n) { return n != "ClickedWavePanel"; });
    };
    for (int i = 0; i < 6 && popUpOpen(); ++i) {
      Run(1.0);
      Back();
      Run(1.0);
    }
    ASSERT_FALSE(popUpOpen());
  }
  static Marovia::GiftManager& Gifts() { return Marovia::GiftManager::I(); }
  // The store holds an owned order of the non-consumable `code`.
  static void OwnedOrder(const std::string& code) {
    platform::BillingState& store = platform::BriselBillingSim::Get().Data();
    std::lock_guard<std::mutex> lock(store.mutex);
    platform::BillingPurchase p;
    p.code = code;
    p.type = Marovia::StoreIAPManager::NonConsumableKind;
    p.orderId = "GPA.owned-1";
    p.purchaseToken = "owned-1";
    store.purchases.push_back(p);
  }
  void BuyDiamondsInTheShop() {
    Command("signin", "");
    TapWhenShown("topCon/diamondBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
    const int32_t before = Save().GetDiamond();
    TapWhenShown("payItem_marovia_diamond_1/payBtn");
    ASSERT_TRUE(RunUntil([&] { return Save().GetDiamond() > before; }, 10.0)) << "no diamonds bought";
    Back();
    ASSERT_TRUE(RunUntil([this] { return !PanelOpen("ShopPanel"); }, 5.0));
  }
  // The claim look: yellow with the receive text and the tag.
  void ExpectClaimLook() {
    EXPECT_EQ(TextOf(std::string(Panel) + "payBtn/priceText"), Marovia::HudText::Get("Task_button_receive"));
    EXPECT_TRUE(Shown(std::string(Panel) + "payBtn/TagTips"));
  }
  void CloseReward() {
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "no reward pop-up";
    Run(kSettleSeconds);
    TapWhenShown("GetRewardPanel(Clone)/bgBtn");
    ASSERT_TRUE(RunUntil([this] { return !PanelOpen("GetRewardPanel"); }, 5.0));
  }
};

TEST_F(FirstPurchasePlay, AnOrderTheStoreReportsAtItsConnectionLetsThePackBeClaimedOnceForGood) {
  // Bought on another device: the store's order query at the connection reports it.
  OwnedOrder(Marovia::GiftManager::gift_interstitial_a);
  Start("voyage-ready");
  ASSERT_TRUE(RunUntil([] { return Gifts().FirstGiftIsTopUp(); }, 10.0)) << "the reported order is not the first purchase";
  EXPECT_EQ(Gifts().FirstGiftData->FirstGiftId, std::vector<std::string>{Marovia::GiftManager::gift_interstitial_a});
  EXPECT_TRUE(Gifts().FirstGiftIsShowBtn()) << "the purchase opens the claim, it does not end the offer";
  CloseLaunchPanels();

  Tap("giftBtnsCon/animaBtn");
  Run(1.0);
  EXPECT_TRUE(Shown("FirstGiftBtn/FirstGiftBtn/TagTips")) << "the HUD button's tip";
  TapWhenShown("FirstGiftBtn/FirstGiftBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("FirstGiftPanel"); }, 3.0));
  Run(1.0);
  ExpectClaimLook();
  std::vector<std::string> slots;
  for (int i = 0; i < 4; ++i) slots.push_back(TextOf(std::string(Panel) + "awardItem" + std::to_string(i) + "/numText"));
  const int32_t diamonds = Save().GetDiamond();
  const int32_t certificates = Save().GetEmployeeCertificate();
  const Marovia::BigNum coins = Coins();
  TapWhenShown(std::string(Panel) + "payBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("FirstGiftPanel"); }, 3.0)) << "the claim leaves the panel open";
  // 100 diamonds, 30 basic rewards and 10 certificates.
  EXPECT_EQ(Save().GetDiamond(), diamonds + 100);
  EXPECT_EQ(Save().GetEmployeeCertificate(), certificates + 10);
  EXPECT_GT(Coins(), coins);
  // The coin slot showed what the claim paid, in the big-number text the counters use.
  const std::string coinText = "+" + (Coins() - coins).ToString();
  std::string shown;
  for (const std::string& t : slots) shown += " '" + t + "'";
  EXPECT_NE(std::find(slots.begin(), slots.end(), coinText), slots.end()) << coinText << " among" << shown;
  CloseReward();
  EXPECT_FALSE(Gifts().FirstGiftIsShowBtn());
  EXPECT_FALSE(Shown("FirstGiftBtn/FirstGiftBtn")) << "the HUD button is gone";

  // A second purchase changes nothing, and the offer stays ended after a restart.
  BuyDiamondsInTheShop();
  EXPECT_EQ(Gifts().FirstGiftData->FirstGiftId, std::vector<std::string>{Marovia::GiftManager::gift_interstitial_a});
  Restart();
  CloseLaunchPanels();
  EXPECT_FALSE(Gifts().FirstGiftIsShowBtn());
  EXPECT_FALSE(PanelOpen("FirstGiftPanel"));
  EXPECT_FALSE(Shown("FirstGiftBtn/FirstGiftBtn"));
}

TEST_F(FirstPurchasePlay, BoughtBeforeTheSecondDepartureThePackItOffersIsClaimedAndTheProgressPackFollows) {
  Start("voyage-ready");
  CloseLaunchPanels();
  BuyDiamondsInTheShop();
  ASSERT_TRUE(Gifts().FirstGiftIsTopUp());
  TapWhenShown("sailBtn");
  TapWhenShown("portItem_Barcelona/SetBtn");
  TapWhenShown("NoAssuresBtn");
  TapWhenShown("ConfirmBtn", 15.0);
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("FirstGiftPanel"); }, 20.0)) << "no first-purchase pack at the departure";
  Run(1.0);
  ExpectClaimLook();
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown(std::string(Panel) + "payBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ProgressGiftPanel"); }, 3.0)) << "the close opens no progress pack";
  EXPECT_FALSE(PanelOpen("FirstGiftPanel"));
  EXPECT_TRUE(PanelOpen("GetRewardPanel")) << "the claim's reward pop-up";
  EXPECT_EQ(Save().GetDiamond(), diamonds + 100);
  EXPECT_FALSE(Gifts().FirstGiftIsShowBtn());
  EXPECT_FALSE(Gifts().IsFirstLockProgressGift) << "one progress-pack opening";
}

// A pack with a visitor entry (an overlay of the bundled pack): the claim adds the visitor to the
// ship's record at once, so a game quit during the reward pop-up keeps it; only the new-role reveal
// waits for the pop-up to complete.
TEST_F(FirstPurchasePlay, AVisitorOfThePackJoinsAtTheClaimAndIsRevealedAfterTheRewardPopUp) {
  UseAssetsOverlay("play/first-purchase-visitor");
  OwnedOrder(Marovia::GiftManager::gift_interstitial_a);
  Start("voyage-ready");
  ASSERT_TRUE(RunUntil([] { return Gifts().FirstGiftIsTopUp(); }, 10.0));
  CloseLaunchPanels();
  const auto role = static_cast<MaroviaCommon::RoleType>(400038);
  auto known = [this, role] {
    const auto& events = Save().VisitorEventSaveData;
    const auto* roles = events && events->RoleTypes ? events->RoleTypes.get() : nullptr;
    return roles && std::find(roles->begin(), roles->end(), role) != roles->end();
  };
  ASSERT_FALSE(known());
  Tap("giftBtnsCon/animaBtn");
  Run(1.0);
  TapWhenShown("FirstGiftBtn/FirstGiftBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("FirstGiftPanel"); }, 3.0));
  Run(1.0);
  EXPECT_EQ(TextOf(std::string(Panel) + "awardItem3/numText"), "+1") << "the visitor's slot";
  const std::string tap = TapWhenShown(std::string(Panel) + "payBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "no reward pop-up after " << tap;
  EXPECT_TRUE(known()) << "the claim records the visitor";
  Run(2.0);
  EXPECT_FALSE(PanelOpen("NewRolePanel")) << "the reveal waits for the reward pop-up";
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("NewRolePanel"); }, 5.0)) << "no reveal after the reward pop-up";
  EXPECT_TRUE(known());
}

// A visitor role the visitor table lacks (an overlay of the bundled pack) is left out: the claim
// still grants the rest once and ends the offer.
TEST_F(FirstPurchasePlay, AVisitorRoleWithoutAVisitorRowIsLeftOutAndTheClaimStillEndsTheOffer) {
  UseAssetsOverlay("play/first-purchase-unknown-visitor");
  OwnedOrder(Marovia::GiftManager::gift_interstitial_a);
  Start("voyage-ready");
  ASSERT_TRUE(RunUntil([] { return Gifts().FirstGiftIsTopUp(); }, 10.0));
  CloseLaunchPanels();
  Tap("giftBtnsCon/animaBtn");
  Run(1.0);
  TapWhenShown("FirstGiftBtn/FirstGiftBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("FirstGiftPanel"); }, 3.0));
  Run(1.0);
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown(std::string(Panel) + "payBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("FirstGiftPanel"); }, 3.0)) << "the claim stopped half-way";
  EXPECT_EQ(Save().GetDiamond(), diamonds + 100);
  EXPECT_FALSE(Gifts().FirstGiftIsShowBtn()) << "the offer is still open to be claimed again";
  CloseReward();
  Run(2.0);
  EXPECT_FALSE(PanelOpen("NewRolePanel"));
}

}  // namespace
}  // namespace play
