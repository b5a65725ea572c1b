/*
 * Appends one case per activity record type to the caller's list, each pairing the type's own
 * SaveKey with ReadBack for that type; no storage is touched until a case is run.
 */
#include "common/records/ActivityRecords.h"
#include "common/records/MergeRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "records/ReadBack.h"

namespace fuzzrecords {

void AddActivityRecords(std::vector<RecordCase>& out) {
  using namespace Marovia;
  out.push_back(Case<OpenGridActivityData>());
  out.push_back(Case<PuzzleMatchData>());
  out.push_back(Case<LeaderboardSaveData>());
  out.push_back(Case<JigsawPuzzleSaveData>());
  out.push_back(Case<PassCardSaveData>());
  out.push_back(Case<ActivityCarouselSaveData>());
  out.push_back(Case<MergeActivityData>());
  out.push_back(Case<BuildingMergeData>());
}

}  // namespace fuzzrecords
