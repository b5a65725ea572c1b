// The grid dig's rules over a stand-in game module that answers reads from a table: the gem
// table, the layout checks of "OpenBoxConfig" (the bundled table included), and the record
// operations of OpenGridManager: digging, found gems, level completion and the chest states.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "activities/griddig/GemIndexData.h"
#include "activities/griddig/OpenBoxConfig.h"
#include "activities/griddig/OpenGridManager.h"
#include "activities/module/ActivityModule.h"
#include "activities/module/ActivitySaveModel.h"
#include "activities/support/ActivityModuleFixture.h"
#include "common/time/TimeSystem.h"
#include "data/assets/ConfigTableReader.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace Marovia::cmmtest {
namespace {

using GridDigAId = mc::ActivityId;
using GridDigShape = GridGemType;

// The table is keyed by the board's side, which is the level plus 3, and a level has as many gems
// as its side has cells: level 2 has side 5 and five gems.
TEST(GridDigGemTable, EachLevelHoldsItsSideAndShapesAndNothingElse) {
  struct Case {
    int32_t lv;
    int32_t side;
    std::vector<GridDigShape> shapes;
  };
  for (const Case& c : {Case{1, 4, {GridDigShape::GemType2x1, GridDigShape::GemType1x3, GridDigShape::GemType2x2, GridDigShape::GemType2x1}},
                        Case{2, 5, {GridDigShape::GemType1x3, GridDigShape::GemType2x3, GridDigShape::GemType1x3, GridDigShape::GemType2x1, GridDigShape::GemType2x1}},
                        Case{5, 8, {GridDigShape::GemType4x4, GridDigShape::GemType2x1, GridDigShape::GemType3x1, GridDigShape::GemType2x1, GridDigShape::GemType3x1,
                                    GridDigShape::GemType1x4, GridDigShape::GemType1x4, GridDigShape::GemType2x3}}}) {
    SCOPED_TRACE(c.lv);
    GemIndexData table;
    // Level 1 is loaded first so that the count below shows the second load replacing it and not
    // adding to it.
    table.InitGemIndex(1);
    table.InitGemIndex(c.lv);
    EXPECT_EQ(table.GridData.Count(), 1u) << "one level at a time";
    ASSERT_NE(table.Shapes(c.side), nullptr);
    EXPECT_EQ(*table.Shapes(c.side), c.shapes);
  }
  for (int32_t lv = 1; lv <= 5; ++lv) EXPECT_EQ(GemIndexData::ShapesOf(lv).size(), static_cast<size_t>(lv + 3)) << lv;
  GemIndexData table;
  table.InitGemIndex(3);
  // Loading an unknown level still discards level 3, so old shapes cannot be taken for those of
  // the new level.
  table.InitGemIndex(6);
  EXPECT_EQ(table.GridData.Count(), 0u) << "a level outside 1..5 leaves the table empty";
}

// Names give the width first and then the height, so 3x2 is three wide and two high. Animation
// names use a star and sprite suffixes an x.
TEST(GridDigGemTable, AnimationNamesFollowTheShapeWithFixedFallbacks) {
  EXPECT_EQ(OpenGridManager::GemSpineName(GridDigShape::GemType2x3), "2*3");
  EXPECT_EQ(OpenGridManager::GemSpineIdleName(GridDigShape::GemType3x1), "idle_3*1");
  EXPECT_EQ(GemSpriteSuffix(GridDigShape::GemType1x4), "1x4");
  EXPECT_EQ(GemSize(GridDigShape::GemType3x2).width, 3);
  EXPECT_EQ(GemSize(GridDigShape::GemType3x2).height, 2);
  // Both a value of none and a number outside the enum take the fallback. The two fallbacks name
  // different shapes, so one cannot be derived from the other.
  for (auto outside : {GridDigShape::None, static_cast<GridDigShape>(11)}) {
    EXPECT_EQ(OpenGridManager::GemSpineName(outside), "4*4");
    EXPECT_EQ(OpenGridManager::GemSpineIdleName(outside), "idle_1*2");
  }
}

// Level 1 (4 x 4): 2x1, 1x3, 2x2, 2x1.
MaroviaActivity::OpenBoxInfo GridDigLayout(std::vector<std::vector<int32_t>> lists) {
  MaroviaActivity::OpenBoxInfo info;
  // Pointers to the eight named fields allow filling by position: list 0 goes to Gemposition1,
  // list 1 to Gemposition2 and so on.
  std::vector<int32_t>* slots[] = {&info.Gemposition1, &info.Gemposition2, &info.Gemposition3, &info.Gemposition4,
                                   &info.Gemposition5, &info.Gemposition6, &info.Gemposition7, &info.Gemposition8};
  // Fields without a list stay empty, which is how a case expresses a missing gem. Lists past the
  // eighth are ignored.
  for (size_t k = 0; k < lists.size() && k < 8; ++k) *slots[k] = lists[k];
  return info;
}

TEST(GridDigLayouts, ALayoutThatWouldRestoreWithWrongShapesIsRefused) {
  struct Case {
    const char* what;
    std::vector<std::vector<int32_t>> lists;
    const char* fault;  // "" when the layout can be drawn
  };
  // Cells are numbered row by row, so on the 4 x 4 board a cell is row * 4 + column. Cells 3, 7
  // and 11 run down the last column, and 8, 9, 12, 13 form a square in the lower left.
  const std::vector<int32_t> keep3{3, 7, 11}, keep4{8, 9, 12, 13}, keep5{14, 15};
  // Most cases spoil one gem of the good layout. For the wrapping 2x1, cell 3 ends the first row
  // and 4 starts the second; the 1x3 moves to 2, 6, 10 there so that it does not also claim cell
  // 3. In the case with a wrong last cell, the list ends on 9 where the square's corner is 13.
  for (const Case& c : {
           Case{"the bundled shape of each gem", {{0, 1}, keep3, keep4, keep5}, ""},
           Case{"cells named in any order between the corners", {{0, 1}, keep3, {8, 12, 9, 13}, keep5}, ""},
           Case{"a gap before the last gem", {{0, 1}, {}, keep4, keep5}, "Gemposition2 is missing"},
           Case{"a gem too few", {{0, 1}, keep3, keep4}, "Gemposition4 is missing"},
           Case{"a gem beyond the level's", {{0, 1}, keep3, keep4, keep5, {4}}, "Gemposition5 is beyond"},
           Case{"a 2x2 drawn as a row", {{0, 1}, keep3, {8, 9, 10, 11}, keep5}, "Gemposition3 is not the rectangle"},
           Case{"a 2x1 wrapping to the next row", {{3, 4}, {2, 6, 10}, keep4, keep5}, "Gemposition1 runs off"},
           Case{"the first cell not the top-left one", {{1, 0}, keep3, keep4, keep5}, "Gemposition1 is not the rectangle"},
           Case{"the last cell not the bottom-right one", {{0, 1}, keep3, {8, 13, 12, 9}, keep5}, "Gemposition3 does not end"},
           Case{"two gems on one cell", {{0, 1}, {1, 5, 9}, keep4, keep5}, "Gemposition2 shares cell 1"},
           Case{"a cell outside the board", {{16, 17}, keep3, keep4, keep5}, "Gemposition1 starts outside"},
       }) {
    const std::string fault = MaroviaActivity::OpenBoxLayoutFault(1, GridDigLayout(c.lists));
    // An expected empty string needs its own branch: every text starts with it, so the prefix test
    // below would accept any fault.
    if (std::string(c.fault).empty())
      EXPECT_EQ(fault, "") << c.what;
    else
      EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.what << ": " << fault;
  }
  MaroviaActivity::OpenBoxConfig row;
  row.ID = 1;
  // The bad layout comes first, so front() can show the good one only if the bad one was really
  // removed.
  row.Infos = {GridDigLayout({{0, 1}, {}, keep4, keep5}), GridDigLayout({{0, 1}, keep3, keep4, keep5})};
  EXPECT_EQ(MaroviaActivity::DropBadOpenBoxLayouts(row), 1u);
  EXPECT_EQ(row.Infos.front().Gemposition2, keep3) << "the good layout stays";
  // With no shapes known for level 9 there is nothing to check against, so the remaining layout is
  // not dropped.
  row.ID = 9;
  EXPECT_EQ(MaroviaActivity::DropBadOpenBoxLayouts(row), 0u) << "a level the game has not";
}

// Runs the layout check over the table that ships with the game, so an edit to that file that
// breaks a board fails here.
TEST(GridDigLayouts, EveryBundledLevelHasAtLeastOneLayoutAndAllCanBeDrawn) {
  std::ifstream in(testsupport::BundledAssetsDir() + "/addressables/MaroviaActivity/Config/OpenBoxConfig.json");
  ASSERT_TRUE(in) << "no bundled table";
  std::stringstream text;
  text << in.rdbuf();
  std::set<int32_t> levels;
  for (const auto& row : config::ReadRows<MaroviaActivity::OpenBoxConfig>("OpenBoxConfig", text.str())) {
    levels.insert(row->ID);
    EXPECT_FALSE(row->Infos.empty()) << row->ID;
    for (const auto& info : row->Infos) EXPECT_EQ(MaroviaActivity::OpenBoxLayoutFault(row->ID, info), "") << row->ID;
  }
  // Comparing the whole set catches a missing level as well as an extra one.
  EXPECT_EQ(levels, (std::set<int32_t>{1, 2, 3, 4, 5}));
}

class GridDigRulesTest : public ActivityModuleFixture {
 protected:
  void SetUp() override {
    ActivityModuleFixture::SetUp();
    // The test and the game work on this one shared record, so changes made by the rules can be
    // read here directly.
    grid = std::make_shared<OpenGridActivityData>();
    grid->InitBoxes();
    // Level 1 laid out: gems on 0 1 | 3 7 11 | 8 9 12 13 | 14 15.
    grid->GemOccupyIndex = {{0, 1}, {3, 7, 11}, {8, 9, 12, 13}, {14, 15}};
    module->answers[C::MSG_Core_ReadOpenGridActivityData] = grid;
    auto reward = std::make_shared<OpenBoxReward>();
    reward->ID = 1;
    reward->Infos = {BoxReward{mc::GoodsType::coin, 1.5f, mc::RoleType::None}};
    rewards.Add(1, reward);
    // The answer is a pointer to const. A std::any gives its value back only for the exact type
    // stored, so the constness is part of what the reader must match.
    module->answers[C::MSG_Core_Read_GridRewardConfigDic] = &std::as_const(rewards);
    moduleSystem->Invoke(Vosk::ModuleType::Activity, C::MSG_Activity_Set_Entry, sys::MakeArgs(GridDigAId::GridBasedGame));
    moduleSystem->Enter(Vosk::ModuleType::Activity);
    // Both pointers are borrowed from the activity's scope and are not owned by the fixture.
    rules = activity->lifetimeScope()->Get<OpenGridManager>(false);
    save = activity->lifetimeScope()->Get<ActivitySaveModel>(false);
  }
  // Counts save messages since the start, those of entering the module included, so tests compare
  // it with an earlier count.
  size_t Saves() const {
    size_t n = 0;
    for (const auto& r : module->received)
      if (!r.query && r.id == C::MSG_Core_SaveOpenGridActivityData) ++n;
    return n;
  }
  std::vector<const Received*> Events() const {
    std::vector<const Received*> out;
    for (const auto& r : module->received)
      if (!r.query && r.id == C::MSG_Core_Track_TrackEvent) out.push_back(&r);
    return out;
  }
  void Dig(std::initializer_list<int32_t> cells) {
    for (int32_t c : cells) rules->AddEliminateGridIndex(c);
  }

  std::shared_ptr<OpenGridActivityData> grid;
  // The rules hold this table by address, so it has to live as long as they do.
  ConfigDic<int32_t, OpenBoxReward> rewards;
  OpenGridManager* rules = nullptr;
  ActivitySaveModel* save = nullptr;
};

// The addresses are compared, so the manager must use the table it was handed and not a copy. A
// chest without a row, such as 2, gives null.
TEST_F(GridDigRulesTest, TheChestTableComesFromModuleOneAndNoAnswerIsAsked) {
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->OpenBoxRewards, &rewards);
  ASSERT_NE(rules->BoxReward(1), nullptr);
  EXPECT_EQ(rules->BoxReward(2), nullptr);
  EXPECT_THROW(rules->InvokeReturn(0, std::any(), {}), sys::NotImplementedException);
  // The record is at level 1, whose board has side 4.
  ASSERT_NE(save->GemIndexData().Shapes(4), nullptr) << "the facade fills the table for the record's level";
}

TEST_F(GridDigRulesTest, ACellIsDugOnceAndAGemIsFoundOnlyWhenAllItsCellsAre) {
  const size_t before = Saves();
  // The return value tells whether the cell had been dug before: false for a new one, true for a
  // repeat.
  EXPECT_FALSE(rules->AddEliminateGridIndex(12));
  EXPECT_TRUE(rules->AddEliminateGridIndex(12)) << "dug already";
  EXPECT_EQ(grid->EliminateGrid, std::vector<int32_t>{12});
  EXPECT_EQ(Saves(), before + 1) << "a repeated cell saves nothing";
  // With 12 already dug, gem 2 (cells 8, 9, 12, 13) still lacks 9, and no gem covers 5.
  Dig({8, 13, 5});
  EXPECT_TRUE(rules->CompleteGemList().empty()) << "three of four cells, and a cell without a gem";
  // Cell 9 completes gem 2, while 15 and 0 leave gems 3 and 0 half uncovered. The result lists
  // positions in GemOccupyIndex, counted from 0.
  Dig({9, 15, 0});
  EXPECT_EQ(rules->CompleteGemList(), std::vector<int32_t>{2}) << "found in any order of its cells";
  Dig({1, 14});
  EXPECT_EQ(rules->CompleteGemList(), (std::vector<int32_t>{0, 2, 3})) << "ascending";
  rules->AddGemOccupyIndexData({4});
  EXPECT_EQ(grid->GemOccupyIndex.size(), 5u);
}

TEST_F(GridDigRulesTest, CompletingALevelMovesOnUnlocksItsChestAndReportsBeforeAnythingElse) {
  // A count that stands out, to show that the event carries the shovels used on the finished level
  // although the record is back at 0 afterwards.
  grid->UseShovelCount = 11;
  module->answers[C::MSG_Core_Read_ActivityCarouselRound] = int32_t{2};
  rules->OpenGridLvUpdate();
  EXPECT_EQ(grid->lv, 2);
  EXPECT_TRUE(grid->isRefreshData);
  EXPECT_EQ(grid->UseShovelCount, 0);
  // Chests are keyed from 0, so finishing level 1 unlocks chest 0 and leaves chest 1 as it was.
  EXPECT_EQ(*grid->OpenBoxState.Find(0), BoxState::Unlock);
  EXPECT_EQ(*grid->OpenBoxState.Find(1), BoxState::none);
  auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(sys::ArgAt<std::string>(events[0]->args, 0), "activite_grid");
  const auto& p = *sys::ArgAt<TrackParametersPtr>(events[0]->args, 1);
  // The event names the level just completed, 1, and not the 2 that the record already holds.
  EXPECT_EQ(std::any_cast<int32_t>(*p.Find(std::string("target_id"))), 1);
  EXPECT_EQ(std::any_cast<int32_t>(*p.Find(std::string("levels"))), 11);
  EXPECT_EQ(std::any_cast<int32_t>(*p.Find(std::string("active_round"))), 2);
  EXPECT_EQ(grid->GemOccupyIndex.size(), 4u) << "the board stays until its presentation ends";

  Dig({0, 1});
  grid->completeCount = 4;
  // The second half of completing a level: the board is emptied and the gem table reloaded, so
  // side 5 is present and side 4 gone. Until this call the old board stays readable.
  rules->ClearGridActivityData();
  EXPECT_FALSE(grid->isRefreshData);
  EXPECT_TRUE(grid->EliminateGrid.empty());
  EXPECT_TRUE(grid->GemOccupyIndex.empty());
  EXPECT_EQ(grid->completeCount, 0);
  ASSERT_NE(save->GemIndexData().Shapes(5), nullptr) << "the table now holds level 2";
  EXPECT_EQ(save->GemIndexData().Shapes(4), nullptr);
}

// At level 5 there is no next level: the level number stays, isMaxLv closes the board, and the
// last chest, key 4, is unlocked.
TEST_F(GridDigRulesTest, TheFifthLevelClosesTheBoardOnceAndForAll) {
  grid->lv = 5;
  rules->OpenGridLvUpdate();
  EXPECT_EQ(grid->lv, 5);
  EXPECT_TRUE(grid->isMaxLv);
  EXPECT_EQ(*grid->OpenBoxState.Find(4), BoxState::Unlock);
  EXPECT_EQ(Events().size(), 1u);
  *grid->OpenBoxState.Find(4) = BoxState::Claimed;
  // The chest was set to Claimed just before. If the closed board let this call through, the chest
  // would fall back to Unlock and could be claimed again.
  rules->OpenGridLvUpdate();
  EXPECT_EQ(Events().size(), 1u) << "a closed board completes nothing";
  EXPECT_EQ(*grid->OpenBoxState.Find(4), BoxState::Claimed);
  rules->ClearGridActivityData();
  EXPECT_NE(save->GemIndexData().Shapes(8), nullptr) << "the table refills for level 5";
}

TEST_F(GridDigRulesTest, OnlyTheFiveChestsChangeAndAnOpenedOneNeverDoes) {
  const size_t before = Saves();
  // The valid keys are 0 to 4, so 5 is refused without adding a key or saving.
  rules->AddBoxState(5, BoxState::Unlock);
  EXPECT_FALSE(grid->OpenBoxState.ContainsKey(5));
  EXPECT_EQ(Saves(), before);
  rules->AddBoxState(2, BoxState::Claimed);
  // Refused because the chest is already claimed. Of the three calls only the second changes
  // anything, hence exactly one save.
  rules->AddBoxState(2, BoxState::Unlock);
  EXPECT_EQ(*grid->OpenBoxState.Find(2), BoxState::Claimed);
  EXPECT_EQ(Saves(), before + 1);
}

}  // namespace
}  // namespace Marovia::cmmtest
