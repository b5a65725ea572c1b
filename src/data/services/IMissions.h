#pragma once
// What the game asks of the missions and reports to them: the red tips and the hand tip, the
// mission of a building level, and the counts and refreshes a mission waits for. The world and the
// screens reach the missions through this, so they never include the feature; the mission
// manager implements it.
#include <cstdint>

namespace Vosk {
class ILifeScope;
}  // namespace Vosk

namespace Marovia {

struct MissionConfig;

class IMissions {
 public:
  virtual ~IMissions() = default;

  // The mission manager registered in `scope` (with findInParent, else in its nearest parent
  // that has one); null without a scope or a manager.
  static IMissions* In(Vosk::ILifeScope* scope, bool findInParent = false);

  virtual void Launch() = 0;
  virtual const MissionConfig* FindBuildLevelMissionConfig(int32_t bId) const = 0;
  virtual bool HadCollectCoinMission() const = 0;
  virtual bool CanShowRedTips() const = 0;
  virtual bool CheckShowHandTip() const = 0;
  virtual bool IsShowReddot(bool isInit) = 0;
  virtual void NotifiRefreshUI() = 0;
  virtual void RefreshAllItems() = 0;
  virtual void SetBuildUpgradeLastProgress(int32_t bId, bool reset) = 0;
  virtual void AddSailCount() = 0;
  virtual void AddRecruitmentCumulativeStar(int32_t value) = 0;
  virtual void AddPortInvest() = 0;
  virtual void GetCurMissionFirstId() = 0;
};

}  // namespace Marovia
