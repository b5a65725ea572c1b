#pragma once
// Rotation of the limited-time activities. So far it opens nothing; the save model hands it the
// fragments of each jigsaw round taken.
#include <cstdint>
#include <map>
#include <vector>

#include "common/enums/GameEnums.h"
#include "framework/ui/UISystem.h"
#include "game/scope/PendingServices.h"

namespace Marovia {

class ActivityCarouselManager : public PendingExecutor {
  SYS_TYPE(ActivityCarouselManager, "Marovia.ActivityCarouselManager", PendingExecutor)
 public:
  ~ActivityCarouselManager() override;
  // Opens the rotation groups whose preview level is reached; no group opens until the
  // rotation exists.
  virtual void FirstActivityOpen(bool isLaunch);
  // Adds the fragments of a jigsaw round while the jigsaw activity is open; no activity is open
  // until the rotation exists.
  virtual void AddJigsawPuzzleFragment(const std::vector<int32_t>& fragments);
  // True while the player is inside an activity.
  bool InActivityPage = false;
  // The activities open now; none until the rotation exists.
  std::vector<MaroviaCommon::ActivityId> CurActivityIds;
  // The launch pop-ups by activity stage, filled by the rotation.
  std::map<MaroviaCommon::ActivityDetailStatus, std::vector<Vosk::PanelPopData>> LaunchPopDataDic;
};

}  // namespace Marovia
