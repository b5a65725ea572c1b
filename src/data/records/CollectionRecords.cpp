/*
 * Supplies the parts of the reward wheel, guest lottery and ship skin records that need the clock
 * or a list search. Day stamps are the local time cut to its date, and skin ownership is answered
 * from OwnSkins, which ReadJson rids of duplicates after each load.
 */
#include "data/records/CollectionRecords.h"

#include <algorithm>

#include "common/time/TimeSystem.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

RewardWheelSaveData::RewardWheelSaveData() : RecordDate(TimeSystem::GetLocalTime().Date()) {}

void GuestLotterySaveData::SetDailyDTToday() {
  DailyDT = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().Date());
}

// LotteryCycleCount survives the reset; only the two start counts and the day stamp change.
void GuestLotterySaveData::Clear() {
  StartDiamondCount = 0;
  StartFreeCount = 0;
  SetDailyDTToday();
}

bool MaroviaSkinSaveData::HadBuySkin() const {
  return std::any_of(OwnSkins.begin(), OwnSkins.end(),
                     [](mc::MaroviaSkinType skin) { return skin != mc::MaroviaSkinType::Original; });
}

bool MaroviaSkinSaveData::HadSkin(mc::MaroviaSkinType skinType) const {
  return std::find(OwnSkins.begin(), OwnSkins.end(), skinType) != OwnSkins.end();
}

void MaroviaSkinSaveData::ReadJson(const sys::Json& in) {
  sys::ReadFields(in, *this);
  // The first occurrence wins and order is kept: a default Original followed by a saved Original
  // and one bought skin shrinks from three entries to two.
  std::vector<mc::MaroviaSkinType> unique;
  unique.reserve(OwnSkins.size());
  for (mc::MaroviaSkinType skin : OwnSkins) {
    if (std::find(unique.begin(), unique.end(), skin) == unique.end()) unique.push_back(skin);
  }
  OwnSkins = std::move(unique);
}

SYS_JSON_DEFINE(RoleCollectionSaveData)
SYS_JSON_DEFINE(RoleCollectionListSaveData)
SYS_JSON_DEFINE(RewardData)
SYS_JSON_DEFINE(RoleCollectedRewardSaveData)
SYS_JSON_DEFINE(PortCollectedRewardSaveData)
SYS_JSON_DEFINE(EventCollectedRewardSaveData)
SYS_JSON_DEFINE(FindGoodsCollectedRewardSaveData)
SYS_JSON_DEFINE(PortCollectSaveData)

}  // namespace Marovia
