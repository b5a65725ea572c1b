// The bottle sort's rules over a stand-in game module that records what it is sent: the hidden
// order, pours and take-backs with their bottle counts, judging, level completion and its
// rewards, the end after the last level, and the bundled tables the rules rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "activities/bottlesort/PMRewardPopPanel.h"
#include "activities/bottlesort/PuzzleMatchConfigs.h"
#include "activities/bottlesort/PuzzleMatchManager.h"
#include "activities/bottlesort/PuzzleMatchPanel.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityModule.h"
#include "activities/support/ActivityModuleFixture.h"
#include "common/records/RewardRecords.h"
#include "common/time/TimeSystem.h"
#include "data/assets/ConfigTableReader.h"
#include "data/records/ActivitySaveRecords.h"
#include "runtime/core/Exceptions.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace Marovia::cmmtest {
namespace {

using PmAId = mc::ActivityId;
using PmGoods = mc::GoodsType;

// A level in short form for Levels(): its id and the colours in configured order, before any swap
// or shuffle.
struct PuzzleMatchLevel {
  int32_t id;
  std::vector<int32_t> colours;
};

class PuzzleMatchRulesTest : public ActivityModuleFixture {
 protected:
  // The module's answers are in place before the activity is entered, so whatever reads them on
  // entry finds them. The manager and the assets come from the activity's scope, which is why they
  // are fetched after Enter.
  void SetUp() override {
    ActivityModuleFixture::SetUp();
    module->answers[C::MSG_Core_Read_CurStep] = int32_t{0};
    module->answers[C::MSG_Core_Get_RwardCoinNumToInt] = int32_t{900};
    // The module answers with this same object, so a test can change the record directly and see
    // what the manager writes into it.
    record = std::make_shared<PuzzleMatchData>();
    module->answers[C::MSG_Core_Read_PuzzleMatchSaveData] = record;
    moduleSystem->Invoke(Vosk::ModuleType::Activity, C::MSG_Activity_Set_Entry, sys::MakeArgs(PmAId::PuzzleMatch));
    moduleSystem->Enter(Vosk::ModuleType::Activity);
    manager = activity->lifetimeScope()->Get<PuzzleMatchManager>(false);
    assets = activity->lifetimeScope()->Get<ActivityAssetsManager>(false);
  }

  // Replaces the level table and also empties the reward table, so Reward() has to be called after
  // it. Levels left without a reward row are valid input for the manager.
  void Levels(const std::vector<PuzzleMatchLevel>& levels) {
    assets->PuzzleMatchDic = std::make_shared<sys::Dictionary<int32_t, std::shared_ptr<MaroviaActivity::PuzzleMatchConfig>>>();
    for (const auto& l : levels) {
      auto row = std::make_shared<MaroviaActivity::PuzzleMatchConfig>();
      row->ID = l.id;
      for (int32_t c : l.colours) row->Infos.push_back({c});
      assets->PuzzleMatchDic->TryAdd(l.id, row);
    }
    assets->PuzzleMatchRewardDic =
        std::make_shared<sys::Dictionary<int32_t, std::shared_ptr<MaroviaActivity::PuzzleMatchReward>>>();
  }
  // Adds to the table that Levels() made. TryAdd keeps the first row if a level is given twice.
  void Reward(int32_t level, std::vector<MaroviaActivity::PuzzleMatchRewardInfo> infos) {
    auto row = std::make_shared<MaroviaActivity::PuzzleMatchReward>();
    row->ID = level;
    row->Infos = std::move(infos);
    assets->PuzzleMatchRewardDic->TryAdd(level, row);
  }
  // The hidden order: the keys of `NowSortDic` in slot order.
  std::vector<int32_t> Order() const {
    std::vector<int32_t> keys;
    for (const auto& [k, info] : record->NowSortDic) keys.push_back(k);
    return keys;
  }
  // The board's copy of the record's row.
  BottleRow Copy() const {
    BottleRow row;
    // Each BottleInfo is cloned, not shared, so a pour into the board's row leaves the record's
    // hidden order untouched until the row is judged.
    for (const auto& [k, info] : record->NowSortDic) row.TryAdd(k, std::make_shared<BottleInfo>(*info));
    return row;
  }
  // The commands with this id in the order they were sent, queries left out. The result is a
  // snapshot: commands sent later need a new call.
  std::vector<const Received*> Commands(int32_t id) const {
    std::vector<const Received*> out;
    for (const auto& r : module->received)
      if (!r.query && r.id == id) out.push_back(&r);
    return out;
  }
  // States in slot order, so a whole row can be compared with one expected list.
  static std::vector<BottleState> States(const BottleRow& row) {
    std::vector<BottleState> out;
    for (const auto& [k, info] : row) out.push_back(info->BottleState);
    return out;
  }

  std::shared_ptr<PuzzleMatchData> record;
  PuzzleMatchManager* manager = nullptr;
  ActivityAssetsManager* assets = nullptr;
};

// Level 1 has a fixed order, so it is compared exactly. The other levels are random and are
// compared after sorting, which proves that no colour is lost or added but says nothing about the
// order.
TEST_F(PuzzleMatchRulesTest, LevelOneSwapsItsSecondAndThirdColoursAndOtherLevelsShuffle) {
  struct Case {
    const char* what;
    std::vector<int32_t> colours;
    std::vector<int32_t> hidden;
  };
  // The last case shows that the swap works on the configured list before repeats are dropped: {1,
  // 2, 2, 3} stays the same when its second and third entries change places, then becomes {1, 2,
  // 3}. Dropping the repeat first would give {1, 3, 2}.
  for (const Case& c : {Case{"four colours", {1, 2, 3, 4}, {1, 3, 2, 4}},
                        Case{"three colours", {7, 5, 6}, {7, 6, 5}},
                        Case{"below three colours nothing is swapped", {5, 6}, {5, 6}},
                        Case{"a repeated colour is entered once", {1, 2, 2, 3}, {1, 2, 3}}}) {
    SCOPED_TRACE(c.what);
    // The tables are rebuilt for each case while the record stays, so the check also needs
    // InitNowSortDicData to replace the order of the case before.
    Levels({{1, c.colours}});
    record->lv = 1;
    manager->InitNowSortDicData();
    EXPECT_EQ(Order(), c.hidden);
    for (const auto& [k, info] : record->NowSortDic) EXPECT_EQ(info->BottleState, BottleState::None);
  }
  Levels({{1, {1, 2, 3}}, {2, {1, 2, 3, 4, 5, 6, 7}}});
  record->lv = 2;
  manager->InitNowSortDicData();
  auto order = Order();
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7})) << "a shuffle keeps every colour";
  // Counted before the last call, because the earlier calls may have saved; only a change from
  // here on matters.
  const size_t saves = Commands(C::MSG_Core_Save_PuzzleMatchSaveData).size();
  // Two levels exist, so 3 is the first number past the end.
  record->lv = 3;
  manager->InitNowSortDicData();
  EXPECT_TRUE(record->NowSortDic.Empty()) << "past the last level there is no order";
  EXPECT_EQ(Commands(C::MSG_Core_Save_PuzzleMatchSaveData).size(), saves) << "and nothing is saved";
}

// The hidden order is 1, 3, 2, 4. Pouring 1, 2, 3, 4 fills the slots from the left, so 2 lands on
// hidden 3 and 3 on hidden 2, while the outer two are right.
TEST_F(PuzzleMatchRulesTest, PouringLevelOneLeftToRightBreaksTheSecondAndThirdFlasks) {
  Levels({{1, {1, 2, 3, 4}}, {2, {5, 6, 7}}});
  manager->InitNowSortDicData();
  // The saved count and the board's own count start out equal, as both are compared after judging.
  record->BottleNum = 10;
  manager->bottleNum = 10;
  BottleRow row = Copy();
  // A pour returns the slot it filled, or -1 when it is refused, so zero or more means that the
  // flask was placed.
  for (int32_t colour : {1, 2, 3, 4}) EXPECT_GE(manager->PourBottle(row, colour), 0);
  ASSERT_TRUE(PuzzleMatchManager::IsRowFull(row));
  EXPECT_FALSE(manager->JudgeRow(row, 4));

  EXPECT_EQ(States(row), (std::vector<BottleState>{BottleState::Right, BottleState::Mistake, BottleState::Mistake, BottleState::Right}));
  for (const auto& [k, info] : row)
    if (info->BottleState == BottleState::Mistake) {
      // Only the range is checked, so any of the four shapes will do.
      EXPECT_GE(static_cast<int32_t>(info->GraffitiShape), 1);
      EXPECT_LE(static_cast<int32_t>(info->GraffitiShape), 4);
      // The key is the slot's hidden colour and transID the poured one, so they differ in a broken
      // flask.
      EXPECT_NE(info->transID, k) << "a broken flask keeps its wrong colour";
    }
  // The record keeps the slots that were solved and opens the broken ones again, so the next row
  // starts with 1 and 4 fixed.
  EXPECT_EQ(States(record->NowSortDic), (std::vector<BottleState>{BottleState::Right, BottleState::None, BottleState::None, BottleState::Right}));
  ASSERT_EQ(record->SortList.size(), 1u);
  EXPECT_EQ(States(record->SortList[0]), States(row)) << "the judged row is kept as judged";
  // The placements of the judged row are cleared, since they only serve to restore a row that is
  // still being filled.
  EXPECT_TRUE(record->NewBottleInfosDic.Empty());
  EXPECT_EQ(record->lv, 1);
  auto deducted = Commands(C::MSG_Core_Save_ReduceBottleData);
  // One command for the whole row, carrying 4, rather than one command for each flask.
  ASSERT_EQ(deducted.size(), 1u);
  EXPECT_EQ(sys::ArgAt<int32_t>(deducted[0]->args, 0), 4);
  EXPECT_EQ(manager->consumeNum, 0);
  EXPECT_EQ(manager->bottleNum, record->BottleNum) << "the board counts from the saved bottles again";
}

// Follows three counts: the saved BottleNum, the board's bottleNum and consumeNum for flasks not
// yet judged. Pours and take-backs only move the last two; the saved bottles are charged once, at
// judging.
TEST_F(PuzzleMatchRulesTest, ATakenBackFlaskCostsNothingAndOnlyJudgedFlasksAreDeducted) {
  Levels({{1, {1, 2, 3}}});
  manager->InitNowSortDicData();
  record->BottleNum = 5;
  manager->bottleNum = 5;
  BottleRow row = Copy();
  // The hidden order is 1, 3, 2, so colour 2 goes into slot 0, whose key is 1.
  EXPECT_EQ(manager->PourBottle(row, 2), 0);
  EXPECT_EQ(manager->bottleNum, 5) << "the row's pour counts through the board";
  // Pouring and counting are separate calls: the pour fills the slot, and this one lowers the
  // board's count.
  manager->ReduceBottleNum();
  EXPECT_EQ(manager->bottleNum, 4);
  ASSERT_EQ(record->NewBottleInfosDic.Count(), 1u);
  // The placement is stored under its slot number 0, with the poured colour as TransID and the
  // slot's hidden colour as SortKey.
  EXPECT_EQ(record->NewBottleInfosDic.Find(0)->TransID, 2);
  EXPECT_EQ(record->NewBottleInfosDic.Find(0)->SortKey, 1);

  // Called with the slot's key 1 and the colour 2 that stands in it. The slot opens, the placement
  // goes and the count returns to 5.
  manager->TakeBackBottle(row, 1, 2);
  EXPECT_EQ(manager->bottleNum, 5) << "refunded";
  EXPECT_EQ(manager->consumeNum, 0);
  EXPECT_TRUE(record->NewBottleInfosDic.Empty());
  EXPECT_EQ(row.Find(1)->get()->BottleState, BottleState::None);

  // Three pours and three counts take the board from 5 to 2. The flask taken back earlier leaves
  // no trace in the 3 deducted below.
  for (int32_t colour : {2, 1, 3}) {
    manager->PourBottle(row, colour);
    manager->ReduceBottleNum();
  }
  EXPECT_EQ(manager->bottleNum, 2);
  manager->JudgeRow(row, 3);
  auto deducted = Commands(C::MSG_Core_Save_ReduceBottleData);
  ASSERT_EQ(deducted.size(), 1u) << "nothing is deducted before judging";
  EXPECT_EQ(sys::ArgAt<int32_t>(deducted[0]->args, 0), 3) << "the flasks present at judging";
}

// Slots are filled by position, not by colour: a pour takes the leftmost open slot, wherever a
// take-back has opened one.
TEST_F(PuzzleMatchRulesTest, APourFillsTheFirstUnsolvedSlotAndATakeBackLeavesAGapFilledNext) {
  Levels({{1, {1, 2, 3, 4}}});
  manager->InitNowSortDicData();  // hidden 1, 3, 2, 4
  // Slot 0 is marked as solved in the record before the copy is made, so the row starts with one
  // fixed flask, as after an earlier judged row.
  record->NowSortDic.Find(1)->get()->BottleState = BottleState::Right;
  record->NowSortDic.Find(1)->get()->transID = 1;
  BottleRow row = Copy();
  EXPECT_EQ(manager->PourBottle(row, 4), 1) << "the fixed flask keeps slot 0";
  // Slot 2 hides colour 2, so this pour matches and is Right at once, before any judging.
  EXPECT_EQ(manager->PourBottle(row, 2), 2);
  EXPECT_EQ(row.Find(2)->get()->BottleState, BottleState::Right);
  // Colour 4 stood in slot 1, whose key is 3. Taking it back opens that slot between two filled
  // ones.
  manager->TakeBackBottle(row, 3, 4);
  // Slot 3 is open as well, but slot 1 lies further left, and colour 3 is the one hidden there.
  EXPECT_EQ(manager->PourBottle(row, 3), 1) << "the gap in the middle is filled first";
  EXPECT_EQ(row.Find(3)->get()->BottleState, BottleState::Right);
  EXPECT_EQ(row.Find(1)->get()->transID, 1) << "the fixed flask never moves";
  EXPECT_EQ(row.Find(1)->get()->BottleState, BottleState::Right);
  EXPECT_EQ(manager->PourBottle(row, 4), 3);
  // The four slots are taken now, so the pour is refused with -1 and has no slot to report.
  EXPECT_EQ(manager->PourBottle(row, 1), -1) << "a full row takes no more";
}

// The tutorial's pours fill the row as usual but leave no entry in the record, so a tutorial that
// is broken off starts again with an empty row.
TEST_F(PuzzleMatchRulesTest, DuringTheTutorialNoPlacementIsRecorded) {
  Levels({{1, {1, 2, 3}}});
  manager->InitNowSortDicData();
  // Set after the order is made, so level 1's usual order is in place when the tutorial mode
  // begins.
  module->answers[C::MSG_Core_Read_TutMode] = mc::TutMode::ActivityPuzzleMatch;
  BottleRow row = Copy();
  manager->PourBottle(row, 1);
  manager->PourBottle(row, 3);
  EXPECT_TRUE(record->NewBottleInfosDic.Empty());
  // Colour 3 stands in the slot with key 3, so this is a valid take-back; it has to cope with a
  // placement that was never recorded.
  manager->TakeBackBottle(row, 3, 3);
  EXPECT_TRUE(record->NewBottleInfosDic.Empty());
  EXPECT_EQ(manager->RestoreBottle(row, 1), -1) << "a reopened board has nothing to put back";
}

// Restoring replays saved placements into a fresh row and counts them as used, while the saved
// BottleNum stays as it is until the row is judged.
TEST_F(PuzzleMatchRulesTest, RestoringTwoPlacementsPutsThemBackAndLowersTheCountByTwo) {
  Levels({{1, {1, 2, 3}}});
  manager->InitNowSortDicData();  // hidden 1, 3, 2
  // Each entry holds the poured colour and then the slot's hidden colour: 1 over hidden 1 in slot
  // 0, and 2 over hidden 3 in slot 1.
  record->NewBottleInfosDic[0] = BottleClickData{1, 1};
  record->NewBottleInfosDic[1] = BottleClickData{2, 3};
  record->BottleNum = 8;
  manager->bottleNum = 8;
  BottleRow row = Copy();
  // Looked up by colour, so the order of the calls does not matter. The return value is the slot,
  // and -1 means that the colour was not placed.
  EXPECT_EQ(manager->RestoreBottle(row, 2), 1);
  EXPECT_EQ(manager->RestoreBottle(row, 1), 0);
  EXPECT_EQ(manager->RestoreBottle(row, 3), -1);
  EXPECT_EQ(manager->bottleNum, 6);
  EXPECT_EQ(manager->consumeNum, 2);
  // Colour 1 matches its slot and is Right; colour 2 over hidden 3 is only Occupy, since a wrong
  // flask becomes Mistake at judging.
  EXPECT_EQ(States(row), (std::vector<BottleState>{BottleState::Right, BottleState::Occupy, BottleState::None}));
  // The count is worked out from the saved bottles less the two unjudged ones: 8 - 2 = 6, and
  // after the purchase 33 - 2 = 31.
  manager->RefreshBottleNum();
  EXPECT_EQ(manager->bottleNum, 6) << "bought bottles roll to the count without the unjudged row";
  record->BottleNum = 33;
  manager->RefreshBottleNum();
  EXPECT_EQ(manager->bottleNum, 31);
}

// Wins level 2 of three, so that both the reward and the step to a following level can be seen.
// Each goods type has its own command, which is how the payments are told apart.
TEST_F(PuzzleMatchRulesTest, AWonLevelPaysItsRowByGoodsTypeAndStartsTheNext) {
  Levels({{1, {1, 2, 3}}, {2, {4, 5, 6}}, {3, {7, 1, 2}}});
  // The amounts are chosen to show how they are treated: the coin figure 2.5 is not what is paid,
  // since the module's answer of 900 is, and 10.7 diamonds lose their fraction.
  Reward(2, {{PmGoods::coin, 2.5f, 0}, {PmGoods::diamond, 10.7f, 0}, {PmGoods::Oil, 3.0f, 0},
             {PmGoods::EmployeeCertificate, 2.0f, 0}, {PmGoods::Invest, 9.0f, 0}, {PmGoods::RoleShred, 3.0f, 400001}});
  // Kept so that the manager can be checked for holding this very object, not an equal one.
  auto shred = std::make_shared<AddRoleShredInfo>();
  module->answers[C::MSG_Core_AddRoleShred] = shred;
  module->answers[C::MSG_Core_Read_ActivityCarouselRound] = int32_t{1};
  record->lv = 2;
  manager->InitNowSortDicData();
  BottleRow row = Copy();
  // Pours the keys in slot order, which puts each colour where it belongs. The loop runs over a
  // second copy, because the pours change the row itself.
  for (const auto& [k, info] : Copy()) manager->PourBottle(row, k);
  EXPECT_TRUE(manager->JudgeRow(row, 3));

  EXPECT_EQ(record->lv, 3);
  // Level 3 is shuffled, so only its set of colours can be checked.
  auto order = Order();
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 7})) << "level 3's order";
  EXPECT_TRUE(record->SortList.empty());
  EXPECT_TRUE(record->NewBottleInfosDic.Empty());
  constexpr auto reason = mc::AddPropertyType::activity_match;
  auto coins = Commands(C::MSG_Core_AddCoin);
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(sys::ArgAt<int32_t>(coins[0]->args, 0), 900) << "the coin value module 1 computes";
  EXPECT_EQ(sys::ArgAt<mc::AddPropertyType>(coins[0]->args, 1), reason);
  EXPECT_FALSE(sys::ArgAt<bool>(coins[0]->args, 2));
  auto diamonds = Commands(C::MSG_Core_AddDiamond);
  ASSERT_EQ(diamonds.size(), 1u);
  EXPECT_EQ(sys::ArgAt<int32_t>(diamonds[0]->args, 0), 10) << "truncated";
  ASSERT_EQ(Commands(C::MSG_Core_AddOil).size(), 1u);
  EXPECT_EQ(sys::ArgAt<int32_t>(Commands(C::MSG_Core_AddOil)[0]->args, 0), 3);
  ASSERT_EQ(Commands(C::MSG_Core_AddEmployeeCertificate).size(), 1u);
  EXPECT_TRUE(Commands(C::MSG_Core_Add_Invest).empty()) << "investment coins are shown, not granted";
  EXPECT_EQ(manager->AddRoleShredInfo.get(), shred.get());
  auto events = Commands(C::MSG_Core_Track_TrackEvent);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(sys::ArgAt<std::string>(events[0]->args, 0), "activite_match");
  const auto& p = *sys::ArgAt<TrackParametersPtr>(events[0]->args, 1);
  // The event names the level that was won, although the record has already moved on to 3.
  EXPECT_EQ(std::any_cast<int32_t>(*p.Find(std::string("target_id"))), 2);
  EXPECT_EQ(std::any_cast<int32_t>(*p.Find(std::string("levels"))), 0) << "won in its first row";
}

// With a single level, winning it moves the record to 2, one past the end. That number is the
// finished state: no order, no rows, and further calls change nothing.
TEST_F(PuzzleMatchRulesTest, AfterTheLastLevelTheRulesDoNothingMore) {
  Levels({{1, {1, 2, 3}}});  // level 1 has no reward row
  manager->InitNowSortDicData();
  BottleRow row = Copy();
  for (const auto& [k, info] : Copy()) manager->PourBottle(row, k);
  EXPECT_TRUE(manager->JudgeRow(row, 3));
  EXPECT_EQ(record->lv, 2) << "N + 1";
  EXPECT_TRUE(record->NowSortDic.Empty());
  EXPECT_TRUE(record->SortList.empty());
  EXPECT_TRUE(Commands(C::MSG_Core_AddCoin).empty()) << "a level without a reward row grants nothing";
  // Taken after the win, so that the win's own events do not count against the two calls below.
  const size_t events = Commands(C::MSG_Core_Track_TrackEvent).size();
  // Called directly, as a win would call them, to show that neither advances the level nor tracks
  // an event once the levels have run out.
  manager->UpLevelInitData();
  manager->AddReward();
  EXPECT_EQ(record->lv, 2);
  EXPECT_EQ(Commands(C::MSG_Core_Track_TrackEvent).size(), events);
}

// Compares enum names, because the names are what select the animation. Colours 0 and 8 lie just
// outside the valid range on either side and must give "none" instead of a neighbour's animation.
TEST_F(PuzzleMatchRulesTest, AnimationNamesFollowTheColourAndNoneOutsideOneToSeven) {
  struct Case {
    int32_t colour;
    const char* idle;
    const char* success;
    const char* shake;
    const char* pour;
    const char* breaks;
  };
  for (const Case& c : {Case{1, "idle_huang", "chenggong_huang", "yaohuang_huang", "daochu_huang", "posui_huang"},
                        Case{2, "idle_cheng", "chenggong_cheng", "yaohuang_cheng", "daochu_cheng", "posui_cheng"},
                        Case{3, "idle_hong", "chenggong_hong", "yaohuang_hong", "daochu_hong", "posui_hong"},
                        Case{4, "idle_lan", "chenggong_lan", "yaohuang_lan", "daochu_lan", "posui_lan"},
                        Case{5, "idle_zi", "chenggong_zi", "yaohuang_zi", "daochu_zi", "posui_zi"},
                        Case{6, "idle_lv", "chenggong_lv", "yaohuang_lv", "daochu_lv", "posui_lv"},
                        Case{7, "idle_shenlan", "chenggong_shenlan", "yaohuang_shenlan", "daochu_shenlan", "posui_shenlan"},
                        Case{0, "none", "none", "none", "none", "none"}, Case{8, "none", "none", "none", "none", "none"}}) {
    SCOPED_TRACE(c.colour);
    EXPECT_EQ(sys::EnumToString(PuzzleMatchManager::GetBottleAnimaIdle(c.colour)), c.idle);
    EXPECT_EQ(sys::EnumToString(PuzzleMatchManager::GetBottleAnimaChengGong(c.colour)), c.success);
    EXPECT_EQ(sys::EnumToString(PuzzleMatchManager::GetBottleAnimaYaoHuang(c.colour)), c.shake);
    EXPECT_EQ(sys::EnumToString(PuzzleMatchManager::GetBottleAnimaDaoChu(c.colour)), c.pour);
    EXPECT_EQ(sys::EnumToString(PuzzleMatchManager::GetBottleAnimaPoSui(c.colour)), c.breaks);
  }
  // Fixes the number behind the first idle name as well, which a comparison of names alone would
  // not notice if the enum were reordered.
  EXPECT_EQ(static_cast<int32_t>(PuzzleMatchManager::GetBottleAnimaIdle(1)), 10);
  // The manager answers no queries by id, and says so with an exception instead of a default
  // value.
  EXPECT_THROW(manager->InvokeReturn(0, {}), sys::NotImplementedException);
}

// The offsets are 0 up to level 4, then level 11 scrolls three times as far as level 5 (3 x 717 =
// 2151). From level 12 on the list rests at its end, -2343.
TEST_F(PuzzleMatchRulesTest, TheRewardListScrollsAndTheBarShadesTowardsRed) {
  for (const auto& [lv, x] : std::vector<std::pair<int32_t, float>>{{1, 0.0f}, {4, 0.0f}, {5, -717.0f}, {11, -2151.0f},
                                                                     {12, -2343.0f}, {16, -2343.0f}})
    EXPECT_FLOAT_EQ(PMRewardPopPanel::ScrollFor(lv), x) << "level " << lv;
  // Green falls from 196/255 in the first segment to 0 in the 15th while red stays high, which
  // gives the shift towards red. A segment past the 15th takes the 15th's colour.
  EXPECT_FLOAT_EQ(PuzzleMatchPanel::SegmentColor(1).g, 196.0f / 255.0f);
  EXPECT_FLOAT_EQ(PuzzleMatchPanel::SegmentColor(15).g, 0.0f);
  EXPECT_FLOAT_EQ(PuzzleMatchPanel::SegmentColor(20).g, 0.0f) << "clamped past the 15th";
  EXPECT_FLOAT_EQ(PuzzleMatchPanel::SegmentColor(20).r, 233.0f / 255.0f);
}

// Reads a bundled file whole, in binary mode so that line endings stay as they are. A file that
// cannot be opened gives an empty text, not an error, so a wrong path shows up later in the checks
// or the parser.
std::string PuzzleMatchBundledText(const std::string& relative) {
  std::ifstream in(testsupport::BundledAssetsDir() + "/addressables/" + relative, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The bundled tables keep what the rules rely on: levels 1 to N without gaps, at least three
// colours at level 1 (the tutorial's swap), colours 1 to 7, a reward row for every level and no
// investment rewards (shown but never granted), a row template for every level and a bar of at
// most 16 places.
TEST(PuzzleMatchBundledTables, EveryLevelCanBePlayedAndPaid) {
  const auto levels = config::ReadRows<MaroviaActivity::PuzzleMatchConfig>(
      "PuzzleMatchConfig", PuzzleMatchBundledText("MaroviaActivity/Config/PuzzleMatchConfig.json"));
  const auto rewards = config::ReadRows<MaroviaActivity::PuzzleMatchReward>(
      "PuzzleMatchReward", PuzzleMatchBundledText("MaroviaActivity/Config/PuzzleMatchReward.json"));
  // Asserted, not just expected, because the checks below read levels[0].
  ASSERT_FALSE(levels.empty());
  EXPECT_LE(levels.size(), 16u);
  ASSERT_GE(levels[0]->Infos.size(), 3u);
  // Collects the levels that have a reward row, so that the loop over the levels can find one that
  // is missing.
  std::set<int32_t> paid;
  for (const auto& r : rewards) {
    paid.insert(r->ID);
    EXPECT_FALSE(r->Infos.empty()) << r->ID;
    for (const auto& info : r->Infos) EXPECT_NE(info.GoodsType, PmGoods::Invest) << r->ID;
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    // Checks the order in the table as well as the numbering: the first row must be level 1, the
    // second level 2, with no gap or repeat.
    EXPECT_EQ(levels[i]->ID, static_cast<int32_t>(i) + 1);
    EXPECT_TRUE(paid.count(levels[i]->ID)) << "level " << levels[i]->ID << " has no reward row";
    for (const auto& b : levels[i]->Infos) {
      EXPECT_GE(b.Bottle, 1);
      EXPECT_LE(b.Bottle, 7);
    }
  }
  const auto catalog = sys::Json::parse(PuzzleMatchBundledText("catalog.json"));
  ASSERT_TRUE(catalog["labels"].contains("PuzzleMatch"));
  // Rounds up to whole templates: 16 levels need 6, since 3 x 5 = 15 is too few. This is also what
  // keeps i / 3 below inside the list.
  EXPECT_GE(3 * catalog["labels"]["PuzzleMatch"].size(), levels.size()) << "a template serves three levels";
  // Each template has as many slots as its levels have colours.
  for (size_t i = 0; i < levels.size(); ++i) {
    // Integer division maps levels 1 to 3 to template 0 and levels 4 to 6 to template 1, so the
    // levels sharing a template must have the same number of colours.
    const std::string path = catalog["labels"]["PuzzleMatch"][i / 3];
    const auto tpl = sys::Json::parse(PuzzleMatchBundledText(path));
    for (const auto& child : tpl["children"])
      if (child["name"] == "bottle") {
        // The slots are the children of the node named "bottle"; one too few or too many would
        // leave a colour without a slot or a slot without a colour.
        EXPECT_EQ(child["children"].size(), levels[i]->Infos.size()) << path;
      }
  }
}

}  // namespace
}  // namespace Marovia::cmmtest
