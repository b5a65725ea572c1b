#pragma once
// The ship's building manager, reached through I(): the registry of placed buildings by type and
// id, their lookups, the construction and upgrade timer pass with its completions, and the build
// engineers' speed-up costs. Recovery and placement of buildings from templates still complete at
// once without building anything.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/enums/GameEnums.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Task.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

struct BuildingConfig;
class Building;
struct BuildingSaveData;
class MaroviaBodyCtrl;
class MaroviaSaveModel;
class MainUIExecutor;
class AssetsManager;
class MaroviaGlobalSettingsModel;
class DeckJPSUtility;
struct GlobalSettings;
struct BuildingUpgradeConfig;

class BuildingManager {
 public:
  static BuildingManager& I() { return sys::Singleton<BuildingManager>::I(); }
  virtual ~BuildingManager();

  // Guest rooms and the presidential suite have a flipped and an unflipped template; every other
  // building's template is named after its type.
  std::string GetBuildingPrefabName(const BuildingConfig& bConfig) const;

  // Set-up by the ship body, before any building exists: the services come from the game scope.
  virtual void Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon);
  virtual engine::Task<void> RecoverBuilding(engine::Transform* bodyTrans);
  virtual engine::Task<void> RecoverSingleBuilding(const BuildingConfig* buildConfig,
                                                   std::shared_ptr<BuildingSaveData> buildingData);
  // Places a new building, built when `isDefault`, else as a construction site; false when nothing
  // was placed (already placed, kept back at recovery, no row, template or deck). Paying is the
  // caller's business, and so is a refund.
  virtual engine::Task<bool> CreateBuilding(BuildingUpgradeEntrance entrance, MaroviaCommon::BuildingType buildingType,
                                            int32_t bId, bool isDefault);
  // A building object of the row placed on its floor, set up; null without a template or deck.
  engine::Task<Building*> GetBuildingObj(const BuildingConfig* buildConfig);
  // The building's local position on its floor (its option view's), zero without a view.
  engine::Vector3 GetBuildingPos(int32_t bId) const;
  // The construction and upgrade pass, with scaled seconds.
  virtual void OnUpdate(float deltaTime);

  static constexpr int32_t UseWaterBuildingId = 102012;
  static constexpr int32_t UsePowerBuildingId = 102013;
  static constexpr int32_t UseFuelBuildingId = 101030;
  static constexpr float UpgradeTime = 0.1f;  // seconds between timer passes, scaled by the game speed

  // Registry. Every type has an inner map from Init on, in ascending order of the values read as
  // unsigned (None last).
  void RegisterBuilding(Building* building, MaroviaCommon::BuildingType type, int32_t id);
  // The placed building of a type and id; construction sites only with `ignoreBuilding`.
  virtual Building* GetBuilding(MaroviaCommon::BuildingType type, int32_t id, bool ignoreBuilding) const;
  Building* GetBuilding(int32_t bId, bool ignoreBuilding) const;
  Building* GetBuildingByType(MaroviaCommon::BuildingType bType) const;
  std::vector<Building*> GetAllBuildings(bool ignoreBuilding) const;
  std::vector<Building*> GetBuildings(MaroviaCommon::BuildingType type, bool ignoreBuilding) const;
  std::vector<int32_t> QueryBuildingIds(MaroviaCommon::BuildingType type) const;
  std::vector<Building*> GetAllGuestRooms() const;
  const BuildingConfig* GetBuildingInfo(int32_t bId) const;
  void AddFloorCompleteBuildCount(int32_t floor);
  int32_t GetFloorCompleteBuildCount(int32_t floor) const;
  void RefreshUseWaterAndElectric();
  int32_t UseWater = 0;
  int32_t UseElectric = 0;

  // Queries for other features.
  void SetInitialWater();
  // Index of the last entry whose start is at most completeCount + 1, scanning from the end;
  // 0 when none qualifies.
  static size_t PropEntryIndex(const std::vector<int32_t>& starts, int32_t completeCount);

  // Timers.
  void AddUpdateBuilding(Building* building);
  void RemoveUpdateBuilding(Building* building);
  void RefreshBuildRemainingTime(BuildingSaveData& bData) const;
  void CompleteBuild(Building* building);
  void HandleCompleteBuildData(Building* building);
  void CompleteUpgrade(Building* building);
  void HandleUpgradeBuildData(BuildingUpgradeEntrance entrance, const std::shared_ptr<BuildingSaveData>& bData);
  bool IsMaxLevel(const BuildingSaveData& bData) const;
  const std::vector<Building*>& UpdateBuildings() const { return _updateBuildings; }

  // The id of the ship's one idling staff member; UICommon::NoEId when nobody idles.
  int32_t BeingLazyEId = -1;

  // Build engineers.
  int32_t BusyBuildEngineer = 0;
  // The player owns the most build engineers there can be.
  virtual bool IsBuildEnengineerMax() const;
  bool HadIdleBuildEngineer() const;
  void RefreshBusyBuildEngineer();
  // The listed building whose timer ends first; a tie goes to the later one.
  Building* FindEngineerWorkingBuilding() const;
  int32_t DiamondSpeedUpCost(Building* building) const;
  bool CanWatchAdSpeedUp(Building* building) const;
  // The cost of r remaining seconds at `perMinute` diamonds a minute.
  static int32_t SpeedUpCost(double remainingSeconds, int32_t perMinute);
  // Whether an advert may skip r remaining seconds when it may skip at most `adShowMinutes`.
  static bool AdMaySkip(double remainingSeconds, float adShowMinutes);
  // Rebuilds the staff-management hints; outside the panel also sends the HUD its tip (none
  // while no deck offers staff to manage).
  virtual void RefreshEmployeeManagementInfo(bool isOpenUI);
  // Redraws the merge-board marks over every building; no building shows one yet.
  virtual void RefreshAllMergeDisplayItem();

  // Saved default buildings skipped at start because their floor was locked, by floor id.
  sys::Dictionary<int32_t, std::vector<int32_t>> OldUserIgnoreBIdsDic;

 protected:
  MaroviaBodyCtrl* body_ = nullptr;
  Vosk::ILifeScope* scope_ = nullptr;
  engine::Transform* tmpCon_ = nullptr;
  MaroviaSaveModel* saveModel_ = nullptr;
  MainUIExecutor* mainUI_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  MaroviaGlobalSettingsModel* settingsModel_ = nullptr;

 private:
  // Remaining seconds of the running timer, recomputed from the clock; 0 when none runs.
  double RemainingSeconds(BuildingSaveData& bData) const;
  engine::Transform* FloorTransform(int32_t floorId) const;
  void ParkBuilding(int32_t floorId, int32_t bId);
  void AddServiceCenter(int32_t floorId, Building* building);
  const GlobalSettings* Settings() const;

  sys::Dictionary<MaroviaCommon::BuildingType, sys::Dictionary<int32_t, Building*>> _allBuilding;
  sys::Dictionary<int32_t, Building*> AllServiceCenterDic;
  sys::Dictionary<int32_t, int32_t> _floorCompleteBuildDic;
  std::vector<Building*> _updateBuildings;
  float _updateTimer = 0.0f;
  // Saved buildings recovery could not place (no row, record or template): never recreated over.
  std::unordered_set<int32_t> _unrecoveredBIds;
  DeckJPSUtility* jps_ = nullptr;
};

}  // namespace Marovia
