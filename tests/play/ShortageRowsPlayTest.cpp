// The combined shortage pop-up's rows for the goods other than coins, as their real callers open
// it: a staff upgrade without the certificates shows the first pay row only and the shop row; a
// port investment without the points shows the shop row alone, which opens the shop on the
// investment tab; a voyage short of fuel sells the missing fuel at its share of the price; a
// purchase in the coin shortage closes it without offering the one-time pack; a paid row worth
// nothing is sold out; buying the one-time pack it offers closes the pack without declining it.
#include <string>

#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "platform/sim/BriselBillingSim.h"
#include "play/PlayWorld.h"
#include "store/offers/GiftManager.h"
#include "store/shop/ShopPanel.h"
#include "ui/building/EmployeeUnlockView.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

class ShortageRowsPlay : public PlayTest {
 protected:
  // Which rows the pop-up shows, by holder.
  std::string RowsShown() const {
    std::string rows;
    for (const char* row : {"disposableItem", "timeLimitedItem", "notEmpItem", "_enoughStartItem", "payItem0", "payItem1",
                            "BuildMergeItem", "payItem3"}) {
      if (!Shown(row)) continue;
      rows += rows.empty() ? "" : " ";
      rows += row;
    }
    return rows;
  }
  std::string Title() const { return TextOf("AllNotEnoughPanel(Clone)/content/TitleText"); }
};

// The restaurant's cashier of tests/fixtures/saves/staff-hire is hired for nothing; its next level
// takes 800 coins and 2 certificates, of which this ship has none.
class ShortageRowsStaffPlay : public ShortageRowsPlay {
 protected:
  void UpgradeTheCashierWithoutCertificates(const char* save) {
    Start(save);
    // From level 6 the day's sign-in is offered at start: closed first.
    if (RunUntil([this] { return PanelOpen("SignDayPanel"); }, 3.0)) {
      TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
      ASSERT_TRUE(RunUntil([this] { return !PanelOpen("SignDayPanel"); }, 3.0));
    }
    ASSERT_EQ(Command("building", "102001"), "building 102001 -> panel");
    Run(kSettleSeconds);
    Marovia::EmployeeUnlockView* hire = nullptr;
    for (auto* v : engine::FindObjectsOfType<Marovia::EmployeeUnlockView>())
      if (v->gameObject()->activeInHierarchy() && v->employeeId == 300103) hire = v;
    ASSERT_NE(hire, nullptr) << "no hire button for the cashier";
    Run(kSettleSeconds);
    Tap(hire->gameObject()->name());
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("EmployeeInfoPanel"); }, 5.0)) << "the staff panel did not open: " << ::testing::PrintToString(OpenPanels());
    TapWhenShown("EmployeeInfoPanel(Clone)/content/actionBtn");  // hired
    // The hire offers the staff automation: declined.
    if (RunUntil([this] { return PanelOpen("EmployeeAutomationPanel"); }, 3.0)) {
      Run(1.0);
      Back();
      ASSERT_TRUE(RunUntil([this] { return !PanelOpen("EmployeeAutomationPanel"); }, 3.0));
    }
    ASSERT_FALSE(PanelOpen("AllNotEnoughPanel")) << "the hire itself asked for certificates";
    TapWhenShown("EmployeeInfoPanel(Clone)/content/actionBtn");  // the next level
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("AllNotEnoughPanel"); }, 5.0)) << "no shortage pop-up";
    Run(1.0);
    EXPECT_EQ(Title(), Marovia::HudText::Get("Staff_des_insufficient"));
    EXPECT_FALSE(Marovia::HudText::Get("Staff_des_insufficient").empty());
    EXPECT_EQ(Save().GetEmployeeCertificate(), 0);
  }
  static std::string ColumnOf(const char* row) {
    engine::GameObject* go = engine::GameObject::Find(row);
    engine::Transform* column = go ? go->transform()->parent()->parent() : nullptr;
    return column ? column->gameObject()->name() : std::string();
  }
};

TEST_F(ShortageRowsStaffPlay, AStaffUpgradeWithoutCertificatesOffersOnePayRowAndTheShop) {
  UpgradeTheCashierWithoutCertificates("staff-cert-short");
  EXPECT_EQ(RowsShown(), "payItem0 payItem3") << "a certificate shortage shows one pay row and the shop";
}

// At level 6 the limited certificate offer starts and the lucky wheel (open from level 5) heads
// the rows; the bundled daily missions have no chapter 3, so their row never shows. Four rows stand
// in the middle column. The header's button shows the wheel.
TEST_F(ShortageRowsStaffPlay, AtLevelSixTheCertificateShortageAddsTheOfferAndTheWheel) {
  UpgradeTheCashierWithoutCertificates("staff-cert-short-6");
  EXPECT_EQ(RowsShown(), "timeLimitedItem _enoughStartItem payItem0 payItem3");
  EXPECT_EQ(ColumnOf("payItem0"), "MiddleContent");
  EXPECT_EQ(TextOf("_enoughStartItem/goPanelText"), Marovia::HudText::Get("Turntable_des_turntable"));
  EXPECT_TRUE(Marovia::GiftManager::I().IsStartResTimeLimitatedData(Marovia::GiftType::gift_EmpTimelimited));
  // The header's button shows the wheel and closes the pop-up.
  TapWhenShown("_enoughStartItem/setSailBtn");
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("RewardWheelPanel") && !PanelOpen("AllNotEnoughPanel"); }, 5.0))
      << ::testing::PrintToString(OpenPanels());
  // The offer opened in play: its HUD button opens the pack.
  Back();
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("RewardWheelPanel"); }, 5.0));
  for (int i = 0; i < 3 && !PanelsToClose().empty(); ++i) {  // the staff and building panels
    Back();
    Run(1.0);
  }
  ASSERT_TRUE(PanelsToClose().empty()) << ::testing::PrintToString(PanelsToClose());
  const std::string btn = "EmpTineLimitedBtn/EmpTineLimitedBtn";
  EXPECT_NE(TextOf(btn + "/Time"), "") << "the button shows no time";
  TapWhenShown(btn);
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("TimeLimitatedGiftPanel"); }, 5.0)) << "the HUD button is dead";
}

// tests/fixtures/saves/port-build without its 30 investment points: Miami's first option asks for
// them.
TEST_F(ShortageRowsPlay, APortInvestmentWithoutPointsOffersTheShopAlone) {
  Start("invest-short");
  TapWhenShown("rightCon/PortBuildBtn");
  TapWhenShown("portInvestItem_Miami/ItemBtn");
  // The port screen opens behind a cut to the harbour.
  ASSERT_TRUE(RunUntil([this] { return Shown("PortBuildingPanel(Clone)/InvestConBtn") && !PanelOpen("CutSencePanel"); }, 10.0));
  TapWhenShown("PortBuildingPanel(Clone)/InvestConBtn");  // Miami's return
  TapWhenShown("PortBuildingPanel(Clone)/InvestBtn");
  TapWhenShown("portInvestInfoItem_1/investBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("AllNotEnoughPanel"); }, 5.0)) << "no shortage pop-up";
  Run(1.0);
  EXPECT_EQ(Title(), Marovia::HudText::Get("Port_des_insufficient"));
  EXPECT_FALSE(Marovia::HudText::Get("Port_des_insufficient").empty());
  EXPECT_EQ(RowsShown(), "payItem3");
  TapWhenShown("payItem3/goShopBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel") && !PanelOpen("AllNotEnoughPanel"); }, 5.0));
  engine::GameObject* go = engine::GameObject::Find("ShopPanel(Clone)");
  auto* shop = go ? go->GetComponent<Marovia::ShopPanel>() : nullptr;
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(RunUntil([shop] { return shop->ScrollFinished(); }, 5.0));
  EXPECT_EQ(shop->SelectedTab(), 5) << "the shop did not open on the investment tab";
}

// Boston takes 18 fuel and the tank holds 30, of which 11 are left: the fuel shortage sells the
// 7 missing for their share of the paid row's 10 for 5 diamonds, rounded up, and grants exactly 7.
TEST_F(ShortageRowsPlay, AVoyageShortOfFuelSellsTheMissingFuelAtItsShareOfThePrice) {
  Start("fuel-short");
  TapWhenShown("shippingProgressView");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("PortPanel"); }, 5.0)) << "no destination map";
  Run(kSettleSeconds);
  const int32_t fuel = Save().GetOil();
  ASSERT_EQ(fuel, 11);
  TapWhenShown("portItem_Boston/SetBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("AllNotEnoughPanel"); }, 5.0)) << "no shortage pop-up";
  EXPECT_FALSE(PanelOpen("OilTankNotEnoughPanel"));
  Run(1.0);
  EXPECT_EQ(Title(), Marovia::HudText::Get("Tip_text_fuel"));
  EXPECT_EQ(RowsShown(), "payItem0 payItem1 payItem3") << "away from a skin pack: no header row";
  EXPECT_EQ(TextOf("payItem1/currencyNum"), "+7");
  engine::GameObject* row = engine::GameObject::Find("payItem1");
  engine::Transform* price = row ? row->transform()->Find("payBtn/payTextObj/payText") : nullptr;
  auto* priceText = price ? price->gameObject()->GetComponent<engine::Text>() : nullptr;
  ASSERT_NE(priceText, nullptr);
  EXPECT_EQ(priceText->text(), "4");
  TapWhenShown("payItem1/payBtn");
  EXPECT_EQ(Save().GetOil(), 18) << "not exactly the missing fuel";
  EXPECT_EQ(Save().GetDiamond(), 46);
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("AllNotEnoughPanel"); }, 5.0)) << "the pop-up stayed after the purchase";
}

// At level 8 the coin shortage shows the one-time coin pack as well (four rows, in the middle
// column). A purchase in its paid row closes the pop-up without offering the pack, as a close would.
TEST_F(ShortageRowsPlay, APurchaseInTheCoinShortageClosesItWithoutOfferingTheOneTimePack) {
  Start("build-short-8");
  TapWhenShown("floor1Btn");
  TapWhenShown("Option_101001/content/optionBtn/buildIcon");
  TapWhenShown("buildingBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("AllNotEnoughPanel"); }, 5.0)) << "no shortage pop-up";
  Run(1.0);
  EXPECT_EQ(RowsShown(), "disposableItem payItem0 payItem1 payItem3");
  engine::GameObject* row = engine::GameObject::Find("payItem1");
  engine::Transform* column = row ? row->transform()->parent()->parent() : nullptr;
  EXPECT_EQ(column ? column->gameObject()->name() : std::string(), "MiddleContent") << "four rows stand in the middle";
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown("payItem1/payBtn");
  ASSERT_LT(Save().GetDiamond(), diamonds) << "nothing bought";
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("AllNotEnoughPanel"); }, 5.0));
  Run(1.0);
  EXPECT_FALSE(PanelOpen("TimeLimitatedGiftPanel")) << "a purchase offered the one-time pack";
  EXPECT_FALSE(Marovia::GiftManager::I().IsShowPanelTip);
}

// A paid coin row whose goods are worth nothing (its goods `Value` 0) has no price to scale: it
// shows sold out and a tap buys nothing.
TEST_F(ShortageRowsPlay, APaidRowWorthNothingIsSoldOutInsteadOfPricedWithoutBound) {
  UseAssetsOverlay("play/paid-coin-row-zero");
  Start("build-short");
  TapWhenShown("floor1Btn");
  TapWhenShown("Option_101001/content/optionBtn/buildIcon");
  TapWhenShown("buildingBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("AllNotEnoughPanel"); }, 5.0)) << "no shortage pop-up";
  Run(1.0);
  engine::GameObject* row = engine::GameObject::Find("payItem1");
  engine::Transform* sold = row ? row->transform()->Find("payBtn/priceText") : nullptr;
  ASSERT_TRUE(sold && sold->gameObject()->activeInHierarchy()) << "the row is not sold out";
  EXPECT_EQ(sold->gameObject()->GetComponent<engine::Text>()->text(), Marovia::HudText::Get("Shop_des_sellout"));
  const double coins = Coins().ToDouble();
  const int32_t diamonds = Save().GetDiamond();
  Tap("payItem1/payBtn");
  Run(1.0);
  EXPECT_EQ(Coins().ToDouble(), coins);
  EXPECT_EQ(Save().GetDiamond(), diamonds);
  EXPECT_TRUE(PanelOpen("AllNotEnoughPanel"));
}

// Closing the level-8 coin shortage offers the one-time coin pack; buying it closes the pack
// without the leave tip and keeps its tier (a declined pack moves on to the next).
TEST_F(ShortageRowsPlay, BuyingTheOneTimeCoinPackClosesItWithoutDecliningIt) {
  using Marovia::GiftType;
  Start("build-short-8");
  Command("signin", "");
  TapWhenShown("floor1Btn");
  TapWhenShown("Option_101001/content/optionBtn/buildIcon");
  TapWhenShown("buildingBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("AllNotEnoughPanel"); }, 5.0)) << "no shortage pop-up";
  TapWhenShown("AllNotEnoughPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("TimeLimitatedGiftPanel"); }, 5.0)) << "closing did not offer the pack";
  Marovia::GiftManager& gifts = Marovia::GiftManager::I();
  const auto* found = gifts.ResGiftLimitationData->DisposableInfos.Find(GiftType::gift_CoinDisposable);
  ASSERT_TRUE(found && *found);
  const int32_t tier = (*found)->GiftIndex;
  const double coins = Coins().ToDouble();
  auto& billing = platform::BriselBillingSim::Get();
  const size_t purchases = billing.Data().purchases.size();
  TapWhenShown("TimeLimitatedGiftPanel(Clone)/content/payBtn");
  ASSERT_TRUE(RunUntil([&] { return billing.Data().purchases.size() == purchases + 1; }, 10.0)) << "no purchase";
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("TimeLimitatedGiftPanel"); }, 5.0)) << "the pack stayed after its purchase";
  EXPECT_FALSE(PanelOpen("DisposableGiftTipPanel")) << "a purchase asked to leave";
  EXPECT_GT(Coins().ToDouble(), coins) << "the pack granted no coins";
  EXPECT_FALSE(gifts.IsStartResDisposableData(GiftType::gift_CoinDisposable));
  EXPECT_EQ((*found)->GiftIndex, tier) << "the purchase counted as declining the pack";
}

}  // namespace
}  // namespace play
