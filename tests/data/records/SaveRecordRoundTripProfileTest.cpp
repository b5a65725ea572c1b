// Profile, progress and building records through JSON and back, new and with every member set.
#include <gtest/gtest.h>

#include "RecordFill.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;

class SaveRecordProfileRoundTripTest : public testsupport::WorldTest {};

TEST_F(SaveRecordProfileRoundTripTest, ProfileAndBuildingRecords) {
  recordfill::RunAll({
      recordfill::Case<PropertySaveData>("PropertySaveData"),
      recordfill::Case<UserData>("UserData"),
      recordfill::Case<UserSettings>("UserSettings"),
      recordfill::Case<TutorialData>("TutorialData"),
      recordfill::Case<SailingSaveData>("SailingSaveData"),
      recordfill::Case<SettleSaveData>("SettleSaveData"),
      recordfill::Case<MissionSaveData>("MissionSaveData"),
      recordfill::Case<VisitorEventSaveData>("VisitorEventSaveData"),
      recordfill::Case<StatisticalSaveData>("StatisticalSaveData"),
      recordfill::Case<BuildingSaveData>("BuildingSaveData"),
      recordfill::Case<BuildingListSaveData>("BuildingListSaveData"),
      recordfill::Case<BuildingEmployeeSaveData>("BuildingEmployeeSaveData"),
  });
}

}  // namespace
