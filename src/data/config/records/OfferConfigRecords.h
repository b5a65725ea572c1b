#pragma once
// Rows of the purchase offer tables: gifts, selectable, daily, endless, piggy bank, gift timing and
// limitation, pass cards and offline assistants. Every field starts at 0, false or empty, which is
// what a key missing from the file leaves.
#include <cstdint>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// The product id of an offer: the other store family's id wherever it is not empty.
inline const std::string& PurchaseIdOf(const std::string& chinaId, const std::string& mainId) {
  return chinaId.empty() ? mainId : chinaId;
}

// One item of an offer.
struct GiftInfo {
  mc::GoodsType GoodsType{};
  int32_t GoodsValue = 0;
  int32_t GoodsId = 0;  // id of the item within its goods type (a role for roles and shreds)
  std::string GiftId;
  std::string ChinaGiftId;   // the offer whose item list a purchase of the other store family reads
  std::string FacilitiesId;  // decoration slot of a decoration item
  int32_t OrderId = 0;       // decoration number

  SYS_JSON_FIELDS(GiftInfo, GoodsType, GoodsValue, GoodsId, GiftId, ChinaGiftId, FacilitiesId, OrderId)
  SYS_JSON_HOOKS(GiftInfo)
};

// Row of the gift table.
struct GiftConfig {
  std::string Id;
  std::string Iosid;
  std::string ChinaId;
  std::string ChinaIosName;
  GiftType Type = GiftType::None;
  mc::CostType CostType{};
  int32_t VirtualPrice = 0;
  float Price = 0.0f;
  float ChinaIosPrice = 0.0f;
  int32_t Off = 0;
  int32_t Quota = 0;  // how many times it can be bought
  std::vector<GiftInfo> Infos;

  // The row's key in every gift container.
  const std::string& Key() const { return PurchaseIdOf(ChinaId, Id); }

  SYS_JSON_FIELDS(GiftConfig, Id, Iosid, ChinaId, ChinaIosName, Type, CostType, VirtualPrice, Price, ChinaIosPrice, Off,
                  Quota, Infos)
  SYS_JSON_HOOKS(GiftConfig)
};

struct Selectable {
  mc::GoodsType GoodsType{};
  int32_t GoodsValue = 0;
  bool Recruit = false;

  SYS_JSON_FIELDS(Selectable, GoodsType, GoodsValue, Recruit)
  SYS_JSON_HOOKS(Selectable)
};

// Row of the selectable offer table.
struct SelectableConfig {
  int32_t Id = 0;
  std::string Iosid;
  std::string ChinaInappId;
  std::string ChinaIosName;
  GiftType Type = GiftType::None;
  mc::CostType CostType{};
  std::string InappId;
  float Price = 0.0f;
  float ChinaIosPrice = 0.0f;
  int32_t Off = 0;
  int32_t Homebu = 0;            // number shown by the entry button
  int32_t OptionalQuantity = 0;  // items the buyer picks
  std::vector<Selectable> Infos;

  const std::string& PurchaseId() const { return PurchaseIdOf(ChinaInappId, InappId); }

  SYS_JSON_FIELDS(SelectableConfig, Id, Iosid, ChinaInappId, ChinaIosName, Type, CostType, InappId, Price,
                  ChinaIosPrice, Off, Homebu, OptionalQuantity, Infos)
  SYS_JSON_HOOKS(SelectableConfig)
};

struct DailyInfo {
  mc::GoodsType GoodsType{};
  int32_t GoodsValue = 0;
  int32_t GoodsId = 0;

  SYS_JSON_FIELDS(DailyInfo, GoodsType, GoodsValue, GoodsId)
  SYS_JSON_HOOKS(DailyInfo)
};

// Row of the daily offer table.
struct DailyConfig {
  int32_t ID = 0;
  std::string Iosid;
  int32_t ExpDemand = 0;  // experience needed before the entry can be claimed
  std::vector<DailyInfo> Infos;

  SYS_JSON_FIELDS(DailyConfig, ID, Iosid, ExpDemand, Infos)
  SYS_JSON_HOOKS(DailyConfig)
};

struct EndlessGiftInfo {
  mc::GoodsType GoodsType{};
  float GoodsValue = 0.0f;
  std::string FacilitiesId;
  int32_t OrderId = 0;

  SYS_JSON_FIELDS(EndlessGiftInfo, GoodsType, GoodsValue, FacilitiesId, OrderId)
  SYS_JSON_HOOKS(EndlessGiftInfo)
};

// Row of the endless offer table.
struct EndlessGiftConfig {
  int32_t Id = 0;
  std::string InappId;
  std::string Iosid;
  std::string ChinaInappId;
  std::string ChinaIosName;
  mc::CostType CostType{};
  float Price = 0.0f;
  float ChinaIosPrice = 0.0f;
  int32_t Off = 0;
  std::vector<EndlessGiftInfo> Infos;

  const std::string& PurchaseId() const { return PurchaseIdOf(ChinaInappId, InappId); }

  SYS_JSON_FIELDS(EndlessGiftConfig, Id, InappId, Iosid, ChinaInappId, ChinaIosName, CostType, Price, ChinaIosPrice, Off,
                  Infos)
  SYS_JSON_HOOKS(EndlessGiftConfig)
};

// Row of the piggy bank table.
struct PiggyBankConfig {
  std::string Id;
  std::string Iosid;
  std::string ChinaId;
  std::string ChinaIosName;
  GiftType Type = GiftType::None;
  mc::CostType CostType{};
  float VirtualPrice = 0.0f;
  float Price = 0.0f;
  float ChinaIosPrice = 0.0f;
  float Off = 0.0f;
  int32_t Quota = 0;
  mc::GoodsType GoodsType{};
  int32_t GoodsValue1 = 0;
  int32_t GoodsValue2 = 0;   // the bank's full amount
  float Proportion = 0.0f;   // share of a diamond amount that goes into the bank
  std::string PayID;         // set by the loader (FillPayID)

  void FillPayID() { PayID = PurchaseIdOf(ChinaId, Id); }

  SYS_JSON_FIELDS(PiggyBankConfig, Id, Iosid, ChinaId, ChinaIosName, Type, CostType, VirtualPrice, Price, ChinaIosPrice,
                  Off, Quota, GoodsType, GoodsValue1, GoodsValue2, Proportion, PayID)
  SYS_JSON_HOOKS(PiggyBankConfig)
};

// Row of the gift timing table.
struct GiftTimeConfig {
  GiftType Type = GiftType::None;
  int32_t LimitedTime = 0;  // seconds the offer stays open
  int32_t RefreshTime = 0;
  int32_t CDTime = 0;  // seconds of cool-down before it opens again

  SYS_JSON_FIELDS(GiftTimeConfig, Type, LimitedTime, RefreshTime, CDTime)
  SYS_JSON_HOOKS(GiftTimeConfig)
};

// One offer of a limitation sequence.
struct GiftLimitationInfo {
  int32_t NumberId = 0;  // position in the sequence
  std::string Id;
  std::string ChinaId;
  int32_t TimeLimited = 0;  // minutes the offer stays open
  int32_t Interval = 0;     // wait before the next offer

  SYS_JSON_FIELDS(GiftLimitationInfo, NumberId, Id, ChinaId, TimeLimited, Interval)
  SYS_JSON_HOOKS(GiftLimitationInfo)
};

// Row of the gift limitation table.
struct GiftLimitationConfig {
  GiftType Type = GiftType::None;
  int32_t Level = 0;  // ship level needed; below 1: none
  int32_t Task = 0;   // mission that must be complete; below 1: none
  int32_t DailyPlayTime = 0;
  int32_t PlayTimeLast3Days = 0;
  int32_t NonPurchaseDuration = 0;
  std::vector<int32_t> PurchaseCountRange;
  std::vector<int32_t> PaymentAmountRange;
  int32_t Group = 0;
  std::vector<GiftLimitationInfo> Infos;

  SYS_JSON_FIELDS(GiftLimitationConfig, Type, Level, Task, DailyPlayTime, PlayTimeLast3Days, NonPurchaseDuration,
                  PurchaseCountRange, PaymentAmountRange, Group, Infos)
  SYS_JSON_HOOKS(GiftLimitationConfig)
};

struct PassCardGiftItemInfo {
  int32_t GiftBagId = 0;
  int32_t Level = 0;
  int32_t GoodsType = 0;
  int32_t GoodsValue = 0;
  std::string FacilitiesId;
  int32_t OrderId = 0;

  SYS_JSON_FIELDS(PassCardGiftItemInfo, GiftBagId, Level, GoodsType, GoodsValue, FacilitiesId, OrderId)
  SYS_JSON_HOOKS(PassCardGiftItemInfo)
};

// Row of the pass card table.
struct PassCardConfig {
  PassCardType Id{};
  int32_t CostType = 0;
  std::string InappId;
  std::string Iosid;
  std::string ChinaInappId;
  std::string ChinaIosName;
  float Price = 0.0f;
  float ChinaIosPrice = 0.0f;
  int32_t Off = 0;
  int32_t Value = 0;
  std::vector<PassCardGiftItemInfo> Infos;

  const std::string& PurchaseId() const { return PurchaseIdOf(ChinaInappId, InappId); }

  SYS_JSON_FIELDS(PassCardConfig, Id, CostType, InappId, Iosid, ChinaInappId, ChinaIosName, Price, ChinaIosPrice, Off,
                  Value, Infos)
  SYS_JSON_HOOKS(PassCardConfig)
};

// Row of the offline assistant table.
struct OfflineLvUpConfig {
  OfflineRoleType AssistantId{};
  int32_t Duration = 0;  // minutes the assistant works offline
  int32_t Reward = 0;
  float Coefficient = 0.0f;  // multiplier of offline earnings while it works
  std::string Id;
  std::string ChinaId;
  std::string ChinaIosName;
  mc::CostType CostType{};
  float Price = 0.0f;
  float ChinaIosPrice = 0.0f;
  int32_t Level = 0;
  std::string PostKey;
  std::string NameKey;
  std::string PayID;  // set by the loader (FillPayID)

  void FillPayID() { PayID = PurchaseIdOf(ChinaId, Id); }

  SYS_JSON_FIELDS(OfflineLvUpConfig, AssistantId, Duration, Reward, Coefficient, Id, ChinaId, ChinaIosName, CostType,
                  Price, ChinaIosPrice, Level, PostKey, NameKey, PayID)
  SYS_JSON_HOOKS(OfflineLvUpConfig)
};

}  // namespace Marovia
