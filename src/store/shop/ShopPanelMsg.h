#pragma once
// Messages and queries of the shop panel, sent through ShopPanelUIExecutor. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(ShopPanelMsg, int32_t,
  ShowAnima = 1,               // icons of a goods type fly from a transform to its counter
  EmployeeConAnima = 4,
  UpdateADCount = 7,
  UpdateCurrencyGiftItem = 9,  // a progress pack was bought: rebuild its card
  UpdateDiamondItem = 10,      // a diamond product was bought: refresh the first-purchase bonus tags
  UpdateAdBtnCd = 11,       // an advert cool-down counted a second
  UpdateAdBtnImage = 12,    // an advert cool-down started or ended
  InvokeHidePanel = 13,     // close the shop
  RefreshEmpBtnTagTips = 14,  // the free certificate's tag follows today's claims
  RefreshUpdateAdBtn = 15   // an advert cool-down ended: listen to advert availability again
)

// Queries (InvokeReturn); any other id answers null.
SYS_ENUM(ShopPanelQuery, int32_t,
  GetStaminaIcon = 5,
  GetDiamondIcon = 6
)

}  // namespace Marovia
