// The ship's hull skins as a player meets them at level 12: the skin list with its cards in status
// order and the locked card last, the aurora card's pack shop and its close, and the Christmas
// card's shop whose pack, bought through the simulated store, puts the Christmas hull on; the
// classic hull, owned, can then be worn again from its card.
#include "play/PlayWorld.h"

#include <algorithm>

#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Transform.h"

namespace play {
namespace {

using Skin = MaroviaCommon::MaroviaSkinType;

class SkinsPlayTest : public PlayTest {
 protected:
  // Level 12 with the day's sign-in and the staff automation offer shown at start: closed first.
  void StartAndSettle() {
    Start("leisure-open");
    for (int i = 0; i < 6 && PopUpOpen(); ++i) {
      Run(1.0);
      Back();
      Run(1.0);
    }
    ASSERT_FALSE(PopUpOpen()) << ::testing::PrintToString(OpenPanels());
  }
  bool PopUpOpen() const {
    const auto names = OpenPanels();
    return std::any_of(names.begin(), names.end(), [](const std::string& n) { return n != "ClickedWavePanel"; });
  }
  // The cards the list shows, left to right.
  std::vector<std::string> Cards() const {
    std::vector<std::string> cards;
    engine::GameObject* content = FindShown("MaroviaSkinPanel(Clone)/root/scroll/viewport/content");
    if (!content) return cards;
    engine::Transform* t = content->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
      if (engine::GameObject* card = t->GetChild(i)->gameObject(); card->activeSelf()) cards.push_back(card->name());
    return cards;
  }
  // The full path of a part of a card, so that it names that card's part and no other card's.
  std::string On(const std::string& card, const std::string& part) const {
    engine::GameObject* go = FindShown(card);
    if (!go) return card + "/" + part;
    std::string path = card + "/" + part;
    for (engine::Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
  }
  bool ShownOn(const std::string& card, const std::string& part) const { return Shown(On(card, part)); }
  // Taps a card's part; what the tap opened ("opened SkinShopPanel"), or the whole report.
  std::string TapOn(const std::string& card, const std::string& part) {
    const std::string report = TapWhenShown(On(card, part));
    const size_t at = report.find("; ");
    return at == std::string::npos ? report : report.substr(at + 2);
  }
  void OpenList() {
    ASSERT_EQ(TapWhenShown("skinBtn"), "tap skinBtn -> skinBtn; opened MaroviaSkinPanel");
    Run(2.0);  // the cards rise one after another
  }
};

TEST_F(SkinsPlayTest, TheListSortsItsCardsAndTheAuroraCardOpensItsPackShop) {
  StartAndSettle();
  OpenList();
  const std::vector<std::string> order{"skinItem_Original", "skinItem_Xmas", "skinItem_BreakIce", "skinItem_Hallowmas",
                                       "skinItem_Frog", "skinItem_Halloween2024", "skinItem_Lock"};
  EXPECT_EQ(Cards(), order) << "worn, then to acquire, then the pass not open, then locked";
  EXPECT_TRUE(ShownOn("skinItem_Original", "useCon/inUseBtn"));
  EXPECT_TRUE(ShownOn("skinItem_Halloween2024", "useCon/activityBtn")) << "the pass is not open: a black button";
  // The locked card: a silhouette in development, with nothing to tap.
  EXPECT_EQ(TextOf(On("skinItem_Lock", "bannerImg/titleText")), "???");
  EXPECT_TRUE(ShownOn("skinItem_Lock", "useCon/lockBtn"));
  EXPECT_TRUE(ShownOn("skinItem_Lock", "lockIconRect"));
  EXPECT_EQ(Tap("skinItem_Lock/buyBtn"), "tap skinItem_Lock/buyBtn -> buyBtn") << "opens nothing";
  // A skin not owned turns its light.
  EXPECT_TRUE(ShownOn("skinItem_BreakIce", "ligthRect"));
  EXPECT_FALSE(ShownOn("skinItem_Original", "ligthRect"));

  EXPECT_EQ(TapOn("skinItem_BreakIce", "useCon/activityBtn"), "opened SkinShopPanel");
  Run(1.0);
  EXPECT_EQ(TextOf("SkinShopPanel(Clone)/body/diamondCon/diamondText"), "+300");
  EXPECT_NE(TextOf("SkinShopPanel(Clone)/body/StaminaDeratePerText2").find(" -15%"), std::string::npos);
  EXPECT_FALSE(TextOf("SkinShopPanel(Clone)/body/payBtn/priceText").empty()) << "the price, or Buy";
  TapWhenShown("SkinShopPanel(Clone)/body/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("SkinShopPanel"); }, 3.0)) << "the shop stays";
  EXPECT_TRUE(PanelOpen("MaroviaSkinPanel")) << "the list stays under it";
  TapWhenShown("MaroviaSkinPanel(Clone)/root/closeBtn");
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("MaroviaSkinPanel"); }, 3.0));
}

TEST_F(SkinsPlayTest, TheChristmasPackBoughtPutsItsHullOnAndTheClassicOneCanBeWornAgain) {
  StartAndSettle();
  Command("signin", "");
  OpenList();
  EXPECT_EQ(TapOn("skinItem_Xmas", "useCon/activityBtn"), "opened ChristmasShopPanel");
  Run(1.0);
  EXPECT_EQ(TextOf("ChristmasShopPanel(Clone)/body/diamondCon/diamondText"), "+300");
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown("ChristmasShopPanel(Clone)/body/payBtn");
  ASSERT_TRUE(RunUntil([this] { return Save().MaroviaSkinSaveData->CurSkin == Skin::Xmas; }, 10.0)) << "no Christmas hull";
  EXPECT_EQ(Save().GetDiamond(), diamonds + 300);
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("ChristmasShopPanel"); }, 3.0)) << "the shop slides out";
  Run(1.0);
  if (PanelOpen("MaroviaSkinPanel")) TapWhenShown("MaroviaSkinPanel(Clone)/root/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("MaroviaSkinPanel") && !PanelOpen("GetRewardPanel"); }, 5.0))
      << ::testing::PrintToString(OpenPanels());

  OpenList();
  const std::vector<std::string> cards = Cards();
  ASSERT_GE(cards.size(), 2u);
  EXPECT_EQ(cards[0], "skinItem_Xmas") << "worn first";
  EXPECT_EQ(cards[1], "skinItem_Original") << "then owned";
  EXPECT_TRUE(ShownOn("skinItem_Xmas", "ownTagRect"));
  EXPECT_FALSE(ShownOn("skinItem_Xmas", "ligthRect")) << "an owned skin turns no light";
  TapOn("skinItem_Original", "useCon/useBtn");
  Run(1.0);
  EXPECT_EQ(Save().MaroviaSkinSaveData->CurSkin, Skin::Original);
  EXPECT_TRUE(ShownOn("skinItem_Original", "useCon/inUseBtn"));
  EXPECT_TRUE(ShownOn("skinItem_Xmas", "useCon/useBtn"));
}

}  // namespace
}  // namespace play
