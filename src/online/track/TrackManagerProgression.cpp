// The analytics events of the missions and the collection book.
#include "data/config/records/MissionConfigRecords.h"
#include "online/track/TrackManager.h"

namespace Marovia {

namespace {

// The "flags" of a collection page; null for a page that sends nothing.
const char* TrackPageFlag(IllustratedType type, bool chest) {
  switch (type) {
    case IllustratedType::Person: return "passenger";
    case IllustratedType::Port: return "port";
    case IllustratedType::SpecialEvent: return "event";
    // FindGoods is the one page where chest matters: a single find reports "find", while the
    // whole-page call passes true, gets null and sends nothing.
    case IllustratedType::FindGoods: return chest ? nullptr : "find";
    default: return nullptr;
  }
}

}  // namespace

// general_ is one record reused by the methods here, so each clears it before filling it. Without
// that, the "flags" of an earlier collection event could travel with a mission.
void TrackManager::MissionComplete(int32_t mId) {
  Clear(general_);
  general_.Put("target_key", "mission_receive");
  general_.Put("mission_id", mId);
  Send("mission", &general_);
}

void TrackManager::DailyMissionComplete(const MissionConfig& config) {
  Clear(general_);
  general_.Put("target_key", "mission_daily");
  general_.Put("mission_id", config.Id);
  Send("mission", &general_);
}

void TrackManager::IllustratedCollectEvent(IllustratedType illustratedType, int32_t id) {
  const char* flag = TrackPageFlag(illustratedType, false);
  // Tested before Clear, so a page that reports nothing leaves general_ as it was.
  if (!flag) return;
  Clear(general_);
  general_.Put("target_key", "collection");
  general_.Put("flags", flag);
  general_.Put("target_id", id);
  Send("unlock", &general_);
}

void TrackManager::IllustratedCollectNum() {}

// Event name and keys equal those of a single unlock; only target_id differs in meaning, holding
// the progress id instead of an item's id.
void TrackManager::IllustratedCollectAllEvent(IllustratedType illustratedType, int32_t nProgressId) {
  const char* flag = TrackPageFlag(illustratedType, true);
  if (!flag) return;
  Clear(general_);
  general_.Put("target_key", "collection");
  general_.Put("flags", flag);
  general_.Put("target_id", nProgressId);
  Send("unlock", &general_);
}

}  // namespace Marovia
