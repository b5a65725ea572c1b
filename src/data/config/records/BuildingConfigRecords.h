#pragma once
// Rows of the building, building order, building upgrade, area and floor unlock, decoration,
// offline earning and animation timing tables. Every field starts at 0, false or empty (enumerations
// at their value 0, named or not), which is what a key missing from the file leaves.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// One effect of a building level.
struct BuildingConfigEffect {
  Marovia::EffectType EffectType = Marovia::EffectType::Capacity;
  int32_t EffectValue = 0;

  bool operator==(const BuildingConfigEffect&) const = default;

  SYS_JSON_FIELDS(BuildingConfigEffect, EffectType, EffectValue)
  SYS_JSON_HOOKS(BuildingConfigEffect)
};

// One level of a building.
struct BuildingConfigLevel {
  int32_t Level = 0;
  int32_t UpgradeTime = 0;  // seconds to build (first level) or to upgrade to this level
  int32_t CoinCost = 0;
  int32_t WaterCost = 0;
  int32_t ElectricCost = 0;
  Marovia::EffectType EffectType = Marovia::EffectType::Capacity;
  int32_t EffectValue = 0;  // 0: no first effect
  Marovia::EffectType EffectType2 = Marovia::EffectType::Capacity;
  int32_t EffectValue2 = 0;  // 0: no second effect

  // The level's effects with a value other than 0, first then second; built once.
  const std::vector<BuildingConfigEffect>& Effects() const;

  SYS_JSON_FIELDS(BuildingConfigLevel, Level, UpgradeTime, CoinCost, WaterCost, ElectricCost, EffectType, EffectValue,
                  EffectType2, EffectValue2)
  SYS_JSON_HOOKS(BuildingConfigLevel)

 private:
  mutable std::optional<std::vector<BuildingConfigEffect>> _effects;
};

// Row of the building table: one building slot of the ship.
struct BuildingConfig {
  int32_t Id = 0;
  int32_t Floor = 0;     // 0 in the file stands for floor 1 (the loader replaces it)
  int32_t ShadowID = 0;  // locked area holding the building; 0 or less: none
  mc::BuildingType BType{};
  BuildingTag Tag = BuildingTag::None;
  bool isDefault = false;
  bool Flip = false;
  std::string BName;
  int32_t BNumber = 0;
  std::string Bdes;
  float ResidentCoefficient = 0.0f;
  std::vector<BuildingConfigLevel> LvInfos;  // level n at index n - 1

  bool IsGuestRoom() const;
  // The localised name, followed by "-NO.{0}" with BNumber when it is above 0.
  std::string DisplayName() const;
  // Cost and duration of building it: the first level's values, 0 without levels.
  int32_t CoinCost() const;
  int32_t WaterCost() const;
  int32_t ElectricCost() const;
  int32_t BuildTime() const;
  // The first effect of that type among the first level's effects; 0 when none.
  int32_t GetBaseValue(EffectType effectType) const;
  int32_t Earning() const { return GetBaseValue(EffectType::Coin); }
  int32_t InitialPassenger() const { return GetBaseValue(EffectType::Capacity); }
  int32_t ChargingTime() const { return GetBaseValue(EffectType::ChargingTime); }

  SYS_JSON_FIELDS(BuildingConfig, Id, Floor, ShadowID, BType, Tag, isDefault, Flip, BName, BNumber, Bdes,
                  ResidentCoefficient, LvInfos)
  SYS_JSON_HOOKS(BuildingConfig)
};

// Row of the building order table.
struct BuildingOrderConfig {
  int32_t Id = 0;
  int32_t LevelLimit = 0;  // highest level the building may currently reach

  SYS_JSON_FIELDS(BuildingOrderConfig, Id, LevelLimit)
  SYS_JSON_HOOKS(BuildingOrderConfig)
};

// What reaching one level changes in a building's facility slots.
struct BuildingUpgradeInfo {
  std::string Lv;
  std::vector<std::string> UnlockIds;
  std::vector<std::string> LockIds;
  std::vector<std::string> DIYIds;
  std::string Des;

  SYS_JSON_FIELDS(BuildingUpgradeInfo, Lv, UnlockIds, LockIds, DIYIds, Des)
  SYS_JSON_HOOKS(BuildingUpgradeInfo)
};

// Row of the building upgrade table; the entry at index i describes reaching level i + 2.
struct BuildingUpgradeConfig {
  mc::BuildingType BType{};
  std::vector<BuildingUpgradeInfo> Upgrade;

  SYS_JSON_FIELDS(BuildingUpgradeConfig, BType, Upgrade)
  SYS_JSON_HOOKS(BuildingUpgradeConfig)
};

// Row of the locked-area table.
struct BuildingUnlockingInfo {
  int32_t ShadowID = 0;
  int32_t Floor = 0;
  int32_t Level = 0;  // ship level that opens the area
  std::string NameKey;

  SYS_JSON_FIELDS(BuildingUnlockingInfo, ShadowID, Floor, Level, NameKey)
  SYS_JSON_HOOKS(BuildingUnlockingInfo)
};

// Row of the floor unlock table.
struct FloorUnlocking {
  int32_t ID = 0;
  int32_t Level = 0;  // ship level that opens the floor

  SYS_JSON_FIELDS(FloorUnlocking, ID, Level)
  SYS_JSON_HOOKS(FloorUnlocking)
};

// An item shown as coming with a floor.
struct FloorUnlockHintItemInfo {
  std::string NameKey;
  std::string TextureName;

  SYS_JSON_FIELDS(FloorUnlockHintItemInfo, NameKey, TextureName)
  SYS_JSON_HOOKS(FloorUnlockHintItemInfo)
};

struct FloorUnlockHintItemConfig {
  int32_t FloorId = 0;
  std::vector<FloorUnlockHintItemInfo> Infos;

  SYS_JSON_FIELDS(FloorUnlockHintItemConfig, FloorId, Infos)
  SYS_JSON_HOOKS(FloorUnlockHintItemConfig)
};

// One decoration choice of a slot.
struct DIYItemDetail {
  int32_t Order = 0;
  std::string NameKey;
  std::string DescribeKey;
  std::string Texture;
  Marovia::PayType PayType = Marovia::PayType::None;
  int32_t Value = 0;  // price in that currency

  SYS_JSON_FIELDS(DIYItemDetail, Order, NameKey, DescribeKey, Texture, PayType, Value)
  SYS_JSON_HOOKS(DIYItemDetail)
};

// The default picture of a slot at a building level.
struct DIYItemDefaultIcon {
  int32_t Level = 0;
  std::string Texture;

  SYS_JSON_FIELDS(DIYItemDefaultIcon, Level, Texture)
  SYS_JSON_HOOKS(DIYItemDefaultIcon)
};

// Row of the decoration table: one decoratable slot of a building kind.
struct DIYItemInfo {
  std::string ID;  // the slot's custom id
  mc::BuildingType BType{};
  std::vector<DIYItemDetail> Details;
  std::vector<DIYItemDefaultIcon> Defaults;

  SYS_JSON_FIELDS(DIYItemInfo, ID, BType, Details, Defaults)
  SYS_JSON_HOOKS(DIYItemInfo)
};

struct OfflineRevenueUpgrade {
  int32_t Lv = 0;
  int32_t OfflineEarning = 0;

  SYS_JSON_FIELDS(OfflineRevenueUpgrade, Lv, OfflineEarning)
  SYS_JSON_HOOKS(OfflineRevenueUpgrade)
};

// Row of the offline earning table.
struct OfflineRevenue {
  mc::BuildingType BType{};
  std::vector<OfflineRevenueUpgrade> Upgrade;

  SYS_JSON_FIELDS(OfflineRevenue, BType, Upgrade)
  SYS_JSON_HOOKS(OfflineRevenue)
};

// Row of the animation timing table: one duration in seconds, or a minimum and a maximum.
struct BehaviorTimeInfo {
  int32_t Id = 0;
  std::vector<int32_t> Value;

  SYS_JSON_FIELDS(BehaviorTimeInfo, Id, Value)
  SYS_JSON_HOOKS(BehaviorTimeInfo)
};

}  // namespace Marovia
