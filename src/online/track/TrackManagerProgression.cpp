// The analytics events of the missions and the collection book.
#include "common/bridges/Pexo.h"
#include "data/config/records/MissionConfigRecords.h"
#include "online/track/TrackManager.h"

namespace Marovia {

namespace {

void SendCounting(const char* event, sys::Json parameters) {
  Brisel::Pexo::Pexo::TrackEvent(Brisel::Pexo::EventEndPoint::FIREBASE, event, parameters);
}

// The "flags" of a collection page; null for a page that sends nothing.
const char* PageFlag(IllustratedType type, bool chest) {
  switch (type) {
    case IllustratedType::Person: return "passenger";
    case IllustratedType::Port: return "port";
    case IllustratedType::SpecialEvent: return "event";
    case IllustratedType::FindGoods: return chest ? nullptr : "find";
    default: return nullptr;
  }
}

void SendCollection(IllustratedType type, int32_t id, bool chest) {
  const char* flag = PageFlag(type, chest);
  if (!flag) return;
  sys::Json parameters = sys::Json::object();
  parameters["target_key"] = "collection";
  parameters["flags"] = flag;
  parameters["target_id"] = id;
  SendCounting("unlock", parameters);
}

}  // namespace

void TrackManager::MissionComplete(int32_t mId) {
  sys::Json parameters = sys::Json::object();
  parameters["target_key"] = "mission_receive";
  parameters["mission_id"] = mId;
  SendCounting("mission", parameters);
}

void TrackManager::DailyMissionComplete(const MissionConfig& config) {
  sys::Json parameters = sys::Json::object();
  parameters["target_key"] = "mission_daily";
  parameters["mission_id"] = config.Id;
  SendCounting("mission", parameters);
}

void TrackManager::FourStarCount() {}

void TrackManager::IllustratedCollectEvent(IllustratedType illustratedType, int32_t id) {
  SendCollection(illustratedType, id, false);
}

void TrackManager::IllustratedCollectNum() {}

void TrackManager::IllustratedCollectAllEvent(IllustratedType illustratedType, int32_t nProgressId) {
  SendCollection(illustratedType, nProgressId, true);
}

}  // namespace Marovia
