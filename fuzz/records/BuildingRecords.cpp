/*
 * Appends the cases of the building, lobby and account records, leaving whatever the list already
 * holds in place.
 */
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "records/ReadBack.h"

namespace fuzzrecords {

void AddBuildingRecords(std::vector<RecordCase>& out) {
  using namespace Marovia;
  out.push_back(Case<BuildingListSaveData>());
  // A key passed here replaces the T::SaveKey default, which is then not instantiated, so the type
  // compiles even without a SaveKey member.
  out.push_back(Case<BuildingSaveData>("BuildingData1"));
  out.push_back(Case<BuildingEmployeeSaveData>("BuildingEmployeeData1"));
  out.push_back(Case<StoreIAPData>());
  out.push_back(Case<LockRubbishAreaData>());
  out.push_back(Case<AdjustUserKeySaveData>());
  out.push_back(Case<DiyAdjustData>());
  out.push_back(Case<LobbyMgrListSaveData>());
  out.push_back(Case<SolicitingSaveData>());
  out.push_back(Case<FirebaseUserInfo>());
  out.push_back(Case<ChristmasActivitySaveData>());
}

}  // namespace fuzzrecords
