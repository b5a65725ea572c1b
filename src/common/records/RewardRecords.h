#pragma once
// Reward requests and lines for the reward pop-up, results of role-fragment grants and the
// request to the new-role panel.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// One reward line.
struct RewardInfo {
  mc::GoodsType Type = mc::GoodsType::coin;
  mc::RoleType RoleType = mc::RoleType::None;
  mc::RewardShredType RewardShredType = mc::RewardShredType::None;
  float PreProgress = 0.0f;
  float CurProgress = 0.0f;
  int32_t PreShred = 0;
  int32_t CurShred = 0;
  int32_t TargetShred = 0;
  bool IsExtra = false;

  RewardInfo() = default;
  RewardInfo(mc::GoodsType type, int32_t value) : Type(type), value_(value) {}
  RewardInfo(mc::GoodsType type, int32_t value, mc::RoleType roleType,
             mc::RewardShredType shredType)
      : Type(type), RoleType(roleType), RewardShredType(shredType), value_(value) {}

  int32_t Value() const { return value_; }
  void SetValue(int32_t value) { value_ = value; }

  SYS_JSON_FIELDS_EX(RewardInfo, (Type), (Value, Property), (RoleType),
                     (RewardShredType), (PreProgress), (CurProgress),
                     (PreShred), (CurShred), (TargetShred), (IsExtra))
  SYS_JSON_HOOKS(RewardInfo)

 private:
  int32_t value_ = 0;
};

// Request to the reward pop-up.
struct GetRewardInfo {
  mc::GetRewardPanelType Type = mc::GetRewardPanelType::Normal;
  bool ShowLvUp = false;
  std::vector<std::shared_ptr<RewardInfo>> RewardInfos;
  bool CanWatchAD = false;
  std::function<void()> OnComplete;
  std::string diyShinId;
  mc::BuildingType BuildingType = static_cast<mc::BuildingType>(0);
  mc::RoleType ShowReplenishRoleType = mc::RoleType::None;
  int32_t AddPassCardExp = 0;

  // Merges lines of one kind into the first line of that kind, keeping first-appearance order.
  // Fragments of a specific role (progress or plain) group together whatever the role.
  void MergeRewardInfos();

  SYS_JSON_FIELDS_EX(GetRewardInfo, (Type), (ShowLvUp), (RewardInfos), (CanWatchAD), (OnComplete, Ignore),
                     (diyShinId), (BuildingType), (ShowReplenishRoleType),
                     (AddPassCardExp))
  SYS_JSON_HOOKS(GetRewardInfo)
};

// Outcome of granting role fragments.
struct AddRoleShredInfo {
  mc::RoleType ShowReplenishRole = mc::RoleType::None;
  std::vector<std::shared_ptr<RewardInfo>> Rewards;

  AddRoleShredInfo() = default;
  AddRoleShredInfo(mc::RoleType showReplenishRole, std::vector<std::shared_ptr<RewardInfo>> rewards)
      : ShowReplenishRole(showReplenishRole), Rewards(std::move(rewards)) {}

  SYS_JSON_FIELDS(AddRoleShredInfo, ShowReplenishRole, Rewards)
  SYS_JSON_HOOKS(AddRoleShredInfo)
};

// A role gained, or topped up when already owned.
struct NewRoleInfo {
  mc::RoleType RoleType = mc::RoleType::None;
  bool IsConversionShred = false;
  int32_t ShredNum = 0;

  NewRoleInfo() = default;
  NewRoleInfo(mc::RoleType roleType, bool isConversionShred, int32_t shredNum)
      : RoleType(roleType), IsConversionShred(isConversionShred), ShredNum(shredNum) {}

  SYS_JSON_FIELDS_EX(NewRoleInfo, (RoleType), (IsConversionShred), (ShredNum))
  SYS_JSON_HOOKS(NewRoleInfo)
};

// Request to the new-role panel.
struct NewRolePanelInfo {
  mc::GetRewardPanelType RewardPanelType = mc::GetRewardPanelType::Normal;
  bool ShowReplenishAnim = true;
  std::function<void()> OnHide;

  SYS_JSON_FIELDS_EX(NewRolePanelInfo, (RewardPanelType), (ShowReplenishAnim), (OnHide, Ignore))
  SYS_JSON_HOOKS(NewRolePanelInfo)
};

}  // namespace Marovia
