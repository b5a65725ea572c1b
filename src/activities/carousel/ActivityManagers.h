#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include <map>
#include <set>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "framework/ui/UISystem.h"
#include "game/scope/PendingServices.h"

namespace Marovia {

// Rotation of the limited-time activities.
class ActivityCarouselManager : public PendingExecutor {
  SYS_TYPE(ActivityCarouselManager, "Marovia.ActivityCarouselManager", PendingExecutor)
 public:
  ~ActivityCarouselManager() override;
  // Opens the rotation groups whose preview level is reached; no group opens until the
  // rotation exists.
  virtual void FirstActivityOpen(bool isLaunch);
  // True while the player is inside an activity.
  bool InActivityPage = false;
  // Whether the activity of that id (GridBasedGame 1, PuzzleMatch 2, ...) is open; the rotation
  // fills the open ids.
  bool IsActivityOpen(int32_t id) const { return OpenActivityIds.count(id) > 0; }
  std::set<int32_t> OpenActivityIds;
  // The launch pop-ups by activity stage, filled by the rotation.
  std::map<MaroviaCommon::ActivityDetailStatus, std::vector<Vosk::PanelPopData>> LaunchPopDataDic;
};

// Activity entry buttons of the HUD.
class MainPanelManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(MainPanelManager, "Marovia.MainPanelManager", PendingExecutor, Vosk::IUpdate)
  ~MainPanelManager() override;
 public:
  void Update(float) override {}
};

// Leaderboard race simulation.
class LeaderboardSimulateManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(LeaderboardSimulateManager, "Marovia.LeaderboardSimulateManager", PendingExecutor, Vosk::IUpdate)
  ~LeaderboardSimulateManager() override;
 public:
  void Update(float) override {}
  // While the race is open, the diamonds spent count toward it (the leaderboard record is saved).
  virtual void AddLeaderboardSpendDiamonds(int32_t diamond);
  // While the race runs, the cash counts as earned; summed until the race exists.
  virtual void AddLeaderboardEarnCash(BigNum cash) { earnedCash = earnedCash + cash; }
  BigNum earnedCash;
};

}  // namespace Marovia
