// Collection and reward records through JSON and back, new and with every member set (the
// feature, counter, visitor and port records: SaveRecordRoundTripStoreTest.cpp).
#include <gtest/gtest.h>

#include "RecordFill.h"
#include "data/records/CollectionRecords.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;

// Puts the collection and reward record types through the shared recordfill helper in one test.
// The fixture adds nothing of its own, so whatever set-up runs comes from WorldTest.
class SaveRecordFeatureRoundTripTest : public testsupport::WorldTest {};

TEST_F(SaveRecordFeatureRoundTripTest, CollectionRecords) {
  // The type is the template argument and the name is a separate string that the compiler does not
  // check against it, so renaming a record means changing both. A record added to
  // CollectionRecords.h is not picked up by itself: this test covers it only once it has a line
  // here.
  recordfill::RunAll({
      recordfill::Case<RoleCollectionListSaveData>("RoleCollectionListSaveData"),
      recordfill::Case<RoleCollectedRewardSaveData>("RoleCollectedRewardSaveData"),
      recordfill::Case<PortCollectedRewardSaveData>("PortCollectedRewardSaveData"),
      recordfill::Case<EventCollectedRewardSaveData>("EventCollectedRewardSaveData"),
      recordfill::Case<FindGoodsCollectedRewardSaveData>("FindGoodsCollectedRewardSaveData"),
      recordfill::Case<PortCollectSaveData>("PortCollectSaveData"),
      recordfill::Case<EventCollectSaveData>("EventCollectSaveData"),
      recordfill::Case<FindGoodsCollectSaveData>("FindGoodsCollectSaveData"),
      recordfill::Case<CollectProgressSaveData>("CollectProgressSaveData"),
      recordfill::Case<RewardWheelSaveData>("RewardWheelSaveData"),
      recordfill::Case<SignDaySaveData>("SignDaySaveData"),
      recordfill::Case<GuestLotterySaveData>("GuestLotterySaveData"),
      recordfill::Case<MaroviaSkinSaveData>("MaroviaSkinSaveData"),
  });
}

}  // namespace
