// The offer packs that put themselves up, as a player meets them. The first progress pack follows
// the declined first-purchase pack at the second departure: its rewards (coins by the ship level),
// its store price beside the worth price, and on closing its icon flies to the HUD's shop button.
// The second progress pack follows the level-up to level 2 and is bought through the simulated
// store, which reports its price as the spend. From level 10 the launch offers the skin-merge bundle after the sign-in: its three packs,
// the back key closes it, the end of its week closes it, and the bundle bought owns the three
// hulls and never shows again.
#include "play/PlayWorld.h"

#include <mutex>
#include <string>

#include "common/enums/GameEnums.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/state/MaroviaManager.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "platform/sim/BriselBillingSim.h"
#include "platform/sim/StagioSdkSim.h"
#include "game/skin/MaroviaSkinManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/SkinMergeGiftPanel.h"

namespace play {
namespace {

class OfferPacksPlay : public PlayTest {
 protected:
  static constexpr const char* Pack = "ProgressGiftPanel(Clone)/content/";
  static constexpr const char* Bundle = "SkinMergeGiftPanel(Clone)/content/";

  // The destination map, Barcelona, a draw of recruits and the confirmation, as voyage.script.
  void SetSail() {
    TapWhenShown("sailBtn");
    TapWhenShown("portItem_Barcelona/SetBtn");
    TapWhenShown("NoAssuresBtn");
    TapWhenShown("ConfirmBtn", 15.0);
  }
  static Marovia::SkinMergeGiftPanel* BundlePanel() {
    for (auto* p : engine::FindObjectsOfType<Marovia::SkinMergeGiftPanel>())
      if (p->gameObject()->activeInHierarchy()) return p;
    return nullptr;
  }
  static Marovia::MaroviaSkinManager* Skins() {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    return game ? game->Get<Marovia::MaroviaSkinManager>(false) : nullptr;
  }
  // daily-open (level 12) with the day's sign-in closed: the bundle comes next.
  void StartToTheBundle() {
    Start("daily-open");
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SignDayPanel"); }, 20.0)) << "no sign-in";
    TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SkinMergeGiftPanel"); }, 5.0)) << "no skin-merge bundle after the sign-in";
    Run(kSettleSeconds);
  }
};

TEST_F(OfferPacksPlay, TheFirstProgressPackFollowsTheDeclinedFirstPurchaseAndItsIconFliesToTheShop) {
  Start("voyage-ready");
  EXPECT_FALSE(Marovia::GiftManager::I().GetProgressGiftId(Marovia::GiftManager::gift_sailing_b));
  // The store answers with its own price for the pack, 4.99, not the registered one.
  {
    platform::BillingState& store = platform::BriselBillingSim::Get().Data();
    std::lock_guard<std::mutex> lock(store.mutex);
    for (platform::BillingProduct& p : store.products)
      if (p.code == Marovia::GiftManager::gift_sailing_b) p.price = 499;
  }
  // A look into the shop first: its cards ask the store for the products' prices.
  TapWhenShown("leftCon/storeBtn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("ShopPanel"); }, 5.0)) << "no shop";
  Run(kSettleSeconds);
  Back();
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("ShopPanel"); }, 5.0));
  SetSail();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("FirstGiftPanel"); }, 20.0)) << "no first-purchase pack at the departure";
  Run(1.0);
  Back();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("ProgressGiftPanel"); }, 3.0)) << "no progress pack after it";
  Run(kSettleSeconds);
  EXPECT_TRUE(Marovia::GiftManager::I().GetProgressGiftId(Marovia::GiftManager::gift_sailing_b)) << "the departure records it";
  EXPECT_FALSE(Marovia::MaroviaManager::I().PauseOwner().empty()) << "the game holds still under the pack";
  // 120 diamonds, 20 basic rewards of level 6 (1800 each) and 30 fuel.
  EXPECT_EQ(TextOf(std::string(Pack) + "awards/award0/numText"), "+120");
  EXPECT_EQ(TextOf(std::string(Pack) + "awards/award1/numText"), "+36k");
  EXPECT_EQ(TextOf(std::string(Pack) + "awards/award2/numText"), "+30");
  EXPECT_EQ(TextOf(std::string(Pack) + "offImage/offText"), "70%");
  EXPECT_TRUE(Shown(std::string(Pack) + "quota/quotaText")) << "a recorded pack shows its purchase limit";
  // The store's price, and the worth price at the pack's 70 %: 4,990,000 micros x 70 / 100,000,000.
  EXPECT_EQ(TextOf(std::string(Pack) + "payBtn/priceText"), "USD 4.99");
  EXPECT_EQ(TextOf(std::string(Pack) + "worth/virtualPriceText"), "USD3.493");

  TapWhenShown(std::string(Pack) + "closeBtn");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("ProgressGiftPanel"); }, 3.0));
  engine::GameObject* icon = FindShown("giftIcon");
  engine::GameObject* shop = FindShown("leftCon/storeBtn");
  ASSERT_TRUE(icon && shop) << "the pack's icon flies over the HUD";
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty()) << Marovia::MaroviaManager::I().PauseOwner();
  Run(0.7);
  EXPECT_FALSE(icon->activeSelf()) << "the icon is put away at the shop button";
  const engine::Vector3 at = icon->transform()->position();
  const engine::Vector3 target = shop->transform()->position();
  EXPECT_NEAR(at.x, target.x, 0.5f);
  EXPECT_NEAR(at.y, target.y, 0.5f);
}

TEST_F(OfferPacksPlay, TheSecondProgressPackFollowsTheLevelUpAndItsPurchaseGrantsItsRewards) {
  Start("level-up-short");
  Run(5.0);
  EXPECT_EQ(Command("exp", "1"), "exp 1 -> level 2, levelled up");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("LevelUpdatePanel"); }, 10.0)) << "no level-up panel";
  Run(4.0);
  TapWhenShown("continueBtn");
  Run(3.0);
  TapWhenShown("continueBtn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("ShipBodyLevelUpPanel"); }, 10.0)) << "no new-look panel";
  Run(3.5);  // it takes taps once its hull has changed
  Tap("ShipBodyLevelUpPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("ProgressGiftPanel"); }, 5.0)) << "level 2 unlocks the second pack";
  Run(kSettleSeconds);
  // 320 diamonds, 50 basic rewards of level 2 (200 each) and 20 staff certificates.
  EXPECT_EQ(TextOf(std::string(Pack) + "awards/award0/numText"), "+320");
  EXPECT_EQ(TextOf(std::string(Pack) + "awards/award1/numText"), "+10k");
  EXPECT_EQ(TextOf(std::string(Pack) + "awards/award2/numText"), "+20");
  EXPECT_EQ(TextOf(std::string(Pack) + "offImage/offText"), "75%");

  Command("signin", "");
  const int32_t diamonds = Save().GetDiamond();
  const int32_t certificates = Save().GetEmployeeCertificate();
  const Marovia::BigNum coins = Coins();
  TapWhenShown(std::string(Pack) + "payBtn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("GetRewardPanel"); }, 10.0)) << "no reward pop-up after the purchase";
  EXPECT_FALSE(PanelOpen("ProgressGiftPanel")) << "the purchase closes the pack";
  EXPECT_EQ(platform::BriselBillingSim::Get().Data().purchases.size(), 1u);
  EXPECT_EQ(Save().GetDiamond(), diamonds + 320);
  EXPECT_EQ(Save().GetEmployeeCertificate(), certificates + 20);
  EXPECT_EQ((Coins() - coins).ToString(), "10k");
  EXPECT_EQ(Marovia::GiftManager::I().GetProgressGiftIdCount(Marovia::GiftManager::gift_navigation_b), 1);
  // The spend is the pack's bundled price (30), not a product registered at 0.
  const auto& properties = platform::StagioSdkSim::Get().Data().userProperties;
  ASSERT_EQ(properties.count("Qv/sum_money"), 1u) << "the purchase reports no spend";
  EXPECT_DOUBLE_EQ(std::stod(properties.at("Qv/sum_money")), 30.0);
}

TEST_F(OfferPacksPlay, TheSkinMergeBundleFollowsTheSignInFromLevelTenAndTheBackKeyClosesIt) {
  StartToTheBundle();
  Marovia::SkinMergeGiftPanel* panel = BundlePanel();
  ASSERT_NE(panel, nullptr);
  // The bundle's three packs in its order, Halloween, Christmas, frog, on the third, first and
  // second background.
  ASSERT_EQ(panel->Items().size(), 3u);
  const std::vector<std::string>& bgs = panel->itemBgs;
  ASSERT_EQ(bgs.size(), 3u);
  EXPECT_EQ(panel->Items()[0]->BgSprite(), bgs[2]);
  EXPECT_EQ(panel->Items()[1]->BgSprite(), bgs[0]);
  EXPECT_EQ(panel->Items()[2]->BgSprite(), bgs[1]);
  EXPECT_EQ(TextOf(std::string(Bundle) + "timeText"), Marovia::GiftManager::I().GetSkinMergeTime());
  EXPECT_TRUE(Save().TutorialData->SkinShop) << "the skin shop's step marks itself as it shows the bundle";
  EXPECT_FALSE(Marovia::MaroviaManager::I().PauseOwner().empty()) << "the game holds still under the bundle";
  Back();
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("SkinMergeGiftPanel"); }, 3.0)) << "the back key leaves it open";
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty()) << Marovia::MaroviaManager::I().PauseOwner();
  EXPECT_EQ(Marovia::GiftManager::I().IsUnlockExternalGift(Marovia::GiftType::ShinMergeGift),
            Marovia::ExternalGiftState::Start) << "closing keeps the offer";
}

// A week on, less a minute: the next day's launch offers the bundle once more, and its end closes it.
TEST_F(OfferPacksPlay, TheSkinMergeBundleClosesByItselfWhenItsWeekRunsOut) {
  StartToTheBundle();
  Back();
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("SkinMergeGiftPanel"); }, 3.0));
  Restart(7 * 24 * 3600.0 - 60.0);
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SignDayPanel"); }, 20.0)) << "no sign-in on the new day";
  TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SkinMergeGiftPanel"); }, 5.0)) << "the running offer shows again";
  EXPECT_TRUE(RunUntil([] { return !PanelOpenNamed("SkinMergeGiftPanel"); }, 90.0)) << "still open at " << Now() << " s";
  EXPECT_NE(Marovia::GiftManager::I().IsUnlockExternalGift(Marovia::GiftType::ShinMergeGift), Marovia::ExternalGiftState::Start);
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty()) << Marovia::MaroviaManager::I().PauseOwner();
}

TEST_F(OfferPacksPlay, TheBoughtSkinMergeBundleOwnsTheThreeHullsAndIsNotOfferedAgain) {
  StartToTheBundle();
  Marovia::MaroviaSkinManager* skins = Skins();
  ASSERT_NE(skins, nullptr);
  using S = MaroviaCommon::MaroviaSkinType;
  for (S s : {S::Hallowmas, S::Xmas, S::Frog}) EXPECT_FALSE(skins->IsOwn(s)) << sys::EnumToString(s);
  Command("signin", "");
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown(std::string(Bundle) + "allPayBtn");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("SkinMergeGiftPanel"); }, 10.0)) << "the purchase leaves the bundle open";
  EXPECT_EQ(platform::BriselBillingSim::Get().Data().purchases.size(), 1u);
  for (S s : {S::Hallowmas, S::Xmas, S::Frog}) EXPECT_TRUE(skins->IsOwn(s)) << sys::EnumToString(s);
  EXPECT_GT(Save().GetDiamond(), diamonds) << "the packs' diamonds";
  EXPECT_TRUE(RunUntil([] { return PanelOpenNamed("MaroviaSkinPanel"); }, 5.0)) << "the skin list shows the new hulls";
  Restart(600.0);
  Run(15.0);
  EXPECT_FALSE(PanelOpen("SkinMergeGiftPanel")) << "a bought bundle is not offered again";
}

}  // namespace
}  // namespace play
