/*
 * Derives what the game asks of a building row: its effects, shown name, first-level costs and
 * template name, besides the rows' JSON code. Base values pass through the first level's effect
 * list, which is built on first use and kept in the row.
 */
#include "data/config/records/BuildingConfigRecords.h"

#include "data/config/records/BuildingPrefabName.h"
#include "runtime/json/JsonConvert.h"

#include "common/i18n/I18n.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

const std::vector<BuildingConfigEffect>& BuildingConfigLevel::Effects() const {
  // The list is cached in a mutable member, so the effect fields must be final before the first
  // call; later changes to them would not show.
  if (!_effects) {
    std::vector<BuildingConfigEffect> effects;
    // The value decides whether a slot is used, since an unset type reads as Capacity.
    if (EffectValue != 0) effects.push_back({EffectType, EffectValue});
    if (EffectValue2 != 0) effects.push_back({EffectType2, EffectValue2});
    _effects = std::move(effects);
  }
  return *_effects;
}

bool BuildingConfig::IsGuestRoom() const {
  return BType == mc::BuildingType::GuestRoomLv1 || BType == mc::BuildingType::GuestRoomLv2 ||
         BType == mc::BuildingType::PresidentialSuite;
}

std::string BuildingConfig::DisplayName() const {
  // A key the language table lacks shows as the key rather than failing the panel that asks.
  std::string name = BName.empty() ? std::string() : StagioSDK::I18n::Instance().GetTextOrNull(BName).value_or(BName);
  // A name "Cabin" with number 3 becomes "Cabin-NO.3"; with 0 it stays "Cabin".
  if (BNumber > 0) name += sys::Format("-NO.{0}", BNumber);
  return name;
}

// This and the next three getters check for an empty list first, as front() on an empty vector is
// undefined.
int32_t BuildingConfig::CoinCost() const { return LvInfos.empty() ? 0 : LvInfos.front().CoinCost; }
int32_t BuildingConfig::WaterCost() const { return LvInfos.empty() ? 0 : LvInfos.front().WaterCost; }
int32_t BuildingConfig::ElectricCost() const { return LvInfos.empty() ? 0 : LvInfos.front().ElectricCost; }
int32_t BuildingConfig::BuildTime() const { return LvInfos.empty() ? 0 : LvInfos.front().UpgradeTime; }

int32_t BuildingConfig::GetBaseValue(EffectType effectType) const {
  if (LvInfos.empty()) return 0;
  // With Capacity 10 and Coin 5, asking for Coin gives 5 and Speed gives 0. If both slots hold the
  // same type, the first counts alone; they are not summed.
  for (const auto& effect : LvInfos.front().Effects()) {
    if (effect.EffectType == effectType) return effect.EffectValue;
  }
  return 0;
}

// JSON of the rows, compiled here once.

SYS_JSON_DEFINE(BuildingConfigEffect)
SYS_JSON_DEFINE(BuildingConfigLevel)
SYS_JSON_DEFINE(BuildingConfig)
SYS_JSON_DEFINE(BuildingOrderConfig)
SYS_JSON_DEFINE(BuildingUpgradeInfo)
SYS_JSON_DEFINE(BuildingUpgradeConfig)
SYS_JSON_DEFINE(BuildingUnlockingInfo)
SYS_JSON_DEFINE(FloorUnlocking)
SYS_JSON_DEFINE(FloorUnlockHintItemInfo)
SYS_JSON_DEFINE(FloorUnlockHintItemConfig)
SYS_JSON_DEFINE(DIYItemDetail)
SYS_JSON_DEFINE(DIYItemDefaultIcon)
SYS_JSON_DEFINE(DIYItemInfo)
SYS_JSON_DEFINE(OfflineRevenueUpgrade)
SYS_JSON_DEFINE(OfflineRevenue)
SYS_JSON_DEFINE(BehaviorTimeInfo)

std::string BuildingPrefabName(const BuildingConfig& bConfig) {
  using B = MaroviaCommon::BuildingType;
  // Flip matters for the three guest room kinds alone. Other kinds use the enumerator's name, so
  // renaming one changes the template asked for.
  switch (bConfig.BType) {
    case B::PresidentialSuite:
      return bConfig.Flip ? "PresidentialSuiteLeft" : "PresidentialSuiteRight";
    case B::GuestRoomLv2:
      return bConfig.Flip ? "GuestRoomLv2_F" : "GuestRoomLv2_Z";
    case B::GuestRoomLv1:
      return bConfig.Flip ? "GuestRoomLv1_F" : "GuestRoomLv1_Z";
    default:
      return sys::EnumToString(bConfig.BType);
  }
}

}  // namespace Marovia
