// The HUD on its bundled template over a booted save model: the port's red dot and the voyage
// views' port tap.
#include <gtest/gtest.h>

#include "data/assets/CollectionTables.h"
#include "data/assets/GeneralTables.h"
#include "ui/hud/MainPanelFlowWorld.h"

namespace voyagetest {
namespace {

using namespace hudflow;

// Checks when the port button's red dot lights and what a port tap opens. The dot test prices one
// port in the asset tables, then gives each case a new PortBuildingData and resets points, coins
// and stored dot before sending the message. The recruiting test taps the voyage view at the wharf
// before and after a visitor is confirmed, comparing panel shows with toasts.
TEST_F(MainPanelFlowTest, PortRedDotCases) {
  panel->UpdatePanel();
  const PortType port = PortType::HongKong;
  AddPort(port, 1, 10, 5, 0, {PortInfo{}, PortInfo{}});
  auto& rows = scope->assets->Collections()._portDataDic;
  // The row is copied, priced and put back, so the PortData object that the table held before is
  // not changed in place.
  auto priced = std::make_shared<PortData>(*rows.Find(port)->get());
  priced->Infos[0].ConsumptionNum = 500;
  rows.Set(port, priced);
  auto invest = std::make_shared<PortInvestComfig>();
  invest->Id = port;
  invest->Infos.resize(1);
  invest->Infos[0].InvestmentAmount = 3;
  scope->assets->General().PortInvestComfigs.Set(port, invest);
  struct Case {
    const char* name;
    std::function<void(PortBuildingData&)> set;
    bool unlocked;
    bool shows;
  };
  auto investing = [port](bool cd, bool receive) {
    return [port, cd, receive](PortBuildingData& d) {
      auto record = std::make_shared<PortInvestDate>();
      record->IsBeginCD = cd;
      record->IsReceive = receive;
      d.PortInvestTime.Set(port, record);
    };
  };
  const std::vector<Case> cases{
      {"nothing to do", [](PortBuildingData&) {}, true, false},
      {"invest points cover the first investment", investing(false, false), true, true},
      {"an investment cooling down hides the stored dot", investing(true, false), true, false},
      {"a return ready", investing(false, true), true, true},
      {"an investment in a locked port", investing(false, true), false, false},
      {"a claimable building reward",
       [port](PortBuildingData& d) {
         auto reward = std::make_shared<UnLockPortRawardInfo>();
         reward->RawardState = UnLockPortRawardState::Claimable;
         d.UnLockPortRawardDic.Set(port, {reward});
       },
       true, true},
      {"coins cover the next building", [port](PortBuildingData& d) { d.PortLevelDic.Set(port, 1); }, true, true},
      {"a port at its last row is skipped", [port](PortBuildingData& d) { d.PortLevelDic.Set(port, 3); }, true, false},
  };
  for (const Case& c : cases) {
    auto data = std::make_shared<PortBuildingData>();
    Model().PortBuildingData = data;
    c.set(*data);
    Voyage().UnLockPortDic.Clear();
    if (c.unlocked) Voyage().UnLockPortDic.Set(port, true);
    Model().PropertySaveData->Invest = 2;
    // The first investment costs 3, so 2 points fall short and 3 just reach it. The cooling-down
    // case gets 3 as well, which leaves the cooldown as the reason for its dark dot. Comparing
    // name pointers works because `c` refers to the elements of `cases`.
    if (c.name == cases[1].name || c.name == cases[2].name) Model().PropertySaveData->Invest = 3;
    // 600 coins cover the price of 500 in each case, so "nothing to do" stays dark for want of a
    // PortLevelDic entry, not of coins.
    Model().PropertySaveData->Coin = BigNum(600);
    Building().IsShowTip = c.name == cases[2].name;
    calls.clear();
    Send(M::ShowPortBuildBtnTagTips);
    EXPECT_EQ(panel->PortBuildBtnTagTips->activeSelf(), c.shows) << c.name;
    // The whole list is compared, so the dot's state has to be reported exactly once, also when it
    // is false.
    EXPECT_EQ(calls, Calls{std::string("Build 11 ") + (c.shows ? "true" : "false")}) << c.name;
  }
  // A tap clears the stored dot, slides the HUD out and opens the investment panel.
  Building().IsShowTip = true;
  calls.clear();
  Send(M::ShowPortInvest);
  EXPECT_FALSE(Building().IsShowTip);
  EXPECT_FALSE(panel->IsStatusBarShow());
  EXPECT_EQ(static_cast<RecordingInvestPanel&>(Get<PortInvestUIExecutor>()).ShowCount(), 1);
}

TEST_F(MainPanelFlowTest, TheVoyageViewsPortTapTellsAFinishedRecruiting) {
  panel->UpdatePanel();
  Voyage().IsAtWharf = true;
  auto tap = [this] { panel->shippingProgressView->OnShippingBtnClick(); };
  tap();
  EXPECT_EQ(port->ShowCount(), 1);
  EXPECT_TRUE(toast->texts.empty());
  // One confirmed visitor is the sole difference between the two taps.
  Model().SolicitingSaveData->ConfirmInfos.push_back(std::make_shared<VisitorInfo>());
  tap();
  EXPECT_EQ(port->ShowCount(), 1) << "recruiting is done: no port panel";
  ASSERT_EQ(toast->texts.size(), 1u);
}

}  // namespace
}  // namespace voyagetest
