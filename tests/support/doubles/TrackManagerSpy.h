/*
 * Turns each overridden analytics call into an entry in a public list or counter, so a test reads
 * what the game reported straight from the spy's fields. The overrides do not call the base class,
 * so for those calls the recording is all that happens. Reports of different kinds go to different
 * lists and keep their order only within a list; the pay reports share one list of text lines, so
 * their order across kinds can be checked too. The class never empties its lists, so entries add
 * up over a spy's lifetime. A fixture registers the spy under the base type and gets it back
 * through the Spied helpers.
 */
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
  // The fields follow the argument order of EmployeeUnlockOrLvUp, which fills them by position.
  struct Staff {
    Marovia::EmployeeType type;
    int32_t eId;
    int32_t level;
    bool isUnlock;
    bool isMaxLv;
  };
  // The last field takes the third argument of DIYItemUnlock, passed there as diyOrder.
  struct Decoration {
    int32_t bId;
    std::string customId;
    int32_t payType;
  };
  // Merging and opening reports share this shape, so one list shows how they alternate.
  struct MergeEvent {
    int32_t bId;
    int32_t level;  // the level of "build_merge" and "build_merge2"; 0 for "open_merge"
    std::string key;
  };

  // The contest's team choices and uploads: (round, team) and (round, team, score).
  void ChristmascampSelect(int32_t round, int32_t teamId) override { contestSelects.push_back({round, teamId, 0}); }
  void ChristmascampScore(int32_t round, int32_t teamId, int32_t score) override {
    contestScores.push_back({round, teamId, score});
  }
  // A team choice has no score and is stored with 0, so read the score only from contestScores.
  struct ContestEvent {
    int32_t round, teamId, score;
  };
  std::vector<ContestEvent> contestSelects, contestScores;
  void Guide(MaroviaCommon::TutMode mode) override { guides.push_back(mode); }
  struct LoginReport {
    FirebaseExt::FirebaseAccount account;
    std::string targetId, flags;
  };
  // The strings are copied into the entry, so a test can read them after the caller's own are
  // gone.
  void Login(FirebaseExt::FirebaseAccount account, const std::string& targetId, const std::string& flags) override {
    logins.push_back({account, targetId, flags});
  }
  std::vector<LoginReport> logins;
  void StartActivity(MaroviaCommon::ActivityId id) override { startedActivities.push_back(id); }
  std::vector<MaroviaCommon::ActivityId> startedActivities;
  void SpecialEventIncomplete(int32_t eventId) override { incompleteEvents.push_back(eventId); }
  void AssuresCount() override { ++assuresCount; }
  void SettlementCount() override { ++settlementCount; }
  // A null building leaves no entry. Only the id is kept, so the list stays readable once the
  // building is destroyed.
  void UnlockBuilding(Marovia::Building* building) override {
    if (building) unlockedBuildings.push_back(building->bId);
  }
  // The entrance the upgrade came from is dropped; a test sees just the id from the save record.
  void BuildingLvUp(Marovia::BuildingUpgradeEntrance, const Marovia::BuildingSaveData& bData) override {
    levelUpBuildings.push_back(bData.Id);
  }
  void UnlockBuild(const std::string& buttonId) override { unlockBuildButtons.push_back(buttonId); }
  void ADBtnShow(const std::string& adId, bool ready) override { adButtonsShown.emplace_back(adId, ready); }
  struct Use {
    MaroviaCommon::PropertyType property;
    MaroviaCommon::UsePropertyType use;
    int32_t value, buildingId, level;
  };
  void ResUse(MaroviaCommon::PropertyType property, MaroviaCommon::UsePropertyType use, int32_t value, int32_t buildingId,
              int32_t level) override {
    uses.push_back({property, use, value, buildingId, level});
  }
  std::vector<Use> uses;
  void EmployeeUnlockOrLvUp(Marovia::EmployeeType eType, int32_t eId, int32_t level, bool isUnlock,
                            bool isMaxLv) override {
    staff.push_back({eType, eId, level, isUnlock, isMaxLv});
  }
  void DIYItemUnlock(int32_t bId, const std::string& customId, int32_t diyOrder) override {
    decorations.push_back({bId, customId, diyOrder});
  }
  void MergeTrackEvent(int32_t bId, int32_t lv, const std::string& key) override { merges.push_back({bId, lv, key}); }
  // The second argument is dropped and the third becomes the entry's key, with level 0.
  void OpenMergeTrack(int32_t id, const std::string&, const std::string& value) override { merges.push_back({id, 0, value}); }
  // The pay reports, each as one line: "pay_start <id> <round>", "pay_ok <id> <order> <round>",
  // "pay_cancel", "store", "money <units>", "price <units>", "adjust <token>", "pay".
  void Pay_Start(const std::string& itemId, int32_t round) override {
    pays.push_back("pay_start " + itemId + " " + std::to_string(round));
  }
  void Pay_Ok(const std::string& itemId, const std::string& orderId, int32_t round) override {
    pays.push_back("pay_ok " + itemId + " " + orderId + " " + std::to_string(round));
  }
  void Pay_Cancel() override { pays.push_back("pay_cancel"); }
  void StoreCount() override { pays.push_back("store"); }
  // The cast cuts the fraction off instead of rounding: a price of 4.99 is kept as "money 4".
  void IAPMoneyCount_CN(float price) override { pays.push_back("money " + std::to_string(static_cast<int>(price))); }
  void ChinaIapPrice(int32_t price) override { pays.push_back("price " + std::to_string(price)); }
  void AdjustEvent_CN(const std::string& key) override { pays.push_back("adjust " + key); }
  void PayCount() override { pays.push_back("pay"); }

  std::vector<MaroviaCommon::TutMode> guides;
  std::vector<int32_t> incompleteEvents;
  int32_t assuresCount = 0, settlementCount = 0;
  std::vector<int32_t> unlockedBuildings, levelUpBuildings;
  std::vector<std::string> unlockBuildButtons;
  std::vector<std::pair<std::string, bool>> adButtonsShown;
  std::vector<Staff> staff;
  std::vector<Decoration> decorations;
  std::vector<MergeEvent> merges;
  std::vector<std::string> pays;
};

// The spy a fixture registered as the scope's TrackManager.
inline TrackManagerSpy& Spied(Marovia::TrackManager& registered) { return dynamic_cast<TrackManagerSpy&>(registered); }
// The pointer is dereferenced, so it must not be null. If the registered manager is not this spy,
// the reference cast throws std::bad_cast and the test stops there.
inline TrackManagerSpy* Spied(Marovia::TrackManager* registered) { return &Spied(*registered); }

}  // namespace testsupport
