#pragma once
// Message ids of the collection book panel, sent through IllustratedPanelUIExecutor::Invoke. The
// executor drops them while the book is closed.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(IllustratedPanelMsg, int32_t,
  RefreshUI = 0,                    // no arguments; changes nothing
  UnLockEvent = 1,                  // [IllustratedType page, entry id]: the page's bar and that card, then the tab tips
  ReceiveAward = 2,                 // [IllustratedType page]: the page's bar, then the tab tips
  ItemTipDisable = 3,               // no arguments: the tab tips
  CloseCurShowPageOtherBtnTip = 4,  // [ProgressBarGift* or null]: the shown page's other chest bubbles close
  InvokeHidePanel = 5               // no arguments: the animated close
)

}  // namespace Marovia
