// The shop's tabs as a player meets them: the HUD's fuel counter opens the shop on the fuel tab
// with the tab column moved up a tab, and its close button closes it once the opening has played
// back; the coin counter opens it on coins; the diamond pop-up's shop button, over the open shop,
// only scrolls it to the diamonds (the sections are not built again); a tab tapped while a scroll
// runs is ignored. The free certificate card stops at the day's limit until the next day, and two
// quick taps on an advert card ask for one advert. The progress-pack card names the levels that open
// its packs, offers the next pack once a quota is used and then reads "Purchased".
#include <mutex>
#include <string>

#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sim/BriselBillingSim.h"
#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"
#include "store/offers/GiftManager.h"
#include "store/shop/ShopPanel.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

// The text a card shows at `child` (test paths name only an object and its parent).
std::string ShopTabsCardText(const std::string& card, const std::string& child) {
  engine::GameObject* go = engine::GameObject::Find(card);
  engine::Transform* t = go ? go->transform()->Find(child) : nullptr;
  engine::Text* text = t && t->gameObject()->activeInHierarchy() ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

size_t ShopTabsAdvertsShown() {
  auto& sim = platform::StagioSdkSim::Get();
  std::lock_guard<std::mutex> lock(sim.Data().mutex);
  return sim.Data().adsShown.size();
}

class ShopTabsPlay : public PlayTest {
 protected:
  static Marovia::ShopPanel* Shop() {
    engine::GameObject* go = engine::GameObject::Find("ShopPanel(Clone)");
    return go ? go->GetComponent<Marovia::ShopPanel>() : nullptr;
  }
  // The tab drawn as selected; -1 when none or more than one is.
  static int32_t SelectedTabDrawn() {
    Marovia::ShopPanel* shop = Shop();
    if (!shop) return -1;
    int32_t selected = -1;
    for (size_t i = 0; i < shop->goodsBtn.size(); ++i) {
      engine::Button* tab = shop->goodsBtn[i].Get();
      auto* image = tab ? tab->gameObject()->GetComponent<engine::Image>() : nullptr;
      if (!image || !image->sprite() || image->sprite()->name != Marovia::ShopPanel::select_Img) continue;
      if (selected != -1) return -1;
      selected = static_cast<int32_t>(i);
    }
    return selected;
  }
  static float TabColumnY() {
    Marovia::ShopPanel* shop = Shop();
    auto* column = shop && shop->btnVerticalLayoutGroup ? static_cast<engine::RectTransform*>(shop->btnVerticalLayoutGroup->transform()) : nullptr;
    return column ? column->anchoredPosition().y : -1.0f;
  }
  static int32_t Sections() {
    Marovia::ShopPanel* shop = Shop();
    engine::RectTransform* column = shop ? shop->content.Get() : nullptr;
    int32_t n = 0;
    for (int32_t i = 0; column && i < column->childCount(); ++i)
      if (column->GetChild(i)->gameObject()->name().rfind("currencyItem_", 0) == 0) ++n;
    return n;
  }
  bool ScrollDone() { return RunUntil([] { return Shop() && Shop()->ScrollFinished(); }, 5.0); }
};

// Level 3, 50 diamonds; the coin card costs 20.
TEST_F(ShopTabsPlay, TheShopOpensOnItsGoodsTabAndAnOpenShopOnlyScrolls) {
  Start("level-up-short");
  TapWhenShown("topCon/fuelOilBtn/add");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
  Run(1.0);
  ASSERT_TRUE(ScrollDone());
  EXPECT_EQ(SelectedTabDrawn(), 4);
  EXPECT_GT(TabColumnY(), 0.0f) << "the tab column did not move up a tab";
  EXPECT_EQ(Sections(), 5);
  // The close plays the opening back before the shop goes.
  Tap("ShopPanel(Clone)/top/closeBtn");
  Run(Frame());
  EXPECT_TRUE(PanelOpen("ShopPanel")) << "closed without playing back";
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("ShopPanel"); }, 5.0)) << "the shop stayed";

  TapWhenShown("topCon/moneyBtn/add");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
  Run(1.0);
  ASSERT_TRUE(ScrollDone());
  EXPECT_EQ(SelectedTabDrawn(), 1);
  EXPECT_EQ(TabColumnY(), 0.0f);
  for (int i = 0; i < 3; ++i) TapWhenShown("payItem_marovia_coin_1/payBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("NotEnoughDiamondPanel"); }, 5.0)) << "no diamond pop-up";
  // Its shop button shows the open shop on diamonds: a scroll, no second build.
  TapWhenShown("ShopItem/goShopBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("NotEnoughDiamondPanel"); }, 5.0));
  ASSERT_TRUE(ScrollDone());
  Run(0.5);
  EXPECT_TRUE(PanelOpen("ShopPanel"));
  EXPECT_EQ(SelectedTabDrawn(), 2);
  EXPECT_EQ(Sections(), 5) << "the sections were built again";

  // A tab tapped while another tab's scroll runs is ignored.
  const std::string tap = Tap("bg_Left/goodsBtnRt/tabs/tab3");
  EXPECT_EQ(tap.find("covering"), std::string::npos) << tap;
  Run(Frame());
  ASSERT_FALSE(Shop()->ScrollFinished()) << "the scroll ended within a frame";
  Tap("bg_Left/goodsBtnRt/tabs/tab5");
  ASSERT_TRUE(ScrollDone());
  Run(0.5);
  EXPECT_EQ(SelectedTabDrawn(), 3);
}

// The free certificate card pays one a tap up to the day's limit and then sells out; the next day
// restores it, a restart the same day does not. Two taps on an advert card in one go ask for one advert.
TEST_F(ShopTabsPlay, FreeCertificatesStopAtTheDailyLimitUntilTheNextDay) {
  const char* card = "payItem_inapp_staff_0";
  Start("level-up-short");
  TapWhenShown("topCon/moneyBtn/add");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
  ASSERT_TRUE(ScrollDone());

  Run(1.0);
  const size_t adverts = ShopTabsAdvertsShown();
  const std::string first = Tap("payItem_inapp_cash_0/payBtn");
  const std::string second = Tap("payItem_inapp_cash_0/payBtn");
  Run(3.0);
  EXPECT_EQ(ShopTabsAdvertsShown(), adverts + 1) << first << " | " << second;

  TapWhenShown("bg_Left/goodsBtnRt/tabs/tab3");
  ASSERT_TRUE(ScrollDone());
  Run(0.5);
  const std::string full = ShopTabsCardText(card, "AdImage/AdNum");
  const size_t slash = full.find('/');
  ASSERT_NE(slash, std::string::npos) << full;
  const int32_t limit = std::stoi(full.substr(slash + 1));
  ASSERT_GT(limit, 0);
  EXPECT_EQ(full, std::to_string(limit) + "/" + std::to_string(limit));
  const int32_t start = Save().GetEmployeeCertificate();
  for (int32_t i = 0; i < limit; ++i) TapWhenShown(std::string(card) + "/payBtn");
  EXPECT_EQ(Save().GetEmployeeCertificate(), start + limit);
  EXPECT_EQ(ShopTabsCardText(card, "AdImage/AdNum"), "0/" + std::to_string(limit));
  Tap(std::string(card) + "/payBtn");
  Run(1.0);
  EXPECT_EQ(Save().GetEmployeeCertificate(), start + limit) << "a certificate past the day's limit";

  Run(3.0);  // the records are written
  Restart(60.0);
  TapWhenShown("topCon/moneyBtn/add");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop after the restart";
  Run(1.0);
  EXPECT_EQ(ShopTabsCardText(card, "AdImage/AdNum"), "0/" + std::to_string(limit)) << "a restart restored the day's count";
  Restart(24.0 * 3600.0);
  TapWhenShown("topCon/moneyBtn/add");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop the next day";
  Run(1.0);
  EXPECT_EQ(ShopTabsCardText(card, "AdImage/AdNum"), full) << "the next day did not restore the free certificates";
}

// A level-1 ship that has not sailed twice: the progress-pack card's tabs are locked, the second
// and third naming the levels that open them (2 and 10 in the bundled level table), and its buy
// button sells nothing.
TEST_F(ShopTabsPlay, TheNewGamesProgressPackCardNamesTheLevelsThatOpenItsPacks) {
  Start("level-up-short");
  Command("signin", "");  // so that a sale would reach the store
  ASSERT_EQ(Save().GetLv(), 1);
  TapWhenShown("topCon/moneyBtn/add");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
  ASSERT_TRUE(ScrollDone());
  EXPECT_EQ(ShopTabsCardText("CurrencyGiftItem", "giftBtn_0/giftName"), Marovia::HudText::Get("Gift_des_unlock"));
  EXPECT_EQ(ShopTabsCardText("CurrencyGiftItem", "giftBtn_1/giftName"), Marovia::HudText::Format("Build_text_Unlock", sys::MakeArgs(2)));
  EXPECT_EQ(ShopTabsCardText("CurrencyGiftItem", "giftBtn_2/giftName"), Marovia::HudText::Format("Build_text_Unlock", sys::MakeArgs(10)));
  EXPECT_NE(Marovia::HudText::Format("Build_text_Unlock", sys::MakeArgs(10)), Marovia::HudText::Format("Build_text_Unlock", sys::MakeArgs(2)))
      << "the unlock text shows no level";
  TapWhenShown("bg_Left/goodsBtnRt/tabs/tab0");  // up to the card
  ASSERT_TRUE(ScrollDone());
  Run(0.5);
  const size_t purchases = platform::BriselBillingSim::Get().Data().purchases.size();
  const std::string tap = Tap("CurrencyGiftItem/payBtn");
  EXPECT_EQ(tap.find("covering"), std::string::npos) << tap;
  Run(2.0);
  EXPECT_EQ(platform::BriselBillingSim::Get().Data().purchases.size(), purchases) << "a locked pack was sold";
}

// A ship that has the sailing pack (quota 1) and the navigation pack (quota 2) open: the card
// offers the sailing pack; once it is bought the next opening offers the navigation pack, and
// with both quotas used the card reads "Purchased" and sells nothing more.
TEST_F(ShopTabsPlay, TheProgressPackCardOffersTheNextPackAfterAQuotaAndThenReadsPurchased) {
  Start("progress-packs");
  Command("signin", "");
  EXPECT_EQ(ClosePackIfUp(), "ProgressGiftPanel") << "the launch queue offers the first progress pack";
  auto& billing = platform::BriselBillingSim::Get();
  auto open = [this] {
    // The open packs' own panel offers itself over the HUD at the start and after a purchase.
    ClosePackIfUp(2.0);
    TapWhenShown("topCon/moneyBtn/add");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
    ASSERT_TRUE(ScrollDone());
    TapWhenShown("bg_Left/goodsBtnRt/tabs/tab0");  // up to the card
    ASSERT_TRUE(ScrollDone());
    Run(0.5);
  };
  auto close = [this] {
    Tap("ShopPanel(Clone)/top/closeBtn");
    ASSERT_TRUE(RunUntil([this] { return !PanelOpen("ShopPanel"); }, 5.0));
  };
  auto buy = [&] {
    const size_t before = billing.Data().purchases.size();
    const std::string tap = TapWhenShown("CurrencyGiftItem/payBtn");
    ASSERT_TRUE(RunUntil([&] { return billing.Data().purchases.size() == before + 1; }, 10.0)) << "no purchase: " << tap;
    Run(2.0);
  };
  const std::string sailing = Marovia::HudText::Get(Marovia::GiftManager::I().GetTitleName(Marovia::GiftManager::gift_sailing_b));
  const std::string navigation =
      Marovia::HudText::Get(Marovia::GiftManager::I().GetTitleName(Marovia::GiftManager::gift_navigation_b));
  ASSERT_NE(sailing, navigation);

  open();
  EXPECT_EQ(ShopTabsCardText("CurrencyGiftItem", "giftBtn_1/giftName"), Marovia::HudText::Get("Gift_title_navigation"));
  EXPECT_EQ(ShopTabsCardText("CurrencyGiftItem", "titleBg/titleText"), sailing);
  buy();
  close();
  open();
  EXPECT_EQ(ShopTabsCardText("CurrencyGiftItem", "titleBg/titleText"), navigation) << "not the next buyable pack";
  buy();
  buy();
  close();
  open();
  EXPECT_EQ(ShopTabsCardText("CurrencyGiftItem", "payBtn/priceText"), Marovia::HudText::Get("Build_text_Purchased"));
  EXPECT_FALSE(Marovia::HudText::Get("Build_text_Purchased").empty());
  const size_t purchases = billing.Data().purchases.size();
  const std::string tap = Tap("CurrencyGiftItem/payBtn");
  EXPECT_EQ(tap.find("covering"), std::string::npos) << tap;
  Run(2.0);
  EXPECT_EQ(billing.Data().purchases.size(), purchases) << "a pack past its quota was sold";
}

}  // namespace
}  // namespace play
