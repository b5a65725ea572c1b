// The level pass as a player reaches it from the mission panel's small card: closed (the bundled
// switch is off) the card's button is greyed under its notice; open, the card leads to the pass
// panel, whose top and bottom slide in, and whose close slides them out before it goes; a closed
// card leads nowhere and the premium card is granted only by a purchase.
#include <string>

#include "common/widgets/UIGrayscale.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/web/WebRequest.h"
#include "platform/sim/BriselBillingSim.h"
#include "store/offers/StoreIAPManager.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

class LevelPassPlay : public PlayTest {
 protected:
  static constexpr const char* Card = "marovia_level_pass_vip_cn";  // the bundled premium card's product
  void OpenMissions() {
    if (RunUntil([this] { return PanelOpen("SignDayPanel"); }, 12.0)) TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
    Run(0.5);
    TapWhenShown("missionBtn");
    ASSERT_TRUE(RunUntil([this] { return Shown("edPassCardSmallMono/goToEdPassBtn"); }, 5.0));
    Run(kSettleSeconds);
  }
  bool CardGreyed() const {
    engine::GameObject* btn = FindShown("edPassCardSmallMono/goToEdPassBtn");
    auto* grey = btn ? btn->GetComponent<Marovia::UIGrayscale>() : nullptr;
    return grey && grey->enabled();
  }
};

TEST_F(LevelPassPlay, AClosedPassGreysTheSmallCardUnderItsNotice) {
  Start("restaurant-open");
  OpenMissions();
  EXPECT_TRUE(CardGreyed());
  EXPECT_EQ(TextOf("edPassCardSmallMono/tipsContent/tipsTxt"), "尚未开启");  // "Not open yet"
  Tap("edPassCardSmallMono/goToEdPassBtn");
  Run(1.0);
  EXPECT_FALSE(PanelOpen("EdPassCardPanel")) << "a closed pass does not open";
}

TEST_F(LevelPassPlay, AnOpenPassSlidesItsPanelInFromTheCardAndOutAtTheClose) {
  UseAssetsOverlay("play/level-pass-open");
  Start("restaurant-open");
  OpenMissions();
  EXPECT_FALSE(CardGreyed());
  EXPECT_FALSE(Shown("edPassCardSmallMono/tipsContent"));
  EXPECT_EQ(TextOf("edPassCardSmallMono/lvTxt"), "1");
  Tap("edPassCardSmallMono/goToEdPassBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("EdPassCardPanel"); }, 3.0));
  engine::GameObject* top = FindShown("EdPassCardPanel(Clone)/top");
  ASSERT_NE(top, nullptr);
  auto* topRt = dynamic_cast<engine::RectTransform*>(top->transform());
  const float entering = topRt->anchoredPosition().y;
  Run(1.0);
  const float resting = topRt->anchoredPosition().y;
  EXPECT_GT(entering, resting) << "the top came down into place";
  EXPECT_EQ(TextOf("EdPassCardPanel(Clone)/top/exp/leftLvText"), "1");
  EXPECT_FALSE(TextOf("EdPassCardPanel(Clone)/top/cutTimeDownText").empty());
  EXPECT_TRUE(Shown("EdPassCardPanel(Clone)/list/viewport/content")) << "the level columns";

  Back();
  Run(0.5);
  EXPECT_TRUE(PanelOpen("EdPassCardPanel")) << "the back key leaves the pass open";
  Tap("EdPassCardPanel(Clone)/top/closeBtn");
  Run(0.1);
  EXPECT_TRUE(PanelOpen("EdPassCardPanel")) << "still sliding out";
  EXPECT_GT(topRt->anchoredPosition().y, resting);
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("EdPassCardPanel"); }, 2.0));
}

// The premium card is a paid product: its pop-up's buy button goes through the store, a player not
// signed in buys nothing, and only the store's confirmation lifts the premium lock, which a restart
// keeps; a second answer of the same order grants nothing more.
TEST_F(LevelPassPlay, ThePremiumCardIsGrantedOnlyByThePurchaseTheStoreConfirms) {
  UseAssetsOverlay("play/level-pass-open");
  Start("restaurant-open");
  auto openPass = [this] {
    OpenMissions();
    Tap("edPassCardSmallMono/goToEdPassBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("EdPassCardPanel"); }, 3.0));
    Run(1.0);
  };
  openPass();
  ASSERT_TRUE(Shown("EdPassCardPanel(Clone)/list/highLock"));
  TapWhenShown("EdPassCardPanel(Clone)/top/buyHighBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("EdPassVipCardBuyPanel"); }, 3.0));
  const std::string buy = "EdPassVipCardBuyPanel(Clone)/content/buyBtn";
  TapWhenShown(buy);
  Run(2.0);
  auto& store = platform::BriselBillingSim::Get().Data();
  EXPECT_TRUE(store.purchases.empty()) << "not signed in: no purchase";
  EXPECT_TRUE(PanelOpen("EdPassVipCardBuyPanel")) << "nothing was granted";
  Command("signin", "");
  ASSERT_TRUE(RunUntil([] { return Marovia::StoreIAPManager::I().GetProductData(Card) != nullptr; }, 5.0))
      << "the store never listed the card";
  TapWhenShown(buy);
  ASSERT_TRUE(RunUntil([this] {
    engine::WebRequest::WaitForTransfers();
    return !PanelOpen("EdPassVipCardBuyPanel");
  }, 10.0)) << "the confirmed purchase did not close the pop-up";
  ASSERT_EQ(store.purchases.size(), 1u);
  EXPECT_EQ(store.purchases[0].code, Card);
  Run(0.5);
  EXPECT_FALSE(Shown("EdPassCardPanel(Clone)/list/highLock")) << "the premium rows are open";
  EXPECT_FALSE(Shown("EdPassCardPanel(Clone)/top/buyHighBtn"));
  // The store answers the same order again: nothing more, and no second purchase report.
  EXPECT_FALSE(Marovia::StoreIAPManager::I().OnPurchaseConfirmed(Card, store.purchases[0].orderId, 1200));

  Restart();
  openPass();
  EXPECT_FALSE(Shown("EdPassCardPanel(Clone)/list/highLock")) << "the card is kept";
}

}  // namespace
}  // namespace play
