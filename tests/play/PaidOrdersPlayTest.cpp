// Paid orders as the store delivers them: a purchase the store confirms only after the game has
// gone (the store consumes it, so it never comes again) waits in the ledger and is granted, with
// its analytics, when the game starts again, once; a store answer repeated for a granted order
// grants nothing.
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

}  // namespace
}  // namespace play
