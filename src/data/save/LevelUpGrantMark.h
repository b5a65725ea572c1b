#pragma once
// The last ship level whose level-up goods were granted, kept in the saved property record
// beside the level (`LvUpGrantedLv`), so a save restored over another install's state carries
// its own mark. Level-ups that happen before the level-up panel shows are merged into one panel,
// so the panel grants every level from the one after the mark up to the current one, and a panel
// shown again for a granted level grants nothing. 0 means no mark (a save from before it): the
// current level only is granted, unless the device preference that held the mark before
// ("LvUpGrantedLv") says that level was granted already.
#include <cstdint>

namespace Marovia {

struct PropertySaveData;

class LevelUpGrantMark {
 public:
  static constexpr const char* LegacyKey = "LvUpGrantedLv";

  static int32_t Get(const PropertySaveData& property);
  // Sets the mark in the record; the caller saves the record.
  static void Set(PropertySaveData& property, int32_t lv);
  // Called as the ship leaves level `oldLv`: that level was granted when it was reached. A mark
  // above it comes back down to it.
  static void OnLevelLeft(PropertySaveData& property, int32_t oldLv);
  // The first level still to grant at level `lv` (above `lv` when nothing is left).
  static int32_t FirstUngranted(const PropertySaveData& property, int32_t lv);
};

}  // namespace Marovia
