#pragma once
// Rows of the small reward tables: return bonus, social media, lucky wheel, sign-in, sign-in gift
// bags, player heads and the questionnaire. Every field starts at 0, false or empty, which is what
// a key missing from the file leaves.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

struct ReturnConfig {
  int32_t Level = 0;
  int32_t Diamond = 0;

  SYS_JSON_FIELDS(ReturnConfig, Level, Diamond)
  SYS_JSON_HOOKS(ReturnConfig)
};

struct SocialMediaConfig {
  mc::SocialMediaType ID{};
  std::string Title;
  std::string Url;      // page opened by the settings panel
  int32_t Diamond = 0;  // reward for following the page; 0: none

  SYS_JSON_FIELDS(SocialMediaConfig, ID, Title, Url, Diamond)
  SYS_JSON_HOOKS(SocialMediaConfig)
};

// One slot of the lucky wheel.
struct WheelInfo {
  mc::GoodsType TypeId{};
  int32_t CoinCost = 0;  // the amount won; for coins a multiple of the level's basic reward
  int32_t Weight = 0;
  std::string Icon;
  int32_t Order = 0;  // the turn that gives it, from 1

  SYS_JSON_FIELDS(WheelInfo, TypeId, CoinCost, Weight, Icon, Order)
  SYS_JSON_HOOKS(WheelInfo)
};

struct WheelConfig {
  int32_t PoolID = 0;
  int32_t Rate = 0;
  std::vector<WheelInfo> Infos;

  SYS_JSON_FIELDS(WheelConfig, PoolID, Rate, Infos)
  SYS_JSON_HOOKS(WheelConfig)
};

// One day of a sign-in period.
struct SignInfo {
  int32_t Id = 0;  // gift bag id
  bool Enable = false;

  SYS_JSON_FIELDS(SignInfo, Id, Enable)
  SYS_JSON_HOOKS(SignInfo)
};

struct SignConfig {
  int32_t PeriodID = 0;
  std::vector<SignInfo> Infos;

  SYS_JSON_FIELDS(SignConfig, PeriodID, Infos)
  SYS_JSON_HOOKS(SignConfig)
};

struct GiftSignInfo {
  mc::GoodsType Type{};
  int32_t num = 0;
  int32_t Skin = 0;
  mc::RoleType Role{};

  SYS_JSON_FIELDS(GiftSignInfo, Type, num, Skin, Role)
  SYS_JSON_HOOKS(GiftSignInfo)
};

// Row of the sign-in gift bag table.
struct GiftBag {
  int32_t GiftBagId = 0;
  std::string Icon;
  std::string Des;
  std::vector<GiftSignInfo> Infos;

  SYS_JSON_FIELDS(GiftBag, GiftBagId, Icon, Des, Infos)
  SYS_JSON_HOOKS(GiftBag)
};

// Row of the player head table.
struct HeadSculptureConfig {
  mc::PlayerHeadType Id{};
  std::string MaroviaIcon;  // icon picture
  int32_t IconQuality = 0;
  int32_t IconType = 0;
  std::string IconDes;
  bool isDefaultUnlock = false;  // set by the loader (FillDefaultUnlock)

  void FillDefaultUnlock() { isDefaultUnlock = IconType == 0; }

  SYS_JSON_FIELDS(HeadSculptureConfig, Id, MaroviaIcon, IconQuality, IconType, IconDes, isDefaultUnlock)
  SYS_JSON_HOOKS(HeadSculptureConfig)
};

// One question of the questionnaire.
struct QuestionnaireConfig {
  int32_t Problem = 0;  // question id
  std::string DesText;
  std::string OptionText;  // answers separated by "|"
  int32_t QuestionNumber = 0;
  std::vector<int32_t> NextProblem;  // the question after each answer

  // OptionText split at every "|", empty parts kept; built once.
  const std::vector<std::string>& Options() const;

  SYS_JSON_FIELDS(QuestionnaireConfig, Problem, DesText, OptionText, QuestionNumber, NextProblem)
  SYS_JSON_HOOKS(QuestionnaireConfig)

 private:
  mutable std::optional<std::vector<std::string>> _options;
};

}  // namespace Marovia
