// Activity records of the save model, with the rotation and merge records kept in common through JSON and back, new and with every member set.
#include <gtest/gtest.h>

#include "RecordFill.h"
#include "common/records/ActivityRecords.h"
#include "common/records/MergeRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;

class SaveRecordActivityRoundTripTest : public testsupport::WorldTest {};

TEST_F(SaveRecordActivityRoundTripTest, ActivityRecords) {
  recordfill::RunAll({
      recordfill::Case<OpenGridActivityData>("OpenGridActivityData"),
      recordfill::Case<PuzzleMatchData>("PuzzleMatchData"),
      recordfill::Case<LeaderboardSaveData>("LeaderboardSaveData"),
      recordfill::Case<JigsawPuzzleSaveData>("JigsawPuzzleSaveData"),
      recordfill::Case<PassCardSaveData>("PassCardSaveData"),
      recordfill::Case<ActivityCarouselSaveData>("ActivityCarouselSaveData"),
      recordfill::Case<BuildingMergeData>("BuildingMergeData"),
      recordfill::Case<MergeActivityData>("MergeActivityData"),
  });
}

}  // namespace
