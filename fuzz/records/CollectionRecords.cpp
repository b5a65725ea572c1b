/*
 * Appends the cases of the collection, reward, sign-day, lottery and skin records to a list the
 * caller owns. They all rely on the default key, so a type added the same way must have a SaveKey
 * that converts to std::string.
 */
#include "data/records/CollectionRecords.h"
#include "records/ReadBack.h"

namespace fuzzrecords {

void AddCollectionRecords(std::vector<RecordCase>& out) {
  using namespace Marovia;
  out.push_back(Case<RoleCollectionListSaveData>());
  out.push_back(Case<RoleCollectedRewardSaveData>());
  out.push_back(Case<PortCollectedRewardSaveData>());
  out.push_back(Case<EventCollectedRewardSaveData>());
  out.push_back(Case<FindGoodsCollectedRewardSaveData>());
  out.push_back(Case<PortCollectSaveData>());
  out.push_back(Case<EventCollectSaveData>());
  out.push_back(Case<FindGoodsCollectSaveData>());
  out.push_back(Case<CollectProgressSaveData>());
  out.push_back(Case<RewardWheelSaveData>());
  out.push_back(Case<SignDaySaveData>());
  out.push_back(Case<GuestLotterySaveData>());
  out.push_back(Case<MaroviaSkinSaveData>());
}

}  // namespace fuzzrecords
