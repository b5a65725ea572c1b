// Purchases as a player makes them: the HUD's engineer button opens the engineer offer, its buy
// button goes through the simulated store once the device is online and the player signed in, and
// the engineer is granted and the pop-up closed.
#include <functional>

#include "play/PlayWorld.h"

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/web/WebRequest.h"
#include "platform/sim/BriselBillingSim.h"
#include "store/offers/StoreIAPManager.h"

namespace play {
namespace {

// A player who is offline, or not signed in, buys nothing: the toast, or the login, shows.
TEST_F(PlayTest, AnEngineerIsNotBoughtOfflineOrWithoutSigningIn) {
  Start("build-slot");
  TapWhenShown("buildEngineerBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("BuyEngineerPanel"); }, 5.0)) << "no engineer offer";
  // The probe's answer comes from a real socket: every frame waits for the transfers in flight, so
  // no answer lands after the step that expects it (the local page's time-out is long, see
  // ProbePage), however loaded the machine.
  const auto settled = [](const std::function<bool()>& seen) {
    return [seen] {
      engine::WebRequest::WaitForTransfers();
      return seen();
    };
  };
  TapWhenShown("content/buyBtn");
  // The probe answers, the sign-in is offered and declined (the account library's default).
  EXPECT_FALSE(RunUntil(settled([] { return false; }), 2.0));
  EXPECT_TRUE(platform::BriselBillingSim::Get().Data().purchases.empty()) << "not signed in";
  EXPECT_TRUE(PanelOpen("BuyEngineerPanel"));
  Command("signin", "");
  Probe().status = 503;
  TapWhenShown("content/buyBtn");
  EXPECT_TRUE(RunUntil(settled([this] { return PanelOpen("ToastPanel"); }), 3.0)) << "no connection toast";
  Run(1.0);
  EXPECT_TRUE(platform::BriselBillingSim::Get().Data().purchases.empty()) << "offline";
  Probe().status = 200;
  TapWhenShown("content/buyBtn");
  ASSERT_TRUE(RunUntil(settled([this] { return Save().PropertySaveData->BuildEnengineer == 2; }), 10.0))
      << "no engineer granted";
}

// Ship level 3, one engineer.
TEST_F(PlayTest, TheEngineerOfferIsBoughtThroughTheStoreAndGrantsAnEngineer) {
  Start("build-slot");
  ASSERT_TRUE(RunUntil([] { return !Marovia::StoreIAPManager::I().Registered().empty(); }, 10.0))
      << "no products registered at the launch's end";
  for (const auto& product : Marovia::StoreIAPManager::I().Registered())
    EXPECT_FALSE(product.Code.empty()) << product.Title << ": a bundled product without a code";
  EXPECT_EQ(Save().PropertySaveData->BuildEnengineer, 1);
  Command("signin", "");
  TapWhenShown("buildEngineerBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("BuyEngineerPanel"); }, 5.0)) << "no engineer offer";
  TapWhenShown("content/buyBtn");
  ASSERT_TRUE(RunUntil([this] { return Save().PropertySaveData->BuildEnengineer == 2; }, 10.0)) << "no engineer granted";
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("BuyEngineerPanel"); }, 5.0)) << "the offer stays open";
  EXPECT_EQ(platform::BriselBillingSim::Get().Data().purchases.size(), 1u);
  // Every start of the store lists the owned pack again: nothing more is granted.
  Restart();
  Run(5.0);
  EXPECT_EQ(Save().PropertySaveData->BuildEnengineer, 2);
}

}  // namespace
}  // namespace play
