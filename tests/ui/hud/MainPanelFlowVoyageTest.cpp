// The HUD on its bundled template over a booted save model: the voyage start, arrival and
// settlement, focus changes and a new day, a capacity gain, the port's red dot and the voyage
// views' port tap.
#include <gtest/gtest.h>

#include "ui/hud/MainPanelFlowWorld.h"

namespace voyagetest {
namespace {

using namespace hudflow;

TEST_F(MainPanelFlowTest, VoyageStartArrivalAndSettlement) {
  sys::Singleton<ShipAndWharfManager>::Replace(std::make_shared<OrderWharf>(calls));
  panel->UpdatePanel();
  FloorManager::ChangeFloor(1, false);
  AddPort(PortType::Egypt, 1);
  Voyage().EndPort = PortType::Egypt;
  calls.clear();
  Send(M::BeginSail);
  EXPECT_EQ(NeighbourCalls(), Calls{"PortEF 500001"});
  EXPECT_EQ(FloorManager::CurFloorId(), FloorManager::OutsideFloorId);
  EXPECT_FALSE(panel->IsStatusBarShow());
  EXPECT_FALSE(MaroviaManager::I().IsAtWharfMark);
  ASSERT_EQ(banner->ShowCount(), 1);
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_start");

  Voyage().IsAtWharf = false;
  panel->shippingProgressView->Refresh(true);
  calls.clear();
  Send(M::ReachTheWharf);
  EXPECT_EQ(curtain->ShowCount(), 1);
  EXPECT_EQ(NeighbourCalls(), Calls{"RemoveTimeoutVisitor online"}) << "sent off under the curtain";
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_end");
  EXPECT_FALSE(panel->shippingProgressView->IsSailing());
  EXPECT_FALSE(panel->IsStatusBarShow()) << "slid out until the settlement";

  Voyage().IsAtWharf = true;
  Send(M::ShowSettlement);
  EXPECT_TRUE(MaroviaManager::I().IsAtWharfMark);
  EXPECT_EQ(settlement->ShowCount(), 1);
  EXPECT_TRUE(panel->IsStatusBarShow());
}

TEST_F(MainPanelFlowTest, FocusChangesSyncTheEntriesAndANewDayTellsTheShops) {
  panel->UpdatePanel();
  panel->OnApplicationFocus(true);  // the first event after start only syncs
  EXPECT_EQ(entries->saveSyncs, 1);
  EXPECT_TRUE(shop->messages.empty());
  // Back at sea after the manual-operation tutorial, on a later day.
  Model().TutorialData->ManualOperation = true;
  Voyage().IsAtWharf = false;
  sys::Clock::Advance(sys::TimeSpan::FromDays(1).Ticks());
  calls.clear();
  panel->OnApplicationFocus(false);
  EXPECT_EQ(NeighbourCalls(), Calls{"OfflineRevenueNoti"});
  EXPECT_EQ(shop->messages, std::vector<int32_t>{7});
  EXPECT_EQ(shortage->messages, std::vector<int32_t>{4});
  panel->OnApplicationFocus(true);
  EXPECT_EQ(entries->saveSyncs, 3);
  EXPECT_EQ(shop->messages.size(), 1u) << "the same day again";
  ASSERT_GE(banner->ShowCount(), 1);
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_continue");
}

TEST_F(MainPanelFlowTest, ACapacityGainFliesItsIconAndCountsUpThenTheSlidOutCounterHides) {
  panel->UpdatePanel();
  Send(M::ShowStatusBar, {false});
  for (int i = 0; i < 10; ++i) engine::Engine::Step(0.05f);
  Send(M::ShowCapacityConUI, {true});
  Send(M::AddCapacity, {engine::Vector3(0, -500, 0), int32_t{6}});
  EXPECT_TRUE(panel->capacityIcon->gameObject()->activeSelf());
  auto run = [](float s) {
    for (float t = 0; t < s - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  };
  run(0.95f);
  EXPECT_FALSE(panel->capacityIcon->gameObject()->activeSelf()) << "hidden on arrival";
  run(0.35f);
  const int32_t total = MaroviaManager::I().GetTotalCapacity();
  EXPECT_EQ(panel->capacityText->text(), "0/" + std::to_string(total));
  EXPECT_FLOAT_EQ(panel->capacityCon->anchoredPosition().y, 0.0f);
  run(0.8f);
  EXPECT_FLOAT_EQ(panel->capacityCon->anchoredPosition().y, panel->capacityCon->rect().height)
      << "the HUD is slid out: the counter goes again";
}

TEST_F(MainPanelFlowTest, PortRedDotCases) {
  panel->UpdatePanel();
  const PortType port = PortType::HongKong;
  AddPort(port, 1, 10, 5, 0, {PortInfo{}, PortInfo{}});
  auto& rows = scope->assets->_portDataDic;
  auto priced = std::make_shared<PortData>(*rows.Find(port)->get());
  priced->Infos[0].ConsumptionNum = 500;
  rows.Set(port, priced);
  auto invest = std::make_shared<PortInvestComfig>();
  invest->Id = port;
  invest->Infos.resize(1);
  invest->Infos[0].InvestmentAmount = 3;
  scope->assets->PortInvestComfigs.Set(port, invest);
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
    if (c.name == cases[1].name || c.name == cases[2].name) Model().PropertySaveData->Invest = 3;
    Model().PropertySaveData->Coin = BigNum(600);
    Building().IsShowTip = c.name == cases[2].name;
    calls.clear();
    Send(M::ShowPortBuildBtnTagTips);
    EXPECT_EQ(panel->PortBuildBtnTagTips->activeSelf(), c.shows) << c.name;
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
  Model().SolicitingSaveData->ConfirmInfos.push_back(std::make_shared<VisitorInfo>());
  tap();
  EXPECT_EQ(port->ShowCount(), 1) << "recruiting is done: no port panel";
  ASSERT_EQ(toast->texts.size(), 1u);
}

}  // namespace
}  // namespace voyagetest
