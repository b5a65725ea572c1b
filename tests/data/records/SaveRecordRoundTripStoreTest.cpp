// Feature, counter, visitor and port records through JSON and back, new and with every member set.
#include <gtest/gtest.h>

#include "RecordFill.h"
#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/VisitorRecords.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;

// Puts record types from four headers through the shared recordfill helper, all in one test and
// under one fixture that adds nothing to WorldTest.
class SaveRecordStoreRoundTripTest : public testsupport::WorldTest {};

TEST_F(SaveRecordStoreRoundTripTest, FeatureCounterVisitorAndPortRecords) {
  // One RunAll call takes the whole list, whichever header a type comes from. The string is a free
  // literal beside the template argument, so a mismatch would still compile; change the two
  // together, and add a line when one of these headers gains a record.
  recordfill::RunAll({
      recordfill::Case<StoreIAPData>("StoreIAPData"),
      recordfill::Case<LockRubbishAreaData>("LockRubbishAreaData"),
      recordfill::Case<AdjustUserKeySaveData>("AdjustUserKeySaveData"),
      recordfill::Case<DiyAdjustData>("DiyAdjustData"),
      recordfill::Case<LobbyMgrListSaveData>("LobbyMgrListSaveData"),
      recordfill::Case<SolicitingSaveData>("SolicitingSaveData"),
      recordfill::Case<FirebaseUserInfo>("FirebaseUserInfo"),
      recordfill::Case<ChristmasActivitySaveData>("ChristmasActivitySaveData"),
      recordfill::Case<ShopAdData>("ShopAdData"),
      recordfill::Case<SpeedUpSaveData>("SpeedUpSaveData"),
      recordfill::Case<VisitorIdSaveData>("VisitorIdSaveData"),
      recordfill::Case<VisitorInfo>("VisitorInfo"),
      recordfill::Case<PortBuildingData>("PortBuildingData"),
  });
}

}  // namespace
