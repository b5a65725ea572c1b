/*
 * Builds the world the HUD tests run in and implements the doubles that watch it. SetUp adds the
 * doubles to the scope's registrations, starts the save model, then instantiates the panel
 * template and hands the scope to its components. From there Send drives the panel directly. The
 * Order doubles write to the shared calls list, in the order they are called, and some then pass
 * the call on to the class they replace. NeighbourCalls gives the tests a filtered copy of that
 * list.
 */
#include "ui/hud/MainPanelFlowWorld.h"

#include "support/BundledTemplate.h"

namespace voyagetest::hudflow {

RecordingCurtain::~RecordingCurtain() = default;
// Records the show first, so the count is already up when an action runs. The pointer form of
// any_cast gives null for an argument of another type, so only actions are run, in argument order,
// and an empty one is skipped.
void RecordingCurtain::Show(const sys::Args& args) {
  ShowLog<CutSenceExecutor>::Show(args);
  for (const std::any& a : args)
    if (const auto* action = std::any_cast<sys::Action<>>(&a); action && *action) (*action)();
}
RecordingShop::~RecordingShop() = default;
RecordingBanner::~RecordingBanner() = default;
RecordingPort::~RecordingPort() = default;
RecordingSettlement::~RecordingSettlement() = default;
RecordingShortage::~RecordingShortage() = default;

OrderTutorial::OrderTutorial(Calls& calls) : calls_(calls) {}
OrderTutorial::~OrderTutorial() = default;
void OrderTutorial::HandleOldUserData() { calls_.push_back("HandleOldUserData"); }
// Logged before it is forwarded, so anything the spy might log would come after this entry.
void OrderTutorial::StartTutorial(Rect a, Rect b, Rect c, Rect d, Rect e, Rect f, Rect g) {
  calls_.push_back("StartTutorial");
  TutorialManagerSpy::StartTutorial(a, b, c, d, e, f, g);
}
void OrderTutorial::StartPortInvest(Rect rect) {
  calls_.push_back("StartPortInvest");
  TutorialManagerSpy::StartPortInvest(rect);
}

OrderNotifications::OrderNotifications(Calls& calls) : calls_(calls) {}
OrderNotifications::~OrderNotifications() = default;
// Both notification calls end here: the base methods are not run, so the log entry is their only
// effect.
void OrderNotifications::SetNoti() { calls_.push_back("SetNoti"); }
void OrderNotifications::OfflineRevenueNoti() { calls_.push_back("OfflineRevenueNoti"); }

OrderBook::OrderBook(Calls& calls) : calls_(calls) {}
OrderBook::~OrderBook() = default;
void OrderBook::RefreshEntranceTip() { calls_.push_back("RefreshEntranceTip"); }

OrderTrack::OrderTrack(Calls& calls) : calls_(calls) {}
OrderTrack::~OrderTrack() = default;
// The span is not part of the entry, but the real manager still receives it.
void OrderTrack::SetLoginTime(sys::TimeSpan span) {
  calls_.push_back("SetLoginTime");
  TrackManager::SetLoginTime(span);
}
void OrderTrack::AdjustIAPMoneyUp() { calls_.push_back("AdjustIAPMoneyUp"); }
// The port number is part of the entry, so a test can check which port was reported, as in "PortEF
// 500001".
void OrderTrack::PortEF(int32_t port) { calls_.push_back("PortEF " + std::to_string(port)); }

OrderEntries::OrderEntries(Calls& calls) : calls_(calls) {}
OrderEntries::~OrderEntries() = default;
// Naming MainPanelManager skips the spy in between and runs the production set-up of the entry.
void OrderEntries::SetUpEntryItem(engine::RectTransform* container, engine::GameObject* entry) {
  calls_.push_back("SetUpEntryItem");
  MainPanelManager::SetUpEntryItem(container, entry);
}

OrderRipple::OrderRipple(Calls& calls) : calls_(calls) {}
OrderRipple::~OrderRipple() = default;
void OrderRipple::Show(const sys::Args&) { calls_.push_back("ClickedWave"); }

OrderPurchases::OrderPurchases(Calls& calls) : calls_(calls) {}
OrderPurchases::~OrderPurchases() = default;
void OrderPurchases::Init(Vosk::ILifeScope* scope) {
  calls_.push_back("StoreIAP.Init");
  StoreIAPManager::Init(scope);
}

OrderWharf::OrderWharf(Calls& calls) : calls_(calls) {}
OrderWharf::~OrderWharf() = default;
// Writes the flag as a word, so true gives "RemoveTimeoutVisitor online". The base method is not
// called.
void OrderWharf::RemoveTimeoutVisitor(bool isOnline) {
  calls_.push_back(std::string("RemoveTimeoutVisitor ") + (isOnline ? "online" : "offline"));
}

RecordingToast::~RecordingToast() = default;
// Expects a std::string as the first argument: at() throws on an empty list and any_cast throws on
// another type, a string literal included.
void RecordingToast::Show(const sys::Args& args) { texts.push_back(std::any_cast<std::string>(args.at(0))); }

MainPanelFlowTest::MainPanelFlowTest() = default;
MainPanelFlowTest::~MainPanelFlowTest() = default;

void MainPanelFlowTest::SetUp() {
  VoyageTest::SetUp();
  // Copied before moreServices is overwritten, and captured by value, so the new hook can still
  // run the earlier registrations first.
  auto base = moreServices;
  moreServices = [this, base](savetest::SaveScope& s) {
    base(s);
    // Each double is registered under the production type it replaces, while the fixture keeps the
    // same shared pointer for its checks.
    s.Register<SailingPopUpExecutor>(banner).As<Vosk::IExecutor>();
    s.Register<SettlementUIExecutor>(settlement).As<Vosk::IExecutor>();
    s.Register<CutSenceExecutor>(curtain).As<Vosk::IExecutor>();
    s.Register<ShopPanelUIExecutor>(shop).As<Vosk::IExecutor>();
    s.Register<AllNotEnoughUIExecutor>(shortage).As<Vosk::IExecutor>();
    s.Register<MainPanelManager>(entries).As<Vosk::IExecutor>();
    s.Register<TutorialManager>(tutorial).As<Vosk::IExecutor>();
    // The doubles created in place have no fixture member; tests see them only through the entries
    // they add to calls.
    s.Register<NotificationManager>(std::make_shared<OrderNotifications>(calls)).As<Vosk::IExecutor>();
    s.Register<CollectIllustratedManager>(std::make_shared<OrderBook>(calls)).As<Vosk::IExecutor>();
    s.Register<TrackManager>(std::make_shared<OrderTrack>(calls)).As<Vosk::IExecutor>();
    s.Register<ClickedWaveExecutor>(std::make_shared<OrderRipple>(calls)).As<Vosk::IExecutor>();
    s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
    s.Register(soliciting).As<Vosk::IExecutor>();
    s.Register<PortExecutor>(port).As<Vosk::IExecutor>();
  };
  Start();
  // Fixed balances, written after Start() and before the panel exists, so its first update already
  // finds them: oil, for one, stands at 30 of 100.
  Model().PropertySaveData->Coin = BigNum(1234);
  Model().PropertySaveData->Diamond = 56;
  Model().PropertySaveData->Oil = 30;
  Model().PropertySaveData->MaxOil = 100;
  tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/MainPanel.prefab");
  // A fatal failure in SetUp() also keeps the test body from running, so the tests can use root
  // and panel without null checks.
  ASSERT_TRUE(tpl);
  root = tpl->Instantiate();
  panel = root->GetComponent<MainPanel>();
  ASSERT_TRUE(panel);
  // The components need their scope before a test first updates the panel. It is passed as a raw
  // pointer, so the fixture's scope has to stay alive while they use it.
  for (auto* mono : root->GetComponentsInChildren<Vosk::MonoBase>(true)) mono->SetLifeScope(scope.get());
  panel->ThisScope = scope.get();
}
void MainPanelFlowTest::Send(M msg, sys::Args args) { panel->Invoke(static_cast<int32_t>(msg), args); }
engine::RectTransform* MainPanelFlowTest::Rect(const char* path) {
  // Gives null when the transform found is not a RectTransform, so callers have to check the
  // result.
  return dynamic_cast<engine::RectTransform*>(root->transform()->Find(path));
}
Calls MainPanelFlowTest::NeighbourCalls() const {
  Calls out;
  // rfind with position 0 tests only the start of the entry: "HUD x" is dropped, while "PortEF
  // 500001" stays. The order is kept and calls itself is unchanged.
  for (const auto& c : calls)
    if (c.rfind("HUD ", 0) != 0 && c.rfind("Build ", 0) != 0 && c.rfind("Invest ", 0) != 0) out.push_back(c);
  return out;
}

}  // namespace voyagetest::hudflow
