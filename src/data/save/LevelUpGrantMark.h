#pragma once
// The last ship level whose level-up goods were granted, kept as a preference ("LvUpGrantedLv").
// Level-ups that happen before the level-up panel shows are merged into one panel, so the panel
// grants every level from the one after the mark up to the current one, and a panel shown again
// for a granted level grants nothing. 0 means no mark (a save from before it): the current level
// only is granted.
#include <cstdint>

namespace Marovia {

class LevelUpGrantMark {
 public:
  static constexpr const char* Key = "LvUpGrantedLv";

  static int32_t Get();
  static void Set(int32_t lv);
  // Called as the ship leaves level `oldLv`: that level was granted when it was reached. A mark
  // above it (a restored older save) comes back down to it.
  static void OnLevelLeft(int32_t oldLv);
  // The first level still to grant at level `lv` (above `lv` when nothing is left).
  static int32_t FirstUngranted(int32_t lv);
};

}  // namespace Marovia
