#pragma once
// Analytics: events, user properties and attribution. Only the user properties are sent so far;
// the events and their records come with the analytics issue.
#include <any>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "framework/scope/LoopInterfaces.h"
#include "game/scope/PendingServices.h"

namespace Marovia {

class Building;
struct BuildingSaveData;

class TrackManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(TrackManager, "Marovia.TrackManager", PendingExecutor, Vosk::IUpdate)
  ~TrackManager() override;
 public:
  static constexpr const char* ABTestProperty = "abtest";
  static constexpr const char* ABTestLocalProperty = "abtest_local";

  // Hands the game scope to the automatic pop-up queue, and takes it back on disposal.
  void OnInit() override;
  void Update(float) override {}
  // A primitive value (text, number, boolean), sent to the analytics library.
  void SetUserProperty(const std::string& key, const std::any& value);
  // The A/B scheme taken from the remote description, and the one chosen locally.
  void SetABTest(const std::string& value) { SetUserProperty(ABTestProperty, std::any(value)); }
  void SetABTestLocal(const std::string& value) { SetUserProperty(ABTestLocalProperty, std::any(value)); }

  // Analytics of a resource gain, and of one credited to a building. Nothing is sent until the
  // analytics events exist.
  virtual void ResGet(MaroviaCommon::PropertyType propertyType, MaroviaCommon::AddPropertyType addType, int32_t value,
                      const std::string& resevtId);
  virtual void ResGet(MaroviaCommon::PropertyType propertyType, MaroviaCommon::AddPropertyType addType, int32_t value,
                      int32_t buildID);
  // Attribution hooks: this game sends no attribution events.
  virtual void AdjustEvent(const std::string& key);
  virtual void AdjustUserEvent(const std::string& key);
  // Analytics of a ship level-up and of a tutorial step; nothing is sent yet.
  virtual void MaroviaLevelUp();
  virtual void Guide(MaroviaCommon::TutMode mode);
  // A special event ended without being completed; the ids are kept until the events are sent.
  virtual void SpecialEventIncomplete(int32_t eventId) { incompleteEvents.push_back(eventId); }
  std::vector<int32_t> incompleteEvents;
  // The tutorial steps reported so far, until the events are sent.
  std::vector<MaroviaCommon::TutMode> guides;
  // Analytics of a completed building and of a building level-up; the ids are kept until the
  // events are sent.
  virtual void UnlockBuilding(Building* building);
  virtual void BuildingLvUp(BuildingUpgradeEntrance entrance, const BuildingSaveData& bData);
  std::vector<int32_t> unlockedBuildings, levelUpBuildings;

 protected:
  void Disposeable(bool disposing) override;
};

}  // namespace Marovia
