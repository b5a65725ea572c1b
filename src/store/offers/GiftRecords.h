#pragma once
// The offers' saved records, one per storage key (keys are constants of GiftManager).
#include <cstdint>
#include <memory>

#include "framework/time/DateTimeEx.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

// The state of an offer that runs outside the shop, and of the piggy bank's round.
SYS_ENUM(ExternalGiftState, int32_t,
  None = 0,
  Start = 1,
  End = 2,
  CD = 3
)

// The piggy bank, saved under "SavingGiftStartData".
struct GiftSaveData {
  int32_t SavingGiftDiamond = 0;  // the pot of this round, never above the bank's full amount
  int32_t PayMaxCount = 0;        // purchases in this round
  int32_t LastDiamond = 0;        // the pot as the player last saw it
  int32_t RoundCount = 0;
  std::shared_ptr<Vosk::DateTimeEx> EndDateTimeEx;  // end of the round
  int32_t giftState = 0;  // an ExternalGiftState; 0 until the first round opens
  bool isFirstShow = false;  // the bank has been presented once
  int32_t time = 0;          // seconds left in the round, a cached copy
  std::shared_ptr<Vosk::DateTimeEx> CDTimeEx;  // end of the cool-down

  SYS_JSON_FIELDS(GiftSaveData, SavingGiftDiamond, PayMaxCount, LastDiamond, RoundCount, EndDateTimeEx, giftState,
                  isFirstShow, time, CDTimeEx)
  SYS_JSON_HOOKS(GiftSaveData)
};

}  // namespace Marovia
