#pragma once
// Rows of the soliciting, role collection and ship skin tables. Every field starts at 0, false or
// empty, which is what a key missing from the file leaves.
#include <cstdint>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "data/config/records/KeyEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// Drawing weight of one collection level.
struct RecruitConfigWeight {
  int32_t Level = 0;
  int32_t Weight = 0;

  SYS_JSON_FIELDS(RecruitConfigWeight, Level, Weight)
  SYS_JSON_HOOKS(RecruitConfigWeight)
};

// One step of a soliciting pool, chosen by the number of solicits done.
struct RecruitConfigUpgrade {
  int32_t Times = 0;
  float Percentage1 = 0.0f;  // guaranteed roles of level 1: below 1 a share of the capacity, else a count
  float Percentage2 = 0.0f;
  float Percentage3 = 0.0f;
  float Toplimit1 = 0.0f;  // most roles of level 1: below 1 a share of the capacity (at least 1), else a count
  float Toplimit2 = 0.0f;
  float Toplimit3 = 0.0f;
  std::vector<RecruitConfigWeight> Weight;

  // Percentage or top limit of a collection level 1 to 3; 0 for any other level.
  float GetPercentage(int32_t level) const;
  float GetToplimit(int32_t level) const;
  // The guaranteed roles of a level in a list of `capacity` places: a share below 1 rounded down.
  int32_t GuaranteedCount(int32_t level, int32_t capacity) const { return GuaranteedCountOf(GetPercentage(level), capacity); }
  // The most roles of a level in a list of `capacity` places: a share below 1 rounded down but at
  // least 1, a value of 0 (or below) none.
  int32_t TopLimitCount(int32_t level, int32_t capacity) const { return TopLimitCountOf(GetToplimit(level), capacity); }

  static int32_t GuaranteedCountOf(float percentage, int32_t capacity);
  static int32_t TopLimitCountOf(float toplimit, int32_t capacity);

  SYS_JSON_FIELDS(RecruitConfigUpgrade, Times, Percentage1, Percentage2, Percentage3, Toplimit1, Toplimit2, Toplimit3,
                  Weight)
  SYS_JSON_HOOKS(RecruitConfigUpgrade)
};

// Row of the soliciting pool table.
struct RecruitConfig {
  RecruitPoolID PoolID{};
  int32_t limitationNumber = 0;
  std::vector<RecruitConfigUpgrade> Upgrade;

  SYS_JSON_FIELDS(RecruitConfig, PoolID, limitationNumber, Upgrade)
  SYS_JSON_HOOKS(RecruitConfig)
};

// Row of the accumulated soliciting table, read by position.
struct AccumulatedSolicitation {
  int32_t SolicitationFrequency = 0;  // advanced solicits needed for the step's reward
  mc::RoleType Passengerid{};         // the role granted

  SYS_JSON_FIELDS(AccumulatedSolicitation, SolicitationFrequency, Passengerid)
  SYS_JSON_HOOKS(AccumulatedSolicitation)
};

struct RoleCollectionTag {
  int32_t EventId = 0;
  std::string TagIcon;
  std::string TagText;

  SYS_JSON_FIELDS(RoleCollectionTag, EventId, TagIcon, TagText)
  SYS_JSON_HOOKS(RoleCollectionTag)
};

// Row of the role collection table: one collectable visitor role.
struct RoleCollectionConfig {
  mc::RoleType Id{};
  PortType Port = PortType::None;  // None: roles of every port
  int32_t Level = 0;               // collection stars; 4 marks the four-star roles
  int32_t Weight = 0;
  int32_t Weight2 = 0;
  std::string NameKey;
  std::string RoleTexture;
  std::string RoleIcon;
  std::string DesKey;
  mc::GoodsType GoodsType{};
  int32_t GoodsValue = 0;
  int32_t Fragment = 0;   // shreds needed to collect the role
  std::string SourceKey;  // empty: no source shown
  std::vector<RoleCollectionTag> Tag;

  SYS_JSON_FIELDS(RoleCollectionConfig, Id, Port, Level, Weight, Weight2, NameKey, RoleTexture, RoleIcon, DesKey,
                  GoodsType, GoodsValue, Fragment, SourceKey, Tag)
  SYS_JSON_HOOKS(RoleCollectionConfig)
};

// Row of the ship skin table.
struct MaroviaSkinConfig {
  mc::MaroviaSkinType Id{};
  std::string NameKey;
  int32_t StaminaDeratePer = 0;  // per cent less fuel per voyage
  std::string BGM;               // empty: the default music
  std::string Texture;
  bool Activity = false;

  MaroviaSkinConfig() = default;
  explicit MaroviaSkinConfig(mc::MaroviaSkinType id) : Id(id) {}

  SYS_JSON_FIELDS(MaroviaSkinConfig, Id, NameKey, StaminaDeratePer, BGM, Texture, Activity)
  SYS_JSON_HOOKS(MaroviaSkinConfig)
};

}  // namespace Marovia
