/*
 * Declares the fixture for tests of the main HUD panel, together with the doubles placed around
 * it. The doubles come in two kinds: recording ones keep their own log of shows, messages or
 * texts, and order ones append a line to a list shared by reference, which shows the sequence
 * across different neighbours. The fixture holds most of them as shared pointers, registers them
 * in SetUp and exposes them to the tests. A test usually updates the panel, clears the shared
 * list, sends a message and then compares the logs.
 */
#pragma once
// The HUD on its bundled template over a booted save model, with recording doubles of the panels
// it opens and of the neighbours its first show calls, in order.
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
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "support/WorldTest.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/hud/MainUIExecutor.h"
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
#include "progression/collection/CollectIllustratedManager.h"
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
#include "support/doubles/ActivitySpies.h"
#include "support/doubles/RecordingExecutor.h"


namespace voyagetest::hudflow {

using M = MainPanelMsg;

// Stands in for an executor that is told things by message id. Invoke does not reach Base, so a
// message has no effect beyond its entry here.
template <class Base>
class MessageLog : public Base {
 public:
  // Only the id is kept; the arguments are dropped, so tests cannot check them through this log.
  void Invoke(int32_t msgID, const sys::Args&) override { messages.push_back(msgID); }
  // Ids in order of arrival, repeats included. Nothing here clears it, so comparing the whole
  // vector also checks how many messages came since the start of the test.
  std::vector<int32_t> messages;
};
// Counts the shows of a built panel's executor instead of loading its panel (curtain, banner, settlement).
template <class Base>
using ShowLog = testsupport::RecordingExecutor<Base>;
// The curtain is recorded, and what it covers (its covered and finished actions) runs at once.
class RecordingCurtain : public ShowLog<CutSenceExecutor> {
  SYS_TYPE(RecordingCurtain, "Test.RecordingCurtain", CutSenceExecutor)
 public:
  ~RecordingCurtain() override;
  // Runs the actions before it returns, so a caller sees the covered work done at once and not
  // after an animation.
  void Show(const sys::Args& args) override;
};
// Lets a test check that the shop was told of a new day, and that it was told only once for the
// same day.
class RecordingShop : public MessageLog<ShopPanelUIExecutor> {
  SYS_TYPE(RecordingShop, "Test.RecordingShop", ShopPanelUIExecutor)
 public:
  ~RecordingShop() override;
};
// The banner and the settlement panel are recorded instead of shown.
class RecordingBanner : public ShowLog<SailingPopUpExecutor> {
  SYS_TYPE(RecordingBanner, "Test.RecordingBanner", SailingPopUpExecutor)
 public:
  ~RecordingBanner() override;
};
class RecordingPort : public ShowLog<PortExecutor> {
  SYS_TYPE(RecordingPort, "Test.RecordingPort", PortExecutor)
 public:
  ~RecordingPort() override;
};
class RecordingSettlement : public ShowLog<SettlementUIExecutor> {
  SYS_TYPE(RecordingSettlement, "Test.RecordingSettlement", SettlementUIExecutor)
 public:
  ~RecordingSettlement() override;
};
class RecordingShortage : public MessageLog<AllNotEnoughUIExecutor> {
  SYS_TYPE(RecordingShortage, "Test.RecordingShortage", AllNotEnoughUIExecutor)
 public:
  ~RecordingShortage() override;
};

// Doubles that write the first show's calls to the neighbours into one list, in order.
class OrderTutorial : public testsupport::TutorialManagerSpy {
  // The last argument names the production class, although the C++ base is the spy. The other
  // doubles with a class in between do the same.
  SYS_TYPE(OrderTutorial, "Test.OrderTutorial", TutorialManager)
 public:
  explicit OrderTutorial(Calls& calls);
  ~OrderTutorial() override;
  void HandleOldUserData() override;
  void StartTutorial(Rect a, Rect b, Rect c, Rect d, Rect e, Rect f, Rect g) override;
  void StartPortInvest(Rect rect) override;
  // A reference to a list owned elsewhere, so that list must outlive the double. The other order
  // doubles hold it in the same way.
  Calls& calls_;
};
// Replaces both calls with log entries, so a test can see that the panel asked for a notification
// without running the code that sets one.
class OrderNotifications : public NotificationManager {
  SYS_TYPE(OrderNotifications, "Test.OrderNotifications", NotificationManager)
 public:
  explicit OrderNotifications(Calls& calls);
  ~OrderNotifications() override;
  void SetNoti() override;
  void OfflineRevenueNoti() override;
  Calls& calls_;
};
class OrderBook : public CollectIllustratedManager {
  SYS_TYPE(OrderBook, "Test.OrderBook", CollectIllustratedManager)
 public:
  explicit OrderBook(Calls& calls);
  ~OrderBook() override;
  void RefreshEntranceTip() override;
  Calls& calls_;
};
// Mixed on purpose of the override: SetLoginTime logs and goes on to the real manager, while
// AdjustIAPMoneyUp and PortEF stop at the log.
class OrderTrack : public TrackManager {
  SYS_TYPE(OrderTrack, "Test.OrderTrack", TrackManager)
 public:
  explicit OrderTrack(Calls& calls);
  ~OrderTrack() override;
  void SetLoginTime(sys::TimeSpan span) override;
  void AdjustIAPMoneyUp() override;
  void PortEF(int32_t port) override;
  Calls& calls_;
};
// Adds the order log to the spy, whose saveSyncs count the focus test reads. Entry set-up is
// logged and then still carried out.
class OrderEntries : public testsupport::MainPanelManagerSpy {
  SYS_TYPE(OrderEntries, "Test.OrderEntries", MainPanelManager)
 public:
  explicit OrderEntries(Calls& calls);
  ~OrderEntries() override;
  void SetUpEntryItem(engine::RectTransform* container, engine::GameObject* entry) override;
  Calls& calls_;
};
// Show only logs, so a click leaves an entry and no ripple is drawn by the base class.
class OrderRipple : public ClickedWaveExecutor {
  SYS_TYPE(OrderRipple, "Test.OrderRipple", ClickedWaveExecutor)
 public:
  explicit OrderRipple(Calls& calls);
  ~OrderRipple() override;
  void Show(const sys::Args&) override;
  Calls& calls_;
};
// SetUp does not register this one, so a test that wants the purchase start in its log has to
// install it itself. Init still runs the real one after logging.
class OrderPurchases : public StoreIAPManager {
 public:
  explicit OrderPurchases(Calls& calls);
  ~OrderPurchases() override;
  void Init(Vosk::ILifeScope* scope) override;
  Calls& calls_;
};
// Also left out of SetUp; the voyage test puts it in place of the ShipAndWharfManager singleton.
// Only the visitor removal is replaced, and the rest of the manager works as in production.
class OrderWharf : public ShipAndWharfManager {
 public:
  explicit OrderWharf(Calls& calls);
  ~OrderWharf() override;
  void RemoveTimeoutVisitor(bool isOnline) override;
  Calls& calls_;
};
class RecordingToast : public ToastUIExecutor {
  SYS_TYPE(RecordingToast, "Test.RecordingToast", ToastUIExecutor)
 public:
  ~RecordingToast() override;
  void Show(const sys::Args& args) override;
  // The first argument of each show, in order; further arguments are not kept.
  std::vector<std::string> texts;
};

// Each test gets a fresh fixture, so logs and counts start empty. The doubles are built with the
// fixture, before SetUp registers them, and calls must already exist by then because several take
// a reference to it.
class MainPanelFlowTest : public VoyageTest {
 protected:
  MainPanelFlowTest();
  ~MainPanelFlowTest() override;
  void SetUp() override;
  // Calls the panel's Invoke directly and returns when it does. The arguments are positional, so
  // their order and types must be what the panel expects for that message.
  void Send(M msg, sys::Args args = {});
  // The path is looked up from the panel's root, so this works only once SetUp has filled root.
  engine::RectTransform* Rect(const char* path);

  std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>();
  std::shared_ptr<RecordingShortage> shortage = std::make_shared<RecordingShortage>();
  std::shared_ptr<OrderEntries> entries = std::make_shared<OrderEntries>(calls);
  std::shared_ptr<OrderTutorial> tutorial = std::make_shared<OrderTutorial>(calls);
  std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
  // The production class, not a double, so what it does in a test is real.
  std::shared_ptr<SolicitingManager> soliciting = std::make_shared<SolicitingManager>();
  std::shared_ptr<RecordingPort> port = std::make_shared<RecordingPort>();
  // The calls of the doubles above, without the messages the fixture's own doubles log.
  Calls NeighbourCalls() const;
  std::shared_ptr<RecordingBanner> banner = std::make_shared<RecordingBanner>();
  std::shared_ptr<RecordingSettlement> settlement = std::make_shared<RecordingSettlement>();
  std::shared_ptr<RecordingCurtain> curtain = std::make_shared<RecordingCurtain>();
  // The fixture owns the template; root and panel below are plain pointers, null until SetUp fills
  // them, and are not deleted through this class.
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  MainPanel* panel = nullptr;
};

}  // namespace voyagetest::hudflow
