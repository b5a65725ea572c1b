// The shortage pop-ups as a player meets them: a build the coins cannot pay opens the combined
// pop-up, whose paid row buys exactly the missing coins for diamonds; its advert row pays a fixed
// amount and is refused past the day's cap; a diamond spend the balance cannot cover opens the
// diamond pop-up with its free-diamond advert.
#include <cmath>

#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/sim/StagioSdkSim.h"
#include "store/offers/GiftManager.h"
#include "play/PlayWorld.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

constexpr const char* ShortagePopUp = "AllNotEnoughPanel";
constexpr const char* ShortagePaidRow = "payItem1";
constexpr const char* ShortageAdvertRow = "payItem0";

size_t ShortageAdvertsShown() {
  auto& sim = platform::StagioSdkSim::Get();
  std::lock_guard<std::mutex> lock(sim.Data().mutex);
  return sim.Data().adsShown.size();
}

class ShortagePlayTest : public PlayTest {
 protected:
  // Deck 1's first guest-room slot, its build button tapped with 100 coins.
  void TapBuildWithoutCoins(const char* save = "build-short") {
    Start(save);
    ASSERT_EQ(Coins().ToDouble(), 100.0);
    TapWhenShown("floor1Btn");
    TapWhenShown("Option_101001/content/optionBtn/buildIcon");
    TapWhenShown("buildingBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen(ShortagePopUp); }, 5.0)) << "no shortage pop-up";
    Run(1.0);
  }
  // A row's text at `child` (test paths name only an object and its parent).
  static std::string Row(const std::string& row, const std::string& child) {
    engine::GameObject* go = engine::GameObject::Find(row);
    engine::Transform* t = go ? go->transform()->Find(child) : nullptr;
    engine::Text* text = t && t->gameObject()->activeInHierarchy() ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
};

// Level 3 pays 450 coins a base reward: the advert row two of them, while the paid coin row sells
// ten (4500 coins) for 40 diamonds, so the missing coins cost their share of 40, rounded up.
TEST_F(ShortagePlayTest, ABuildWithoutCoinsOffersTheMissingCoinsForDiamondsAndThenGoesAhead) {
  TapBuildWithoutCoins();
  EXPECT_EQ(TextOf("AllNotEnoughPanel(Clone)/content/TitleText"), Marovia::HudText::Get("Advertisement_title_Insufficient"));
  EXPECT_FALSE(Marovia::HudText::Get("Advertisement_title_Insufficient").empty());
  EXPECT_TRUE(Shown(std::string(ShortageAdvertRow) + "/payBtn"));
  EXPECT_TRUE(Shown("payItem3/goShopBtn")) << "the shop row";
  EXPECT_FALSE(Shown("_enoughStartItem")) << "a coin shortage never shows the header row";
  EXPECT_EQ(Row(ShortageAdvertRow, "currencyNum"), "+900") << "two base rewards for an advert";
  EXPECT_EQ(Row(ShortageAdvertRow, "AdImage/AdNum"), "5/5");

  const std::string missing = Row(ShortagePaidRow, "currencyNum");
  ASSERT_GT(missing.size(), 1u);
  const double shortfall = std::stod(missing.substr(1));
  ASSERT_GT(shortfall, 0.0);
  const int32_t price = static_cast<int32_t>(std::ceil(static_cast<float>(shortfall / 4500.0) * 40.0f));
  EXPECT_EQ(Row(ShortagePaidRow, "payBtn/payTextObj/payText"), std::to_string(price));

  TapWhenShown(std::string(ShortagePaidRow) + "/payBtn");
  EXPECT_EQ(Coins().ToDouble(), 100.0 + shortfall) << "exactly the missing coins";
  EXPECT_EQ(Save().GetDiamond(), 50 - price);
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen(ShortagePopUp); }, 5.0)) << "the pop-up stays after the purchase";
  EXPECT_FALSE(PanelOpen("TimeLimitatedGiftPanel"));

  // The building panel's column is back, and the build now goes ahead with every coin.
  TapWhenShown("buildingBtn");
  EXPECT_TRUE(RunUntil([&] { return Coins().ToDouble() == 0.0; }, 5.0)) << "the build did not take the coins";
  EXPECT_FALSE(PanelOpen(ShortagePopUp));
}

// The coin advert row pays two base rewards (900 coins) per advert under the shared minute's cool-down, and
// past the day's five it sells out: a tap then asks for no advert.
TEST_F(ShortagePlayTest, TheShortageAdvertRowIsRefusedPastTheDailyLimit) {
  TapBuildWithoutCoins();
  const std::string button = std::string(ShortageAdvertRow) + "/payBtn";
  for (int i = 0; i < 5; ++i) {
    const double coins = Coins().ToDouble();
    const size_t shown = ShortageAdvertsShown();
    TapWhenShown(button);
    ASSERT_TRUE(RunUntil([&] { return Coins().ToDouble() >= coins + 900.0; }, 10.0)) << "advert " << i << " paid nothing";
    EXPECT_EQ(ShortageAdvertsShown(), shown + 1);
    EXPECT_TRUE(PanelOpen(ShortagePopUp)) << "an advert leaves the pop-up open";
    if (i < 4) Run(62.0);
  }
  EXPECT_EQ(Save().GetCoinAdCount(), 5);
  EXPECT_EQ(Row(ShortageAdvertRow, "AdImage/AdNum"), "0/5");
  EXPECT_EQ(Row(ShortageAdvertRow, "payBtn/priceText"), Marovia::HudText::Get("Shop_des_sellout"));
  Run(62.0);
  const size_t shown = ShortageAdvertsShown();
  const double coins = Coins().ToDouble();
  Tap(button);
  Run(3.0);
  EXPECT_EQ(ShortageAdvertsShown(), shown) << "an advert past the day's cap";
  EXPECT_EQ(Coins().ToDouble(), coins);
  // The back key closes the pop-up.
  Back();
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen(ShortagePopUp); }, 5.0));
}

// Two coin cards of the shop leave 10 diamonds; the third opens the diamond pop-up, whose
// advert pays the diamond advert row's 5 and counts down the day's three adverts.
TEST_F(ShortagePlayTest, ADiamondSpendTheBalanceCannotCoverOpensTheDiamondPopUpWithItsAdvert) {
  Start("level-up-short");
  TapWhenShown("topCon/moneyBtn/add");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
  for (int i = 0; i < 2; ++i) TapWhenShown("payItem_marovia_coin_1/payBtn");
  ASSERT_EQ(Save().GetDiamond(), 10);
  TapWhenShown("payItem_marovia_coin_1/payBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("NotEnoughDiamondPanel"); }, 5.0)) << "no diamond pop-up";
  Run(1.0);
  EXPECT_EQ(Row("AdItem", "currencyNum"), "5");
  EXPECT_EQ(Row("AdItem", "AdImage/AdNum"), "3/3");
  TapWhenShown("AdItem/adBtn");
  ASSERT_TRUE(RunUntil([this] { return Save().GetDiamond() == 15; }, 10.0)) << "the advert paid nothing";
  EXPECT_EQ(Row("AdItem", "AdImage/AdNum"), "2/3");
  // Cooling down: a second tap asks for nothing.
  const size_t shown = ShortageAdvertsShown();
  Tap("AdItem/adBtn");
  Run(2.0);
  EXPECT_EQ(ShortageAdvertsShown(), shown);
  EXPECT_EQ(Save().GetDiamond(), 15);
  Back();
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("NotEnoughDiamondPanel"); }, 5.0)) << "the back key leaves it open";
  EXPECT_TRUE(PanelOpen("ShopPanel")) << "the shop stays under it";
}

// At level 8 the coin shortage also offers the one-time coin pack. Closing the pop-up opens the
// pack; closing the pack asks first: back keeps both, leave declines the pack and closes both.
TEST_F(ShortagePlayTest, LeavingTheOneTimeCoinPackAsksFirstAndThenDeclinesIt) {
  TapBuildWithoutCoins("build-short-8");
  using Marovia::GiftType;
  ASSERT_TRUE(Shown("disposableItem/payBtn")) << "no one-time pack card";
  EXPECT_TRUE(Marovia::GiftManager::I().IsStartResDisposableData(GiftType::gift_CoinDisposable));
  TapWhenShown("AllNotEnoughPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("TimeLimitatedGiftPanel"); }, 5.0)) << "closing did not offer the pack";
  EXPECT_FALSE(PanelOpen(ShortagePopUp));
  Run(1.0);
  EXPECT_EQ(Row("titleImage", "titleText"), Marovia::HudText::Get("Gift_title_disposable"));
  EXPECT_TRUE(Shown("disposableCon"));
  EXPECT_FALSE(Shown("timeCon"));

  TapWhenShown("TimeLimitatedGiftPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("DisposableGiftTipPanel"); }, 5.0)) << "no leave confirmation";
  EXPECT_TRUE(PanelOpen("TimeLimitatedGiftPanel")) << "the pack stays under the tip";
  Run(1.0);
  TapWhenShown("DisposableGiftTipPanel(Clone)/content/backBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("DisposableGiftTipPanel"); }, 5.0));
  EXPECT_TRUE(PanelOpen("TimeLimitatedGiftPanel"));
  EXPECT_TRUE(Marovia::GiftManager::I().IsStartResDisposableData(GiftType::gift_CoinDisposable)) << "back declined the pack";

  TapWhenShown("TimeLimitatedGiftPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("DisposableGiftTipPanel"); }, 5.0)) << "the tip comes back";
  Run(1.0);
  TapWhenShown("DisposableGiftTipPanel(Clone)/content/closeBtn");
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("DisposableGiftTipPanel") && !PanelOpen("TimeLimitatedGiftPanel"); }, 5.0));
  EXPECT_FALSE(Marovia::GiftManager::I().IsStartResDisposableData(GiftType::gift_CoinDisposable)) << "leaving kept the pack";
  EXPECT_FALSE(Marovia::GiftManager::I().IsShowPanelTip);
}

}  // namespace
}  // namespace play
