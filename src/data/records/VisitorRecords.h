#pragma once
// The saved identity of one visitor and the list of visitors that have one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// Saved under "VisitorDataPath_{0}" with the visitor id.
struct VisitorInfo {
  static constexpr const char* SaveKeyFormat = "VisitorDataPath_{0}";

  int32_t Id = 0;
  mc::RoleType RoleType = mc::RoleType::None;
  std::optional<std::string> SkeletonDataName;
  bool TutorialMark = false;  // made for the manual-operation tutorial
  bool IsResident = false;
  bool IsStay = false;  // stays aboard across ports
  bool FinishConsult = false;
  bool FinishSleepInRoom = false;
  mc::BuildingType RoomType = mc::BuildingType::None;
  int32_t RoomId = 0;
  int32_t Duration = 0;  // seconds aboard
  int32_t StayTime = 0;  // seconds the visitor stays
  bool ActivityShowMark = false;
  bool ReplaceMark = false;  // the recruit offer was replaced
  int32_t SolicitTime = 0;  // times the offer was replaced

  VisitorInfo() = default;
  VisitorInfo(int32_t id, mc::RoleType roleType, mc::BuildingType roomType, int32_t roomId,
              std::string skeletonDataName, bool isStay, int32_t stayTime)
      : Id(id),
        RoleType(roleType),
        SkeletonDataName(std::move(skeletonDataName)),
        IsStay(isStay),
        RoomType(roomType),
        RoomId(roomId),
        StayTime(stayTime) {}

  // A recruit offer gets a new role; id, room and time aboard stay.
  void Replace(mc::RoleType roleType, std::string skeletonDataName, bool isStay, int32_t stayTime) {
    RoleType = roleType;
    SkeletonDataName = std::move(skeletonDataName);
    IsStay = isStay;
    StayTime = stayTime;
    ReplaceMark = true;
    SolicitTime += 1;
  }

  SYS_JSON_FIELDS(VisitorInfo, Id, RoleType, SkeletonDataName, TutorialMark, IsResident, IsStay, FinishConsult,
                  FinishSleepInRoom, RoomType, RoomId, Duration, StayTime, ActivityShowMark, ReplaceMark, SolicitTime)
  SYS_JSON_HOOKS(VisitorInfo)
};

// Saved under "VisitorIdDataPath": ids of the visitors that have a saved record.
struct VisitorIdSaveData {
  static constexpr const char* SaveKey = "VisitorIdDataPath";

  std::vector<int32_t> AllIds;

  bool Contains(int32_t id) const;
  // Appends the id unless present; true when it was added.
  bool Add(int32_t id);
  // Removes the id; true when it was there.
  bool Remove(int32_t id);

  SYS_JSON_FIELDS(VisitorIdSaveData, AllIds)
  SYS_JSON_HOOKS(VisitorIdSaveData)
};

}  // namespace Marovia
