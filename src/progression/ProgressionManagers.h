#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include <memory>
#include <utility>
#include <vector>

#include "common/enums/GameEnums.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

struct AddRoleShredInfo;
struct RoleCollectionSaveData;
struct MissionConfig;

// Main and daily missions.
class MissionManager : public PendingExecutor {
  SYS_TYPE(MissionManager, "Marovia.MissionManager", PendingExecutor)
 public:
  MissionManager();
  ~MissionManager() override;
  // Tells the HUD to redraw the mission display.
  virtual void NotifiRefreshUI();
  // A running mission is of the coin-collecting type; none until the missions exist.
  virtual bool HadCollectCoinMission() const { return false; }
  // The mission that teaches the manual operations (900004) is not complete; it stays open until
  // the missions exist.
  virtual bool CheckShowHandTip() const { return true; }
  // Recomputes progress, state and red dot of every running mission; counted until the missions
  // exist.
  virtual void RefreshAllItems() { ++itemRefreshes; }
  int32_t itemRefreshes = 0;
  // The last shown progress of the building's upgrade missions (0 when `reset`, else their
  // current progress); no mission runs until the missions exist, so the calls are only kept.
  virtual void SetBuildUpgradeLastProgress(int32_t bId, bool reset) { lastProgressCalls.emplace_back(bId, reset); }
  std::vector<std::pair<int32_t, bool>> lastProgressCalls;
  // Whether build and upgrade hint marks may show (once a mission with the prompt flag is done);
  // kept in a field until the missions exist.
  virtual bool CanShowRedTips() const { return canShowRedTips; }
  bool canShowRedTips = false;
  // The building-level mission of a building (its Value is the level asked); none until the
  // missions exist.
  virtual const MissionConfig* FindBuildLevelMissionConfig(int32_t /*bId*/) const { return nullptr; }
  // Starts the mission chain; counted until the missions exist.
  void Launch() { ++launches; }
  int32_t launches = 0;
  // Counts a watched rewarded video for the missions; counted until the missions exist.
  virtual void SetIncentiveVideoCount();
  int32_t incentiveVideos = 0;
  // Stars of the recruits that came aboard; summed until the missions exist.
  virtual void AddRecruitmentCumulativeStar(int32_t value) { recruitmentStars += value; }
  int32_t recruitmentStars = 0;
  // One departure for the sail-count missions; counted until the missions exist.
  virtual void AddSailCount() { ++sailCounts; }
  int32_t sailCounts = 0;
  // Picks the task-card mission and tells its listeners; counted until the missions exist.
  virtual void GetCurMissionFirstId() { ++taskCardPicks; }
  int32_t taskCardPicks = 0;
  // One port investment for the investment-count missions; counted until the missions exist.
  virtual void AddPortInvest() { ++portInvests; }
  int32_t portInvests = 0;
  // Whether a mission waits for its reward (the HUD's red dot); none until the missions exist, so
  // the answer is kept in a field and the calls counted.
  virtual bool IsShowReddot(bool /*isInit*/) {
    ++reddotChecks;
    return showReddot;
  }
  bool showReddot = false;
  int32_t reddotChecks = 0;
};

// Visitor-role collection.
class RoleCollectionManager : public PendingExecutor {
  SYS_TYPE(RoleCollectionManager, "Marovia.RoleCollectionManager", PendingExecutor)
  RoleCollectionManager();
  ~RoleCollectionManager() override;
 public:
  // The role's saved collection record, or null.
  virtual std::shared_ptr<RoleCollectionSaveData> GetRoleCollectionDetail(MaroviaCommon::RoleType roleType);
  // Adds shreds to the role's record (the save model saves it) and describes the gain; no reward
  // is shown until the collection exists.
  virtual std::shared_ptr<AddRoleShredInfo> AddRoleShred(MaroviaCommon::RoleType roleType, int32_t value,
                                                         MaroviaCommon::AddPropertyType addType, bool isAdd,
                                                         MaroviaCommon::RoleType sourceRole);
  // The role has its entry in the collection.
  virtual bool IsRoleUnlocked(MaroviaCommon::RoleType roleType);
  // Creates the entry of a newly met role (saved); an existing entry stays.
  virtual void NewRoleCollection(MaroviaCommon::RoleType roleType);
  // A locked four-star role has enough shreds to be unlocked.
  virtual bool GetFourStarRoleTipState();
};

// Collection book progress.
class CollectIllustratedManager : public PendingExecutor {
  SYS_TYPE(CollectIllustratedManager, "Marovia.CollectIllustratedManager", PendingExecutor)
  ~CollectIllustratedManager() override;
 public:
  // Evaluates the book's red point and tells the HUD (message 16); the book has no entries yet,
  // so the point is off.
  virtual void RefreshEntranceTip();
};

// Special-event page of the collection book.
class EventCollectionManager : public PendingExecutor {
  SYS_TYPE(EventCollectionManager, "Marovia.EventCollectionManager", PendingExecutor)
  ~EventCollectionManager() override;
};

// Found-goods page of the collection book.
class FindGoodsCollectionManager : public PendingExecutor {
  SYS_TYPE(FindGoodsCollectionManager, "Marovia.FindGoodsCollectionManager", PendingExecutor)
  ~FindGoodsCollectionManager() override;
};

// Daily lucky wheel.
class RewardWheelManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(RewardWheelManager, "Marovia.RewardWheelManager", PendingExecutor, Vosk::IUpdate)
  ~RewardWheelManager() override;
 public:
  void Update(float) override {}
  // A wheel record of an earlier day starts the day again: today's date, no turns, no rewards
  // shown; then it is saved.
  virtual void RefreshTime();
  // The ship level has reached the first level whose row opens the wheel.
  bool IsArriveLimitLv() const;
  // No turn has been taken today: the free spin remains.
  bool IsNeedAutoPopUI() const;
};

// Seven-day sign-in.
class SignDayManager : public PendingExecutor {
  SYS_TYPE(SignDayManager, "Marovia.SignDayManager", PendingExecutor)
 public:
  ~SignDayManager() override;
  // The last sign-in was on another local date than today.
  bool IsNeedAutoPopUI() const;
  // The ship level has reached the first level whose row opens the sign-in.
  bool IsArriveLimitLv() const;
};

// Guest lottery.
class GuestLotteryManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(GuestLotteryManager, "Marovia.GuestLotteryManager", PendingExecutor, Vosk::IUpdate)
  ~GuestLotteryManager() override;
 public:
  void Update(float) override {}
};

}  // namespace Marovia
