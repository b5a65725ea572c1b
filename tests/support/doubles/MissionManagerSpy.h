#pragma once
// The missions as the tests see them: each progress call counted or kept, and the answers the
// HUD and the building views ask for set by the test.
#include <cstdint>
#include <utility>
#include <vector>

#include "progression/missions/MissionManager.h"

namespace testsupport {

class MissionManagerSpy : public Marovia::MissionManager {
 public:
  void RefreshAllItems() override { ++itemRefreshes; }
  void SetBuildUpgradeLastProgress(int32_t bId, bool reset) override { lastProgressCalls.emplace_back(bId, reset); }
  bool CanShowRedTips() const override { return canShowRedTips; }
  void Launch() override { ++launches; }
  void SetIncentiveVideoCount() override { ++incentiveVideos; }
  void AddRecruitmentCumulativeStar(int32_t value) override { recruitmentStars += value; }
  void AddSailCount() override { ++sailCounts; }
  void GetCurMissionFirstId() override { ++taskCardPicks; }
  void AddPortInvest() override { ++portInvests; }
  bool IsShowReddot(bool) override {
    ++reddotChecks;
    return showReddot;
  }

  int32_t itemRefreshes = 0;
  std::vector<std::pair<int32_t, bool>> lastProgressCalls;
  bool canShowRedTips = false;
  int32_t launches = 0;
  int32_t incentiveVideos = 0;
  int32_t recruitmentStars = 0;
  int32_t sailCounts = 0;
  int32_t taskCardPicks = 0;
  int32_t portInvests = 0;
  bool showReddot = false;
  int32_t reddotChecks = 0;
};

// The spy a fixture registered as the scope's MissionManager.
inline MissionManagerSpy& Spied(Marovia::MissionManager& registered) { return dynamic_cast<MissionManagerSpy&>(registered); }
inline MissionManagerSpy* Spied(Marovia::MissionManager* registered) { return &Spied(*registered); }

}  // namespace testsupport
