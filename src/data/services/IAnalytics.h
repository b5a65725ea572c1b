#pragma once
// What the game reports to analytics: gains and spends with their reasons, milestones, tutorial
// steps, buttons shown. The world and the screens report through this, so they never include the
// feature that sends the events; the analytics service implements it.
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "runtime/time/TimeSpan.h"

namespace Vosk {
class ILifeScope;
}  // namespace Vosk

namespace Marovia {

class Building;
struct BuildingSaveData;
enum class BuildingUpgradeEntrance : int32_t;

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  // The analytics service registered in `scope` (with findInParent, else in its nearest parent
  // that has one); null without a scope or a service.
  static IAnalytics* In(Vosk::ILifeScope* scope, bool findInParent = false);

  virtual void ResGet(MaroviaCommon::PropertyType propertyType, MaroviaCommon::AddPropertyType addType, int32_t value,
                      const std::string& resevtId) = 0;
  virtual void ResGet(MaroviaCommon::PropertyType propertyType, MaroviaCommon::AddPropertyType addType, int32_t value,
                      int32_t buildID) = 0;
  virtual void ResUse(MaroviaCommon::PropertyType propertyType, MaroviaCommon::UsePropertyType useType, int32_t value,
                      int32_t buildingId, int32_t level) = 0;
  virtual void AdjustEvent(const std::string& key) = 0;
  virtual void AdjustUserEvent(const std::string& key) = 0;
  virtual void AdjustUserEvent_CN(const std::string& key) = 0;
  virtual void AdjustIAPMoneyUp() = 0;
  virtual void MaroviaLevelUp() = 0;
  virtual void Guide(MaroviaCommon::TutMode mode) = 0;
  virtual void SpeedUpCounting() = 0;
  virtual void JigsawPuzzlePassTheLevelTrack(int32_t round) = 0;
  virtual void OpenMergeTrack(int32_t id, const std::string& key, const std::string& value) = 0;
  virtual void SpecialEventIncomplete(int32_t eventId) = 0;
  virtual void PortUnlockEF(int32_t id) = 0;
  virtual void PortEF(int32_t port) = 0;
  virtual void DIYElecteStyle(const std::string& Build, const std::string& customId, int32_t diy_id) = 0;
  virtual void DIYItemUnlock(int32_t bId, const std::string& customId, int32_t diyOrder) = 0;
  virtual void SetLoginTime(sys::TimeSpan span) = 0;
  virtual void SailEnd() = 0;
  virtual void SaveData() = 0;
  virtual void AssuresCount() = 0;
  virtual void SettlementCount() = 0;
  virtual void UnlockBuilding(Building* building) = 0;
  virtual void BuildingLvUp(BuildingUpgradeEntrance entrance, const BuildingSaveData& bData) = 0;
  virtual void EmployeeUnlockOrLvUp(EmployeeType eType, int32_t eId, int32_t level, bool isUnlock, bool isMaxLv) = 0;
  virtual void UnlockBuild(const std::string& buttonId) = 0;
  virtual void ADBtnShow(const std::string& adId, bool ready) = 0;
  virtual void SetAutoCheckin() = 0;
};

}  // namespace Marovia
