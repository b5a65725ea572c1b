// Decoration mode of the building panel on its bundled template, and the style cards: the way in
// and out of the style strip, previews that leave and saves that stay, the cards' looks and
// prices, and what a coin, diamond or advert purchase pays and owns.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BITrigger.h"
#include "ui/building/DiyDecorationWorld.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/DIYDesItem.h"
#include "ui/building/DiyPanel.h"
#include "ui/building/DiyUIMsg.h"
#include "data/records/ProfileRecords.h"
#include "ui/hud/counters/MergeUnlockKeyBtn.h"

namespace {

using namespace decorationtest;

TEST(DIYDesItemPictureTest, StyleZeroTakesTheLastDefaultItsLevelReached) {
  DIYItemDetail own{0, "n", "d", "own", PayType::Money, 0};
  DIYItemDetail other{2, "n", "d", "other", PayType::Money, 0};
  const std::vector<DIYItemDefaultIcon> defaults{{1, "lv1"}, {5, "lv5"}, {10, "lv10"}};
  const std::vector<DIYItemDefaultIcon> late{{3, "lv3"}};
  struct Case {
    const DIYItemDetail* detail;
    const std::vector<DIYItemDefaultIcon>* defaults;
    int32_t level;
    const char* picture;
  };
  const Case cases[] = {
      {&own, &defaults, 7, "lv5"},  {&own, &defaults, 10, "lv10"}, {&own, &defaults, 0, "own"},
      {&own, &late, 2, "own"},      {&own, nullptr, 7, "own"},      {&other, &defaults, 7, "other"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DIYDesItem::PictureFor(*c.detail, c.defaults, c.level), c.picture) << c.level;
  }
}

TEST_F(DiyDecorationTest, TheModesStepBackFromTheStripToTheUpgradeViewAndTheNewMarkIsCleared) {
  ASSERT_TRUE(building->HaveNewDIYItem());
  panel->DiyBtnOnClick();
  EXPECT_EQ(panel->Mode(), DIYMode::DIY);
  EXPECT_EQ(MaroviaManager::I().CurDiyMode(), DIYMode::DIY);
  OpenStrip();
  EXPECT_EQ(panel->Mode(), DIYMode::DIYSelect);
  EXPECT_EQ(panel->FocusDIYItemId(), "Floor");
  EXPECT_FALSE(building->HaveNewDIYItem()) << "entering the strip clears the new mark";
  EXPECT_EQ(CardsShown(), (std::vector<bool>{true, true, true, true, false, false}));

  panel->OnBackBtnClick();
  EXPECT_EQ(panel->Mode(), DIYMode::DIY);
  EXPECT_EQ(panel->FocusDIYItemId(), "") << "the zoom is left";
  panel->OnBackBtnClick();
  EXPECT_EQ(panel->Mode(), DIYMode::Upgrade);
  EXPECT_FALSE(Active(panel->diyTips.Get()));
  panel->OnBackBtnClick();
  EXPECT_FALSE(panel->IsOpen());
}

// The right column and the attribute box leave while the decoration points are shown and come back
// with the strip and with the upgrade view.
TEST_F(DiyDecorationTest, DecorationModeSlidesTheRightColumnAndTheAttributeBoxOutAndBackIn) {
  // The column only slides once the restaurant tutorial is done: open the panel again after it.
  panel->SetSailHideDiyPanel(nullptr);
  Frames();
  if (!save->TutorialData) save->TutorialData = std::make_shared<TutorialData>();
  save->TutorialData->BuildRestaurant = true;
  panel->Show({});
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::EnterUpgrade), sys::MakeArgs(kBId));
  Frames();
  engine::RectTransform* column = panel->rightObj.Get();
  engine::RectTransform* box = panel->BuildingAttributesRect.Get();
  ASSERT_TRUE(column);
  ASSERT_TRUE(box);
  ASSERT_TRUE(panel->RightColumnSlides());
  const float columnIn = column->anchoredPosition().x;
  ASSERT_FLOAT_EQ(box->anchoredPosition().x, panel->AttributesSlideEndX());

  panel->DiyBtnOnClick();
  Frames();
  EXPECT_GT(column->anchoredPosition().x, columnIn) << "the column slid out";
  EXPECT_FLOAT_EQ(box->anchoredPosition().x, panel->AttributesHiddenX()) << "the box slid out";

  panel->Invoke(static_cast<int32_t>(DiyUIMsg::SelectDIYItem),
                sys::MakeArgs(B::Restaurant, std::string("Floor"), std::string("Floor")));
  Frames();
  EXPECT_FLOAT_EQ(column->anchoredPosition().x, columnIn) << "back with the strip";
  panel->OnBackBtnClick();
  Frames();
  EXPECT_GT(column->anchoredPosition().x, columnIn) << "out again over the points";

  panel->OnBackBtnClick();
  Frames();
  EXPECT_EQ(panel->Mode(), DIYMode::Upgrade);
  EXPECT_FLOAT_EQ(column->anchoredPosition().x, columnIn);
  EXPECT_FLOAT_EQ(box->anchoredPosition().x, panel->AttributesSlideEndX()) << "the slide-in plays again";
}

TEST_F(DiyDecorationTest, LeavingTheStripReportsAStyleChosenThereAndNothingForAPreview) {
  OpenStrip();
  Card(1)->FdesBtnOnClick();  // only previewed
  panel->OnBackBtnClick();
  Frames();
  EXPECT_TRUE(styles->styles.empty());

  panel->Invoke(static_cast<int32_t>(DiyUIMsg::SelectDIYItem),
                sys::MakeArgs(B::Restaurant, std::string("Floor"), std::string("Floor")));
  Card(1)->FdesBtnOnClick();
  Card(1)->PayBtnOnClick();
  Frames();
  panel->OnBackBtnClick();
  Frames();
  EXPECT_EQ(styles->styles, std::vector<std::string>{"101002 Floor 1"});
}

// Buying an upgrade tells the missions, whose building-level goals read the new state.
TEST_F(DiyDecorationTest, BuyingAnUpgradeRefreshesTheMissionDisplay) {
  ASSERT_EQ(panel->Mode(), DIYMode::Upgrade);
  const int32_t before = refreshes->refreshes;
  panel->OnBuildBtnClick();
  EXPECT_EQ(building->Data->BuildingState, BuildingState::Upgrading);
  EXPECT_GT(refreshes->refreshes, before);
}

TEST_F(DiyDecorationTest, TheStripsLayoutIsOnWheneverItMayShowAndItFitsTheCardsShown) {
  ASSERT_TRUE(panel->_horizontal && panel->_sizeFitter && panel->MergeUnlockKeyBtn);
  EXPECT_FALSE(Active(panel->MergeUnlockKeyBtn.Get())) << "the panel keeps the merge-key counter hidden";
  for (bool reopen : {true, false}) {
    SCOPED_TRACE(reopen ? "a new showing" : "opening the strip");
    panel->_horizontal->SetEnabled(false);
    panel->_sizeFitter->SetEnabled(false);
    if (reopen) {
      panel->SetSailHideDiyPanel(nullptr);
      panel->Show({});
      panel->Invoke(static_cast<int32_t>(DiyUIMsg::EnterUpgrade), sys::MakeArgs(kBId));
    } else {
      OpenStrip();
    }
    EXPECT_TRUE(panel->_horizontal->enabled());
    EXPECT_TRUE(panel->_sizeFitter->enabled());
  }
  // Four styles: the row is as wide as four cards, side by side.
  engine::RectTransform* row = panel->_horizontal->rectTransform();
  auto rect = [this](size_t i) { return Card(i)->gameObject()->GetComponent<engine::RectTransform>(); };
  const float cardWidth = rect(0)->sizeDelta().x;
  EXPECT_FLOAT_EQ(row->sizeDelta().x, 4 * cardWidth);
  EXPECT_FLOAT_EQ(rect(1)->anchoredPosition().x - rect(0)->anchoredPosition().x, cardWidth);
}

TEST_F(DiyDecorationTest, SelectingOutsideDecorationModeOrWithAnUnknownPointOpensNothing) {
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::SelectDIYItem),
                sys::MakeArgs(B::Restaurant, std::string("Floor"), std::string("Floor")));
  EXPECT_EQ(panel->Mode(), DIYMode::Upgrade) << "the upgrade view has no strip";
  panel->DiyBtnOnClick();
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::SelectDIYItem),
                sys::MakeArgs(B::Restaurant, std::string("Lamp"), std::string("Lamp")));
  EXPECT_EQ(panel->Mode(), DIYMode::DIYSelect);
  EXPECT_EQ(CardsShown(), std::vector<bool>(6, false)) << "a point without styles shows no card";
}

TEST_F(DiyDecorationTest, LeavingTheStripRevertsAPreviewButKeepsWhatWasSaved) {
  OpenStrip();
  Card(1)->FdesBtnOnClick();  // for sale: only previewed
  Frames();
  EXPECT_EQ(Shown(), std::vector<int32_t>{1});
  EXPECT_EQ(Saved(), 0);
  panel->OnBackBtnClick();
  Frames();
  EXPECT_EQ(Shown(), std::vector<int32_t>{0}) << "the saved style returns";

  // Bought, then another previewed: the bought one returns.
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::SelectDIYItem),
                sys::MakeArgs(B::Restaurant, std::string("Floor"), std::string("Floor")));
  Card(1)->FdesBtnOnClick();
  Card(1)->PayBtnOnClick();
  Card(2)->FdesBtnOnClick();
  Frames();
  EXPECT_EQ(Shown(), std::vector<int32_t>{2});
  panel->OnBackBtnClick();
  Frames();
  EXPECT_EQ(Saved(), 1);
  EXPECT_EQ(Shown(), std::vector<int32_t>{1});
}

TEST_F(DiyDecorationTest, CardsShowOwnedPreviewedAndForSaleLooks) {
  OpenStrip();
  struct Look {
    const char* bg;
    bool check, forSale;
    const char* icon;
    const char* price;
  };
  const Look looks[] = {
      {DIYDesItem::SelectedBg, true, false, "", ""},
      {DIYDesItem::NormalBg, false, true, DIYDesItem::CoinIcon, "300"},
      {DIYDesItem::NormalBg, false, true, DIYDesItem::DiamondIcon, "20"},
      {DIYDesItem::NormalBg, false, true, DIYDesItem::AdIcon, "0/3"},
  };
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    DIYDesItem* c = Card(i);
    EXPECT_EQ(c->BgName(), looks[i].bg);
    EXPECT_EQ(Active(c->yes.Get()), looks[i].check);
    EXPECT_EQ(Active(c->shoping.Get()), looks[i].forSale);
    if (looks[i].forSale) {
      EXPECT_EQ(c->IconName(), looks[i].icon);
      EXPECT_EQ(c->coinText->text(), looks[i].price);
    }
  }
  Card(2)->FdesBtnOnClick();  // previewed: the pay button shows, the for-sale mark goes
  EXPECT_EQ(Card(2)->BgName(), DIYDesItem::SelectedBg);
  EXPECT_FALSE(Active(Card(2)->shoping.Get()));
  EXPECT_TRUE(Active(Card(2)->PayBtn.Get()));
  EXPECT_EQ(Card(2)->PayBtnName(), DIYDesItem::YellowBtn);
  EXPECT_EQ(Card(0)->BgName(), DIYDesItem::NormalBg);
  EXPECT_FALSE(Active(Card(0)->yes.Get()));
}

TEST_F(DiyDecorationTest, CoinsAndDiamondsBuyAStyleOrOpenTheirShortage) {
  struct Case {
    const char* name;
    size_t card;
    int32_t coins, diamonds;
    int32_t coinsLeft, diamondsLeft;
    bool owned;
    int32_t coinShortages, diamondShortages;
  };
  const Case cases[] = {
      {"coins", 1, 300, 0, 0, 0, true, 0, 0},
      {"one coin short", 1, 299, 0, 299, 0, false, 1, 0},
      {"diamonds", 2, 0, 20, 0, 0, true, 0, 0},
      {"one diamond short", 2, 0, 19, 0, 19, false, 0, 1},
  };
  OpenStrip();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    building->Data->DIYItemOwnOrderIds.Clear();
    building->Data->DIYSelectDic.Clear();
    Coins(c.coins);
    save->PropertySaveData->Diamond = c.diamonds;
    const int32_t coinShortages = noCoins->ShowCount(), diamondShortages = noDiamonds->ShowCount();
    Card(c.card)->FdesBtnOnClick();
    Card(c.card)->PayBtnOnClick();
    EXPECT_EQ(save->GetCoin(), BigNum(c.coinsLeft));
    EXPECT_EQ(save->GetDiamond(), c.diamondsLeft);
    EXPECT_EQ(building->Data->DIYItemHadOrderId("Floor", Card(c.card)->Order()), c.owned);
    EXPECT_EQ(Saved(), c.owned ? Card(c.card)->Order() : 0);
    EXPECT_EQ(noCoins->ShowCount() - coinShortages, c.coinShortages);
    EXPECT_EQ(noDiamonds->ShowCount() - diamondShortages, c.diamondShortages);
  }
  EXPECT_EQ(sys::ArgAt<BigNum>(noCoins->LastArgs(), 1), BigNum(1)) << "exactly the difference";
  EXPECT_EQ(sys::ArgAt<int32_t>(noDiamonds->LastArgs(), 1), 20) << "the whole price";
  EXPECT_EQ(building->Data->PayDIYCount, 1) << "raised once";
  EXPECT_EQ(building->Data->PayDIY_Ad_Count, 1);
}

TEST_F(DiyDecorationTest, EachPaidStyleIsReportedWithItsWayOfPayingAndTheGuideFollowsTheCards) {
  OpenStrip();
  ASSERT_FALSE(tutorial->steps.empty());
  EXPECT_EQ(tutorial->steps.front(), "DIYStep5") << "entering decoration mode";
  Card(1)->FdesBtnOnClick();
  EXPECT_EQ(tutorial->steps.back(), "DIYStep9") << "a card's tap points at its pay button";
  Card(1)->PayBtnOnClick();  // coins
  Card(2)->FdesBtnOnClick();
  Card(2)->PayBtnOnClick();  // diamonds
  Card(3)->FdesBtnOnClick();
  for (int i = 0; i < 3; ++i) Card(3)->OnAdvert(true);
  ASSERT_EQ(track->decorations.size(), 3u);
  const int32_t ways[] = {1, 2, 3};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(track->decorations[i].bId, kBId);
    EXPECT_EQ(track->decorations[i].customId, "Floor");
    EXPECT_EQ(track->decorations[i].payType, ways[i]);
  }
  EXPECT_EQ(std::count(tutorial->steps.begin(), tutorial->steps.end(), "DIYEnd"), 0)
      << "only the first restaurant's first decoration ends the guide";
}

TEST_F(DiyDecorationTest, AdvertsCountTowardsAStyleUntilItIsOwned) {
  OpenStrip();
  DIYDesItem* card = Card(3);
  card->FdesBtnOnClick();
  EXPECT_EQ(card->coinText->text(), "0/3");
  card->OnAdvert(false);
  EXPECT_EQ(card->coinText->text(), "0/3") << "an unfinished advert counts nothing";
  for (const char* progress : {"1/3", "2/3"}) {
    card->OnAdvert(true);
    EXPECT_EQ(card->coinText->text(), progress);
    EXPECT_FALSE(building->Data->DIYItemHadOrderId("Floor", 3));
  }
  card->OnAdvert(true);
  EXPECT_TRUE(building->Data->DIYItemHadOrderId("Floor", 3));
  EXPECT_EQ(Saved(), 3) << "owned and applied on the third";
  EXPECT_EQ(building->Data->PayDIY_Ad_Count, 1);
  EXPECT_EQ(building->Data->PayDIYCount, 0) << "adverts raise only their own counter";
}

TEST_F(DiyDecorationTest, AStyleForOneAdvertShowsTheUseCaptionInsteadOfACounter) {
  Table(R"([{"Order":0,"NameKey":"a","DescribeKey":"a","Texture":"t0","PayType":1,"Value":0},
            {"Order":4,"NameKey":"e","DescribeKey":"e","Texture":"t4","PayType":3,"Value":1}])");
  OpenStrip();
  EXPECT_TRUE(Active(Card(1)->useText.Get()));
  EXPECT_FALSE(Active(Card(1)->coinText.Get()));
}

TEST_F(DiyDecorationTest, AnOwnedStyleIsAppliedAndSavedByATapOnItsCard) {
  building->Data->DIYItemAddOrderId("Floor", 2);
  OpenStrip();
  Card(2)->FdesBtnOnClick();
  Frames();
  EXPECT_EQ(Saved(), 2);
  EXPECT_EQ(Shown(), std::vector<int32_t>{2});
  EXPECT_EQ(Card(2)->BgName(), DIYDesItem::SelectedBg);
  EXPECT_TRUE(Active(Card(2)->yes.Get()));
  panel->OnBackBtnClick();
  Frames();
  EXPECT_EQ(Shown(), std::vector<int32_t>{2}) << "nothing to revert";
}

}  // namespace
