// The unlock pop-ups of a locked pub board made from their bundled templates: the earlier boards
// of the opening order still to complete, the price and its shortage, what a payment saves, takes
// and opens, a later round's preview; the earlier boards' items; and the maximum-level tip.
#include "merge/MergeBoardWorld.h"

#include <string>
#include <utility>
#include <vector>

#include "merge/MergeUnlockInfoUIExecutor.h"
#include "merge/popups/BuildingMergeUnlockItem.h"
#include "merge/popups/MergeUnlockPanels.h"
#include "merge/ui/rewards/MergeUnlocklRewardItem.h"
#include "data/records/ProfileRecords.h"
#include "store/shop/NotEnoughType.h"
#include "ui/building/DiyUIMsg.h"
#include "support/doubles/TutorialManagerSpy.h"

namespace mergeboardtest {
namespace {

class MergeUnlockTest : public MergeBoardTest {
 protected:
  MergeUnlockTest() { tutorial = tutorialSpy; }
  void MoreSpies(savetest::SaveScope& s) override {
    s.Register<DiyUIExecutor>(diy).As<Vosk::IExecutor>();
    s.Register<MergeUnlockInfoUIExecutor>(unlockPopUp).As<Vosk::IExecutor>();
  }
  void TearDown() override {
    if (popRoot) engine::Component::Destroy(popRoot);
    MergeBoardTest::TearDown();
  }

  // The opening order: `before` boards (ids 201, 202, ...) and then the pub, each with two level
  // rewards; the pub costs 5 diamonds, 7 for a later round.
  void Order(int32_t before) {
    auto& tables = scope->assets->Merge();
    tables.MergeOpenOrderBuilds.clear();
    for (int32_t i = 1; i <= before + 1; ++i) {
      const int32_t id = i <= before ? 200 + i : kPub;
      MergeOpenOrder row;
      row.BuildId = id;
      row.UnlockDiamond = 5;
      row.SecondRoundUnlockDiamond = 7;
      row.NameKey = "BuildingName_" + std::to_string(id);
      tables.MergeOpenOrderConfigs.Set(id, std::make_shared<const MergeOpenOrder>(row));
      tables.MergeOpenOrderBuilds.push_back(id);
      if (id == kPub) continue;
      MergeRewardConfig reward;
      reward.BuildId = id;
      reward.Infos.resize(2);
      tables.MergeRewardConfigs.Set(id, std::make_shared<const MergeRewardConfig>(reward));
    }
  }
  // An earlier board's record: complete, or under way with one of its two levels reached.
  void Earlier(int32_t id, bool complete) {
    auto record = std::make_shared<BuildingMergeInfo>();
    record->BId = id;
    record->BuildingMergeState = complete ? mc::BuildingMergeState::Complete : mc::BuildingMergeState::Unlock;
    if (!complete) record->rewardDic.Set(2, mc::MergeRewardState::Claimable);
    Model().BuildingMergeData->BuildingMergeInfoDic.Set(id, record);
  }
  // The pub's board locked in its first round, or finished with the next round locked.
  void LockedPub(bool laterRound) {
    BuildingMergeInfo& pub = Record();
    pub.BuildingMergeState = laterRound ? mc::BuildingMergeState::Complete : mc::BuildingMergeState::Lock;
    pub.mergeRound = laterRound ? 2 : 1;
    pub.mergeRoundState = laterRound ? mc::BuildingMergeState::Lock : mc::BuildingMergeState::None;
  }
  template <class P>
  P* PopUp(bool isDiy) {
    const char* name = std::is_same_v<P, MergeUnlockInfoPanel> ? "MergeUnlockInfoPanel" : "MergeUnlockKeyInfoPanel";
    popUpTpl = testsupport::BundledTemplate(std::string("MaroviaCore/UIPanelsSync/BuildingMerge/") + name + ".prefab");
    if (!popUpTpl) return nullptr;
    popRoot = popUpTpl->Instantiate();
    for (Vosk::MonoBase* part : popRoot->GetComponentsInChildren<Vosk::MonoBase>(true)) part->SetLifeScope(scope.get());
    P* p = popRoot->GetComponent<P>();
    p->ThisScope = scope.get();
    p->OnStart();
    p->Show(sys::MakeArgs(engine::Ref<Building>(pub_), isDiy));
    return p;
  }
  static std::vector<BuildingMergeUnlockItem*> Items(engine::Transform* parent) {
    std::vector<BuildingMergeUnlockItem*> items;
    for (int32_t i = 0; parent && i < parent->childCount(); ++i) {
      auto* item = parent->GetChild(i)->gameObject()->GetComponent<BuildingMergeUnlockItem>();
      if (item && item->gameObject()->activeSelf()) items.push_back(item);
    }
    return items;
  }
  static std::vector<int32_t> Ids(const std::vector<BuildingMergeUnlockItem*>& items) {
    std::vector<int32_t> ids;
    for (auto* item : items) ids.push_back(item->BuildId());
    return ids;
  }

  std::shared_ptr<testsupport::TutorialManagerSpy> tutorialSpy = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<testdoubles::DiyMessageSpy> diy = std::make_shared<testdoubles::DiyMessageSpy>();
  Spy<MergeUnlockInfoUIExecutor> unlockPopUp = std::make_shared<testsupport::RecordingExecutor<MergeUnlockInfoUIExecutor>>();
  std::unique_ptr<engine::Template> popUpTpl;
  engine::GameObject* popRoot = nullptr;
};

// The first round's pop-up lists the boards before this one in the opening order that are not
// complete, in order: up to four in the row, more in the scroll view.
TEST_F(MergeUnlockTest, TheFirstRoundListsTheEarlierBoardsStillToComplete) {
  struct Case {
    const char* name;
    int32_t before;
    std::vector<int32_t> incomplete;
    bool scrolled;
  } cases[] = {
      {"the first board of the order", 0, {}, false},
      {"five before, all complete", 5, {}, false},
      {"five before, two incomplete", 5, {202, 204}, false},
      {"five before, all incomplete", 5, {201, 202, 203, 204, 205}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Order(c.before);
    for (int32_t i = 1; i <= c.before; ++i)
      Earlier(200 + i, std::find(c.incomplete.begin(), c.incomplete.end(), 200 + i) == c.incomplete.end());
    LockedPub(false);
    auto* p = PopUp<MergeUnlockInfoPanel>(false);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->lockBuildIds, c.incomplete);
    EXPECT_EQ(Ids(Items(p->buildContent.Get())), c.scrolled ? std::vector<int32_t>{} : c.incomplete);
    EXPECT_EQ(Ids(Items(p->svBuildContent.Get())), c.scrolled ? c.incomplete : std::vector<int32_t>{});
    EXPECT_EQ(p->unlockNumText->text(), "-5");
    engine::Component::Destroy(popRoot);
    popRoot = nullptr;
    engine::Engine::Step(0.02f);
  }
}

// An earlier board under way shows its reached levels; one without a record counts as not
// unlocked: nothing reached, its label instead of the count.
TEST_F(MergeUnlockTest, AnEarlierBoardShowsItsProgressOrItsLockedLabel) {
  Order(2);
  Earlier(202, false);
  LockedPub(false);
  auto* p = PopUp<MergeUnlockInfoPanel>(false);
  ASSERT_TRUE(p);
  const std::vector<BuildingMergeUnlockItem*> items = Items(p->buildContent.Get());
  ASSERT_EQ(Ids(items), (std::vector<int32_t>{201, 202}));
  EXPECT_EQ(items[0]->buildProText->text(), "0/2");
  EXPECT_FALSE(items[0]->buildProText->gameObject()->activeSelf());
  EXPECT_TRUE(items[0]->unlockText->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(items[0]->buildProgress->sizeDelta().x, 0.0f);
  EXPECT_EQ(items[1]->buildProText->text(), "1/2");
  EXPECT_TRUE(items[1]->buildProText->gameObject()->activeSelf());
  EXPECT_FALSE(items[1]->unlockText->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(items[1]->buildProgress->sizeDelta().x, 91.0f);

  // A facility the player cannot play yet (not placed at all here): a toast names it.
  items[0]->BtnClick();
  EXPECT_EQ(testsupport::Recorded(toast.get()).ShowCount(), 1);
  EXPECT_EQ(unlockPopUp->ShowCount(), 0);
}

// Short of diamonds, the diamond shortage pop-up opens with the price and nothing changes.
TEST_F(MergeUnlockTest, ShortOfDiamondsTheShortagePopUpOpensWithThePrice) {
  Order(0);
  LockedPub(false);
  Model().ReduceDiamond(Model().GetDiamond());
  Model().AddDiamond(4, mc::AddPropertyType::None, false, "");
  auto* p = PopUp<MergeUnlockInfoPanel>(false);
  ASSERT_TRUE(p);
  p->UnlockBtnClick();
  ASSERT_EQ(noDiamonds->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<NotEnoughType>(noDiamonds->LastArgs(), 0), NotEnoughType::Diamond);
  EXPECT_EQ(sys::ArgAt<int32_t>(noDiamonds->LastArgs(), 1), 5);
  EXPECT_EQ(Model().GetDiamond(), 4);
  EXPECT_EQ(Record().BuildingMergeState, mc::BuildingMergeState::Lock);
  EXPECT_TRUE(track->uses.empty());
}

// A payment saves the round's unlock, takes the price and reports it; then the building panel
// steps back and the board opens, or, before the merge tutorial was ever finished, the tutorial
// starts: once the building panel has closed when the pop-up came from it.
TEST_F(MergeUnlockTest, APaymentUnlocksTheRoundAndOpensTheBoardOrItsTutorial) {
  struct Case {
    const char* name;
    bool laterRound, isDiy, tutorialDone;
  } cases[] = {
      {"first round, tutorial done", false, true, true},
      {"later round, tutorial done", true, false, true},
      {"first round from the building panel, no tutorial yet", false, true, false},
      {"later round from the ship, no tutorial yet", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Order(0);
    LockedPub(c.laterRound);
    Model().TutorialData->ActivityMerge = c.tutorialDone;
    Model().AddDiamond(20, mc::AddPropertyType::None, false, "");
    const int32_t diamonds = Model().GetDiamond();
    track->uses.clear();
    track->merges.clear();
    diy->messages.clear();
    tutorialSpy->buildingMergeStarts.clear();
    MergeUnlockPopUp* p = c.laterRound ? static_cast<MergeUnlockPopUp*>(PopUp<MergeUnlockKeyInfoPanel>(c.isDiy))
                                       : static_cast<MergeUnlockPopUp*>(PopUp<MergeUnlockInfoPanel>(c.isDiy));
    ASSERT_TRUE(p);
    p->UnlockBtnClick();

    const int32_t price = c.laterRound ? 7 : 5;
    EXPECT_EQ(Model().GetDiamond(), diamonds - price);
    EXPECT_EQ(c.laterRound ? Record().mergeRoundState : Record().BuildingMergeState, mc::BuildingMergeState::Unlock);
    ASSERT_EQ(track->uses.size(), 1u);
    EXPECT_EQ(track->uses[0].property, mc::PropertyType::Diamond);
    EXPECT_EQ(track->uses[0].use, c.laterRound ? mc::UsePropertyType::unlock_activity_merge2 : mc::UsePropertyType::unlock_activity_merge);
    EXPECT_EQ(track->uses[0].value, price);
    ASSERT_EQ(diy->messages.size(), c.tutorialDone || c.isDiy ? 1u : 0u);
    if (c.tutorialDone) {
      EXPECT_EQ(diy->messages[0].first, static_cast<int32_t>(DiyUIMsg::SetSailHideDiyPanel));
      ASSERT_EQ(track->merges.size(), 1u);
      EXPECT_EQ(track->merges[0].key, c.laterRound ? "open_merge2" : "open_merge");
      EXPECT_TRUE(tutorialSpy->buildingMergeStarts.empty());
    } else if (c.isDiy) {
      EXPECT_TRUE(tutorialSpy->buildingMergeStarts.empty()) << "not before the building panel has closed";
      sys::ArgAt<std::function<void()>>(diy->messages[0].second, 0)();
      EXPECT_EQ(tutorialSpy->buildingMergeStarts, (std::vector<Building*>{pub_}));
    } else {
      EXPECT_EQ(tutorialSpy->buildingMergeStarts, (std::vector<Building*>{pub_}));
    }
    engine::Component::Destroy(popRoot);
    popRoot = nullptr;
    engine::Engine::Step(0.02f);
  }
}

// A later round previews its pay: the level rewards summed per kind of goods, in the order the
// table first names each kind, coins converted by the ship level's grade.
TEST_F(MergeUnlockTest, ALaterRoundPreviewsItsPayPerKindOfGoods) {
  Order(0);
  MergeRewardConfig reward;
  reward.BuildId = kPub;
  for (auto [type, value] : {std::pair{mc::GoodsType::coin, 100}, {mc::GoodsType::diamond, 5}, {mc::GoodsType::coin, 200}}) {
    GoodsInfo info;
    info.OrderId = static_cast<int32_t>(reward.Infos.size()) + 2;
    info.GoodsType = type;
    info.GoodsValue = value;
    reward.Infos.push_back(info);
  }
  scope->assets->Merge().MergeRewardConfigs.Set(kPub, std::make_shared<const MergeRewardConfig>(reward));
  LockedPub(true);
  auto* p = PopUp<MergeUnlockKeyInfoPanel>(false);
  ASSERT_TRUE(p);
  std::vector<std::pair<mc::GoodsType, int32_t>> cards;
  std::vector<std::string> amounts;
  for (int32_t i = 0; i < p->rewardContent->childCount(); ++i) {
    auto* card = p->rewardContent->GetChild(i)->gameObject()->GetComponent<MergeUnlocklRewardItem>();
    if (!card || !card->gameObject()->activeSelf()) continue;
    cards.emplace_back(card->Info.Type, card->Info.Value());
    amounts.push_back(card->itemNumTxt->text());
  }
  const int32_t coins = BuildingManager::I().ShopRewardCoin(100) + BuildingManager::I().ShopRewardCoin(200);
  EXPECT_EQ(cards, (std::vector<std::pair<mc::GoodsType, int32_t>>{{mc::GoodsType::coin, coins}, {mc::GoodsType::diamond, 5}}));
  EXPECT_EQ(amounts.back(), "+5");
  EXPECT_EQ(p->unlockNumText->text(), "-7");
}

TEST(MergeUnlocklRewardItemTest, TheProgressBarIsFullAtMost) {
  const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.5f, 117.0f}, {1.0f, 234.0f}, {1.5f, 234.0f}};
  for (auto [progress, width] : cases) EXPECT_FLOAT_EQ(MergeUnlocklRewardItem::ProgressBarW(progress), width) << progress;
}

// Two top-level drops in quick succession rise side by side; each text goes back to the pool
// when its 1.2 s are over.
TEST_F(MergeUnlockTest, TheMaximumLevelTipRisesOnceForEachDrop) {
  Open();
  BuildingMergeMaxLvTips* tips = panel->buildingMergeMaxLvTips.Get();
  ASSERT_TRUE(tips);
  auto* target = dynamic_cast<engine::RectTransform*>(board->Slots()[0]->transform());
  tips->Show(target);
  Run(0.5f);
  tips->Show(target);
  EXPECT_EQ(tips->Running(), 2u);
  EXPECT_EQ(tips->content->childCount(), 2);
  Run(1.0f);
  EXPECT_EQ(tips->Running(), 1u);
  Run(0.5f);
  EXPECT_EQ(tips->Running(), 0u);
  EXPECT_EQ(tips->content->childCount(), 0);
}

}  // namespace
}  // namespace mergeboardtest
