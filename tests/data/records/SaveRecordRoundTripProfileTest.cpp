// Profile and progress records through JSON and back, new and with every member set (the building
// records: SaveRecordRoundTripBuildingTest.cpp).
#include <gtest/gtest.h>

#include "RecordFill.h"
#include "data/records/ProfileRecords.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;

class SaveRecordProfileRoundTripTest : public testsupport::WorldTest {};

TEST_F(SaveRecordProfileRoundTripTest, ProfileRecords) {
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
  });
}

}  // namespace
