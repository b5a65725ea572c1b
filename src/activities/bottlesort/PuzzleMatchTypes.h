#pragma once
// The bottle sort's colours and the names of the flasks' skeletal animations.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(BottleColor, int32_t, bottle_huang = 1, bottle_cheng = 2, bottle_hong = 3, bottle_lan = 4, bottle_zi = 5,
         bottle_lv = 6, bottle_shenlan = 7)

// The name is the animation played. Within each group the colours run cheng, hong, huang, lan,
// lv, shenlan, zi.
SYS_ENUM(BottleAnimState, int32_t, none = 0, daochu_cheng = 1, daochu_hong = 2, daochu_huang = 3, daochu_lan = 4,
         daochu_lv = 5, daochu_shenlan = 6, daochu_zi = 7, idle_cheng = 8, idle_hong = 9, idle_huang = 10,
         idle_lan = 11, idle_lv = 12, idle_shenlan = 13, idle_zi = 14, posui_cheng = 15, posui_hong = 16,
         posui_huang = 17, posui_lan = 18, posui_lv = 19, posui_shenlan = 20, posui_zi = 21, yaohuang_cheng = 22,
         yaohuang_hong = 23, yaohuang_huang = 24, yaohuang_lan = 25, yaohuang_lv = 26, yaohuang_shenlan = 27,
         yaohuang_zi = 28, chenggong_cheng = 29, chenggong_hong = 30, chenggong_huang = 31, chenggong_lan = 32,
         chenggong_lv = 33, chenggong_shenlan = 34, chenggong_zi = 35)

}  // namespace Marovia
