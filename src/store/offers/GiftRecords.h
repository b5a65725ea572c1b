#pragma once
// The offers' saved records, one per storage key (keys are constants of GiftManager). Dates are
// kept as DateTimeEx and written null while unset; the enumerations are written as numbers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

// The round of an offer: running, just ended (the same step starts its cool-down), cooling down,
// or none (never started, or the cool-down is over).
SYS_ENUM(InsideGiftState, int32_t,
  None = 0,
  Start = 1,
  End = 2,
  CD = 3
)

// The same states for the piggy bank and the offers with an outside life cycle (the skin merge).
SYS_ENUM(ExternalGiftState, int32_t,
  None = 0,
  Start = 1,
  End = 2,
  CD = 3
)

using DateRef = std::shared_ptr<Vosk::DateTimeEx>;

// The offers the entrance bar knows: true while shown, false once closed; never removed.
struct UnderWayGiftData {
  sys::Dictionary<GiftType, bool> UnderWayGift;

  SYS_JSON_FIELDS(UnderWayGiftData, UnderWayGift)
  SYS_JSON_HOOKS(UnderWayGiftData)
};

// The piggy bank.
struct GiftSaveData {
  int32_t SavingGiftDiamond = 0;  // the pot of this round, never above the bank's cap
  int32_t PayMaxCount = 0;        // purchases in this round
  int32_t LastDiamond = 0;        // the pot as the player last saw it
  int32_t RoundCount = 0;
  DateRef EndDateTimeEx;          // end of the round (the moment of a purchase that ended it)
  ExternalGiftState giftState = ExternalGiftState::None;
  bool isFirstShow = false;  // the bank has been presented once
  int32_t time = 0;          // seconds left in the round, a cached copy
  DateRef CDTimeEx;          // end of the cool-down

  SYS_JSON_FIELDS(GiftSaveData, SavingGiftDiamond, PayMaxCount, LastDiamond, RoundCount, EndDateTimeEx, giftState,
                  isFirstShow, time, CDTimeEx)
  SYS_JSON_HOOKS(GiftSaveData)
};

// The sailing-star offer; rebuilt at every opening.
struct SailingStarGiftData {
  sys::Dictionary<std::string, int32_t> PayGiftCount;  // purchases per product id in this round
  int32_t time = 0;
  int32_t RoundCount = 0;
  DateRef dateTimeEx;  // end of the round; while cooling down, the moment it ended
  DateRef CDTimeEx;
  InsideGiftState giftState = InsideGiftState::None;
  // Pack id -> button index -> the goods index chosen.
  sys::Dictionary<int32_t, sys::Dictionary<int32_t, int32_t>> SelectGoodsID;

  SYS_JSON_FIELDS(SailingStarGiftData, PayGiftCount, time, RoundCount, dateTimeEx, CDTimeEx, giftState, SelectGoodsID)
  SYS_JSON_HOOKS(SailingStarGiftData)
};

// The progress packs: an id is entered with 0 when unlocked, and each purchase adds 1.
struct ProgressGiftData {
  sys::Dictionary<std::string, int32_t> PayProgressId;

  SYS_JSON_FIELDS(ProgressGiftData, PayProgressId)
  SYS_JSON_HOOKS(ProgressGiftData)
};

// Diamond products whose first-purchase bonus has been granted.
struct ShopDoubleDiamondData {
  std::vector<std::string> DoubleDiamondId;

  SYS_JSON_FIELDS(ShopDoubleDiamondData, DoubleDiamondId)
  SYS_JSON_HOOKS(ShopDoubleDiamondData)
};

// The first-purchase offer: the first product ever bought (one entry at most).
struct FirstGiftData {
  std::vector<std::string> FirstGiftId;
  bool IsShowTip = false;
  bool IsShowBtn = false;

  SYS_JSON_FIELDS(FirstGiftData, FirstGiftId, IsShowTip, IsShowBtn)
  SYS_JSON_HOOKS(FirstGiftData)
};

// The endless offer.
struct EndlessGiftData {
  std::vector<int32_t> EndPayID;  // items taken in this round
  int32_t time = 0;
  int32_t RoundCount = 0;
  DateRef dateTimeEx;
  DateRef CDTimeEx;
  bool showTipTag = false;  // the next item is free or paid by advert
  InsideGiftState giftState = InsideGiftState::None;

  SYS_JSON_FIELDS(EndlessGiftData, EndPayID, time, RoundCount, dateTimeEx, CDTimeEx, showTipTag, giftState)
  SYS_JSON_HOOKS(EndlessGiftData)
};

// The daily offer; its lists are emptied at every daily reset.
struct DailyGiftData {
  DailyGiftData() = default;
  explicit DailyGiftData(sys::DateTime now) : RefreshTimeEx(std::make_shared<Vosk::DateTimeEx>(now)) {}

  std::vector<int32_t> dailyCountID;
  std::vector<std::string> dailyPayID;
  int32_t ExpDemand = 0;  // daily purchases since the reset
  bool IsShowTip = true;
  bool IsShowBtn = true;
  DateRef RefreshTimeEx;  // the last reset, or the opening
  int32_t StartCount = 0;
  InsideGiftState giftState = InsideGiftState::None;

  SYS_JSON_FIELDS(DailyGiftData, dailyCountID, dailyPayID, ExpDemand, IsShowTip, IsShowBtn, RefreshTimeEx, StartCount,
                  giftState)
  SYS_JSON_HOOKS(DailyGiftData)
};

// Offers with an outside life cycle (the skin merge).
struct ExternalGiftData {
  sys::Dictionary<GiftType, ExternalGiftState> ExternalGift;

  SYS_JSON_FIELDS(ExternalGiftData, ExternalGift)
  SYS_JSON_HOOKS(ExternalGiftData)
};

// The skin-merge offer's timer.
struct ShinMergeGiftData {
  int32_t ActivityTime = 0;  // seconds left, cached
  DateRef ActivityEndTime;   // its end (the moment it ended, once ended)

  SYS_JSON_FIELDS(ShinMergeGiftData, ActivityTime, ActivityEndTime)
  SYS_JSON_HOOKS(ShinMergeGiftData)
};

// The no-advert pack's bought product ids.
struct InterstitialGiftData {
  std::vector<std::string> InterstitialPayID;

  SYS_JSON_FIELDS(InterstitialGiftData, InterstitialPayID)
  SYS_JSON_HOOKS(InterstitialGiftData)
};

// One window of a resource offer: the tier on offer and its state.
struct ResGiftLimitationInfo {
  std::string GiftLimitationId;  // product id of the tier
  int32_t GiftIndex = 0;         // its tier number; 0 until the first opening
  Marovia::InsideGiftState InsideGiftState = Marovia::InsideGiftState::None;
  DateRef EndDateTimeEx;  // end of a time-limited window; once ended, the moment it ended
  int32_t Interval = 0;   // seconds the offer stays closed after an end

  SYS_JSON_FIELDS(ResGiftLimitationInfo, GiftLimitationId, GiftIndex, InsideGiftState, EndDateTimeEx, Interval)
  SYS_JSON_HOOKS(ResGiftLimitationInfo)
};

// The time-limited (diamond, certificate) and one-time (coin) resource offers.
struct ResGiftLimitationData {
  sys::Dictionary<GiftType, std::shared_ptr<ResGiftLimitationInfo>> DisposableInfos;
  sys::Dictionary<GiftType, std::shared_ptr<ResGiftLimitationInfo>> LimitatedInfos;

  SYS_JSON_FIELDS(ResGiftLimitationData, DisposableInfos, LimitatedInfos)
  SYS_JSON_HOOKS(ResGiftLimitationData)
};

// Declared for the play-time conditions of the limitation table, which no check consults.
struct LimitationConditions {
  LimitationConditions() = default;
  explicit LimitationConditions(sys::DateTime date) : EveryDayOnlineTimeEx(std::make_shared<Vosk::DateTimeEx>(date)) {}
  void ClearEveryDay(sys::DateTime date) {
    EveryDayOnlineTimeEx = std::make_shared<Vosk::DateTimeEx>(date);
    DailyPlayTime = 0;
  }

  int32_t PurchaseCount = 0;
  float PaymentAmount = 0.0f;
  int32_t DailyPlayTime = 0;
  int32_t NonPurchaseDuration = 0;
  std::vector<int32_t> PlayTimeLast3DaysTime;
  DateRef EveryDayOnlineTimeEx;

  SYS_JSON_FIELDS(LimitationConditions, PurchaseCount, PaymentAmount, DailyPlayTime, NonPurchaseDuration,
                  PlayTimeLast3DaysTime, EveryDayOnlineTimeEx)
  SYS_JSON_HOOKS(LimitationConditions)
};

}  // namespace Marovia
