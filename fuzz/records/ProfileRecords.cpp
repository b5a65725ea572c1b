/*
 * Appends the cases of the player's profile, counter, port and visitor records; building a case
 * only stores a key and a function pointer.
 */
#include "data/records/CounterRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "records/ReadBack.h"

namespace fuzzrecords {

void AddProfileRecords(std::vector<RecordCase>& out) {
  using namespace Marovia;
  out.push_back(Case<PropertySaveData>());
  out.push_back(Case<UserData>());
  out.push_back(Case<UserSettings>());
  out.push_back(Case<TutorialData>());
  out.push_back(Case<SailingSaveData>());
  out.push_back(Case<SettleSaveData>());
  out.push_back(Case<MissionSaveData>());
  out.push_back(Case<VisitorEventSaveData>());
  out.push_back(Case<StatisticalSaveData>());
  out.push_back(Case<ShopAdData>());
  out.push_back(Case<SpeedUpSaveData>());
  out.push_back(Case<PortBuildingData>());
  out.push_back(Case<VisitorIdSaveData>());
  // Unlike the cases above, this one names its key itself: the record is read and written back
  // under "VisitorInfo1".
  out.push_back(Case<VisitorInfo>("VisitorInfo1"));
}

}  // namespace fuzzrecords
