// The shop as a player uses it: the HUD's coin button opens it on the coin section, a coin card
// trades diamonds for coins worth five of the level's base rewards, advert cards wait out their
// cool-down and sell out at the day's cap, the diamond counter opens it on the diamonds, whose
// money cards go through the simulated store, and the back key closes it.
#include "data/records/ProfileRecords.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "data/save/MaroviaSaveModel.h"
#include "platform/sim/BriselBillingSim.h"
#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

constexpr const char* ShopCoinCard = "payItem_marovia_coin_1";
constexpr const char* ShopCoinAdvert = "payItem_inapp_cash_0";

// The text a card shows at `child` (the runner's paths name only an object and its parent).
std::string ShopCardText(const std::string& card, const std::string& child) {
  engine::GameObject* go = engine::GameObject::Find(card);
  engine::Transform* t = go ? go->transform()->Find(child) : nullptr;
  engine::Text* text = t && t->gameObject()->activeInHierarchy() ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

size_t ShopAdvertsShown() {
  auto& sim = platform::StagioSdkSim::Get();
  std::lock_guard<std::mutex> lock(sim.Data().mutex);
  return sim.Data().adsShown.size();
}

// Level 3 (base reward 50), 500 coins, 50 diamonds.
TEST_F(PlayTest, TheCoinButtonOpensTheShopOnCoinsAndACoinCardTradesDiamondsForCoins) {
  Start("level-up-short");
  ASSERT_EQ(Save().GetDiamond(), 50);
  TapWhenShown("topCon/moneyBtn/add");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
  EXPECT_EQ(ShopCardText(ShopCoinCard, "currencyNum"), "+250");
  EXPECT_EQ(ShopCardText(ShopCoinCard, "payBtn/payTextObj/payText"), "20");
  const double coins = Coins().ToDouble();
  TapWhenShown(std::string(ShopCoinCard) + "/payBtn");
  EXPECT_EQ(Coins().ToDouble(), coins + 250.0);
  EXPECT_EQ(Save().GetDiamond(), 30);
  // Two more leave 10 diamonds; the fourth is refused with the diamond shortage.
  TapWhenShown(std::string(ShopCoinCard) + "/payBtn");
  TapWhenShown(std::string(ShopCoinCard) + "/payBtn");
  EXPECT_EQ(Save().GetDiamond(), 10);
  const double before = Coins().ToDouble();
  TapWhenShown(std::string(ShopCoinCard) + "/payBtn");
  EXPECT_EQ(Save().GetDiamond(), 10) << "nothing taken without the diamonds";
  EXPECT_EQ(Coins().ToDouble(), before);
  Back();
  Run(1.0);
  Back();
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("ShopPanel"); }, 5.0)) << "the back key leaves the shop open";
}

// The coin advert pays two base rewards, waits out its minute (a tap meanwhile only toasts) and
// sells out at the day's cap: a tap on the sold-out card asks for no advert.
TEST_F(PlayTest, TheShopsCoinAdvertCoolsDownAndSellsOutAtTheDailyCap) {
  Start("level-up-short");
  TapWhenShown("topCon/moneyBtn/add");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
  const std::string button = std::string(ShopCoinAdvert) + "/payBtn";
  ASSERT_EQ(ShopCardText(ShopCoinAdvert, "AdImage/AdNum"), "5/5");
  int watched = 0;
  for (int i = 0; i < 5; ++i) {
    const double coins = Coins().ToDouble();
    const size_t shown = ShopAdvertsShown();
    TapWhenShown(button);
    ASSERT_TRUE(RunUntil([&] { return Coins().ToDouble() >= coins + 100.0; }, 10.0)) << "advert " << i << " paid nothing";
    EXPECT_EQ(ShopAdvertsShown(), shown + 1);
    ++watched;
    if (i == 0) {
      // Still cooling down: a toast, no advert.
      TapWhenShown(button);
      EXPECT_TRUE(RunUntil([this] { return PanelOpen("ToastPanel"); }, 3.0)) << "no cool-down toast";
      EXPECT_EQ(ShopAdvertsShown(), shown + 1);
    }
    if (i < 4) Run(62.0);
  }
  EXPECT_EQ(watched, 5);
  EXPECT_EQ(Save().GetCoinAdCount(), 5);
  EXPECT_EQ(ShopCardText(ShopCoinAdvert, "AdImage/AdNum"), "0/5");
  // In the player's language.
  EXPECT_EQ(ShopCardText(ShopCoinAdvert, "payBtn/priceText"), Marovia::HudText::Get("Shop_des_sellout"));
  EXPECT_FALSE(Marovia::HudText::Get("Shop_des_sellout").empty());
  Run(62.0);
  const size_t shown = ShopAdvertsShown();
  const double coins = Coins().ToDouble();
  Tap(button);
  Run(3.0);
  EXPECT_EQ(ShopAdvertsShown(), shown) << "an advert past the day's cap";
  EXPECT_EQ(Coins().ToDouble(), coins);
}

// The diamond counter opens the diamonds; a money card is bought through the store once the
// player signed in.
TEST_F(PlayTest, TheDiamondCounterOpensTheShopOnDiamondsAndAMoneyCardBuysThem) {
  Start("level-up-short");
  Command("signin", "");
  TapWhenShown("topCon/diamondBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
  TapWhenShown("payItem_marovia_diamond_1/payBtn");
  ASSERT_TRUE(RunUntil([this] { return Save().GetDiamond() > 50; }, 10.0)) << "no diamonds bought";
  EXPECT_GE(Save().GetDiamond(), 110);
  EXPECT_EQ(platform::BriselBillingSim::Get().Data().purchases.size(), 1u);
}

}  // namespace
}  // namespace play
