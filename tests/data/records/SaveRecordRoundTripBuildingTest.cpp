// Building records through JSON and back, new and with every member set.
#include <gtest/gtest.h>

#include "RecordFill.h"
#include "data/records/BuildingRecords.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;

class SaveRecordBuildingRoundTripTest : public testsupport::WorldTest {};

TEST_F(SaveRecordBuildingRoundTripTest, BuildingRecords) {
  recordfill::RunAll({
      recordfill::Case<BuildingSaveData>("BuildingSaveData"),
      recordfill::Case<BuildingListSaveData>("BuildingListSaveData"),
      recordfill::Case<BuildingEmployeeSaveData>("BuildingEmployeeSaveData"),
  });
}

}  // namespace
