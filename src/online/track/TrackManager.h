#pragma once
// Analytics: events, user properties and attribution. The user properties and the "counting"
// events of ports and decoration styles are sent; every other report is accepted and dropped.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/time/TimeSpan.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;
class Building;
struct MissionConfig;
struct BuildingSaveData;

class TrackManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(TrackManager, "Marovia.TrackManager", PendingExecutor, Vosk::IUpdate)
  TrackManager();
  ~TrackManager() override;
 public:
  static constexpr const char* ABTestProperty = "abtest";
  static constexpr const char* ABTestLocalProperty = "abtest_local";

  // Hands the game scope to the automatic pop-up queue, and takes it back on disposal.
  void OnInit() override;
  void Update(float) override {}
  // A primitive value (text, number, boolean), sent to the analytics library.
  virtual void SetUserProperty(const std::string& key, const std::any& value);
  // The A/B scheme taken from the remote description, and the one chosen locally.
  void SetABTest(const std::string& value) { SetUserProperty(ABTestProperty, std::any(value)); }
  void SetABTestLocal(const std::string& value) { SetUserProperty(ABTestLocalProperty, std::any(value)); }

  // Analytics of a resource gain, and of one credited to a building; nothing is sent.
  virtual void ResGet(MaroviaCommon::PropertyType propertyType, MaroviaCommon::AddPropertyType addType, int32_t value,
                      const std::string& resevtId);
  virtual void ResGet(MaroviaCommon::PropertyType propertyType, MaroviaCommon::AddPropertyType addType, int32_t value,
                      int32_t buildID);
  // Attribution hooks: this game sends no attribution events.
  virtual void AdjustEvent(const std::string& key);
  virtual void AdjustUserEvent(const std::string& key);
  // Analytics of a ship level-up and of a tutorial step; nothing is sent.
  virtual void MaroviaLevelUp();
  virtual void Guide(MaroviaCommon::TutMode mode);
  // Speed-up counting hook: this game records nothing.
  virtual void SpeedUpCounting();
  // A passed jigsaw round and an opened merge board; nothing is sent.
  virtual void JigsawPuzzlePassTheLevelTrack(int32_t round);
  virtual void OpenMergeTrack(int32_t id, const std::string& key, const std::string& value);
  // A merge board reached a level for the first time (key "build_merge", later rounds "build_merge2").
  virtual void MergeTrackEvent(int32_t bId, int32_t lv, const std::string& key);
  // A special event ended without being completed; nothing is sent.
  virtual void SpecialEventIncomplete(int32_t eventId);
  // Event "counting" of a port unlocked by the ship level ("target_key" "unlock_port",
  // "target_id" the port number).
  virtual void PortUnlockEF(int32_t id);
  // Event "counting" of a decoration style chosen in the building panel ("target_key" "change_diy",
  // "target_id" the building id, "diy_name" the decoration point, "diy_id" the style order).
  virtual void DIYElecteStyle(const std::string& Build, const std::string& customId, int32_t diy_id);
  // The HUD's login gap, the purchase value sent once, and a voyage's destination; nothing is
  // sent.
  virtual void SetLoginTime(sys::TimeSpan span);
  virtual void AdjustIAPMoneyUp();
  virtual void PortEF(int32_t port);
  // Attribution of the 8th and 9th completed voyages: this game sends no attribution events.
  virtual void SailEnd();
  // The analytics requests of the other modules; nothing is sent.
  using Parameters = sys::Dictionary<std::string, std::any>;
  virtual void TrackEvent(const std::string& key, std::shared_ptr<Parameters> parameters);
  virtual void AdjustUserEventWithRevenue(const std::string& revenue, const std::string& key);
  virtual void SaveData();
  virtual void ResUse(MaroviaCommon::PropertyType propertyType, MaroviaCommon::UsePropertyType useType, int32_t value,
                      int32_t buildingId, int32_t level);
  virtual void PayAndVideoPrice(double value);
  // One paid re-draw of the recruits, and one settlement doubled with diamonds; nothing is
  // counted.
  virtual void AssuresCount();
  virtual void SettlementCount();
  virtual void AdjustEvent_CN(const std::string& key);
  virtual void AdjustUserEvent_CN(const std::string& key);
  // Analytics of a completed building and of a building level-up; nothing is sent.
  virtual void UnlockBuilding(Building* building);
  virtual void BuildingLvUp(BuildingUpgradeEntrance entrance, const BuildingSaveData& bData);
  // A staff member hired or levelled up.
  virtual void EmployeeUnlockOrLvUp(EmployeeType eType, int32_t eId, int32_t level, bool isUnlock, bool isMaxLv);
  // A decoration style bought: with coins (1), diamonds (2) or adverts (3).
  virtual void DIYItemUnlock(int32_t bId, const std::string& customId, int32_t diyOrder);
  // A button of the building panel's shortage pop-ups ("button_click", flags "unlock_build");
  // nothing is sent.
  virtual void UnlockBuild(const std::string& buttonId);
  // An advert button shown with or without an advert ready ("ad_btnshow"); nothing is sent.
  virtual void ADBtnShow(const std::string& adId, bool ready);
  // The first automatic resident assignment: marks that tutorial step done, saves the tutorial
  // record and reports the step; later calls do nothing.
  virtual void SetAutoCheckin();

  // Event "mission" of a claimed main mission ("target_key" "mission_receive", "mission_id"), and
  // of a claimed daily mission ("mission_daily").
  virtual void MissionComplete(int32_t mId);
  virtual void DailyMissionComplete(const MissionConfig& config);
  // A four-star role unlocked: this game keeps no analytics record and sends no attribution
  // events, so nothing is counted.
  virtual void FourStarCount();
  // Event "unlock" of a collection entry ("target_key" "collection", "flags" the page, "target_id"
  // the id), and of a page's milestone chest (pages of roles, ports and events only).
  virtual void IllustratedCollectEvent(IllustratedType illustratedType, int32_t id);
  virtual void IllustratedCollectAllEvent(IllustratedType illustratedType, int32_t nProgressId);
  // A book entry's one-time reward was taken (collection-count analytics; nothing sent yet).
  virtual void IllustratedCollectNum();

 protected:
};

}  // namespace Marovia
