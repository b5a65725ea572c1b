#pragma once
// What recruiting hands to its panels: one card (`SolicitingVisitorInfo`), the guest rooms of one
// level that recruits may still fill (`VacantRoomInfo`) and the whole display of a draw or of the
// confirmed list (`SolicitingDisplay`). Built fresh by the manager, never saved.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

struct VisitorInfo;

SYS_ENUM(SolicitingDisplayType, int32_t, Empty = 0, NotFull = 1, SolicitedNotFull = 2, Full = 3)
// Guest-room levels: level 1 is building type 101, level 2 is 102, the suite (level 3) is 103.
SYS_ENUM(GuestRoomLevel, int32_t, None = 0, Level1 = 1, Level2 = 2, Level3 = 3)

// One card of the recruiting, resident and offline panels.
struct SolicitingVisitorInfo {
  int32_t Id = 0;  // the role
  std::string Name;
  int32_t VisitorID = 0;
  bool IsSpecial = false;
  int32_t Level = 0;
  std::string RoleIcon;
  bool IsLocked = false;
  bool IsResident = false;
  bool IsStay = false;
  bool CanReplace = false;
  bool ReplaceMark = false;
  int32_t RoomId = 0;
  int32_t RoomType = 0;
  GuestRoomLevel FillRoomLevel = GuestRoomLevel::None;
  float AdditionalBenefits = 0.0f;
  bool RedMark = false;
  std::vector<std::shared_ptr<VisitorInfo>> VisitorInfos;
  int32_t RemainingTime = 0;
  bool InUse = false;
  bool IsSelected = false;
  int32_t ComparisonResult = 0;

  explicit SolicitingVisitorInfo(MaroviaCommon::RoleType role) : Id(static_cast<int32_t>(role)) {}
  SolicitingVisitorInfo(int32_t visitorId, MaroviaCommon::RoleType role)
      : Id(static_cast<int32_t>(role)), VisitorID(visitorId) {}

  MaroviaCommon::RoleType Role() const { return static_cast<MaroviaCommon::RoleType>(Id); }
  // "∞" for a visitor that never leaves, else the remaining time in whole hours, minutes or
  // seconds.
  std::string RemainingTimeStr() const;
  // The shared rule of the remaining-time texts.
  static std::string RemainingTimeText(bool neverLeaves, int32_t seconds);
};

// The guest rooms of one level and how many of them are taken.
struct VacantRoomInfo {
  GuestRoomLevel Level = GuestRoomLevel::None;
  int32_t CurNum = 0;
  int32_t Capacity = 0;

  VacantRoomInfo(GuestRoomLevel level, int32_t capacity) : Level(level), Capacity(capacity) {}
  bool IsFull() const { return CurNum >= Capacity; }
};

// What the recruiting panel shows.
struct SolicitingDisplay {
  std::vector<std::shared_ptr<SolicitingVisitorInfo>> Infos;
  std::vector<std::shared_ptr<SolicitingVisitorInfo>> StayInfos;
  int32_t CurVisitorNum = 0;
  int32_t TotalVisitorNum = 0;
  SolicitingDisplayType DisplayType = SolicitingDisplayType::Empty;
  std::vector<VacantRoomInfo> VacantRoomInfos;
  bool ShowRewardRoleView = false;
  bool ADSolicitingEnable = false;
  bool DiamondSolicitingEnable = false;
  int32_t ADSolicitingTimes = 0;
  int32_t DiamondSolicitingTimes = 0;
  int32_t AdvancedSolicitingTimes = 0;
  int32_t TargetSolicitingTimes = 0;
  MaroviaCommon::RoleType TargetRewardRole = MaroviaCommon::RoleType::None;
  MaroviaCommon::RoleType GetRewardRole = MaroviaCommon::RoleType::None;

  // Empties the cards only.
  void Clear() {
    Infos.clear();
    StayInfos.clear();
  }
};

}  // namespace Marovia
