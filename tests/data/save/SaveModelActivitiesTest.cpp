// The save model's activity operations: rounds, records and tutorials, props and their entries,
// jigsaw rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/ActivityTables.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFeaturesWorld.h"

namespace savetest {
namespace {

// ---- activities ----

TEST_F(FeaturesTest, ANewGridDigRoundStartsFromItsBeginProps) {
  auto& model = Boot();
  Building* foredeck = Place(MaroviaSaveModel::ForedeckId);
  // Leftovers of an earlier round, all different from a fresh start, so that a value the call
  // fails to reset shows up below.
  foredeck->Data->MergePropNum = 7;
  foredeck->Data->MergeCompleteCount = 2;
  model.OpenGridActivityData->ShovelNum = 9;
  model.OpenGridActivityData->OpenBoxState.Set(0, BoxState::Claimed);
  model.TutorialData->ActivityOpenGrid = true;

  ActivityCarouselInfo info;
  info.BeginProps = 3;
  model.CreateNewActivityData(info, mc::ActivityId::GridBasedGame);

  const auto& grid = *model.OpenGridActivityData;
  // The begin props replace the 9 left over; adding to them would give 12.
  EXPECT_EQ(grid.ShovelNum, 3);
  // Only box 0 was set above, yet the new round holds five entries, and the claimed one is back to
  // none.
  ASSERT_EQ(grid.OpenBoxState.Count(), 5u);
  for (const auto& [index, state] : grid.OpenBoxState) EXPECT_EQ(state, BoxState::none) << index;
  EXPECT_EQ(foredeck->Data->MergePropNum + foredeck->Data->MergeCompleteCount, 0);
  ASSERT_EQ(hud->Count(MainPanelMsg::RefreshActivityUI), 1);
  // The count above is exactly 1, so this loop checks one message; it is needed to reach that
  // message's arguments.
  for (const auto& [id, args] : hud->messages)
    if (id == static_cast<int32_t>(MainPanelMsg::RefreshActivityUI)) {
      EXPECT_EQ(sys::ArgAt<int32_t>(args, 0), 0);
    }
  EXPECT_FALSE(model.TutorialData->ActivityOpenGrid);
  EXPECT_EQ(model.ActivityCarouselSaveData->GetRound(mc::ActivityId::GridBasedGame), 1);
  EXPECT_EQ(entries->refreshed, std::vector<mc::ActivityId>{mc::ActivityId::GridBasedGame});
  // The merge counters live in the building's record, so the reset has to reach that building's
  // own save key as well.
  EXPECT_TRUE(Saved(MaroviaSaveModel::BuildingDataSaveKey(MaroviaSaveModel::ForedeckId)));
}

TEST_F(FeaturesTest, EachActivityStartsItsOwnRecordAndTutorial) {
  // The flag is the tutorial member the activity must clear; nullptr means it clears none of the
  // three.
  const struct {
    mc::ActivityId id;
    bool TutorialData::*flag;
  } cases[] = {
      {mc::ActivityId::PuzzleMatch, &TutorialData::ActivityPuzzleMatch},
      {mc::ActivityId::Leaderboard, &TutorialData::Leaderboard},
      {mc::ActivityId::JigsawPuzzle, &TutorialData::JigsawPuzzle},
      {mc::ActivityId::MergeActivity, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(sys::EnumToString(c.id));
    auto& model = Boot();
    // Set again on each pass, because the case before may have cleared one of them.
    model.TutorialData->ActivityPuzzleMatch = model.TutorialData->Leaderboard = model.TutorialData->JigsawPuzzle = true;
    model.PuzzleMatchData->BottleNum = 8;
    model.JigsawPuzzleSaveData->TakeId = 4;
    // Pointers taken before the call: the checks below compare identity, so they tell a replaced
    // record from one changed in place.
    const auto puzzle = model.PuzzleMatchData;
    const auto jigsaw = model.JigsawPuzzleSaveData;
    const auto race = model.LeaderboardSaveData;
    ActivityCarouselInfo info;
    info.BeginProps = 2;
    model.CreateNewActivityData(info, c.id);

    // Both sides must agree: for PuzzleMatch this pointer differs and the other two stay, while
    // for MergeActivity all three stay.
    EXPECT_EQ(model.PuzzleMatchData != puzzle, c.id == mc::ActivityId::PuzzleMatch);
    EXPECT_EQ(model.JigsawPuzzleSaveData != jigsaw, c.id == mc::ActivityId::JigsawPuzzle);
    EXPECT_EQ(model.LeaderboardSaveData != race, c.id == mc::ActivityId::Leaderboard);
    if (c.id == mc::ActivityId::PuzzleMatch) {
      EXPECT_EQ(model.PuzzleMatchData->BottleNum, 2);
    }
    if (c.id == mc::ActivityId::JigsawPuzzle) {
      EXPECT_EQ(model.JigsawPuzzleSaveData->TakeId, 1);
    }
    // For Leaderboard only that flag ends false and the other two stay true. With nullptr every
    // comparison is unequal, so all three must still be true.
    for (bool TutorialData::*flag : {&TutorialData::ActivityPuzzleMatch, &TutorialData::Leaderboard,
                                     &TutorialData::JigsawPuzzle})
      EXPECT_EQ((*model.TutorialData).*flag, flag != c.flag);
    EXPECT_EQ(model.ActivityCarouselSaveData->GetRound(c.id), 1);
  }
}

TEST_F(FeaturesTest, PropOperationsRefreshTheirEntryAndSave) {
  auto& model = Boot();
  model.AddShovel(5);
  model.ReduceShovel(2);
  EXPECT_EQ(model.OpenGridActivityData->ShovelNum, 3);
  // Counts shovels spent, not calls: one call that takes 2 gives 2, and adding 5 leaves it alone.
  EXPECT_EQ(model.OpenGridActivityData->UseShovelCount, 2);
  // No save is asked for here, so the text shows that the prop operations write the record
  // themselves.
  EXPECT_NE(SavedText(OpenGridActivityData::SaveKey).find("\"ShovelNum\":3"), std::string::npos);
  model.AddBottleNum(4);
  model.ReduceBottleNum(1);
  EXPECT_EQ(model.PuzzleMatchData->BottleNum, 3);
  EXPECT_NE(SavedText(PuzzleMatchData::SaveKey).find("\"BottleNum\":3"), std::string::npos);

  model.ClearActivityPropNum(mc::ActivityId::Leaderboard);  // no props: nothing
  model.ClearActivityPropNum(mc::ActivityId::GridBasedGame);
  model.ClearActivityPropNum(mc::ActivityId::PuzzleMatch);
  EXPECT_EQ(model.OpenGridActivityData->ShovelNum + model.PuzzleMatchData->BottleNum, 0);
  using A = mc::ActivityId;
  // Six refreshes in call order: add and reduce for the grid, the same for the puzzle, then the
  // two clears. The Leaderboard clear leaves no entry.
  EXPECT_EQ(entries->refreshed, (std::vector<A>{A::GridBasedGame, A::GridBasedGame, A::PuzzleMatch, A::PuzzleMatch,
                                                A::GridBasedGame, A::PuzzleMatch}));

  model.ClearBuildingActivityPropData(123);  // no such building: nothing
  EXPECT_EQ(hud->Count(MainPanelMsg::RefreshActivityUI), 0);
  model.AddActivityShowVisitorId(5);
  // A repeated id must not leave a second copy: the single removal below has to leave just 6.
  model.AddActivityShowVisitorId(5);
  model.AddActivityShowVisitorId(6);
  model.RemoveActivityShowVisitorId(5);
  EXPECT_EQ(model.ActivityCarouselSaveData->ShowVisitorIds, std::vector<int32_t>{6});
}

TEST_F(FeaturesTest, JigsawRoundsAreTakenUpToTheTablesLastEntry) {
  auto& model = Boot();
  // Builds rows 1 and 2, whose numbers encode their row: 11 to 13 and 21 to 23. The fragments
  // handed out therefore show which row was used.
  for (int32_t id = 1; id <= 2; ++id) {
    JigsawPuzzleEventConfig row;
    row.Id = id;
    for (int32_t n = 1; n <= 3; ++n) {
      JigsawPuzzleEventInfo info;
      info.Number = id * 10 + n;
      row.Infos.push_back(info);
    }
    scope->assets->Activities().JigsawPuzzleEventConfigDic.Add(id, std::make_shared<const JigsawPuzzleEventConfig>(row));
  }
  model.JigsawPuzzleSaveData->TakeId = 2;  // equal to the entry count: taken
  model.AddJigsawPuzzleTakeId();
  // TakeId 2 picks the row with Id 2, and its three numbers go out together as one batch before
  // TakeId moves on to 3.
  EXPECT_EQ(rotation->fragments, (std::vector<std::vector<int32_t>>{{21, 22, 23}}));
  EXPECT_EQ(tracks->calls, Calls{"Jigsaw 2"});
  EXPECT_EQ(model.JigsawPuzzleSaveData->TakeId, 3);
  EXPECT_NE(SavedText(JigsawPuzzleSaveData::SaveKey).find("\"TakeId\":3"), std::string::npos);

  // TakeId is now 3 with two rows in the table, so nothing is handed out and TakeId does not
  // advance further.
  model.AddJigsawPuzzleTakeId();  // one above: nothing
  EXPECT_EQ(rotation->fragments.size(), 1u);
  EXPECT_EQ(model.JigsawPuzzleSaveData->TakeId, 3);
}

}  // namespace
}  // namespace savetest
