// The collection book as a player meets it: the HUD's book button opens it on the role page with
// its bar, the other tabs build their pages, and the back key closes it with the HUD tip
// refreshed; an assembled role's one-time reward is taken from its details; a role completed with
// universal shreds boards and is revealed once the conversion pop-up has closed.
#include "play/PlayWorld.h"

#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/ui/Text.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "progression/collection/IllustratedItem.h"
#include "progression/collection/IllustratedPanel.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/IllustratedShowPageItem.h"

namespace play {
namespace {

class BookPlayTest : public PlayTest {
 protected:
  void OpenBook() {
    TapWhenShown("roleCollectBtn");
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("IllustratedPanel"); }, 5.0));
    Run(1.5);  // the entrance, then the role page's slide
  }
  // The shred count a role card draws.
  std::string CardText(int32_t role) const {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* book = game ? game->Get<Marovia::IllustratedPanelUIExecutor>(false) : nullptr;
    auto* panel = book ? dynamic_cast<Marovia::IllustratedPanel*>(book->GetPanel()) : nullptr;
    auto* page = panel ? panel->Page(Marovia::IllustratedType::Person) : nullptr;
    const auto* card = page ? page->Cards().Find(role) : nullptr;
    return card && card->Get() && card->Get()->progressText ? card->Get()->progressText->text() : std::string();
  }
};

TEST_F(BookPlayTest, TheBookOpensOnTheRolePageAndClosesWithTheBackKey) {
  Start("book-roles");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  OpenBook();
  EXPECT_TRUE(Shown("itemConent/itemCard_400004"));
  EXPECT_EQ(TextOf("values/cur"), "2");  // only the shown page's bar is drawn
  EXPECT_EQ(TextOf("values/total"), "9");
  EXPECT_EQ(CardText(400004), "8/10");
  EXPECT_FALSE(Shown("toggles/tab_port")) << "the ports have no page of their own";
  Tap("tab_event");
  Run(0.5);
  EXPECT_EQ(TextOf("values/cur"), "1") << "the treasure event was met";
  EXPECT_FALSE(Shown("itemConent/itemCard_400004"));
  Tap("tab_findGoods");
  Run(0.5);
  EXPECT_TRUE(Shown("FindContent/findItemCard_15"));
  EXPECT_EQ(TextOf("values/cur"), "0");
  Back();
  EXPECT_TRUE(RunUntil([] { return !PanelOpenNamed("IllustratedPanel"); }, 3.0));
  // Red tips stay off until a prompting mission has been claimed; nothing asks for the four-star tip.
  EXPECT_FALSE(Shown("roleCollectBtn/roleCollectTip"));
  EXPECT_FALSE(Shown("roleCollectBtn/foueStarRoleCollectTips"));
  EXPECT_TRUE(Shown("roleCollectBtn")) << "the HUD is back";
}

TEST_F(BookPlayTest, AnAssembledRolesRewardIsTakenOnceFromItsDetails) {
  Start("book-roles");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  const Holdings before = Holding();
  OpenBook();
  Tap("itemCard_400001/btn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("FourStarsDetailsPanel"); }, 3.0));
  Run(0.5);
  EXPECT_TRUE(Shown("GetUnlockRewardBtn/tip"));
  Tap("GetUnlockRewardBtn");
  Run(0.2);
  ExpectChange(before, {{"diamonds", 10}, {"fuel", kAnyChange}}, "the role's reward");
  EXPECT_FALSE(Shown("GetUnlockRewardBtn/tip"));
  ExpectSecondTapIdle("GetUnlockRewardBtn", "the reward taken again");
  Tap("desCloseBtn");
  EXPECT_TRUE(RunUntil([] { return !PanelOpenNamed("FourStarsDetailsPanel"); }, 2.0));
  EXPECT_FALSE(Shown("itemCard_400001/red")) << "the card lost its red mark";
}

TEST_F(BookPlayTest, UniversalShredsCompleteARoleAndTheRevealFollowsTheConversion) {
  Start("book-roles");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  OpenBook();
  Tap("itemCard_400004/btn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("RoleShredMergePanel"); }, 3.0));
  Run(0.5);
  EXPECT_EQ(TextOf("detailCon/needUniversal"), "2");
  const Holdings before = Holding();
  Tap("mergeBtn");
  if (Shown("mergeBtn")) Tap("mergeBtn");  // a double tap converts once
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("NewRolePanel"); }, 3.0));
  EXPECT_FALSE(PanelOpenNamed("RoleShredMergePanel"));
  // The card's 8 shreds and 2 universal ones make the role, who comes aboard.
  ExpectChange(before, {{"universal shreds", -2}, {"shreds 400004", -8}, {"passengers 400004", 1}, {"fuel", kAnyChange}},
               "the conversion");
  Tap("NewRolePanel(Clone)/continueBtn");
  EXPECT_TRUE(PanelOpenNamed("NewRolePanel")) << "a tap before the continue text does nothing";
  Run(3.0);
  Tap("NewRolePanel(Clone)/continueBtn");
  EXPECT_TRUE(RunUntil([] { return !PanelOpenNamed("NewRolePanel"); }, 2.0));
  EXPECT_FALSE(PanelOpenNamed("IllustratedPanel")) << "the book closed for the reveal";
  ExpectKeptAcrossKill();
}

}  // namespace
}  // namespace play
