// The merge board's side panels on the pub board made from its bundled template: the item bar's
// descriptions and its one action per item, the box pop-up, the leave confirmation and the level
// rewards column with its claims.
#include "merge/MergeBoardWorld.h"

#include <tuple>

#include "common/records/RewardRecords.h"
#include "common/widgets/UIColorFactor.h"
#include "data/settings/GlobalSettings.h"
#include "engine/ui/Image.h"
#include "merge/popups/CloseMergePanel.h"
#include "merge/popups/MergeDetailPopPanel.h"
#include "merge/popups/MergeNotEnoughPanel.h"
#include "store/shop/NotEnoughType.h"
#include "merge/popups/MergeBoxRewardPanel.h"
#include "merge/ui/rewards/MergeRewardContent.h"
#include "merge/ui/rewards/MergeRewardItem.h"
#include "merge/ui/rewards/RewardDetail.h"

namespace mergeboardtest {
namespace {

using Gain = std::tuple<mc::PropertyType, mc::AddPropertyType, int32_t>;

class MergeSidePanelsTest : public MergeBoardTest {
 protected:
  void SetUp() override {
    MergeBoardTest::SetUp();
    // Registered after the base set-up, so gains holds what the model pays from here on, as type,
    // reason and amount. Tests clear it just before the payment they check.
    Model().ListenAddProperty({this, "gains"}, [this](mc::PropertyType type, mc::AddPropertyType reason, int32_t amount,
                                                      const std::string&) { gains.emplace_back(type, reason, amount); });
  }
  // Looked up on each call because a new Open() replaces the panel; a reference kept from before
  // would point to the old bar.
  DesContent& Bar() { return *panel->desContent; }
  // A missing object counts as inactive, so a check for true also proves that the template has the
  // part.
  static bool Active(engine::Transform* t) { return t && t->gameObject()->activeSelf(); }
  template <class C>
  static bool Active(const engine::Ref<C>& c) {
    return c && c->gameObject()->activeSelf();
  }
  // A pop-up made from its bundled template and shown with `args`, as its executor would.
  template <class P>
  P* PopUp(const char* name, const sys::Args& args, const char* folder = "MaroviaCore/UIPanelsSync/BuildingMerge/") {
    // The template is kept in a member so that it lives as long as the pop-up made from it; the
    // next pop-up replaces it. A template that can't be found gives null, which the tests check
    // before going on.
    popUpTpl = testsupport::BundledTemplate(std::string(folder) + name + ".prefab");
    if (!popUpTpl) return nullptr;
    engine::GameObject* popRoot = popUpTpl->Instantiate();
    for (Vosk::MonoBase* part : popRoot->GetComponentsInChildren<Vosk::MonoBase>(true)) part->SetLifeScope(scope.get());
    P* p = popRoot->GetComponent<P>();
    p->ThisScope = scope.get();
    // Nothing else starts the pop-up here, so OnStart() is called by hand, and before Show(), once
    // every part has its scope.
    p->OnStart();
    p->Show(args);
    return p;
  }
  // The boxes' shared chain, which the fixture's tables leave out.
  void BoxChain() {
    MergeExtraRewardInfo row;
    row.GoodsLevel = 1;
    row.ItemName = "Merge_extra_box_1";
    scope->assets->Merge().MergeBoxRewardInfo->Set(1, row);
  }
  MergeDrag* Box(int32_t slot, mc::MergeBoxState state, int32_t secondsLeft = 0) {
    MergeDrag* box = Put(slot, 1, Kind::Box);
    // The state is set after Put() has saved the item, so the record doesn't know it yet. Tests
    // that need the other items to see it save the board again.
    box->mergeDragInfo.MergeBoxUnlockInfo.BoxState = state;
    box->mergeDragInfo.BoxRewardInfo.BoxCountdown = 120;
    box->boxEndTime = secondsLeft;
    return box;
  }
  // The pub's level rewards, replacing the fixture's.
  void Levels(std::vector<GoodsInfo> infos) {
    // The whole configuration is replaced, and the reward column reads it when the panel opens, so
    // this comes before Open().
    MergeRewardConfig reward;
    reward.BuildId = kPub;
    reward.Infos = std::move(infos);
    scope->assets->Merge().MergeRewardConfigs.Set(kPub, std::make_shared<const MergeRewardConfig>(reward));
  }
  static GoodsInfo Level(int32_t level, int32_t coins, int32_t diamonds, mc::GoodsType later = mc::GoodsType::coin,
                         int32_t laterValue = 0) {
    GoodsInfo info;
    info.OrderId = level;
    // Twice the level, unlike the fixture's own rows, where it equals the level. The last two
    // arguments are the goods of the rounds after the first.
    info.CollectBuff = level * 2;
    info.CoinReward = coins;
    info.DiamondReward = diamonds;
    info.GoodsType = later;
    info.GoodsValue = laterValue;
    return info;
  }
  // Finds a row by its level and not by its place in the list, and gives null when the level has
  // no row.
  MergeRewardItem* Row(int32_t level) {
    for (auto& row : panel->rewardContent->RewardItems)
      if (row && row->Level() == level) return row.Get();
    return nullptr;
  }

  std::vector<Gain> gains;
  std::unique_ptr<engine::Template> popUpTpl;
};

TEST_F(MergeSidePanelsTest, TheBarDescribesEachKindOfItemOnItsOwnSide) {
  Open();
  // Clears the bar first, so the question marks come from the empty state and not from an item.
  panel->Invoke(static_cast<int32_t>(BuildingMergePanelMsg::RefreshSelectTran), {});
  EXPECT_EQ(Bar().iconName->text(), "???") << "nothing selected";
  EXPECT_EQ(Bar().iconDes->text(), "???");
  EXPECT_TRUE(Active(Bar().mergeContent));
  EXPECT_FALSE(Active(Bar().bubbleContent));

  const struct {
    const char* name;
    Kind kind;
    int32_t level;
    bool plainSide, collectLayout;
  } cases[] = {
      {"a building item", Kind::Merge, 2, true, false},
      {"coins", Kind::Money, 2, false, true},
      {"diamonds", Kind::Diamond, 1, false, true},
      {"a bubble", Kind::NotMerge, 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MergeDrag* item = Put(5, c.level, c.kind);
    // Each kind must fill one side of the bar and hide the other: building items use mergeContent
    // with the description button, the rest use bubbleContent. Within the latter, outputCoin is
    // shown for coins and diamonds but not for a bubble.
    Bar().RefreshUI(item);
    EXPECT_EQ(Bar().Selected(), item);
    EXPECT_EQ(Bar().mergeId, c.level);
    EXPECT_EQ(Active(Bar().mergeContent), c.plainSide);
    EXPECT_EQ(Active(Bar().desBtn), c.plainSide);
    EXPECT_EQ(Active(Bar().bubbleContent), !c.plainSide);
    if (!c.plainSide) {
      EXPECT_EQ(Active(Bar().outputCoin), c.collectLayout);
    }
    // Slot 5 must be free again before the next case puts its item there.
    item->Remove();
  }
  MergeDrag* coins = Put(5, 2, Kind::Money);
  Bar().RefreshUI(coins);
  // A level 2 coin item is worth 120 by the fixture's table, and the level is also what the detail
  // pop-up gets as its first argument.
  EXPECT_EQ(Bar().OutputCoin, 120);
  Bar().ShowDetailPopPanel();
  EXPECT_EQ(sys::ArgAt<int32_t>(detailPopUp->LastArgs(), 0), 2) << "the detail pop-up opens on the last item shown";
}

TEST_F(MergeSidePanelsTest, TheBarsButtonCollectsCoinsAndDiamondsAndOpensAFinishedBox) {
  Open();
  MergeDrag* coins = Put(3, 2, Kind::Money);
  Bar().RefreshUI(coins);
  Bar().OutputMergeBtnClick();
  // One entry is expected, so this checks both the amount and that the click pays a single time.
  EXPECT_EQ(gains, (std::vector<Gain>{{mc::PropertyType::Coin, mc::AddPropertyType::activity_merge, 120}}));
  EXPECT_FALSE(At(3)) << "collected items leave the board";
  EXPECT_FALSE(Bar().Selected()) << "and the bar";
  // The slot and the bar are empty straight after the click, but the record is checked one step
  // later.
  engine::Engine::Step(0.02f);
  EXPECT_EQ(Record().mergeDrop.Count(), 0u);

  gains.clear();
  MergeDrag* diamonds = Put(4, 1, Kind::Diamond);
  Bar().RefreshUI(diamonds);
  Bar().OutputMergeBtnClick();
  // The 4 comes from the row of goods type 1, which the fixture lists under building 0 and not
  // under the pub.
  EXPECT_EQ(gains, (std::vector<Gain>{{mc::PropertyType::Diamond, mc::AddPropertyType::activity_merge, 4}}));

  // A finished box behaves differently from the two items above: the button pays nothing itself,
  // but passes the box to its pop-up, and the box keeps its slot meanwhile.
  MergeDrag* box = Box(6, mc::MergeBoxState::Unlock);
  Bar().RefreshUI(box);
  Bar().OutputMergeBtnClick();
  ASSERT_EQ(boxPopUp->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<MergeDrag*>(boxPopUp->LastArgs(), 0), box);
  EXPECT_TRUE(At(6)) << "the box stays until its pop-up pays";
}

TEST_F(MergeSidePanelsTest, ADiamondBubbleIsBoughtOnlyWithEnoughDiamonds) {
  Open();
  MergeDrag* bubble = Put(2, 3, Kind::NotMerge);
  bubble->mergeDragInfo.MergeLockCondition = mc::MergeLockCondition::Diamond;
  Bar().RefreshUI(bubble);
  // Overrides the price after RefreshUI() has filled the bar, so the test depends on 5 and not on
  // the table.
  Bar().OutputDiamond = 5;
  // Brings the purse to exactly 4, one short of the price, whatever the model started with.
  if (const int32_t have = Model().GetDiamond(); have > 4) Model().ReduceDiamond(have - 4);
  else if (have < 4) Model().AddDiamond(4 - have, mc::AddPropertyType::activity_merge, false, "");
  Bar().OutputMergeBtnClick();
  EXPECT_EQ(noDiamonds->ShowCount(), 1);
  EXPECT_EQ(bubble->mergeDragState, Kind::NotMerge);
  EXPECT_EQ(Model().GetDiamond(), 4);

  Model().AddDiamond(2, mc::AddPropertyType::activity_merge, false, "");
  // Set again so that the price is 5 whatever the refused click left in the bar. With 4 + 2 = 6
  // diamonds the purchase leaves 1.
  Bar().OutputDiamond = 5;
  Bar().OutputMergeBtnClick();
  EXPECT_EQ(Model().GetDiamond(), 1);
  EXPECT_EQ(bubble->mergeDragState, Kind::Merge);
  // A single use is tracked, so the refused click reported nothing. The level field carries the
  // building's id.
  ASSERT_EQ(track->uses.size(), 1u);
  EXPECT_EQ(track->uses[0].use, mc::UsePropertyType::activity_merge_bubble);
  EXPECT_EQ(track->uses[0].value, 5);
  EXPECT_EQ(track->uses[0].level, kPub);
  // The bubble changes kind at once; the step gives the board time to save it.
  engine::Engine::Step(0.02f);
  EXPECT_EQ(Record().mergeDrop.At(2).MergeDragState, Kind::Merge) << "saved as a building item";
}

TEST_F(MergeSidePanelsTest, AnAdvertBubbleDuringTheCoolDownGivesItsToastOnlyWhenAnAdvertIsReady) {
  Open();
  MergeDrag* bubble = Put(2, 1, Kind::NotMerge);
  bubble->mergeDragInfo.MergeLockCondition = mc::MergeLockCondition::AD;
  Bar().RefreshUI(bubble);
  // Both flags live on the manager, which the bar shares with the box pop-up: one says the
  // cool-down runs, the other whether an advert could be shown after it.
  manager->isMergeVideoCD = true;
  manager->mergeVideoCD = 37;
  for (bool ready : {false, true}) {
    SCOPED_TRACE(ready ? "an advert ready" : "no advert ready");
    manager->isMergeReadyCD = ready;
    // The spy keeps counting over both passes, so each pass compares with its own starting number.
    const int32_t toasts = toast->ShowCount();
    Bar().OutputMergeBtnClick();
    EXPECT_EQ(toast->ShowCount() - toasts, ready ? 1 : 0);
    EXPECT_FALSE(bubble->isPlayAd);
  }
  // The last toast comes from the pass with an advert ready, and its text must contain the 37
  // seconds left.
  EXPECT_NE(sys::ArgAt<std::string>(toast->LastArgs(), 0).find("37"), std::string::npos);
  Bar().RefreshVideoCDBtn();
  EXPECT_EQ(Bar().videoCdText->text(), "37s");
  EXPECT_TRUE(Active(Bar().videoCdText));
}

TEST_F(MergeSidePanelsTest, OneBoxCountsAtATimeAndTheOthersButtonWaits) {
  BoxChain();
  Open();
  MergeDrag* counting = Box(0, mc::MergeBoxState::Cd, 90);
  MergeDrag* waiting = Box(1, mc::MergeBoxState::Lock, 120);
  // The bar judges a waiting box by whether another one counts, so the new states are saved before
  // it is refreshed.
  board->SetMergeDropData(-1, false);  // the boxes' states as the board keeps them
  Bar().RefreshUI(waiting);
  EXPECT_FALSE(Bar().outputMergeBtn->interactable()) << "another box counts";
  EXPECT_TRUE(Active(Bar().boxOpenCon));
  Bar().RefreshUI(counting);
  EXPECT_FALSE(Bar().outputMergeBtn->interactable());
  // The text shows the item's boxEndTime of 90 and not the full countdown of 120.
  EXPECT_EQ(Bar().countdownText->text(), "90s");
  EXPECT_TRUE(Active(Bar().countdownText->transform()->parent()));
  // Finishing the counting box and saving it frees the button of the other one, which itself did
  // not change.
  counting->mergeDragInfo.MergeBoxUnlockInfo.BoxState = mc::MergeBoxState::Unlock;
  board->SetMergeDropData(-1, false);
  Bar().RefreshUI(waiting);
  EXPECT_TRUE(Bar().outputMergeBtn->interactable()) << "no box counts any more";
}

// Whether a box counts matters for a locked one alone: it gets text3 while one does and text1
// otherwise. No state and a finished box share text4, and a counting box has text2.
TEST_F(MergeSidePanelsTest, ABoxIsDescribedByItsStateAndWhetherABoxCounts) {
  using S = mc::MergeBoxState;
  const struct {
    S state;
    bool counting;
    std::string key;
  } cases[] = {
      {S::None, false, "Merge_des_text4"}, {S::Unlock, true, "Merge_des_text4"}, {S::Lock, true, "Merge_des_text3"},
      {S::Lock, false, "Merge_des_text1"}, {S::Cd, true, "Merge_des_text2"},
  };
  for (const auto& c : cases) EXPECT_EQ(DesContent::BoxDesKey(c.state, c.counting), c.key) << sys::EnumToString(c.state) << c.counting;
}

TEST_F(MergeSidePanelsTest, TheBoxSpeedUpPriceRoundsItsSingleRatioUp) {
  scope->assets->GlobalSettings = std::make_shared<GlobalSettings>();
  // The expected prices fit whole minutes plus one: 90 s gives 1 + 1 = 2, exactly 60 s also gives
  // 2, and a box with no time left still costs 1.
  scope->assets->GlobalSettings->BuildSpeedUpMinute = 1;
  BoxChain();
  Open();
  for (const auto& [seconds, text] : std::vector<std::pair<int32_t, std::string>>{{90, "-2"}, {60, "-2"}, {0, "-1"}}) {
    SCOPED_TRACE(seconds);
    MergeDrag* box = Box(0, mc::MergeBoxState::Cd, seconds);
    Bar().RefreshUI(box);
    EXPECT_EQ(Bar().diamondText->text(), text);
    // Takes the box away, as the next price is tested in the same slot.
    box->Remove();
  }
}

TEST_F(MergeSidePanelsTest, TheDeleteControlTakesTheItemOffTheBoardAndTheRecord) {
  Open();
  EXPECT_FALSE(Active(Bar().deleteBtn)) << "a tester control";
  Bar().DeleteMergeDrag();  // nothing selected: nothing happens
  MergeDrag* item = Put(4, 2);
  Bar().RefreshUI(item);
  Bar().DeleteMergeDrag();
  EXPECT_FALSE(Bar().Selected());
  // The bar lets go of the item at once, while the record is checked one step later, when the
  // board has saved without it.
  engine::Engine::Step(0.02f);
  EXPECT_FALSE(Record().mergeDrop.ContainsKey(4));
}

TEST_F(MergeSidePanelsTest, TheBoxPopUpShowsAndPaysItsGoodsOnce) {
  Open();
  const struct {
    const char* name;
    mc::GoodsType type;
    float value;
    int32_t multiplier;
    const char *plain, *doubled;
    Gain taken;
  } cases[] = {
      {"coins", mc::GoodsType::coin, 1500, 3, "+1.5k", "+4.5k", {mc::PropertyType::Coin, mc::AddPropertyType::activity_merge_box, 1500}},
      {"diamonds", mc::GoodsType::diamond, 5, 2, "+5", "+10", {mc::PropertyType::Diamond, mc::AddPropertyType::activity_merge_box, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MergeDrag* box = Box(7, mc::MergeBoxState::Unlock);
    // In order: goods type, value, multiplier and countdown. 1500 coins at x3 must read "+1.5k"
    // and "+4.5k", so the numbers are shortened after the multiplication.
    box->mergeDragInfo.BoxRewardInfo = {c.type, c.value, c.multiplier, 60};
    int ran = 0;
    // The second argument is the callback that the pop-up runs when the goods are taken; counting
    // its calls shows it runs exactly once.
    auto* pop = PopUp<MergeBoxRewardPanel>("MergeBoxRewardPanel", sys::MakeArgs(box, std::function<void()>([&ran] { ++ran; })));
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->multipleText->text(), "x" + std::to_string(c.multiplier));
    EXPECT_EQ(pop->numText->text(), c.plain);
    EXPECT_EQ(pop->adNumText->text(), c.doubled);
    gains.clear();
    // The spy counts over both cases, so the reward window is compared with the number shown
    // before this click.
    const int32_t shown = rewards->ShowCount();
    pop->TakeBtnClick();
    EXPECT_EQ(ran, 1);
    // The plain button pays the single value; the multiplied one belongs to the advert button.
    EXPECT_EQ(gains, std::vector<Gain>{c.taken});
    ASSERT_EQ(rewards->ShowCount(), shown + 1);
    const auto info = sys::ArgAt<std::shared_ptr<GetRewardInfo>>(rewards->LastArgs(), 0);
    ASSERT_EQ(info->RewardInfos.size(), 1u);
    EXPECT_EQ(info->RewardInfos[0]->Type, c.type);
    pop->OnHide();
    box->Remove();
  }
}

TEST_F(MergeSidePanelsTest, TheBoxPopUpsAdvertButtonWaitsForTheBoardsCoolDown) {
  Open();
  manager->isMergeVideoCD = true;
  manager->mergeVideoCD = 12;
  MergeDrag* box = Box(7, mc::MergeBoxState::Unlock);
  box->mergeDragInfo.BoxRewardInfo = {mc::GoodsType::diamond, 5, 2, 60};
  auto* pop = PopUp<MergeBoxRewardPanel>("MergeBoxRewardPanel", sys::MakeArgs(box, std::function<void()>([] {})));
  ASSERT_TRUE(pop);
  // True says that an advert is ready, and the cool-down must still win: the seconds take the
  // place of the advert text.
  pop->UpdateBtn(true);
  EXPECT_TRUE(pop->videoCdText->gameObject()->activeSelf());
  EXPECT_FALSE(pop->adText->gameObject()->activeSelf());
  EXPECT_EQ(pop->videoCdText->text(), "12s");
  gains.clear();
  // During the cool-down a click gives a toast and pays nothing.
  pop->AdBtnClick();
  EXPECT_EQ(toast->ShowCount(), 1);
  EXPECT_TRUE(gains.empty());
  manager->isMergeVideoCD = false;
  // Changing the manager's flag does not repaint the button by itself here, so the refresh is
  // called before the texts are checked.
  pop->RefreshVideoCDBtn();
  EXPECT_FALSE(pop->videoCdText->gameObject()->activeSelf());
  EXPECT_TRUE(pop->adText->gameObject()->activeSelf());
  pop->OnHide();
}

TEST_F(MergeSidePanelsTest, TheLeaveConfirmationClaimsOnlyThroughItsExitButton) {
  Open();
  for (const char* button : {"stay", "close", "exit"}) {
    SCOPED_TRACE(button);
    // Counted afresh for each pop-up. The callback passed in is the claim, and it must run for
    // "exit" but not for the other two buttons.
    int claims = 0;
    auto* pop = PopUp<CloseMergePanel>("CloseMergePanel", sys::MakeArgs(std::function<void()>([&claims] { ++claims; })));
    ASSERT_TRUE(pop);
    engine::Button* b = std::string(button) == "stay" ? pop->stayBtn.Get()
                        : std::string(button) == "close" ? pop->closeBtn.Get() : pop->exitBtn.Get();
    ASSERT_TRUE(b);
    // Goes through the button's own event, so the test also covers which handler each button is
    // wired to.
    b->onClick().Invoke();
    EXPECT_EQ(claims, std::string(button) == "exit" ? 1 : 0);
    engine::Engine::Step(0.5f);  // the click throttle
  }
}

TEST_F(MergeSidePanelsTest, EachRowShowsItsLevelsState) {
  // The state names read oddly: UnClaimable is a reward already taken, shown with a tick and
  // "1/1"; Claimable is waiting to be taken and glows; None is a level not reached yet, shown with
  // the question mark and "0/1".
  Record().rewardDic.Set(2, mc::MergeRewardState::UnClaimable);
  Record().rewardDic.Set(3, mc::MergeRewardState::Claimable);
  Record().rewardDic.Set(4, mc::MergeRewardState::None);
  Open();
  const struct {
    int32_t level;
    const char* count;
    bool tick, glow, question;
    ColorMode mode;
  } cases[] = {
      {2, "1/1", true, false, false, ColorMode::Subtract},
      {3, "1/1", false, true, false, ColorMode::Multiply},
      {4, "0/1", false, false, true, ColorMode::Fill},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    MergeRewardItem* row = Row(c.level);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->numText->text(), c.count);
    EXPECT_EQ(Active(row->yesImage.Get()), c.tick);
    EXPECT_EQ(Active(row->light.Get()), c.glow);
    EXPECT_EQ(Active(row->questionImage.Get()), c.question);
    EXPECT_EQ(row->mergeIcon->gameObject()->GetComponent<UIColorFactor>()->colorMode, c.mode);
    // The percentage is the level's CollectBuff, which the fixture sets to the level number, so
    // level 2 reads +2%.
    EXPECT_EQ(row->buffText->text(), "建筑收益：+" + std::to_string(c.level) + "%");
    EXPECT_EQ(Active(row->arrow.Get()), c.level != 4) << "the last level has no arrow";
  }
}

// The board's role is the first level's with one: the role button shows it in round 1 only, and
// the rules picture shows it, or role 490001 on a board without one.
TEST_F(MergeSidePanelsTest, TheBoardsRoleHasItsButtonInRoundOneAndTheRulesPictureShowsIt) {
  const struct {
    const char* name;
    mc::RoleType role;
    int32_t round;
    bool button;
    int32_t picture;
  } cases[] = {
      {"no role", mc::RoleType::None, 1, false, 490001},
      {"a role, round 1", mc::RoleType::Normal3, 1, true, 490003},
      {"a role, round 2", mc::RoleType::Normal3, 2, false, 490003},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The role sits on the middle level, so the board has to search for it instead of reading the
    // first or last row.
    GoodsInfo withRole = Level(3, 0, 0);
    withRole.Roleid = c.role;
    // A role comes with a value of 10, while the case without a role leaves both fields empty.
    withRole.RoleValue = c.role == mc::RoleType::None ? 0 : 10;
    Levels({Level(2, 1, 0), withRole, Level(4, 1, 0)});
    // The rows and the round are both set before Open(), which decides whether the role button
    // appears. A later round hides the button but keeps the role's picture.
    Record().mergeRound = c.round;
    Open();
    EXPECT_EQ(Active(panel->rewardContent->visitorBtn), c.button);
    EXPECT_EQ(panel->MergeRuleImageBtn->Role(), c.picture);
  }
}

TEST_F(MergeSidePanelsTest, TheListScrollsToTheFirstRowsThenClampsAtItsEnd) {
  std::vector<GoodsInfo> levels;
  for (int32_t level = 2; level <= 9; ++level) levels.push_back(Level(level, 1, 0));
  Levels(levels);
  Open();
  MergeRewardContent& column = *panel->rewardContent;
  ASSERT_EQ(column.RewardItems.size(), 8u);
  const auto* rect = dynamic_cast<engine::RectTransform*>(column.RewardItems[0]->transform());
  const float h = rect->rect().height;
  // The lowest position the list may reach: 4 gaps and 4.5 row heights below -650. Positions are
  // negative, so std::max picks the one that has scrolled less far.
  const float end = -650.0f - (column.spacing * 4.0f + h * 0.5f + h * 4.0f);
  float target = 0;
  // Levels 2 and 3 are the first two rows and both leave the list at -650.
  for (int32_t level : {2, 3}) {
    ASSERT_TRUE(column.ScrollTarget(level, target));
    EXPECT_FLOAT_EQ(target, -650.0f) << level;
  }
  ASSERT_TRUE(column.ScrollTarget(4, target));
  // From the third row on, the list moves one row height for each row after the second: level 4
  // asks for 1 height, and level 9, the eighth row, for 6. Whichever passes the end stops there.
  EXPECT_FLOAT_EQ(target, std::max(column.initContentY - h, end));
  ASSERT_TRUE(column.ScrollTarget(9, target));
  EXPECT_FLOAT_EQ(target, std::max(column.initContentY - h * 6.0f, end));
  EXPECT_FALSE(column.ScrollTarget(12, target)) << "a level without a row";
}

TEST_F(MergeSidePanelsTest, AClaimPaysItsRoundsGoodsInOrderAndMarksTheLevel) {
  const struct {
    const char* name;
    int32_t round;
    // Level() takes coins, diamonds, then the later round's kind and value. Round 1 pays the first
    // two, coins first; a later round leaves them alone and pays 7 diamonds with its own reason.
    GoodsInfo level;
    std::vector<Gain> paid;
  } cases[] = {
      {"round 1: coins then diamonds", 1, Level(2, 2, 5),
       {{mc::PropertyType::Coin, mc::AddPropertyType::activity_merge, 0}, {mc::PropertyType::Diamond, mc::AddPropertyType::activity_merge, 5}}},
      {"a later round: its one kind", 2, Level(2, 2, 5, mc::GoodsType::diamond, 7),
       {{mc::PropertyType::Diamond, mc::AddPropertyType::activity_merge2, 7}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Level 3 stays unreached, so claiming level 2 does not finish the board and the claim pays
    // directly.
    Levels({c.level, Level(3, 1, 0)});
    Record().mergeRound = c.round;
    // Reset because the previous case left level 2 as already taken.
    Record().rewardDic = {};
    Record().rewardDic.Set(2, mc::MergeRewardState::Claimable);
    Record().rewardDic.Set(3, mc::MergeRewardState::None);
    Open();
    gains.clear();
    Row(2)->ReceiveBtnClick();
    ASSERT_EQ(gains.size(), c.paid.size());
    for (size_t i = 0; i < gains.size(); ++i) {
      EXPECT_EQ(std::get<0>(gains[i]), std::get<0>(c.paid[i])) << i;
      EXPECT_EQ(std::get<1>(gains[i]), std::get<1>(c.paid[i])) << i;
      // A 0 in the expected list means that the amount is not compared, as for the coins of round
      // 1; type and reason are still checked.
      if (std::get<2>(c.paid[i]) != 0) {
        EXPECT_EQ(std::get<2>(gains[i]), std::get<2>(c.paid[i])) << i;
      }
    }
    // Taking a reward moves it to UnClaimable, and this state is what makes the second click below
    // pay nothing.
    EXPECT_EQ(Record().rewardDic.At(2), mc::MergeRewardState::UnClaimable);
    EXPECT_EQ(Row(2)->numText->text(), "1/1");
    const auto shown = sys::ArgAt<std::shared_ptr<GetRewardInfo>>(rewards->LastArgs(), 0);
    EXPECT_EQ(shown->RewardInfos.size(), c.paid.size());
    gains.clear();
    Row(2)->ReceiveBtnClick();
    EXPECT_TRUE(gains.empty()) << "claimed once";
  }
}

TEST_F(MergeSidePanelsTest, TheLastClaimWithACoinItemLeftAsksBeforePaying) {
  // With levels 2 and 3 already taken, claiming level 4 is the last claim and would end the round
  // while a coin item still lies on the board.
  Record().rewardDic.Set(2, mc::MergeRewardState::UnClaimable);
  Record().rewardDic.Set(3, mc::MergeRewardState::UnClaimable);
  Record().rewardDic.Set(4, mc::MergeRewardState::Claimable);
  Open();
  Put(0, 2, Kind::Money);
  gains.clear();
  Row(4)->ReceiveBtnClick();
  ASSERT_EQ(leave->ShowCount(), 1);
  EXPECT_TRUE(gains.empty());
  // The confirmation got the claim as its first argument. Running it does what the exit button
  // would do: the board becomes Complete and the round goes from 1 to 2.
  sys::ArgAt<std::function<void()>>(leave->LastArgs(), 0)();
  EXPECT_EQ(Record().BuildingMergeState, mc::BuildingMergeState::Complete) << "the round ended";
  EXPECT_EQ(Record().mergeRound, 2);
}

TEST_F(MergeSidePanelsTest, TheRewardDetailListsRoundOnesGoodsInOrder) {
  Open();
  RewardDetail& detail = *panel->rewardDetail;
  // Coins 2, diamonds 5 and a role value of 10 give three lines in that order, so the second must
  // read 5 and the third 10.
  GoodsInfo info = Level(2, 2, 5);
  info.RoleValue = 10;
  detail.RefreshUI(info, static_cast<int32_t>(mc::MergeRewardState::None));
  engine::Transform* lines = detail.con.Get();
  ASSERT_TRUE(lines);
  std::vector<std::string> texts;
  for (int32_t i = 0; i < lines->childCount(); ++i) {
    engine::Transform* line = lines->GetChild(i);
    // Inactive children of the list are skipped, because they are not lines the player sees.
    if (line->gameObject()->activeSelf()) texts.push_back(line->Find("numText")->gameObject()->GetComponent<engine::Text>()->text());
  }
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1], "5");
  EXPECT_EQ(texts[2], "10");
}

// A board of nine items, levels 1 to 9 in table order, levels 5 to 9 not reached yet.
TEST_F(MergeSidePanelsTest, TheItemChainMarksTheSelectedItemAndScrollsToItFromTheSixth) {
  // The items carry just their ids, as this pop-up test needs the chain and no drop chances. They
  // replace the four levels that the fixture loaded.
  std::string items;
  for (int32_t id = 1; id <= 9; ++id) items += std::string(id > 1 ? "," : "") + "{\"ItemId\":" + std::to_string(id) + "}";
  scope->assets->ReadMergeConfig("[{\"BuildId\":102009,\"Infos\":[" + items + "]}]", kPub);
  std::vector<GoodsInfo> levels;
  for (int32_t level = 2; level <= 9; ++level) levels.push_back(Level(level, 1, 0));
  Levels(levels);
  for (int32_t level = 2; level <= 9; ++level)
    Record().rewardDic.Set(level, level < 5 ? mc::MergeRewardState::UnClaimable : mc::MergeRewardState::None);
  Open();
  const struct {
    int32_t selected;
    bool scrolls;
  } cases[] = {{3, false}, {8, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    // The pop-up gets the selected level as its argument, the same value the item bar passes on.
    auto* pop = PopUp<MergeDetailPopPanel>("MergeDetailPopPanel", sys::MakeArgs(c.selected));
    ASSERT_TRUE(pop);
    engine::RectTransform* list = pop->content.Get();
    std::vector<engine::Transform*> cells;
    for (int32_t i = 0; i < list->childCount(); ++i)
      if (list->GetChild(i)->gameObject()->activeSelf()) cells.push_back(list->GetChild(i));
    ASSERT_EQ(cells.size(), 9u);
    for (size_t k = 0; k < cells.size(); ++k) {
      // Cells count from 0 and ids from 1, so the fifth cell, k = 4, is the first one shown as not
      // reached. Level 1 has no reward entry and must still show as known.
      const int32_t id = static_cast<int32_t>(k) + 1;
      EXPECT_EQ(cells[k]->Find("levelText")->gameObject()->GetComponent<engine::Text>()->text(), std::to_string(id));
      EXPECT_EQ(cells[k]->Find("question")->gameObject()->activeSelf(), id >= 5) << id;
      EXPECT_EQ(cells[k]->Find("rewardIcon")->gameObject()->GetComponent<UIColorFactor>()->colorMode,
                id >= 5 ? ColorMode::Subtract : ColorMode::Multiply) << id;
      EXPECT_EQ(cells[k]->Find("arrow")->gameObject()->activeSelf(), id != 9) << id;
    }
    // One cell is an item's width plus the gap. For item 8 the list moves five cells to the left
    // but not past -1010, while item 3 leaves it at 0.
    const float step = pop->mergeItem->rect().width + pop->spacing;
    EXPECT_FLOAT_EQ(list->anchoredPosition().x, c.scrolls ? std::max(-step * 5.0f, -1010.0f) : 0.0f);
  }
}

// The shortage pop-up of a board that buys 10 energy for 20 diamonds and gives 6 per advert, 5
// adverts a day.
class MergeShortageTest : public MergeSidePanelsTest {
 protected:
  void SetUp() override {
    MergeSidePanelsTest::SetUp();
    // Changes the loaded row in place after the base set-up has read the tables; another call of
    // Tables() would bring back a row without these values.
    MergeConfig& row = scope->assets->Merge().MergeConfig->At(kPub);
    row.ItemValue = 10;
    row.ItemPrice = 20;
    row.ADItemValue = 6;
    row.ItemADLimitNumber = 5;
  }
  // This template lies one folder above the other pop-ups, hence the third argument.
  MergeNotEnoughPanel* Shortage() { return PopUp<MergeNotEnoughPanel>("MergeNotEnoughPanel", {}, "MaroviaCore/UIPanelsSync/"); }
  // Brings the purse to exactly n with the model's add and reduce calls; when it already holds n,
  // neither runs.
  void Diamonds(int32_t n) {
    if (const int32_t have = Model().GetDiamond(); have > n) Model().ReduceDiamond(have - n);
    else if (have < n) Model().AddDiamond(n - have, mc::AddPropertyType::activity_merge, false, "");
  }
};

TEST_F(MergeShortageTest, TheCoolDownTextShowsHoursAndMinutesOrMinutesAndSeconds) {
  // 125 s is 2 min 5 s; 3725 s is 1 h 2 min 5 s, whose seconds are dropped once hours are shown.
  // Zero and negative times share one text without leading zeros.
  for (const auto& [seconds, text] : std::vector<std::pair<int32_t, std::string>>{{125, "02m05s"}, {3725, "01h02m"}, {0, "0m0s"}, {-3, "0m0s"}})
    EXPECT_EQ(MergeNotEnoughPanel::GiftRemainingTimeStr(sys::TimeSpan::FromSeconds(seconds)), text) << seconds;
}

TEST_F(MergeShortageTest, TheDaysAdvertsRunOutAtTheBoardsLimit) {
  // The record counts the adverts used while the text shows those left: 5 used of 5 reads "0/5",
  // and 2 used reads "3/5".
  Record().mergeAdCount = 5;
  Open();
  auto* pop = Shortage();
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->adCount->text(), "0/5");
  EXPECT_EQ(pop->adNum->text(), "+6");
  pop->UpdateBtn(true);
  EXPECT_FALSE(pop->adBtn->enabled()) << "an advert is ready but the day's are used";
  pop->OnHide();
  Record().mergeAdCount = 2;
  // Made anew so that it reads the changed count; the first pop-up was filled when it was shown.
  pop = Shortage();
  pop->UpdateBtn(true);
  EXPECT_EQ(pop->adCount->text(), "3/5");
  EXPECT_TRUE(pop->adBtn->enabled());
  pop->OnHide();
}

TEST_F(MergeShortageTest, BuyingEnergyWaitsTenMinutesKeptInTheBoardsRecord) {
  Open();
  Record().mergeNum = 0;
  // One diamond below the price of 20. The button stays enabled all the same, and the click leads
  // to the diamond shortage window, which gets the missing kind and the price.
  Diamonds(19);
  auto* pop = Shortage();
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->payText->text(), "20");
  EXPECT_TRUE(pop->payBtn->enabled());
  pop->PayClick();
  EXPECT_EQ(sys::ArgAt<NotEnoughType>(noDiamonds->LastArgs(), 0), NotEnoughType::Diamond);
  EXPECT_EQ(sys::ArgAt<int32_t>(noDiamonds->LastArgs(), 1), 20);
  EXPECT_EQ(Record().mergeNum, 0) << "nothing bought";

  Diamonds(25);
  pop->PayClick();
  // 25 - 20 leaves 5 diamonds, the energy goes from 0 to 10, and the record notes that the wait
  // has begun.
  EXPECT_EQ(Model().GetDiamond(), 5);
  EXPECT_EQ(Record().mergeNum, 10);
  EXPECT_TRUE(Record().isStartBuildingMergeCD);
  pop->OnHide();

  // Opened again with 6 min 30 s of the wait left.
  Record().buildingMergeCDTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(390));
  pop = Shortage();
  EXPECT_EQ(pop->payText->text(), "06m30s");
  EXPECT_FALSE(pop->payBtn->enabled());
  // 22 steps of 0.05 s are 1.1 s, enough for one tick but not for two, so 390 s shown as 06m30s
  // becomes 06m29s.
  for (int i = 0; i < 22; ++i) engine::Engine::Step(0.05f);
  EXPECT_EQ(pop->payText->text(), "06m29s") << "one tick a second while open";
  pop->OnHide();

  // Opened again after the wait ended while it was closed.
  Record().buildingMergeCDTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(-5));
  pop = Shortage();
  // The price is back and the button works again, and opening the pop-up also cleared the flag in
  // the record.
  EXPECT_EQ(pop->payText->text(), "20");
  EXPECT_TRUE(pop->payBtn->enabled());
  EXPECT_FALSE(Record().isStartBuildingMergeCD);
  pop->OnHide();
}

TEST_F(MergeShortageTest, TheCardsRiseCentredFourHundredAndTenApart) {
  Open();
  auto* pop = Shortage();
  ASSERT_TRUE(pop);
  ASSERT_EQ(pop->AnimaTrans.size(), 3u);
  // With three cards the middle one stands at 0 and its neighbours 410 to each side, so the row is
  // centred.
  const float xs[] = {-410.0f, 0.0f, 410.0f};
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(pop->AnimaTrans[i]->localPosition().x, xs[i]) << i;
  pop->OnHide();
}

}  // namespace
}  // namespace mergeboardtest
