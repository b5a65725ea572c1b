#pragma once
// Messages the offer manager sends the offer panels and the shortage pop-ups that show offers.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

// Every offer panel: close it; rewrite its time text.
SYS_ENUM(GiftPanelMsg, int32_t, HidePanel = 0, RefreshTime = 1)
// The daily offer panel: its time text; its items after a daily reset.
SYS_ENUM(DailyGiftMsg, int32_t, RefreshDailyMaxTime = 1, RefreshItemInfo = 3)
// The diamond shortage pop-up: close it; the time of the offer it shows.
SYS_ENUM(NotEnoughDiamondMsg, int32_t, ClosePanel = 2, RefreshLimitedTime = 3)
// The combined shortage pop-up: the time of the offer it shows.
SYS_ENUM(AllNotEnoughMsg, int32_t, RefreshLimitedTime = 9)

}  // namespace Marovia
