/*
 * Appends the shared saved records' cases, each under its type's SaveKey, after those already in
 * the list.
 */
#include "common/records/SavedRecords.h"
#include "records/ReadBack.h"

namespace fuzzrecords {

void AddCommonRecords(std::vector<RecordCase>& out) {
  using namespace Marovia;
  out.push_back(Case<StoreRecordData>());
  out.push_back(Case<TrackSaveData>());
  out.push_back(Case<ModifierInfo>());
  out.push_back(Case<RestoreSaveData>());
}

}  // namespace fuzzrecords
