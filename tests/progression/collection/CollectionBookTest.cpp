// The collection book's model: bars and chests, the event and found-goods pages, their unlock
// hooks and testers, and the book button's tip.
#include <gtest/gtest.h>

#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "progression/ProgressionWorld.h"

namespace progressiontest {
namespace {

using E = SailingEventType;

// The levels 2, 4 and 3 are out of order on purpose of the sorting checks: a page that merely kept
// the table's order would fail them. The Whale's GoodsValue of 0 gives it no reward, while the
// other two rows have 20 and 10 to pay.
const char* kEvents = R"([
  {"Id":1,"EventType":9,"Level":2,"NameKey":"Ev_rainbow","EventIcon":"rainbow","GoodsType":1,"GoodsValue":20},
  {"Id":2,"EventType":11,"Level":4,"NameKey":"Ev_whale","GoodsValue":0},
  {"Id":3,"EventType":13,"Level":3,"NameKey":"Ev_dolphin","GoodsValue":10}
])";
// Row 12 has event type 0 and the highest level, so it would head the sorted page if the page did
// not leave it out.
const char* kGoods = R"([
  {"Id":11,"EventType":33,"Level":1,"ArticleTexture":"camera"},
  {"Id":12,"EventType":0,"Level":5},
  {"Id":13,"EventType":20,"Level":2,"GoodsValue":5}
])";
// Group 1 holds the sailing events and group 2 the lost items. The tracking line for a found item
// carries the Id from this table (301), not the Id 11 of its row in kGoods.
const char* kControl = R"([
  {"Group":1,"Events":[{"Id":201,"EventType":9},{"Id":202,"EventType":11},{"Id":203,"EventType":13}]},
  {"Group":2,"Events":[{"Id":301,"EventType":33},{"Id":302,"EventType":20}]}
])";
// The rows with BType 0 are the milestones of the Person bar, at 5, 10 and 20 roles. No row serves
// FindGoods, which the empty bar test relies on.
const char* kMilestones = R"([
  {"Id":1,"BType":0,"Value":5,"CoinReward":100},
  {"Id":2,"BType":0,"Value":10,"DiamondReward":5},
  {"Id":3,"BType":0,"Value":20,"DiamondReward":20},
  {"Id":4,"BType":2,"Value":1,"CoinReward":50}
])";

// The tables are set before a test starts its game; a test that changes one afterwards calls
// Restart. The page helpers flatten entries into strings, so one comparison covers order, unlock
// state and red mark.
class CollectionBookTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Table("EventControl", kControl);
    Table("EventCollectionData", kEvents);
    Table("ArticleCollectionData", kGoods);
    Table("Iconcollectionprogress", kMilestones);
  }
  // An entry becomes its name, + or - for unlocked or locked, and ! for a red mark, so "Whale+!"
  // is unlocked and marked. Reading the list is not passive: it also creates the reward and mark
  // records in the save data.
  std::vector<std::string> EventPage() {
    std::vector<std::string> out;
    for (const auto& d : Events().EventCollectDetailList())
      out.push_back(std::string(sys::EnumToString(d->Id)) + (d->IsUnlocked ? "+" : "-") + (d->RedMark ? "!" : ""));
    return out;
  }
  std::vector<std::string> GoodsPage() {
    std::vector<std::string> out;
    for (const auto& d : Goods().FindGoodsCollectDetailList())
      out.push_back(std::string(sys::EnumToString(d->Id)) + (d->IsUnlocked ? "+" : "-") + (d->RedMark ? "!" : ""));
    return out;
  }
  // Role numbers run on from 400001, so a count of 7 unlocks 400001 to 400007.
  void UnlockRoles(int32_t n) {
    for (int32_t i = 0; i < n; ++i) Unlock(static_cast<R>(400001 + i));
  }
};

TEST_F(CollectionBookTest, TheRoleBarPlacesItsChestsAndOpensOnlyTheReachedOnes) {
  Start();
  UnlockRoles(7);
  auto bar = Book().GetRefreshProgressBarDataByType(IllustratedType::Person);
  // The total is the highest milestone, 20, so seven roles fill 7 / 20 = 0.35 of the bar.
  EXPECT_EQ(bar->totalValue, 20);
  EXPECT_EQ(bar->curReachedNum, 7);
  EXPECT_FLOAT_EQ(bar->progressPercent, 0.35f);
  ASSERT_EQ(bar->progressBarGifts.size(), 3u);
  std::vector<float> positions;
  std::vector<bool> reachable;
  for (const auto& g : bar->progressBarGifts) {
    positions.push_back(g->giftBtnPos);
    reachable.push_back(g->isCanPickedUp);
  }
  // A chest sits at its milestone divided by the total: 5 / 20, 10 / 20 and 20 / 20. With 7 roles
  // the first milestone is passed and the second is still 3 away.
  EXPECT_EQ(positions, (std::vector<float>{0.25f, 0.5f, 1.0f}));
  EXPECT_EQ(reachable, (std::vector<bool>{true, false, false}));
  // The save data holds the reached state too, keyed by the milestone's Id.
  EXPECT_TRUE(Model().CollectProgressSaveData->CollectProgressDictionary.At(1)->IsCanPickUp);
  EXPECT_EQ(Book().GetNotPickGiftTypes(), (std::vector<IllustratedType>{IllustratedType::Person}));
}

TEST_F(CollectionBookTest, AnOpenedChestShowsOnTheBarAtItsNextRefresh) {
  Start();
  UnlockRoles(5);
  auto bar = Book().GetRefreshProgressBarDataByType(IllustratedType::Person);
  ASSERT_TRUE(Book().GetGiftBarIsHadRedPoint());
  int32_t callbacks = 0;
  // Opening writes the save data, tracks the chest and runs the callback before it returns, but
  // leaves the bar data untouched.
  Book().SetIsPickUpedTrueById(1, IllustratedType::Person, [&] { ++callbacks; });
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(Model().CollectProgressSaveData->CollectProgressDictionary.At(1)->IsPicked);
  EXPECT_EQ(Only("track"), (Calls{"track chest Person 1"}));
  // The bar still holds the state of its last refresh and the red point stays on with it, so both
  // lag behind the save data here.
  EXPECT_FALSE(bar->GetBarGiftItemDataById(1)->isPickUped);
  EXPECT_TRUE(Book().GetGiftBarIsHadRedPoint());
  // The result can be dropped because the refresh updates the same object that bar already points
  // to.
  Book().GetRefreshProgressBarDataByType(IllustratedType::Person);
  EXPECT_TRUE(bar->GetBarGiftItemDataById(1)->isPickUped);
  EXPECT_FALSE(Book().GetGiftBarIsHadRedPoint());
  EXPECT_EQ(Book().GetPickUpedTrueNum(), 1);
}

TEST_F(CollectionBookTest, APageWithoutMilestonesGetsAnEmptyBar) {
  Start();
  auto bar = Book().GetRefreshProgressBarDataByType(IllustratedType::FindGoods);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->totalValue, 0);
  // With a total of 0 the result must be a plain zero: 0 / 0 would give NaN and fail this
  // comparison.
  EXPECT_EQ(bar->progressPercent, 0.0f);
  EXPECT_TRUE(bar->progressBarGifts.empty());
}

TEST_F(CollectionBookTest, ThePagesListTheirRowsMetFirstAndHigherStarsFirst) {
  Start();
  // Writing the save data directly bypasses EventManager, so Rainbow appears unlocked but without
  // a red mark.
  Model().VisitorEventSaveData->SailingEventDic->Set(E::Rainbow, true);
  // Rainbow leads although its level 2 is the lowest, because being met outranks the level. The
  // two locked entries follow with level 4 before 3.
  EXPECT_EQ(EventPage(), (std::vector<std::string>{"Rainbow+", "Whale-", "Dolphin-"}));
  // The found-goods row of no event is not on the page.
  EXPECT_EQ(GoodsPage(), (std::vector<std::string>{"Wallet-", "XiangJi-"}));
  // Entries made their reward entries (amounts of 1 or more) and stored their marks.
  EXPECT_TRUE(Model().EventCollectedRewardSaveData->GetIsCollectedReward(E::Rainbow));
  // The Whale's amount of 0 is below the minimum, so it gets no reward entry.
  EXPECT_FALSE(Model().EventCollectedRewardSaveData->GetCollectedReward(E::Whale));
  // This looks for the key, not its value: a locked entry already has a mark stored, though the
  // page shows it as not red.
  EXPECT_TRUE(Model().FindGoodsCollectSaveData->FindGoodsCollectRedMarkDic.ContainsKey(E::XiangJi));
}

TEST_F(CollectionBookTest, MeetingAnEventUnlocksItsEntryAndTellsEveryone) {
  Start();
  // Listing the page while nothing is met means the later listing has to move and mark an entry
  // that was already there.
  EventPage();
  Clear();
  Get<EventManager>().AddSailingEvent(E::Whale);
  // The whole list is compared, so the order counts as well: HUD tip, then book, then tracking.
  EXPECT_EQ(calls, (Calls{"hud RefreshCollectTip true", "book 1 SpecialEvent Whale", "track unlock SpecialEvent 2"}));
  EXPECT_EQ(EventPage(), (std::vector<std::string>{"Whale+!", "Dolphin-", "Rainbow-"}));
  EXPECT_EQ(Events().UnlockNum(), 1);
  Clear();
  Get<EventManager>().AddSailingEvent(E::Whale);  // met before
  Get<EventManager>().AddSailingEvent(E::None);
  EXPECT_TRUE(calls.empty());
  // The unlock and its red mark must both come back from the save data.
  Restart();
  EXPECT_TRUE(Events().IsEventUnLocked(E::Whale));
  EXPECT_TRUE(Events().GetIsHasRedMarkById(E::Whale));
}

TEST_F(CollectionBookTest, FindingGoodsCountsOnlyTreasuresWithAnEntry) {
  Start();
  // A sailing type is refused outright and not even recorded as found, unlike the lost item
  // without an entry further down.
  Get<EventManager>().AddFindGoodsEvent(E::Rainbow);  // a sailing event, not a lost item
  EXPECT_FALSE(Goods().IsFindGoodsUnLocked(E::Rainbow));
  Get<EventManager>().AddFindGoodsEvent(E::XiangJi);
  EXPECT_EQ(Only("track"), (Calls{"track unlock FindGoods 301"}));
  EXPECT_EQ(GoodsPage(), (std::vector<std::string>{"XiangJi+!", "Wallet-"}));
  // A type without an entry is recorded as found but sets no mark that could never clear.
  Clear();
  // Type 34 becomes a known lost item here but still has no row in kGoods.
  Table("EventControl", R"([{"Group":2,"Events":[{"Id":301,"EventType":33},{"Id":302,"EventType":20},{"Id":303,"EventType":34}]}])");
  Restart();
  Get<EventManager>().AddFindGoodsEvent(E::JinTiao);
  EXPECT_TRUE(Goods().IsFindGoodsUnLocked(E::JinTiao));
  EXPECT_TRUE(Only("hud").empty());
  // This fails only if both parts hold. The red point may still be on for XiangJi, found earlier,
  // so the missing key is what settles it.
  EXPECT_FALSE(Book().GetFindGoodsIsHasRedPoint() &&
               Model().FindGoodsCollectSaveData->FindGoodsCollectRedMarkDic.ContainsKey(E::JinTiao));
}

TEST_F(CollectionBookTest, AnEntryStaysRedWhileItsRewardWaits) {
  Start();
  Get<EventManager>().AddSailingEvent(E::Rainbow);
  // Rainbow's reward of 20 is still unpaid, so the clear has no effect yet; otherwise the entry
  // would lose its mark with something left to collect.
  Events().ClearRedMarkById(E::Rainbow);
  EXPECT_TRUE(Events().GetIsHasRedMarkById(E::Rainbow));
  Model().EventCollectedRewardSaveData->MarkRewarded(E::Rainbow);
  Events().ClearRedMarkById(E::Rainbow);
  EXPECT_FALSE(Events().GetIsHasRedMarkById(E::Rainbow));
  EXPECT_FALSE(Events().GetEventIsRedMark(E::Rainbow));
  // The whale has no reward: its mark clears at once.
  Get<EventManager>().AddSailingEvent(E::Whale);
  Events().ClearRedMarkById(E::Whale);
  EXPECT_FALSE(Events().GetIsHasRedMarkById(E::Whale));
}

TEST_F(CollectionBookTest, TheBookTipCountsRolesEventsAndChestsButNotGoodsOrPorts) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* tip;
  };
  // The arrange step runs after NewGame, so a case does not build on the progress of the one
  // before. The last case unlocks 5 roles, which reaches the first milestone exactly and leaves
  // its chest unopened.
  const std::vector<Case> cases = {
      {"nothing new", [] {}, "hud RefreshCollectTip false"},
      {"a found good", [this] { Get<EventManager>().AddFindGoodsEvent(E::XiangJi); },
       "hud RefreshCollectTip false"},
      {"a port's mark", [this] {
         Model().PortCollectSaveData->PortCollectRedMarkDic.Set(static_cast<PortType>(500001), true);
       }, "hud RefreshCollectTip false"},
      {"a new role", [this] {
         Table("RoleCollectionData", R"([{"Id":400101,"Level":2,"Fragment":10}])");
         Restart();
         Roles().NewRoleCollection(static_cast<R>(400101));
       }, "hud RefreshCollectTip true"},
      {"a met event", [this] { Get<EventManager>().AddSailingEvent(E::Dolphin); },
       "hud RefreshCollectTip true"},
      {"a waiting chest", [this] { UnlockRoles(5); }, "hud RefreshCollectTip true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewGame();
    c.arrange();
    // Arranging can refresh the tip by itself, as meeting an event does. Dropping those calls
    // leaves the one line that RefreshEntranceTip sends.
    Clear();
    Book().RefreshEntranceTip();
    EXPECT_EQ(calls, (Calls{c.tip}));
  }
}

TEST_F(CollectionBookTest, TheTestersUnlockOneEventOrEveryFoundGood) {
  Start();
  Events().TestAddEvent();
  EXPECT_EQ(Events().UnlockNum(), 1);
  EXPECT_TRUE(Events().IsEventUnLocked(E::Whale));  // the first of the sorted page
  Goods().TestAddFindGoods();
  // Two, not three: the row with event type 0 is not unlocked.
  EXPECT_EQ(Goods().UnlockNum(), 2);
  // This adds the two events still locked, and the Whale is not counted twice.
  Events().TestAddAllEvent();
  EXPECT_EQ(Events().UnlockNum(), 3);
  Goods().TestAddAllFindGoods();
  EXPECT_EQ(Goods().UnlockNum(), 2);
  EXPECT_EQ(Book().GetQuantityReachedNumByType(IllustratedType::SpecialEvent), 3);
}

}  // namespace
}  // namespace progressiontest
