#include "data/save/LevelUpGrantMark.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Marovia {

int32_t LevelUpGrantMark::Get() { return engine::PlayerPrefs::GetInt(Key, 0); }

void LevelUpGrantMark::Set(int32_t lv) {
  engine::PlayerPrefs::SetInt(Key, lv);
  // Written at once: a lost mark would grant a level twice.
  engine::PlayerPrefs::Save();
}

void LevelUpGrantMark::OnLevelLeft(int32_t oldLv) {
  const int32_t mark = Get();
  if (mark <= 0 || mark > oldLv) Set(oldLv);
}

int32_t LevelUpGrantMark::FirstUngranted(int32_t lv) {
  const int32_t mark = Get();
  if (mark <= 0 || mark > lv) return lv;
  return mark + 1;
}

}  // namespace Marovia
