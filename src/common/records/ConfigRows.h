/*
 * Gives each table row a struct with default values and a field list for JSON conversion. Two
 * results are derived from the loaded fields instead of being stored in the table: UnlockTypes()
 * converts a list once and keeps it, while ShowRoleType() is worked out on every call. A rotation
 * group refers to its activities through shared pointers, so copies of a group share the same
 * activity objects.
 */
#pragma once
// Rows of the ship level, visitor and activity rotation tables.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// Row of the ship level table.
struct MaroviaLvInfo {
  int32_t Level = 0;
  int32_t ExpDemand = 0;
  int32_t FuelPricePort = 0;
  int32_t FuelPriceNavigation = 0;
  int32_t LvUpOliReward = 0;
  int32_t LvUpcertificate = 0;
  // Null means the row has no list; UnlockTypes() treats that the same as an empty one.
  std::shared_ptr<std::vector<int32_t>> ContentUnlock;
  bool BuildingUnlock = false;
  bool PortUnlock = false;
  int32_t PeopleUnlock = 0;
  float EventRewardMulti = 0.0f;
  bool PortResearchUnlock = false;
  bool signinUnlock = false;
  bool TurntableUnlock = false;
  bool DawnUnlock = false;
  bool DrawUnlock = false;
  bool LimitedtimeUnlock = false;
  bool InterstitialUnlock = false;
  bool NavigationUnlock = false;
  bool LuxuriousUnlock = false;
  bool RechargeUnlock = false;
  bool EndlessUnlock = false;
  bool PortUPUnlock = false;
  bool DailyUnlock = false;
  float Certificate = 0.0f;
  int32_t BasicReward = 0;
  int32_t UnderlyingEarning = 0;
  int32_t LvUpinvest = 0;

  // ContentUnlock as level-up items, built once; an absent list gives an empty one.
  const std::vector<mc::LevelUpItemType>& UnlockTypes() const;

  // _unlockTypes is left out of this list because it can be rebuilt from ContentUnlock.
  SYS_JSON_FIELDS_EX(MaroviaLvInfo, (Level), (ExpDemand), (FuelPricePort), (FuelPriceNavigation), (LvUpOliReward),
                     (LvUpcertificate), (ContentUnlock), (BuildingUnlock), (PortUnlock), (PeopleUnlock),
                     (EventRewardMulti), (PortResearchUnlock), (signinUnlock), (TurntableUnlock), (DawnUnlock),
                     (DrawUnlock), (LimitedtimeUnlock), (InterstitialUnlock), (NavigationUnlock), (LuxuriousUnlock),
                     (RechargeUnlock), (EndlessUnlock), (PortUPUnlock), (DailyUnlock), (Certificate), (BasicReward),
                     (UnderlyingEarning), (LvUpinvest))
  SYS_JSON_HOOKS(MaroviaLvInfo)

 private:
  // Mutable so that the const getter can fill it. No value means not built yet, which differs from
  // a built but empty list. Nothing here resets it, so ContentUnlock has to be complete before the
  // first UnlockTypes() call.
  mutable std::optional<std::vector<mc::LevelUpItemType>> _unlockTypes;
};

// Row of the visitor table.
struct VisitorConfig {
  // The member shares its type's name, so the type is written with its mc:: prefix.
  mc::RoleType RoleType = mc::RoleType::None;
  std::string SkName;
  std::string Name;
  std::string RoleIcon;
  std::string HeadIcon;
  bool IsSpecial = false;
  float AdditionalBenefits = 0.0f;
  int32_t HousingIncome = 0;
  std::string EventText;
  int32_t Duration = 0;

  SYS_JSON_FIELDS(VisitorConfig, RoleType, SkName, Name, RoleIcon, HeadIcon, IsSpecial, AdditionalBenefits,
                  HousingIncome, EventText, Duration)
  SYS_JSON_HOOKS(VisitorConfig)
};

// An activity inside a rotation group.
struct ActivityCarouselInfo {
  int32_t Id = 0;
  mc::ActivityCarouselType Type = mc::ActivityCarouselType::Consumable;
  int32_t BeginProps = 0;
  int32_t Duration = 0;    // minutes
  int32_t PreviewDur = 0;  // minutes
  bool isDefault = false;
  // May be set on a row that is not a default one; ShowRoleType() then still returns None.
  mc::RoleType Roleid = mc::RoleType::None;

  // The role shown for the activity: only a default entry shows its role.
  mc::RoleType ShowRoleType() const { return Roleid != mc::RoleType::None && isDefault ? Roleid : mc::RoleType::None; }

  // ShowRoleType is a computed method with no field behind it to load into, hence WriteOnly.
  SYS_JSON_FIELDS_EX(ActivityCarouselInfo, (Id), (Type), (BeginProps), (Duration), (PreviewDur), (isDefault),
                     (Roleid), (ShowRoleType, WriteOnly))
  SYS_JSON_HOOKS(ActivityCarouselInfo)
};

// Row of the activity rotation table.
struct ActivityCarouselConfig {
  int32_t GroupId = 0;
  int32_t PreviewLevel = 0;
  int32_t OpenLevel = 0;
  // Entries are pointers and can be null, so check each before use.
  std::vector<std::shared_ptr<ActivityCarouselInfo>> Activities;

  SYS_JSON_FIELDS(ActivityCarouselConfig, GroupId, PreviewLevel, OpenLevel, Activities)
  SYS_JSON_HOOKS(ActivityCarouselConfig)
};

}  // namespace Marovia
