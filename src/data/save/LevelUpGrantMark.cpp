#include "data/save/LevelUpGrantMark.h"

#include "data/records/ProfileRecords.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Marovia {

int32_t LevelUpGrantMark::Get(const PropertySaveData& property) { return property.LvUpGrantedLv; }

void LevelUpGrantMark::Set(PropertySaveData& property, int32_t lv) { property.LvUpGrantedLv = lv; }

void LevelUpGrantMark::OnLevelLeft(PropertySaveData& property, int32_t oldLv) {
  const int32_t mark = Get(property);
  if (mark <= 0 || mark > oldLv) Set(property, oldLv);
}

int32_t LevelUpGrantMark::FirstUngranted(const PropertySaveData& property, int32_t lv) {
  const int32_t mark = Get(property);
  if (mark <= 0) {
    // A save from before the mark: the preference of this device may tell that the current level
    // was granted; any other value of it belongs to some other save and is not trusted.
    return engine::PlayerPrefs::GetInt(LegacyKey, 0) == lv ? lv + 1 : lv;
  }
  if (mark > lv) return lv;
  return mark + 1;
}

}  // namespace Marovia
