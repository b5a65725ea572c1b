// The HUD on its bundled template over a booted save model: the first show, the fly-target
// queries, the widget messages, and the voyage start, arrival and settlement.
#include <gtest/gtest.h>

#include "common/module/ModuleMessageTypes.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "ui/hud/counters/ExpView.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/floor/FloorManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "people/visitors/VisitorManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "runtime/core/Clock.h"
#include "store/shop/ShopExecutors.h"
#include "support/WorldTest.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/sail/BeginSailView.h"
#include "ui/hud/voyage/ShippingProgressView.h"
#include "ui/hud/voyage/SpeedUpBtn.h"
#include "ui/voyage/SailingPopUpExecutor.h"
#include "ui/voyage/SettlementUIExecutor.h"
#include "ui/hud/common/CutSenceExecutor.h"
#include "voyage/VoyageFixture.h"
#include "engine/core/Debug.h"
#include "ui/hud/floor/FloorSelect.h"
#include "common/widgets/ClickedWavePanel.h"
#include "events/EventBtnControl.h"
#include "online/notification/NotificationManager.h"
#include "online/track/TrackManager.h"
#include "progression/ProgressionManagers.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"
#include "store/shop/ShopADManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "data/records/FeatureRecords.h"
#include "data/records/PortRecords.h"
#include "ui/voyage/PortExecutor.h"
#include "support/BundledTemplate.h"

namespace voyagetest {
namespace {

using M = MainPanelMsg;

// Runs the HUD from its template against a save model while its neighbours are replaced by
// recording doubles. Some doubles count shows or keep message ids in place of loading a panel; the
// Order doubles append to one shared list, which tells the sequence of calls across managers. The
// fixture registers its doubles before starting the scope, then sets known amounts, instantiates
// the panel and hands the scope to its parts. From there a test calls UpdatePanel once to get past
// the first show, sends messages, and reads widgets, counters and the list.
template <class Base>
class MessageLog : public Base {
 public:
  // Keeps the id and drops the arguments. The base handler is not called, so a message to such a
  // double has no further effect.
  void Invoke(int32_t msgID, const sys::Args&) override { messages.push_back(msgID); }
  std::vector<int32_t> messages;
};
// Counts the shows of a built panel's executor instead of loading its panel (curtain, banner, settlement).
template <class Base>
class ShowLog : public Base {
 public:
  // The base Show is not called, so no panel is loaded. Each show overwrites the arguments, which
  // means that LastArgs tells about the latest show while the count covers them all.
  void Show(const sys::Args& args) override {
    ++shows_;
    lastArgs_ = args;
  }
  int32_t ShowCount() const { return shows_; }
  // Empty until the first show, so a test checks the count before it reads an element.
  const sys::Args& LastArgs() const { return lastArgs_; }

 private:
  int32_t shows_ = 0;
  sys::Args lastArgs_;
};
// The curtain is recorded, and what it covers (its covered and finished actions) runs at once.
class RecordingCurtain : public ShowLog<CutSenceExecutor> {
  SYS_TYPE(RecordingCurtain, "Test.RecordingCurtain", CutSenceExecutor)
 public:
  // Records the show, then runs the actions among the arguments in their order. any_cast on a
  // pointer gives null for another type, so texts and numbers are passed over, and an empty action
  // is skipped. Because this happens inside Show, the effects are in place when the caller
  // continues.
  void Show(const sys::Args& args) override {
    ShowLog<CutSenceExecutor>::Show(args);
    for (const std::any& a : args)
      if (const auto* action = std::any_cast<sys::Action<>>(&a); action && *action) (*action)();
  }
};
// The focus test reads this log to see that a new day sends message 7, and that a second focus
// event on the same day adds nothing.
class RecordingShop : public MessageLog<ShopPanelUIExecutor> {
  SYS_TYPE(RecordingShop, "Test.RecordingShop", ShopPanelUIExecutor)
};
// The banner and the settlement panel are recorded instead of shown.
class RecordingBanner : public ShowLog<SailingPopUpExecutor> {
  SYS_TYPE(RecordingBanner, "Test.RecordingBanner", SailingPopUpExecutor)
};
// Counts instead of opening, so a tap that should open no port panel shows as an unchanged count.
class RecordingPort : public ShowLog<PortExecutor> {
  SYS_TYPE(RecordingPort, "Test.RecordingPort", PortExecutor)
};
class RecordingSettlement : public ShowLog<SettlementUIExecutor> {
  SYS_TYPE(RecordingSettlement, "Test.RecordingSettlement", SettlementUIExecutor)
};
// Receives message 4 in the same focus event in which the shop gets its 7.
class RecordingShortage : public MessageLog<AllNotEnoughUIExecutor> {
  SYS_TYPE(RecordingShortage, "Test.RecordingShortage", AllNotEnoughUIExecutor)
};

// Doubles that write the first show's calls to the neighbours into one list, in order.
class OrderTutorial : public TutorialManager {
  SYS_TYPE(OrderTutorial, "Test.OrderTutorial", TutorialManager)
 public:
  // The list is taken by reference and shared with the other Order doubles, which is what puts
  // calls to different managers into one sequence. It has to outlive this object.
  explicit OrderTutorial(Calls& calls) : calls_(calls) {}
  // Recorded without the base call, so no save data is converted during a test.
  void HandleOldUserData() override { calls_.push_back("HandleOldUserData"); }
  // Notes the call and passes it on: the order test later reads the anchors from this object, and
  // the double does not set them itself. StartPortInvest below forwards for the same reason, with
  // portInvestRect.
  void StartTutorial(Rect a, Rect b, Rect c, Rect d, Rect e, Rect f, Rect g) override {
    calls_.push_back("StartTutorial");
    TutorialManager::StartTutorial(a, b, c, d, e, f, g);
  }
  void StartPortInvest(Rect rect) override {
    calls_.push_back("StartPortInvest");
    TutorialManager::StartPortInvest(rect);
  }
  Calls& calls_;
};
class OrderNotifications : public NotificationManager {
  SYS_TYPE(OrderNotifications, "Test.OrderNotifications", NotificationManager)
 public:
  explicit OrderNotifications(Calls& calls) : calls_(calls) {}
  // Neither override here goes on to the base class, so these calls leave a line in the list and
  // nothing else.
  void SetNoti() override { calls_.push_back("SetNoti"); }
  void OfflineRevenueNoti() override { calls_.push_back("OfflineRevenueNoti"); }
  Calls& calls_;
};
class OrderBook : public CollectIllustratedManager {
  SYS_TYPE(OrderBook, "Test.OrderBook", CollectIllustratedManager)
 public:
  explicit OrderBook(Calls& calls) : calls_(calls) {}
  void RefreshEntranceTip() override { calls_.push_back("RefreshEntranceTip"); }
  Calls& calls_;
};
class OrderTrack : public TrackManager {
  SYS_TYPE(OrderTrack, "Test.OrderTrack", TrackManager)
 public:
  explicit OrderTrack(Calls& calls) : calls_(calls) {}
  // The login time is passed on after being noted, whereas the two calls below stop at the list.
  void SetLoginTime(sys::TimeSpan span) override {
    calls_.push_back("SetLoginTime");
    TrackManager::SetLoginTime(span);
  }
  void AdjustIAPMoneyUp() override { calls_.push_back("AdjustIAPMoneyUp"); }
  // The port is logged as its number, so a departure to PortType::Egypt reads "PortEF 500001" in
  // the voyage test.
  void PortEF(int32_t port) override { calls_.push_back("PortEF " + std::to_string(port)); }
  Calls& calls_;
};
class OrderEntries : public MainPanelManager {
  SYS_TYPE(OrderEntries, "Test.OrderEntries", MainPanelManager)
 public:
  explicit OrderEntries(Calls& calls) : calls_(calls) {}
  // The base still sets up the container, so the check that it stays hidden without activities
  // tests the real manager and not the double.
  void SetUpEntryItem(engine::RectTransform* container, engine::GameObject* entry) override {
    calls_.push_back("SetUpEntryItem");
    MainPanelManager::SetUpEntryItem(container, entry);
  }
  Calls& calls_;
};
class OrderRipple : public ClickedWaveExecutor {
  SYS_TYPE(OrderRipple, "Test.OrderRipple", ClickedWaveExecutor)
 public:
  explicit OrderRipple(Calls& calls) : calls_(calls) {}
  // Drops the arguments and loads no ripple panel; its place in the sequence is what counts.
  void Show(const sys::Args&) override { calls_.push_back("ClickedWave"); }
  Calls& calls_;
};
// Not part of the fixture's registrations: the order test puts it in with Singleton::Replace,
// ahead of the first show that calls Init.
class OrderPurchases : public StoreIAPManager {
 public:
  explicit OrderPurchases(Calls& calls) : calls_(calls) {}
  // The base Init has to run as well, since the test afterwards checks that the manager holds the
  // fixture's scope.
  void Init(Vosk::ILifeScope* scope) override {
    calls_.push_back("StoreIAP.Init");
    StoreIAPManager::Init(scope);
  }
  Calls& calls_;
};
class OrderWharf : public ShipAndWharfManager {
 public:
  explicit OrderWharf(Calls& calls) : calls_(calls) {}
  // Notes which kind of removal was asked for and removes nobody. The voyage test expects the
  // online kind on arrival.
  void RemoveTimeoutVisitor(bool isOnline) override {
    calls_.push_back(std::string("RemoveTimeoutVisitor ") + (isOnline ? "online" : "offline"));
  }
  Calls& calls_;
};
class RecordingToast : public ToastUIExecutor {
  SYS_TYPE(RecordingToast, "Test.RecordingToast", ToastUIExecutor)
 public:
  // The first argument must hold a std::string: any_cast throws on another type, and so does `at`
  // on an empty list. Further arguments are ignored.
  void Show(const sys::Args& args) override { texts.push_back(std::any_cast<std::string>(args.at(0))); }
  std::vector<std::string> texts;
};

// The doubles are members so that they exist before SetUp registers them and can still be read by
// the test body. `calls` comes with the base fixture, which is constructed first, so the
// initialisers below may take references to it.
class MainPanelFlowTest : public VoyageTest {
 protected:
  void SetUp() override {
    VoyageTest::SetUp();
    // The base fixture's registrations are extended, not replaced: the old function is copied and
    // runs first. Calling `moreServices` from inside the new function would make it call itself
    // without end.
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      // The template argument is the real class, so code that asks the scope for
      // SailingPopUpExecutor receives the recorder. The other doubles here are registered the same
      // way.
      s.Register<SailingPopUpExecutor>(banner).As<Vosk::IExecutor>();
      s.Register<SettlementUIExecutor>(settlement).As<Vosk::IExecutor>();
      s.Register<CutSenceExecutor>(curtain).As<Vosk::IExecutor>();
      s.Register<ShopPanelUIExecutor>(shop).As<Vosk::IExecutor>();
      s.Register<AllNotEnoughUIExecutor>(shortage).As<Vosk::IExecutor>();
      s.Register<MainPanelManager>(entries).As<Vosk::IExecutor>();
      s.Register<TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<NotificationManager>(std::make_shared<OrderNotifications>(calls)).As<Vosk::IExecutor>();
      s.Register<CollectIllustratedManager>(std::make_shared<OrderBook>(calls)).As<Vosk::IExecutor>();
      s.Register<TrackManager>(std::make_shared<OrderTrack>(calls)).As<Vosk::IExecutor>();
      s.Register<ClickedWaveExecutor>(std::make_shared<OrderRipple>(calls)).As<Vosk::IExecutor>();
      s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
      // Registered under its own type, as this is the real manager and not a double.
      s.Register(soliciting).As<Vosk::IExecutor>();
      s.Register<PortExecutor>(port).As<Vosk::IExecutor>();
    };
    // Start has to follow the assignment above, because the scope takes its services from it. The
    // amounts below have to follow Start, which sets up the model, and come before the first show,
    // which draws them.
    Start();
    Model().PropertySaveData->Coin = BigNum(1234);
    Model().PropertySaveData->Diamond = 56;
    Model().PropertySaveData->Oil = 30;
    Model().PropertySaveData->MaxOil = 100;
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/MainPanel.prefab");
    // A failed ASSERT leaves SetUp, and googletest then skips the test body, so no test runs with
    // a null panel.
    ASSERT_TRUE(tpl);
    root = tpl->Instantiate();
    panel = root->GetComponent<MainPanel>();
    ASSERT_TRUE(panel);
    // `true` includes inactive children, since a widget that is hidden now and shown by a later
    // message needs the scope too. This comes before UpdatePanel, which already calls other
    // services.
    for (auto* mono : root->GetComponentsInChildren<Vosk::MonoBase>(true)) mono->SetLifeScope(scope.get());
    panel->ThisScope = scope.get();
  }
  // Calls the panel's handler directly, so the message is dealt with when Send returns. A check
  // needs engine steps only where a tween is involved.
  void Send(M msg, sys::Args args = {}) { panel->Invoke(static_cast<int32_t>(msg), args); }
  // Null when the node is not a RectTransform, and also when Find returns null, because
  // dynamic_cast passes null through.
  engine::RectTransform* Rect(const char* path) {
    return dynamic_cast<engine::RectTransform*>(root->transform()->Find(path));
  }

  std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>();
  std::shared_ptr<RecordingShortage> shortage = std::make_shared<RecordingShortage>();
  std::shared_ptr<OrderEntries> entries = std::make_shared<OrderEntries>(calls);
  std::shared_ptr<OrderTutorial> tutorial = std::make_shared<OrderTutorial>(calls);
  std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
  std::shared_ptr<SolicitingManager> soliciting = std::make_shared<SolicitingManager>();
  std::shared_ptr<RecordingPort> port = std::make_shared<RecordingPort>();
  // The calls of the doubles above, without the messages the fixture's own doubles log.
  Calls NeighbourCalls() const {
    Calls out;
    // rfind with position 0 matches at the start of the text only, so this is a prefix test:
    // "Build 11 true" is left out and "PortEF 500001" stays.
    for (const auto& c : calls)
      if (c.rfind("HUD ", 0) != 0 && c.rfind("Build ", 0) != 0 && c.rfind("Invest ", 0) != 0) out.push_back(c);
    return out;
  }
  std::shared_ptr<RecordingBanner> banner = std::make_shared<RecordingBanner>();
  std::shared_ptr<RecordingSettlement> settlement = std::make_shared<RecordingSettlement>();
  std::shared_ptr<RecordingCurtain> curtain = std::make_shared<RecordingCurtain>();
  std::unique_ptr<engine::Template> tpl;
  // `root` and `panel` are plain pointers filled in by SetUp; the fixture does not delete them.
  engine::GameObject* root = nullptr;
  MainPanel* panel = nullptr;
};

TEST_F(MainPanelFlowTest, TheFirstShowDrawsTheTopBarAndPlacesTheGroupsOnce) {
  // Overriding this one method turns the manager into a counter. The second UpdatePanel must leave
  // it at 1, which tells a repeat from a first show.
  struct CountingVisitors : VisitorManager {
    void CalcOfflineRevenue() override { ++calcs; }
    int32_t calcs = 0;
  };
  auto visitors = std::make_shared<CountingVisitors>();
  // Put in before UpdatePanel, which reaches for the singleton during the first show; replaced
  // later, the counter would stay at 0.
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
  // Out means moved right by the group's own width, so the expected value comes from the rectangle
  // and not from a fixed number.
  EXPECT_FLOAT_EQ(panel->speedUpCon->anchoredPosition().x, panel->speedUpCon->rect().width);
  EXPECT_FALSE(panel->speedUpBtn->gameObject()->activeSelf());
  EXPECT_TRUE(MaroviaManager::I().IsAtWharfMark);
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
  // A null path marks an id that must get no answer at all, as opposed to an answer with a null
  // reference in it.
  const Case cases[] = {{1, "topCon/moneyBtn/icon"}, {2, "topCon/diamondBtn/icon"}, {3, "topCon/expView/icon"},
                        {4, "topCon/fuelOilBtn/icon"}, {5, "rightCon/diamondImageIcon"}, {9, "leftCon/storeBtn"},
                        {0, nullptr}, {11, nullptr}, {6, nullptr}};
  for (const Case& c : cases) {
    std::any answer = panel->InvokeReturn(c.id, {});
    if (!c.path) {
      EXPECT_FALSE(answer.has_value()) << c.id;
      continue;
    }
    const auto* node = std::any_cast<TransformRef>(&answer);
    // The pointer is null when the answer holds some other type, the reference when it points to
    // no node; either one ends the test before the comparison.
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
  // One panel serves all cases in turn, so moving one can change what it proves. "Taps on", for
  // example, is a change only because "taps off" ran just before it.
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
      {"event button, two elements", M::ShowEventBtn, {int32_t{3}, true}, [] {},
       [this] {
         // With two elements the first is read as the event type and the second as the show flag,
         // and `first` stays false.
         const auto& shown = panel->eventBtnControl->LastShown();
         return shown.eventType == 3 && shown.show && !shown.first;
       }},
      {"event button, a third element marks the first showing", M::ShowEventBtn, {int32_t{4}, false, int32_t{0}},
       [] {},
       [this] {
         // A third element of 0 is enough to set `first`, while the pair in the case above leaves
         // it false.
         const auto& shown = panel->eventBtnControl->LastShown();
         return shown.eventType == 4 && !shown.show && shown.first;
       }},
      {"Christmas entry without a contest", M::RefreshChristmasEntryBtn, {},
       [this] { panel->christmasEntryBtn->SetActive(true); }, [this] { return !panel->christmasEntryBtn->activeSelf(); }},
      {"time pass: the empty activity entries stay hidden", M::RefreshTimePassCardBtn, {},
       [this] { panel->activityBtnsCon->gameObject()->SetActive(true); },
       [this] { return !panel->activityBtnsCon->gameObject()->activeSelf(); }},
  };
  for (const Case& c : cases) {
    c.before();
    Send(c.msg, c.args);
    EXPECT_TRUE(c.done()) << c.name;
  }
  // The countdown runs on message 20 with the frame time.
  Voyage().IsAtWharf = false;
  // The timer is filled before RefreshSpeeding so that the widget finds time to count down. Update
  // then takes off the 0.5 it carries: 10.0 - 0.5 = 9.5.
  Model().SpeedUpSaveData->Timer = 10.0f;
  Send(M::RefreshSpeeding);
  Send(M::Update, {0.5f});
  EXPECT_FLOAT_EQ(Model().SpeedUpSaveData->Timer, 9.5f);
  EXPECT_EQ(panel->MessageCounts().at(static_cast<int32_t>(M::Update)), 1);
}

// Walks one voyage through BeginSail, ReachTheWharf and ShowSettlement. The test changes IsAtWharf
// itself between the messages, so each step depends on the state set just ahead of it and the
// order can't be changed.
TEST_F(MainPanelFlowTest, VoyageStartArrivalAndSettlement) {
  sys::Singleton<ShipAndWharfManager>::Replace(std::make_shared<OrderWharf>(calls));
  panel->UpdatePanel();
  // Starts from a deck, so that finding the outside view after the departure is a real change of
  // floor.
  FloorManager::ChangeFloor(1, false);
  AddPort(PortType::Egypt, 1);
  Voyage().EndPort = PortType::Egypt;
  // Removes the calls of the first show, leaving the departure's own for the comparison.
  calls.clear();
  Send(M::BeginSail);
  EXPECT_EQ(NeighbourCalls(), Calls{"PortEF 500001"});
  EXPECT_EQ(FloorManager::CurFloorId(), FloorManager::OutsideFloorId);
  EXPECT_FALSE(panel->IsStatusBarShow());
  EXPECT_FALSE(MaroviaManager::I().IsAtWharfMark);
  // Must stop the test on failure, because the next line reads an element of the recorded
  // arguments.
  ASSERT_EQ(banner->ShowCount(), 1);
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_start");

  Voyage().IsAtWharf = false;
  // Puts the voyage view to sea by hand, so that IsSailing() turning false further down is the
  // work of the arrival.
  panel->shippingProgressView->Refresh(true);
  calls.clear();
  Send(M::ReachTheWharf);
  // The curtain double runs its actions at once. What happens behind the curtain can therefore be
  // checked right after the message, with no engine step.
  EXPECT_EQ(curtain->ShowCount(), 1);
  EXPECT_EQ(NeighbourCalls(), Calls{"RemoveTimeoutVisitor online"}) << "sent off under the curtain";
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_end");
  EXPECT_FALSE(panel->shippingProgressView->IsSailing());
  EXPECT_FALSE(panel->IsStatusBarShow()) << "slid out until the settlement";

  // The settlement is shown with the ship back at the wharf; the wharf mark and the status bar,
  // both cleared by the departure, return with it.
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
  // Moves the clock by a whole day, which changes the date whatever the hour at which the test
  // runs.
  sys::Clock::Advance(sys::TimeSpan::FromDays(1).Ticks());
  calls.clear();
  panel->OnApplicationFocus(false);
  // Losing the focus asks for the offline notification, and the same event already notices the new
  // day and tells the shop and shortage panels.
  EXPECT_EQ(NeighbourCalls(), Calls{"OfflineRevenueNoti"});
  EXPECT_EQ(shop->messages, std::vector<int32_t>{7});
  EXPECT_EQ(shortage->messages, std::vector<int32_t>{4});
  panel->OnApplicationFocus(true);
  // Focus lost and focus gained both sync: three events so far make 3.
  EXPECT_EQ(entries->saveSyncs, 3);
  EXPECT_EQ(shop->messages.size(), 1u) << "the same day again";
  // A lower bound is enough, since only the text of the latest banner is checked.
  ASSERT_GE(banner->ShowCount(), 1);
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_continue");
}

TEST_F(MainPanelFlowTest, ACapacityGainFliesItsIconAndCountsUpThenTheSlidOutCounterHides) {
  panel->UpdatePanel();
  // The HUD slides out first, and ten steps of 0.05 s give the slide half a second. The last check
  // of this test depends on it, as the counter hides again because the HUD is out.
  Send(M::ShowStatusBar, {false});
  for (int i = 0; i < 10; ++i) engine::Engine::Step(0.05f);
  Send(M::ShowCapacityConUI, {true});
  // Spelling out int32_t fixes the type held in the argument, which any_cast has to match exactly.
  Send(M::AddCapacity, {engine::Vector3(0, -500, 0), int32_t{6}});
  EXPECT_TRUE(panel->capacityIcon->gameObject()->activeSelf());
  auto run = [](float s) {
    // `t` is a sum of floats and may end a hair below `s`, which would add a frame; the 1e-4
    // prevents that. For 0.95 the loop makes 19 steps, t running from 0 to 0.90.
    for (float t = 0; t < s - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  };
  // The three waits end 0.95, 1.30 and 2.10 s after the gain: the icon is gone, then the text has
  // settled with the counter still in view, then the counter has moved up by its own height.
  run(0.95f);
  EXPECT_FALSE(panel->capacityIcon->gameObject()->activeSelf()) << "hidden on arrival";
  run(0.35f);
  // The total is asked of the manager instead of written out, so the expected text follows the
  // capacity of the booted save.
  const int32_t total = MaroviaManager::I().GetTotalCapacity();
  EXPECT_EQ(panel->capacityText->text(), "0/" + std::to_string(total));
  EXPECT_FLOAT_EQ(panel->capacityCon->anchoredPosition().y, 0.0f);
  run(0.8f);
  EXPECT_FLOAT_EQ(panel->capacityCon->anchoredPosition().y, panel->capacityCon->rect().height)
      << "the HUD is slid out: the counter goes again";
}

TEST_F(MainPanelFlowTest, TheFirstShowCallsItsNeighboursInOrder) {
  sys::Singleton<StoreIAPManager>::Replace(std::make_shared<OrderPurchases>(calls));
  // With the guide still undone the first show starts it. The end of the test sets the flag to
  // true and expects a slide-in to start nothing.
  Model().TutorialData->PortInvest = false;
  panel->UpdatePanel();
  const Calls expected{"HandleOldUserData", "SetNoti",        "RefreshEntranceTip", "StartTutorial",   "StoreIAP.Init",
                       "SetLoginTime",      "StartPortInvest", "SetUpEntryItem",     "ClickedWave",     "AdjustIAPMoneyUp"};
  // Compares the complete sequence, so two swapped neighbours fail just like a missing one.
  EXPECT_EQ(NeighbourCalls(), expected);
  EXPECT_EQ(ShopADManager::I().ThisScope, scope.get());
  EXPECT_EQ(StoreIAPManager::I().ThisScope, scope.get());
  // The director's anchors that exist on the template, in its order.
  EXPECT_EQ(tutorial->anchors.sailBtn.Get(), panel->beginSailView->SailIconRect());
  EXPECT_EQ(tutorial->anchors.portBtn.Get(), panel->shippingProgressView->GetTutRect());
  EXPECT_EQ(tutorial->anchors.floor1Btn.Get(), panel->floorSelect->Floor1BtnRect());
  EXPECT_EQ(tutorial->portInvestRect.Get(), Rect("rightCon/PortBuildBtn"));
  // No activity runs: the entry container stays hidden.
  EXPECT_FALSE(panel->activityBtnsCon->gameObject()->activeSelf());
  // A done guide is not started again on the next slide-in.
  Model().TutorialData->PortInvest = true;
  // Starts the list anew, so that it holds what the slide-in alone would add.
  calls.clear();
  Send(M::ShowStatusBar, {true});
  EXPECT_TRUE(NeighbourCalls().empty());
}

TEST_F(MainPanelFlowTest, PortRedDotCases) {
  panel->UpdatePanel();
  const PortType port = PortType::HongKong;
  AddPort(port, 1, 10, 5, 0, {PortInfo{}, PortInfo{}});
  auto& rows = scope->assets->_portDataDic;
  // Works on a copy of the row that AddPort made, and swaps the copy in once it is priced.
  auto priced = std::make_shared<PortData>(*rows.Find(port)->get());
  priced->Infos[0].ConsumptionNum = 500;
  rows.Set(port, priced);
  auto invest = std::make_shared<PortInvestComfig>();
  invest->Id = port;
  invest->Infos.resize(1);
  // The threshold for the points set in the loop: 2 are too few, 3 are enough.
  invest->Infos[0].InvestmentAmount = 3;
  scope->assets->PortInvestComfigs.Set(port, invest);
  struct Case {
    const char* name;
    std::function<void(PortBuildingData&)> set;
    bool unlocked;
    bool shows;
  };
  // Makes the setter for one investment record: `cd` marks a running cooldown, `receive` a return
  // waiting to be collected. The inner function copies its values, so it stays valid inside the
  // table after this call has returned.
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
    // A new record per case, with the unlocked ports, points, coins and stored dot set again
    // below, keeps one case from lighting the dot of the next.
    auto data = std::make_shared<PortBuildingData>();
    Model().PortBuildingData = data;
    c.set(*data);
    Voyage().UnLockPortDic.Clear();
    if (c.unlocked) Voyage().UnLockPortDic.Set(port, true);
    Model().PropertySaveData->Invest = 2;
    if (c.name == cases[1].name || c.name == cases[2].name) Model().PropertySaveData->Invest = 3;
    Model().PropertySaveData->Coin = BigNum(600);
    // The stored dot starts lit in the cooling-down case alone, so its dark result shows that the
    // message overrules the stored value.
    Building().IsShowTip = c.name == cases[2].name;
    calls.clear();
    Send(M::ShowPortBuildBtnTagTips);
    EXPECT_EQ(panel->PortBuildBtnTagTips->activeSelf(), c.shows) << c.name;
    // The new state must also go out as one logged call, "Build 11 true" or "Build 11 false", and
    // nothing may be logged beside it.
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

TEST_F(MainPanelFlowTest, TheSkinMergeButtonMovesTheGiftBarWhileItsOfferRuns) {
  auto& gifts = GiftManager::I();
  // Set before the first show, so UpdatePanel alone has to bring up the button and move the gift
  // bar, without a refresh message.
  gifts.externalGiftStates.Set(GiftType::ShinMergeGift, ExternalGiftState::Start);
  // 65 seconds are one minute and five, drawn below as 00:01:05.
  gifts.skinMergeSecondsLeft = 65;
  panel->UpdatePanel();
  EXPECT_TRUE(panel->skinMergeBtn->activeSelf());
  EXPECT_FLOAT_EQ(panel->giftBtnsCon->anchoredPosition().x, MainPanel::GiftConSkinMergeX);
  Send(M::RefreshSkinMergeGiftTime);
  EXPECT_EQ(panel->skinMergeBtnText->text(), "00:01:05");
  // With no seconds left the time message ends the offer. The button message after it then finds
  // an ended offer, hides the button and puts the bar back at x 0.
  gifts.skinMergeSecondsLeft = 0;
  Send(M::RefreshSkinMergeGiftTime);  // the time runs out: the offer ends
  Send(M::RefreshSkinMergeGiftBtn);
  EXPECT_FALSE(panel->skinMergeBtn->activeSelf());
  EXPECT_FLOAT_EQ(panel->giftBtnsCon->anchoredPosition().x, 0.0f);
}

TEST_F(MainPanelFlowTest, TheVoyageViewsPortTapTellsAFinishedRecruiting) {
  panel->UpdatePanel();
  Voyage().IsAtWharf = true;
  // Calls the view's tap handler directly, so neither a button press nor an engine step is
  // involved.
  auto tap = [this] { panel->shippingProgressView->OnShippingBtnClick(); };
  tap();
  EXPECT_EQ(port->ShowCount(), 1);
  EXPECT_TRUE(toast->texts.empty());
  // The entry keeps its default values: a list that is no longer empty is enough to count as
  // finished recruiting.
  Model().SolicitingSaveData->ConfirmInfos.push_back(std::make_shared<VisitorInfo>());
  tap();
  EXPECT_EQ(port->ShowCount(), 1) << "recruiting is done: no port panel";
  // The number of toasts is checked, not their wording.
  ASSERT_EQ(toast->texts.size(), 1u);
}

TEST_F(MainPanelFlowTest, TheDeveloperButtonFourWritesItsLogLine) {
  panel->UpdatePanel();
  // Clears earlier log lines, so that the text found below was written by the click.
  engine::Debug::ClearCaptured();
  panel->testBtn4->onClick().Invoke();
  bool logged = false;
  for (const auto& e : engine::Debug::Captured()) logged = logged || e.condition == "按键4";
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace voyagetest
