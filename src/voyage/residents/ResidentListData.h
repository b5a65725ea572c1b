#pragma once
// The resident list's data: per guest-room type its rooms, and per room its resident. Built
// fresh by the recruiting manager for the panels, never saved.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"

namespace Marovia {

struct BuildingConfig;
struct BuildingSaveData;

// One room of the resident list.
struct ResidentRoomInfo {
  std::shared_ptr<BuildingSaveData> BuildingData;  // null while the room is not placed
  const ::Marovia::BuildingConfig* BuildingConfig = nullptr;
  std::string BuildingName;
  bool HadSet = false;
  int32_t VId = 0;
  bool IsResident = false;  // the resident never leaves
  int32_t RemainingTime = 0;
  int32_t Level = 0;
  MaroviaCommon::RoleType RoleType = MaroviaCommon::RoleType::None;
  BigNum InCome;
  std::string InComeTime;
  bool IsBetter = false;
  int32_t Index = 0;

  int32_t BId() const;
  int32_t RoomLevel() const;
  // Placed and its construction complete.
  bool IsUnlock() const;
  std::string RemainingTimeStr() const;
  void Clear();
};

// The rooms of one guest-room type.
struct ResidentListRoomDetail {
  std::vector<std::shared_ptr<ResidentRoomInfo>> RoomInfos;
  float Buff = 0.0f;
  int32_t RoomType = 0;
  std::string Name;

  explicit ResidentListRoomDetail(int32_t roomType);
};

struct ResidentListData {
  std::vector<std::shared_ptr<ResidentListRoomDetail>> RoomDatas;
};

}  // namespace Marovia
