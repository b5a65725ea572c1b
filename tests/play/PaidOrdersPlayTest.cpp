// Paid orders as the store delivers them: a purchase the store confirms only after the game has
// gone waits in the ledger and is granted, with its analytics, when the game starts again, once; a
// store answer repeated for a granted order grants nothing. The store lets go of an order (it is
// consumed) only once its grant is on disk: a kill at any step between the payment and that
// leaves the order with the store, and the next start grants it once.
#include <functional>
#include <memory>
#include <string>

#include "engine/web/WebRequest.h"
#include "framework/module/IModule.h"
#include "framework/module/ModuleSystem.h"
#include "framework/startup/GameManager.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "data/save/MaroviaSaveModel.h"
#include "platform/sim/BriselBillingSim.h"
#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"
#include "runtime/json/JsonConvert.h"
#include "store/offers/StoreIAPManager.h"
#include "support/FailingDisk.h"

namespace play {
namespace {

using Marovia::StoreIAPManager;

// The analytics' diamond gains bought in the store.
int32_t StoreDiamondsReported() {
  int32_t sum = 0;
  for (const auto& e : platform::StagioSdkSim::Get().Data().events) {
    if (e.key != "res_get" || e.json.empty()) continue;
    const sys::Json p = sys::Json::parse(e.json);
    if (p.value("res_id", "") == "diamond" && p.value("res_evt_key", "") == "store") sum += p.value("amount", 0);
  }
  return sum;
}

// Ship level 3 with 50 diamonds (level-up-short); the first diamond card gives 60 and, at its first
// purchase, 60 more.
TEST_F(PlayTest, AnOrderConfirmedAfterTheGameWentIsGrantedOnceAtTheNextStart) {
  Start("level-up-short");
  Command("signin", "");
  TapWhenShown("topCon/diamondBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
  const int32_t diamonds = Save().GetDiamond();
  platform::BriselBillingSim::Get().Data().script.answer = platform::Delivery::Seconds(2.0);
  TapWhenShown("payItem_marovia_diamond_1/payBtn");
  ASSERT_TRUE(RunUntil([] {
    engine::WebRequest::WaitForTransfers();
    return StoreIAPManager::I().PurchaseInProgress();
  }, 1.9)) << "the purchase never started";
  // The game goes before the store answers; the answer finds no game.
  auto* modules = Marovia::GameManager::MainScope()->Get<Vosk::ModuleSystem>(false);
  ASSERT_NE(modules, nullptr);
  modules->Exit(Vosk::ModuleType::Marovia);
  Run(3.0);
  ASSERT_EQ(platform::BriselBillingSim::Get().Data().purchases.size(), 1u) << "the store took the payment";
  const std::string order = platform::BriselBillingSim::Get().Data().purchases[0].orderId;
  EXPECT_EQ(StoreIAPManager::I().Ledger().Data().Waiting.size(), 1u);

  Restart();
  ASSERT_TRUE(RunUntil([this, diamonds] { return Save().GetDiamond() == diamonds + 120; }, 10.0))
      << "the paid order was not granted at the start";
  EXPECT_EQ(StoreDiamondsReported(), 120) << "reported with the store's reason once";
  EXPECT_TRUE(StoreIAPManager::I().Ledger().Data().Waiting.empty());
  // The store repeats its answer for the order: nothing more.
  EXPECT_FALSE(StoreIAPManager::I().OnPurchaseConfirmed("marovia_diamond_1_cn", order, 600));
  Restart();
  Run(5.0);
  EXPECT_EQ(Save().GetDiamond(), diamonds + 120) << "the next start grants nothing again";
}

// Ship level 3 with 50 diamonds (level-up-short): the first diamond card (60, and 60 more at its
// first purchase) is bought, and the game is killed at one step of the order's way. Whatever was
// on disk at the kill, the next start leaves the player with the card's 120 diamonds exactly once,
// reported once, and the store's order consumed.
TEST_F(PlayTest, AKillBetweenThePaymentAndTheSavedGrantLosesNothingAndGrantsOnce) {
  using platform::BriselBillingSim;
  struct Kill {
    const char* when;
    // Before the buy tap; what it returns lives until the game is killed.
    std::function<std::shared_ptr<void>()> arrange;
    // The step the order has reached when the game is killed.
    std::function<bool()> reached;
    std::function<void()> atKill;
    int32_t grantedAtNextStart;  // diamonds the next start grants and reports
  };
  auto order = [] { return BriselBillingSim::Get().Data().purchases; };
  const Kill kills[] = {
      {"the store charged; its answer never reached the game",
       [] {
         BriselBillingSim::Get().Data().script.answer = platform::Delivery::Seconds(5.0);
         return std::shared_ptr<void>();
       },
       [order] { return order().size() == 1 && StoreIAPManager::I().PurchaseInProgress(); }, [] {}, 120},
      {"granted in play; the disk refused the saves",
       [] {
         auto disk = std::make_shared<testsupport::FailingDisk>();
         disk->Set(testsupport::FailingDisk::State::Full);
         return std::static_pointer_cast<void>(disk);
       },
       [this] { return Save().GetDiamond() == 170; }, [] {}, 120},
      {"granted and saved; the consumption lost on its way",
       [] { return std::shared_ptr<void>(); },
       [order] { return order().size() == 1 && order()[0].consumed; },
       [] { BriselBillingSim::Get().Data().purchases[0].consumed = false; }, 0},
  };
  for (const Kill& k : kills) {
    SCOPED_TRACE(k.when);
    Start("level-up-short");
    AllowErrorLine("could not be written", "the disk refuses the writes on purpose");
    AllowErrorLine("PlayerPrefs: cannot save", "the disk refuses the writes on purpose");
    ASSERT_EQ(Save().GetDiamond(), 50);
    Command("signin", "");
    TapWhenShown("topCon/diamondBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
    {
      std::shared_ptr<void> kept = k.arrange();
      TapWhenShown("payItem_marovia_diamond_1/payBtn");
      ASSERT_TRUE(RunUntil([&] {
        engine::WebRequest::WaitForTransfers();
        return k.reached();
      }, 4.0)) << "the order never reached the step";
      ASSERT_EQ(order().size(), 1u) << "the store took one payment";
      if (order()[0].consumed != (k.grantedAtNextStart == 0))
        ADD_FAILURE() << "the store let go of the order before its grant was on disk";
      k.atKill();
      Restart(60.0, false);  // killed where it stands
    }
    const int32_t startDiamonds = Save().GetDiamond();
    EXPECT_EQ(startDiamonds, k.grantedAtNextStart == 0 ? 170 : 50) << "what the disk held at the kill";
    ASSERT_TRUE(RunUntil([this] { return Save().GetDiamond() == 170; }, 10.0)) << "the paid order was not granted";
    Run(3.0);
    EXPECT_EQ(Save().GetDiamond(), 170) << "granted more than once";
    EXPECT_EQ(StoreDiamondsReported(), k.grantedAtNextStart);
    EXPECT_TRUE(order()[0].consumed) << "the store still holds the order";
    EXPECT_TRUE(StoreIAPManager::I().Ledger().IsGranted(order()[0].orderId));
    Restart();
    Run(5.0);
    EXPECT_EQ(Save().GetDiamond(), 170) << "the next start grants it again";
  }
}

}  // namespace
}  // namespace play
