#pragma once
// Main and daily missions. No mission runs yet: the queries give the answers of a player without
// running missions, and the progress calls do nothing.
#include <cstdint>

#include "framework/scope/PendingExecutor.h"

namespace Marovia {

struct MissionConfig;

using Vosk::PendingExecutor;

class MissionManager : public PendingExecutor {
  SYS_TYPE(MissionManager, "Marovia.MissionManager", PendingExecutor)
 public:
  MissionManager();
  ~MissionManager() override;
  // Tells the HUD to redraw the mission display.
  virtual void NotifiRefreshUI();
  // A running mission is of the coin-collecting type: none.
  virtual bool HadCollectCoinMission() const;
  // The mission that teaches the manual operations (900004) is not complete: it stays open.
  virtual bool CheckShowHandTip() const;
  // Recomputes progress, state and red dot of every running mission.
  virtual void RefreshAllItems();
  // The last shown progress of the building's upgrade missions (0 when `reset`, else their
  // current progress).
  virtual void SetBuildUpgradeLastProgress(int32_t bId, bool reset);
  // Whether build and upgrade hint marks may show (once a mission with the prompt flag is done):
  // not while no mission is done.
  virtual bool CanShowRedTips() const;
  // The building-level mission of a building (its Value is the level asked): none.
  virtual const MissionConfig* FindBuildLevelMissionConfig(int32_t bId) const;
  // Starts the mission chain.
  virtual void Launch();
  // Counts a watched rewarded video for the missions.
  virtual void SetIncentiveVideoCount();
  // Stars of the recruits that came aboard.
  virtual void AddRecruitmentCumulativeStar(int32_t value);
  // One departure for the sail-count missions.
  virtual void AddSailCount();
  // Picks the task-card mission and tells its listeners.
  virtual void GetCurMissionFirstId();
  // One port investment for the investment-count missions.
  virtual void AddPortInvest();
  // Whether a mission waits for its reward (the HUD's red dot): none does.
  virtual bool IsShowReddot(bool isInit);
  // The mission is among the completed main or daily missions of the mission record.
  bool IsMissionComplete(int32_t missionId) const;
};

}  // namespace Marovia
