// The combined shortage pop-up's rows for the goods other than coins, as their real callers open
// it: a staff upgrade without the certificates shows the first pay row only and the shop row; a
// port investment without the points shows the shop row alone, which opens the shop on the
// investment tab.
#include <string>

#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "play/PlayWorld.h"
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
TEST_F(ShortageRowsPlay, AStaffUpgradeWithoutCertificatesOffersOnePayRowAndTheShop) {
  Start("staff-cert-short");
  ASSERT_EQ(Command("building", "102001"), "building 102001 -> panel");
  Run(kSettleSeconds);
  Marovia::EmployeeUnlockView* hire = nullptr;
  for (auto* v : engine::FindObjectsOfType<Marovia::EmployeeUnlockView>())
    if (v->gameObject()->activeInHierarchy() && v->employeeId == 300103) hire = v;
  ASSERT_NE(hire, nullptr) << "no hire button for the cashier";
  Run(kSettleSeconds);
  Tap(hire->gameObject()->name());
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("EmployeeInfoPanel"); }, 5.0)) << "the staff panel did not open";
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
  EXPECT_EQ(RowsShown(), "payItem0 payItem3") << "a certificate shortage shows one pay row and the shop";
  EXPECT_EQ(Save().GetEmployeeCertificate(), 0);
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

}  // namespace
}  // namespace play
