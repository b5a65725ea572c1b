// The advert goods' cool-downs: how frames count seconds, what the panels hear, and that one
// cool-down is shared by every panel offering that goods.
#include <gtest/gtest.h>

#include "store/offers/OffersWorld.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/NotEnoughDiamondPanelMsg.h"
#include "store/shop/ShopADManager.h"
#include "store/shop/ShopPanelMsg.h"
#include "store/shop/ShopPanelUIExecutor.h"

namespace offerstest {

// Runs the advert cool-downs by feeding frame times by hand and comparing the messages that
// recording panels collect. Starting a cool-down sets its seconds and tells the panels to change
// their button image; counted seconds then send the text updates. One gathered time serves the
// different goods, so their seconds fall together, while the seconds left and the running flag
// belong to each goods alone.
OFFERS_RECORDING_PANEL(ShopPanelSpy, ShopPanelUIExecutor)
ShopPanelSpy::~ShopPanelSpy() = default;

namespace {

class ShopADManagerTest : public OffersTest {
 protected:
  void SetUp() override {
    OffersTest::SetUp();
    // The base fixture's registrations are copied first and called from the new function; calling
    // the member from inside it would call itself without end.
    auto offers = moreServices;
    moreServices = [this, offers](savetest::SaveScope& s) {
      offers(s);
      s.Register<ShopPanelUIExecutor>(std::make_shared<ShopPanelSpy>(&panels)).As<Vosk::IExecutor>();
    };
    Start();
    // A new manager for each test, so no cool-down or gathered time carries over; it gets the
    // scope, which exists once Start has run.
    sys::Singleton<ShopADManager>::Replace(std::make_shared<ShopADManager>());
    Ads().Init(scope.get());
  }
  static ShopADManager& Ads() { return ShopADManager::I(); }
  static PanelCall Shop(ShopPanelMsg m) { return {"ShopPanelUIExecutor", static_cast<int32_t>(m), ""}; }
  static PanelCall All(AllNotEnoughPanelMsg m) { return {"AllNotEnoughUIExecutor", static_cast<int32_t>(m), ""}; }
  static PanelCall Diamond(NotEnoughDiamondPanelMsg m) { return {"NotEnoughDiamondExecutor", static_cast<int32_t>(m), ""}; }
};

TEST_F(ShopADManagerTest, FramesCountWholeSecondsAndDropWhatALongFrameBringsBeyondOne) {
  struct Case {
    const char* what;
    std::vector<float> frames;
    int32_t left;  // seconds left afterwards
  };
  // Three frames of 0.4 s gather 1.2 s and count one second, and the 0.2 s over are dropped. Five
  // frames therefore still leave 59; had the rest been kept, they would make 2 s and leave 58.
  const Case cases[] = {
      {"two frames of 0.4 s count nothing", {0.4f, 0.4f}, 60},
      {"the third frame of 0.4 s counts the first second", {0.4f, 0.4f, 0.4f}, 59},
      {"and the gathered time starts again at 0", {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, 59},
      {"one frame of 5 s counts one second", {5.0f}, 59},
      {"frames of exactly 1 s count each", {1.0f, 1.0f}, 58},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ads().StartMoneyCD();
    // The first case ends with 0.8 s gathered, which would otherwise count towards the next one.
    Ads().mTime = 0.0f;
    for (float f : c.frames) Ads().OnUpdate(f);
    EXPECT_EQ(Ads().moneyTime, c.left);
    EXPECT_TRUE(Ads().isStartMoneyCD);
  }
}

TEST_F(ShopADManagerTest, TheTextReadsMinutesAndSeconds) {
  Ads().StartDiamondCD();
  EXPECT_EQ(Ads().UpdateDiamondCDText(), "01:00");
  Ads().OnUpdate(1.0f);
  EXPECT_EQ(Ads().UpdateDiamondCDText(), "00:59");
  Ads().oilTime = 9;
  EXPECT_EQ(Ads().UpdateOilCDText(), "00:09");
}

TEST_F(ShopADManagerTest, EachGoodsTellsTheShopAndItsOwnShortagePopUp) {
  // Empties the list, so that what follows holds just the messages of this test's steps.
  TakePanels();
  Ads().StartMoneyCD();
  EXPECT_EQ(TakePanels(), (PanelCalls{Shop(ShopPanelMsg::UpdateAdBtnImage), All(AllNotEnoughPanelMsg::UpdateAdBtnImage)}));
  Ads().OnUpdate(1.0f);
  EXPECT_EQ(TakePanels(), (PanelCalls{Shop(ShopPanelMsg::UpdateAdBtnCd), All(AllNotEnoughPanelMsg::UpdateAdBtnCd)}));
  Ads().StartDiamondCD();
  Ads().OnUpdate(0.5f);  // no second for either
  EXPECT_EQ(TakePanels(), (PanelCalls{Shop(ShopPanelMsg::UpdateAdBtnImage), Diamond(NotEnoughDiamondPanelMsg::UpdateAdBtnImage)}));
  // The diamond cool-down ends in its last counted second; the coin one counts on.
  Ads().diamondTime = 1;
  Ads().OnUpdate(0.5f);
  // The two halves make one second for both goods. Coins come first; the ending diamond cool-down
  // sends its image change and a shop refresh before its last text update. The lists are compared
  // in order.
  EXPECT_EQ(TakePanels(), (PanelCalls{Shop(ShopPanelMsg::UpdateAdBtnCd), All(AllNotEnoughPanelMsg::UpdateAdBtnCd),
                                      Shop(ShopPanelMsg::UpdateAdBtnImage), Diamond(NotEnoughDiamondPanelMsg::UpdateAdBtnImage),
                                      Shop(ShopPanelMsg::RefreshUpdateAdBtn), Shop(ShopPanelMsg::UpdateAdBtnCd),
                                      Diamond(NotEnoughDiamondPanelMsg::UpdateAdBtnCd)}));
  EXPECT_FALSE(Ads().isStartDiamondCD);
  EXPECT_TRUE(Ads().isStartMoneyCD);
  // The coins take one more second here, while the diamonds stay at 0 and do not go below it.
  Ads().OnUpdate(5.0f);
  EXPECT_EQ(Ads().diamondTime, 0) << "an ended cool-down no longer counts";
}

TEST_F(ShopADManagerTest, ACoolDownLastsSixtyCountedSecondsAndAnotherAdvertRestartsIt) {
  Ads().StartOilCD();
  for (int i = 0; i < 59; ++i) Ads().OnUpdate(1.0f);
  EXPECT_TRUE(Ads().isStartOilCD);
  // One second is left at this point. The restart sets 60 again instead of adding to it, so it
  // takes sixty more counted seconds to end.
  Ads().StartOilCD();
  EXPECT_EQ(Ads().oilTime, 60);
  for (int i = 0; i < 60; ++i) Ads().OnUpdate(1.0f);
  EXPECT_FALSE(Ads().isStartOilCD);
  EXPECT_FALSE(Ads().isStartMoneyCD) << "the cool-downs are independent";
}

}  // namespace
}  // namespace offerstest
