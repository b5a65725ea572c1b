#pragma once
// Analytics as the tests see them: each report kept, in order.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/records/BuildingRecords.h"
#include "facilities/core/Building.h"
#include "online/track/TrackManager.h"

namespace testsupport {

class TrackManagerSpy : public Marovia::TrackManager {
 public:
  struct Staff {
    Marovia::EmployeeType type;
    int32_t eId;
    int32_t level;
    bool isUnlock;
    bool isMaxLv;
  };
  struct Decoration {
    int32_t bId;
    std::string customId;
    int32_t payType;
  };
  struct MergeEvent {
    int32_t bId;
    int32_t level;  // the level of "build_merge" and "build_merge2"; 0 for "open_merge"
    std::string key;
  };

  void Guide(MaroviaCommon::TutMode mode) override { guides.push_back(mode); }
  void StartActivity(MaroviaCommon::ActivityId id) override { startedActivities.push_back(id); }
  std::vector<MaroviaCommon::ActivityId> startedActivities;
  void SpecialEventIncomplete(int32_t eventId) override { incompleteEvents.push_back(eventId); }
  void AssuresCount() override { ++assuresCount; }
  void SettlementCount() override { ++settlementCount; }
  void UnlockBuilding(Marovia::Building* building) override {
    if (building) unlockedBuildings.push_back(building->bId);
  }
  void BuildingLvUp(Marovia::BuildingUpgradeEntrance, const Marovia::BuildingSaveData& bData) override {
    levelUpBuildings.push_back(bData.Id);
  }
  void UnlockBuild(const std::string& buttonId) override { unlockBuildButtons.push_back(buttonId); }
  void ADBtnShow(const std::string& adId, bool ready) override { adButtonsShown.emplace_back(adId, ready); }
  void EmployeeUnlockOrLvUp(Marovia::EmployeeType eType, int32_t eId, int32_t level, bool isUnlock,
                            bool isMaxLv) override {
    staff.push_back({eType, eId, level, isUnlock, isMaxLv});
  }
  void DIYItemUnlock(int32_t bId, const std::string& customId, int32_t diyOrder) override {
    decorations.push_back({bId, customId, diyOrder});
  }
  void MergeTrackEvent(int32_t bId, int32_t lv, const std::string& key) override { merges.push_back({bId, lv, key}); }
  void OpenMergeTrack(int32_t id, const std::string&, const std::string& value) override { merges.push_back({id, 0, value}); }

  std::vector<MaroviaCommon::TutMode> guides;
  std::vector<int32_t> incompleteEvents;
  int32_t assuresCount = 0, settlementCount = 0;
  std::vector<int32_t> unlockedBuildings, levelUpBuildings;
  std::vector<std::string> unlockBuildButtons;
  std::vector<std::pair<std::string, bool>> adButtonsShown;
  std::vector<Staff> staff;
  std::vector<Decoration> decorations;
  std::vector<MergeEvent> merges;
};

// The spy a fixture registered as the scope's TrackManager.
inline TrackManagerSpy& Spied(Marovia::TrackManager& registered) { return dynamic_cast<TrackManagerSpy&>(registered); }
inline TrackManagerSpy* Spied(Marovia::TrackManager* registered) { return &Spied(*registered); }

}  // namespace testsupport
