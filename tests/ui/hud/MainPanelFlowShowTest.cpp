// The HUD on its bundled template over a booted save model: the first show and the neighbours it
// calls in order, the fly-target queries, the widget messages, the skin offer's button and the
// developer button.
#include <gtest/gtest.h>

#include "common/time/TimeSystem.h"
#include "data/records/CounterRecords.h"
#include "ui/hud/MainPanelFlowWorld.h"

namespace voyagetest {
namespace {

using namespace hudflow;

// Takes the HUD through its first show and then drives the shown panel with queries, messages and
// a button click. Managers that a test wants to observe are replaced before UpdatePanel, because
// the first show already calls them. Calls to neighbours end up in one list, which lets a test
// compare their sequence and, once the list is cleared, prove that a later slide-in makes none.
// State that a message should react to is written straight into the save model or the manager's
// records just before it is sent.
TEST_F(MainPanelFlowTest, TheFirstShowDrawsTheTopBarAndPlacesTheGroupsOnce) {
  struct CountingVisitors : VisitorManager {
    void CalcOfflineRevenue() override { ++calcs; }
    int32_t calcs = 0;
  };
  auto visitors = std::make_shared<CountingVisitors>();
  sys::Singleton<VisitorManager>::Replace(visitors);
  panel->UpdatePanel();
  EXPECT_TRUE(panel->FirstShown());
  EXPECT_TRUE(panel->isTweenEnd);
  EXPECT_EQ(panel->moneyBtn->coinText->text(), BigNum(1234).ToString());
  EXPECT_EQ(panel->fuelOilBtn->oilText->text(), "30/100");
  EXPECT_EQ(root->transform()->Find("topCon/diamondBtn/text")->gameObject()->GetComponent<engine::Text>()->text(), "56");
  EXPECT_EQ(root->transform()->Find("topCon/expView/lv")->gameObject()->GetComponent<engine::Text>()->text(), "Lv.1");
  // At the wharf: the set-sail group in, the speed-up group out and hidden before the first voyage.
  EXPECT_FLOAT_EQ(panel->beginSailCon->anchoredPosition().x, 0.0f);
  // The group is out by exactly its own width, so the expected x is read from its rectangle and
  // follows a change of the template.
  EXPECT_FLOAT_EQ(panel->speedUpCon->anchoredPosition().x, panel->speedUpCon->rect().width);
  EXPECT_FALSE(panel->speedUpBtn->gameObject()->activeSelf());
  EXPECT_TRUE(MaroviaManager::I().IsAtWharfMark());
  EXPECT_EQ(visitors->calcs, 1) << "the first show computes the offline coins";
  // Showing again refreshes texts only.
  panel->UpdatePanel();
  EXPECT_EQ(visitors->calcs, 1);
}

TEST_F(MainPanelFlowTest, QueriesAnswerTheCounterIconsAndNullElsewhere) {
  panel->UpdatePanel();
  struct Case {
    int32_t id;
    const char* path;
  };
  // Ids 1 to 10 answer with a transform, while 0 and 11 sit just outside that range. For those two
  // the answer must be an empty any, not one that holds a null reference.
  const Case cases[] = {{1, "topCon/moneyBtn/icon"}, {2, "topCon/diamondBtn/icon"}, {3, "topCon/expView/icon"},
                        {4, "topCon/fuelOilBtn/icon"}, {5, "rightCon/diamondImageIcon"}, {9, "leftCon/storeBtn"},
                        {6, "leftCon/RewardWheelBtn"}, {7, "leftCon/SignDayBtn"}, {8, "rightCon/giftBtnsCon/giftLayout"},
                        {10, "leftCon/guestLotteryBtn"}, {0, nullptr}, {11, nullptr}};
  for (const Case& c : cases) {
    std::any answer = panel->InvokeReturn(c.id, {});
    if (!c.path) {
      EXPECT_FALSE(answer.has_value()) << c.id;
      continue;
    }
    const auto* node = std::any_cast<TransformRef>(&answer);
    // The reference is dereferenced on the next line, so a wrong or missing answer has to end the
    // test here; the id tells which query it was.
    ASSERT_TRUE(node && *node) << c.id;
    EXPECT_EQ(node->Get(), root->transform()->Find(c.path)) << c.id;
  }
}

TEST_F(MainPanelFlowTest, WidgetMessagesReachTheirWidgets) {
  panel->UpdatePanel();
  struct Case {
    const char* name;
    M msg;
    sys::Args args;
    std::function<void()> before;
    std::function<bool()> done;
  };
  auto* view = panel->shippingProgressView.Get();
  auto* sail = panel->beginSailView.Get();
  // The cases share one panel and lean on their order. SailMark is set by the case that hides the
  // set-sail button and cleared by the one that brings it back, and the speed-up button is shown
  // by force right before the case that expects it hidden.
  const std::vector<Case> cases{
      {"voyage view at sea", M::RefreshShipping, {true}, [] {}, [view] { return view->IsSailing(); }},
      {"voyage view at port", M::RefreshShipping, {false}, [] {}, [view] { return !view->IsSailing(); }},
      {"set-sail taps off", M::SailBtnEnabled, {false}, [] {}, [sail] { return !sail->beginSailBtn->interactable(); }},
      {"set-sail taps on", M::SailBtnEnabled, {true}, [] {}, [sail] { return sail->beginSailBtn->interactable(); }},
      {"coin text", M::RefreshCoinText, {}, [this] { Model().PropertySaveData->Coin = BigNum(99); },
       [this] { return panel->moneyBtn->coinText->text() == BigNum(99).ToString(); }},
      {"fuel after its icons", M::RefreshFuelOilBtn, {}, [this] { Model().PropertySaveData->Oil = 80; },
       [this] { return panel->fuelOilBtn->CurStamina() == 80; }},
      {"resident tip", M::RefreshResidentTips, {true}, [] {}, [this] { return panel->residentTips->activeSelf(); }},
      {"speed-up shown by force", M::ShowSpeedUp, {true, true}, [] {}, [this] { return panel->speedUpBtn->gameObject()->activeSelf(); }},
      {"speed-up without the optional flag", M::ShowSpeedUp, {true}, [] {}, [this] { return !panel->speedUpBtn->gameObject()->activeSelf(); }},
      {"store tag while a free certificate advert is left", M::RefreshStoreTagTigs, {},
       [this] { panel->storeTagTips->SetActive(!Model().CanWatchadEmpCerFree()); },
       [this] { return panel->storeTagTips->activeSelf() == Model().CanWatchadEmpCerFree(); }},
      {"set-sail button hides once a departure starts", M::RefreshSailBtn, {}, [this] { Voyage().SailMark = true; },
       [sail] { return !sail->beginSailBtn->gameObject()->activeSelf(); }},
      {"set-sail button back at the wharf", M::CloseAssuresPanel, {}, [this] { Voyage().SailMark = false; },
       [sail] { return sail->beginSailBtn->gameObject()->activeSelf(); }},
      {"level view pulse", M::ExpViewConAnima, {}, [] {},
       [this] { return engine::Tweens::IsTweening(panel->expView->transform()); }},
      {"event button with no group reserved: only the group-1 holder is put away", M::ShowEventBtn,
       {int32_t{3}, true}, [this] { panel->eventBtnControl->sailingEventCon->gameObject()->SetActive(true); },
       [this] {
         const EventBtnControl& bar = *panel->eventBtnControl;
         return !bar.sailingEventCon->gameObject()->activeSelf() && !bar.TipEventCon->parent()->gameObject()->activeSelf();
       }},
      {"event button, a third element: the same while nothing is reserved", M::ShowEventBtn,
       {int32_t{1}, false, int32_t{0}}, [this] { panel->eventBtnControl->sailingEventCon->gameObject()->SetActive(true); },
       [this] { return !panel->eventBtnControl->sailingEventCon->gameObject()->activeSelf(); }},
      {"Christmas entry without a contest", M::RefreshChristmasEntryBtn, {},
       [this] { panel->christmasEntryBtn->SetActive(true); }, [this] { return !panel->christmasEntryBtn->activeSelf(); }},
      {"time pass: the empty activity entries stay hidden", M::RefreshTimePassCardBtn, {},
       [this] { panel->activityBtnsCon->gameObject()->SetActive(true); },
       [this] { return !panel->activityBtnsCon->gameObject()->activeSelf(); }},
  };
  for (const Case& c : cases) {
    // `before` runs ahead of the message, so a state it sets is what the handler finds, and `done`
    // reads the result without an engine step.
    c.before();
    Send(c.msg, c.args);
    EXPECT_TRUE(c.done()) << c.name;
  }
  // The countdown runs on message 20 with the frame time.
  Voyage().IsAtWharf = false;
  // No engine step runs here, so the time taken off the timer is just the 0.5 carried by the
  // message, which makes 9.5 exact.
  Model().SpeedUpSaveData->Timer = 10.0f;
  Send(M::RefreshSpeeding);
  Send(M::Update, {0.5f});
  EXPECT_FLOAT_EQ(Model().SpeedUpSaveData->Timer, 9.5f);
  // A count of 1 also shows that none of the cases above delivered a frame message to the panel.
  EXPECT_EQ(panel->MessageCounts().at(static_cast<int32_t>(M::Update)), 1);
}

TEST_F(MainPanelFlowTest, TheFirstShowCallsItsNeighboursInOrder) {
  // Must precede UpdatePanel: "StoreIAP.Init" in the expected list is written by this double
  // during the first show.
  sys::Singleton<StoreIAPManager>::Replace(std::make_shared<OrderPurchases>(calls));
  // An unfinished port guide is what gives "StartPortInvest" its place in the list; the end of the
  // test sets the flag and expects no such call.
  Model().TutorialData->PortInvest = false;
  panel->UpdatePanel();
  const Calls expected{"HandleOldUserData", "SetNoti",        "RefreshEntranceTip", "StartTutorial",   "StoreIAP.Init",
                       "SetLoginTime",      "StartPortInvest", "SetUpEntryItem",     "ClickedWave",     "AdjustIAPMoneyUp"};
  // The list is compared as a whole, so an extra, missing or swapped call fails. A call added to
  // the first show needs its place in `expected`.
  EXPECT_EQ(NeighbourCalls(), expected);
  EXPECT_EQ(ShopADManager::I().ThisScope(), scope.get());
  EXPECT_EQ(StoreIAPManager::I().ThisScope(), scope.get());
  // The director's anchors that exist on the template, in its order.
  EXPECT_EQ(tutorial->anchors.sailBtn.Get(), panel->beginSailView->SailIconRect());
  EXPECT_EQ(tutorial->anchors.portBtn.Get(), panel->shippingProgressView->GetTutRect());
  EXPECT_EQ(tutorial->anchors.floor1Btn.Get(), panel->floorSelect->Floor1BtnRect());
  EXPECT_EQ(tutorial->portInvestRect.Get(), Rect("rightCon/PortBuildBtn"));
  // No activity runs: the entry container stays hidden.
  EXPECT_FALSE(panel->activityBtnsCon->gameObject()->activeSelf());
  // A done guide is not started again on the next slide-in.
  Model().TutorialData->PortInvest = true;
  // The ten calls of the first show are still in the list and would fail the emptiness check
  // below.
  calls.clear();
  Send(M::ShowStatusBar, {true});
  EXPECT_TRUE(NeighbourCalls().empty());
}

TEST_F(MainPanelFlowTest, TheSkinMergeButtonMovesTheGiftBarWhileItsOfferRuns) {
  panel->UpdatePanel();  // the first show hands the offer manager the scope and its records
  auto& gifts = GiftManager::I();
  gifts.ExternalGiftData->ExternalGift.Set(GiftType::ShinMergeGift, ExternalGiftState::Start);
  // The extra half second absorbs the time between this line and the drawing of the text. As long
  // as less than 0.5 s passes, 65 whole seconds remain, and the fraction is dropped: 65 s reads
  // 01m05s.
  gifts.ShinMergeGiftData->ActivityEndTime =
      std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(65.5));
  Send(M::RefreshSkinMergeGiftBtn);
  EXPECT_TRUE(panel->skinMergeBtn->activeSelf());
  EXPECT_FLOAT_EQ(panel->giftBtnsCon->anchoredPosition().x, MainPanel::GiftConSkinMergeX);
  Send(M::RefreshSkinMergeGiftTime);
  EXPECT_EQ(panel->skinMergeBtnText->text(), "01m05s");
  // With the end set to the current moment nothing is left when the time message is handled. That
  // message moves the offer to End; the button message after it is then expected to hide the
  // button and return the bar to x 0.
  gifts.ShinMergeGiftData->ActivityEndTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  Send(M::RefreshSkinMergeGiftTime);  // the time runs out: the offer ends
  EXPECT_EQ(gifts.IsUnlockExternalGift(GiftType::ShinMergeGift), ExternalGiftState::End);
  Send(M::RefreshSkinMergeGiftBtn);
  EXPECT_FALSE(panel->skinMergeBtn->activeSelf());
  EXPECT_FLOAT_EQ(panel->giftBtnsCon->anchoredPosition().x, 0.0f);
}

TEST_F(MainPanelFlowTest, TheDeveloperButtonFourWritesItsLogLine) {
  panel->UpdatePanel();
  // Drops what the first show logged, so a match below has to come from the click.
  engine::Debug::ClearCaptured();
  panel->testBtn4->onClick().Invoke();
  bool logged = false;
  // Looks through all captured entries instead of just the last, so other lines logged by the
  // click do no harm.
  for (const auto& e : engine::Debug::Captured()) logged = logged || e.condition == "按键4";
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace voyagetest
