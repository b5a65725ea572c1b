#pragma once
// The public toilet (building type 201): free cubicles and wash basins, no staff, nothing paid.
// A mirrored building swaps its door, exit and some decoration pieces.
#include <string>

#include "facilities/core/Building.h"

namespace Marovia {

class Toilet : public Building {
  SYS_TYPE(Toilet, "Marovia.Toilet", Building)
 public:
  static constexpr const char* CustomId_RoadBlock2 = "RoadBlock2";
  static constexpr const char* CustomId_RoadBlock3 = "RoadBlock3";
  static constexpr const char* CustomId_RoadBlock4 = "RoadBlock4";
  static constexpr const char* CustomId_RoadBlock5 = "RoadBlock5";
  static constexpr const char* CustomId_Carpet1 = "Carpet1";
  static constexpr const char* CustomId_Carpet2 = "Carpet2";

  Toilet();
  ~Toilet() override;

  void SetUp() override;
  void AdjustItemPos(int32_t level) override;
  void FsmResetStatus() override;
  // The cubicle's trigger shown or hidden; its child 1 (occupied door) when `enter`, else child 0.
  void ShowToiletDoor(const std::string& customId, bool show, bool enter);
  bool IsFlip() const;
};

}  // namespace Marovia
