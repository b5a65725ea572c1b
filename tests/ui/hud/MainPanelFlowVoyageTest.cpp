// The HUD on its bundled template over a booted save model: the voyage start, arrival and
// settlement, focus changes and a new day, and a capacity gain.
#include <gtest/gtest.h>

#include "ui/hud/MainPanelFlowWorld.h"

namespace voyagetest {
namespace {

using namespace hudflow;

TEST_F(MainPanelFlowTest, VoyageStartArrivalAndSettlement) {
  // The wharf double goes in through its singleton rather than the scope, so that the visitor call
  // made on arrival is written to calls.
  sys::Singleton<ShipAndWharfManager>::Replace(std::make_shared<OrderWharf>(calls));
  panel->UpdatePanel();
  FloorManager::ChangeFloor(1, false);
  AddPort(PortType::Egypt, 1);
  Voyage().EndPort = PortType::Egypt;
  // Drops what the set-up and the first update logged, so that the exact comparison below sees
  // only what BeginSail causes.
  calls.clear();
  Send(M::BeginSail);
  // The whole list must match: with Egypt as the end port the start reports 500001 once, and a
  // visitor sent off this early would add a second entry and fail.
  EXPECT_EQ(NeighbourCalls(), Calls{"PortEF 500001"});
  EXPECT_EQ(FloorManager::CurFloorId(), FloorManager::OutsideFloorId);
  EXPECT_FALSE(panel->IsStatusBarShow());
  EXPECT_FALSE(MaroviaManager::I().IsAtWharfMark());
  // ASSERT ends the test here when the count is wrong, because the next line reads the first
  // argument of the last show.
  ASSERT_EQ(banner->ShowCount(), 1);
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_start");

  Voyage().IsAtWharf = false;
  panel->shippingProgressView->Refresh(true);
  calls.clear();
  Send(M::ReachTheWharf);
  // The curtain double runs its actions inside Show, so their effects can be checked as soon as
  // Send returns, without stepping the engine.
  EXPECT_EQ(curtain->ShowCount(), 1);
  EXPECT_EQ(NeighbourCalls(), Calls{"RemoveTimeoutVisitor online"}) << "sent off under the curtain";
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_end");
  EXPECT_FALSE(panel->shippingProgressView->IsSailing());
  EXPECT_FALSE(panel->IsStatusBarShow()) << "slid out until the settlement";

  Voyage().IsAtWharf = true;
  Send(M::ShowSettlement);
  EXPECT_TRUE(MaroviaManager::I().IsAtWharfMark());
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
  // A full day forward gives the next focus event a new date, which is what makes the panel
  // message both shops.
  sys::Clock::Advance(sys::TimeSpan::FromDays(1).Ticks());
  calls.clear();
  panel->OnApplicationFocus(false);
  EXPECT_EQ(NeighbourCalls(), Calls{"OfflineRevenueNoti"});
  EXPECT_EQ(shop->messages, std::vector<int32_t>{7});
  EXPECT_EQ(shortage->messages, std::vector<int32_t>{4});
  panel->OnApplicationFocus(true);
  // Counted from the start of the test: 1 after the first event, then one more each for losing and
  // regaining focus.
  EXPECT_EQ(entries->saveSyncs, 3);
  EXPECT_EQ(shop->messages.size(), 1u) << "the same day again";
  ASSERT_GE(banner->ShowCount(), 1);
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_continue");
}

// Coming back to the game, only a voyage under way once the manual-operation guide is done greets
// the player with the continue banner.
TEST_F(MainPanelFlowTest, BackInFocusOnlyAVoyageUnderWayAfterTheGuideShowsTheContinueBanner) {
  struct Case {
    const char* name;
    bool guideDone;
    bool atWharf;
    bool banner;
  };
  const Case cases[] = {{"in port", true, true, false},
                        {"at sea before the guide", false, false, false},
                        {"at sea after the guide", true, false, true}};
  panel->UpdatePanel();
  panel->OnApplicationFocus(true);  // the first event after start only syncs
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model().TutorialData->ManualOperation = c.guideDone;
    Voyage().IsAtWharf = c.atWharf;
    // The three cases share one panel and the count keeps growing, so each case compares the
    // difference over its own round trip: 0, 0, then 1.
    const int32_t shown = banner->ShowCount();
    panel->OnApplicationFocus(false);
    panel->OnApplicationFocus(true);
    EXPECT_EQ(banner->ShowCount() - shown, c.banner ? 1 : 0);
  }
}

TEST_F(MainPanelFlowTest, ACapacityGainFliesItsIconAndCountsUpThenTheSlidOutCounterHides) {
  panel->UpdatePanel();
  Send(M::ShowStatusBar, {false});
  // Ten steps of 0.05 give the status bar 0.5 s to slide out before the gain begins.
  for (int i = 0; i < 10; ++i) engine::Engine::Step(0.05f);
  Send(M::ShowCapacityConUI, {true});
  Send(M::AddCapacity, {engine::Vector3(0, -500, 0), int32_t{6}});
  EXPECT_TRUE(panel->capacityIcon->gameObject()->activeSelf());
  // Steps the engine through s seconds. The 1e-4 margin keeps float rounding from adding a step:
  // 0.95 gives 19 steps, 0.35 gives 7 and 0.8 gives 16.
  auto run = [](float s) {
    for (float t = 0; t < s - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  };
  run(0.95f);
  EXPECT_FALSE(panel->capacityIcon->gameObject()->activeSelf()) << "hidden on arrival";
  run(0.35f);
  const int32_t total = MaroviaManager::I().GetTotalCapacity();
  EXPECT_EQ(panel->capacityText->text(), "0/" + std::to_string(total));
  EXPECT_FLOAT_EQ(panel->capacityCon->anchoredPosition().y, 0.0f);
  // This brings the time since AddCapacity to 2.1 s, by when the counter has moved from y 0 to its
  // own height.
  run(0.8f);
  EXPECT_FLOAT_EQ(panel->capacityCon->anchoredPosition().y, panel->capacityCon->rect().height)
      << "the HUD is slid out: the counter goes again";
}

}  // namespace
}  // namespace voyagetest
