#pragma once
// The ship's building manager, reached through I(): the registry of placed buildings by type and
// id, their lookups, the construction and upgrade timer pass with its completions, and the build
// engineers' speed-up costs. Recovery and placement of buildings from templates still complete at
// once without building anything.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <optional>
#include <utility>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "data/config/records/StaffOverviewRecords.h"
#include "data/assets/AssetDeliveryType.h"
#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Task.h"
#include "facilities/core/BuildingEnums.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "framework/scope/ScopeBinding.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/StaticState.h"
#include "runtime/time/DateTime.h"

namespace Vosk {
class ILifeScope;
class UIExecutor;
}
namespace engine::skeleton {
class SkeletonAnimation;
class TrackEntry;
}

namespace Marovia {

struct BuildingConfig;
class Building;
struct BuildingSaveData;
class MaroviaBodyCtrl;
class MaroviaSaveModel;
class AssetsManager;
class MaroviaGlobalSettingsModel;
class DeckJPSUtility;
class IAnalytics;
class IMissions;
class SolicitingManager;
class ITutorialGuide;
class BuildSpeedUpUIExecutor;
class SailingManager;
class BuildingFsmImpl;
class DIYOptionView;
class EmployeeUnlockView;
class EmployeeUpgradeBtn;
class ServeManualView;
class ResidentView;
class ManualOperationView;
class BuildingEngineer;
struct EmployeeSaveData;
struct TaskInfo;
enum class BuildingState : int32_t;
template <class T>
class ObjPool;
struct GlobalSettings;
struct BuildingUpgradeConfig;
struct ActivityPropInfo;
struct VisitorConfig;
struct EmployeeUpgradeConsumption;
class LobbyManager;
class IContentPacks;

class BuildingManager {
 public:
  static BuildingManager& I() { return sys::Singleton<BuildingManager>::I(); }
  BuildingManager();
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
  // Visits what GetAllBuildings lists, in its order, without making the list (for code that looks
  // every frame); `visit` must neither place nor remove buildings.
  template <class Visit>
  void ForEachBuilding(bool ignoreBuilding, Visit&& visit) const;
  // Built (not a construction site).
  static bool IsCompleted(const Building* building);
  std::vector<Building*> GetBuildings(MaroviaCommon::BuildingType type, bool ignoreBuilding) const;
  std::vector<int32_t> QueryBuildingIds(MaroviaCommon::BuildingType type) const;
  std::vector<Building*> GetAllGuestRooms() const;
  // A language change: every placed building refreshes its texts.
  void UpdateText();
  // The completed guest rooms (rows tagged as guest rooms) of a floor, in registry order.
  std::vector<Building*> GetGuestRoomsByFloorId(int32_t floorId) const;
  // The floor's service desk, or null.
  Building* GetServiceCenter(int32_t floorId) const;
  // Placing a service counter makes it its floor's desk; a second one on a floor throws.
  void AddServiceCenter(int32_t floorId, Building* building);
  const BuildingConfig* GetBuildingInfo(int32_t bId) const;
  void AddFloorCompleteBuildCount(int32_t floor);
  int32_t GetFloorCompleteBuildCount(int32_t floor) const;
  void RefreshUseWaterAndElectric();
  int32_t UseWater = 0;
  int32_t UseElectric = 0;

  // Creates, already built, every building of a deck that has no record yet, and clears the lock
  // areas they stand in. Not awaited by its caller: it runs on the ship body.
  void UnlockBuildings(int32_t floorId);
  engine::Task<void> UnlockBuildingsAsync(int32_t floorId);

  // Queries for other features.
  void SetInitialWater();
  // The upgrade panel of the lower-hold room of that type; other types open nothing.
  void FocusLowerHoldBuilding(MaroviaCommon::BuildingType bType);
  // Whether the content pack of that delivery type is on the device.
  bool IsBuildingDownload(AssetDeliveryType type) const;
  // `multiple` times the summed earnings of the completed buildings (saturated).
  int32_t RewardVideoCoin(int32_t multiple);
  // `multiple` times the reward of the player's ship level.
  int32_t ShopRewardCoin(int32_t multiple) const;
  float ShopRewardCoin(float multiple) const;
  // A resident's rent per charging period, rounded down.
  static BigNum GetResidentInCome(const VisitorConfig& vConfig, const BuildingConfig& bConfig);
  // The prop entry reached by the next completion (see PropEntryIndex); an empty entry when the
  // activity or building has none.
  ActivityPropInfo GetActivityPropCount(MaroviaCommon::ActivityId activityId, int32_t completeCount) const;
  ActivityPropInfo GetBuildingPropCount(const BuildingSaveData& bData) const;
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
  // Starts an upgrade timer with the next level's time; paying is the caller's business.
  void BuildingUpgrade(Building* building);
  // A new guest room brings the ship up to its capacity of normal visitors, only at sea; the
  // number brought is answered.
  int32_t ReplenishNormalVisitors(BuildingTag tag);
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
  // The player's coins pay for the row's construction.
  bool EnoughToBuild(int32_t bId) const;
  // Leads the player to building `bId`: the pack download, the floor hint, the build panel or the
  // area to clear, the speed-up of the earliest timer when every engineer works and none can be
  // bought, or an engineer to buy. `hideAction` closes the caller's panel once the pack is present.
  void StartBuildJump(int32_t bId, std::function<void()> hideAction, BuildingUpgradeEntrance entrance);
  // The one construction smoke, moved under `con` and played from the start.
  void PlaySmogAnim(engine::Transform* con, float scale);
  void SmogAnimComplete(engine::skeleton::TrackEntry* trackEntry);
  engine::skeleton::SkeletonAnimation* BuildSmogAnim() const;
  // View pools, first in first out, made by Init from the view templates. A view taken is placed
  // under `parent` at scale 1; `index` is its rank among its siblings and moves it 0.00001 nearer
  // per step so that no two share a depth. A view given back is parked inactive under the parking
  // container. Null when the view's template is missing.
  DIYOptionView* PopDIYOption(int32_t index, MaroviaCommon::BuildingType BType, const std::string& customId,
                              const std::string& diyName, engine::Transform* parent, engine::Vector3 locPos, bool isNew);
  void PushDIYOption(DIYOptionView* view);
  EmployeeUnlockView* PopEmployeeUnlockView(engine::Vector3 locPos, int32_t index, engine::Transform* parent,
                                            int32_t employeeId);
  void PushEmployeeUnlockView(EmployeeUnlockView* view);
  EmployeeUpgradeBtn* PopEmployeeUpgradeBtn(std::shared_ptr<EmployeeSaveData> employeeSaveData, int32_t index,
                                            engine::Vector3 locPos, engine::Transform* parent);
  void PushEmployeeUpgradeBtn(EmployeeUpgradeBtn* view);
  ResidentView* PopResidentView(int32_t bId, engine::Vector3 locPos, engine::Transform* parent);
  void PushResidentView(ResidentView* view);
  // At the world position `pos`, local depth -2 under `parent`.
  ManualOperationView* PopOperationView(OperationType operationType, engine::Transform* parent, engine::Vector3 pos,
                                        float costTime, BuildingFsmImpl* fsmImpl, std::shared_ptr<TaskInfo> task);
  // Closes the view before it goes back.
  void PushOperationView(ManualOperationView* view);
  BuildingEngineer* PopBuildingEngineer(Building* building, BuildingState buildingState, engine::Transform* parent,
                                        bool flipX);
  void PushBuildingEngineer(BuildingEngineer* view);

  // Staff-management lists, floor by floor (floor rows made once from the staff table, in table
  // order). With `isOpenUI` the employee rows are rebuilt and each floor ordered (built first,
  // then by level limit and id); otherwise the HUD is sent its staff-button tip.
  virtual void RefreshEmployeeManagementInfo(bool isOpenUI);
  void RefreshEmployeeManagementDetail(bool isOpenUI, EmployeeManagementFloorDetail& fDetail,
                                       EmployeeManagementBuildingDetail& bDetail);
  // Whether every cost is met; the first cost not met gives its pay type.
  std::pair<bool, PayType> IsEmployeeUpgradeResEnough(const std::vector<EmployeeUpgradeConsumption>& consumptions) const;
  // Coin changes refresh the lists, at most once every 2 seconds of the trusted clock.
  void OnPropertyChanged(MaroviaCommon::PropertyType propertyType, MaroviaCommon::PropertyChange change);
  sys::Dictionary<int32_t, std::shared_ptr<EmployeeManagementFloorDetail>> EmployeeManagementDetailDic;
  // Decoration mode. Entering hides the coin bubbles, operation views and staff progress of every
  // completed building; leaving shows them.
  void EnterDIYMode(bool isEnter);
  // World z -41 while decorating or previewing; back to the building's own depth after.
  void SetDIYBuildingZ(Building* building, bool enter);
  void EnterUpgradePreview(Building* building);
  void ExitUpgradePreview(Building* building);
  // A tinted preview of a building not yet built; null without a row, template or deck.
  engine::Task<Building*> GetBuildingDIYPreviewObj(int32_t bId);
  // Keeps an unused building object hidden for the next construction of its template; a template
  // already kept is left alone.
  void CacheBuildingObj(Building* building, int32_t bId);
  // Grants a decoration variant: cached for a building not built yet, shown and chosen when its
  // slot is unlocked, else only owned.
  void PresentedDiyItem(int32_t bId, const std::string& customId, int32_t order);
  // Every visitor-flow controller takes up its visitors again.
  void NotiAllBuildingContinueToRun();
  static constexpr float DIYBuildingZ = -41.0f;

  // Redraws the merge-board marks over every building; no building shows one.
  virtual void RefreshAllMergeDisplayItem();

  // Saved default buildings skipped at start because their floor was locked, by floor id.
  sys::Dictionary<int32_t, std::vector<int32_t>> OldUserIgnoreBIdsDic;

 protected:
  // The game scope's: dropped by DropScope when that scope is disposed.
  engine::Ref<MaroviaBodyCtrl> body_;
  Vosk::ScopeBinding scope_{"BuildingManager"};
  engine::Ref<engine::Transform> tmpCon_;
  MaroviaSaveModel* saveModel_ = nullptr;
  Vosk::UIExecutor* mainUI_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  MaroviaGlobalSettingsModel* settingsModel_ = nullptr;

 private:
  // Remaining seconds of the running timer, recomputed from the clock; 0 when none runs.
  double RemainingSeconds(BuildingSaveData& bData) const;
  engine::Transform* FloorTransform(int32_t floorId) const;
  void ParkBuilding(int32_t floorId, int32_t bId);
  // The game scope is being disposed: every service, scene object and registry entry taken from
  // it is let go.
  void DropScope();
  const GlobalSettings* Settings() const;

  sys::Dictionary<MaroviaCommon::BuildingType, sys::Dictionary<int32_t, Building*>> _allBuilding;
  sys::Dictionary<int32_t, Building*> AllServiceCenterDic;
  sys::Dictionary<int32_t, int32_t> _floorCompleteBuildDic;
  std::vector<Building*> _updateBuildings;
  float _updateTimer = 0.0f;
  // Saved buildings recovery could not place (no row, record or template): never recreated over.
  std::unordered_set<int32_t> _unrecoveredBIds;
  sys::Dictionary<std::string, engine::Ref<Building>> _cacheBuildingDic;
  DeckJPSUtility* jps_ = nullptr;
  IAnalytics* track_ = nullptr;
  IMissions* missions_ = nullptr;
  ITutorialGuide* tutorial_ = nullptr;
  SolicitingManager* soliciting_ = nullptr;
  BuildSpeedUpUIExecutor* buildSpeedUp_ = nullptr;
  SailingManager* sailing_ = nullptr;
  LobbyManager* lobby_ = nullptr;
  IContentPacks* packs_ = nullptr;
  bool _employeeManagementBuilt = false;
  std::vector<std::shared_ptr<EmployeeManagementBuildingDetail>> _employeeManagementUnlockInfos,
      _employeeManagementLockInfos;
  std::vector<std::shared_ptr<EmployeeManagementEmployeeDetail>> _employeeManagementUnlockDetails,
      _employeeManagementLockDetails;
  std::optional<sys::DateTime> _refreshEmployeeManagementDate;
  std::shared_ptr<char> lifeToken_ = std::make_shared<char>();
  void ResetEmployeeManagement();
  // The whole row set for one floor, built on the first refresh.
  void BuildEmployeeManagementRows();
  engine::Ref<engine::skeleton::SkeletonAnimation> _buildSmogAnim;
  void CreatePools();
  template <class T>
  void Park(ObjPool<T>* pool, T* view);
  std::unique_ptr<ObjPool<DIYOptionView>> _diyOptionPool;
  std::unique_ptr<ObjPool<EmployeeUnlockView>> _employeeUnlockPool;
  std::unique_ptr<ObjPool<EmployeeUpgradeBtn>> _employeeUpgradeBtnPool;
  std::unique_ptr<ObjPool<ServeManualView>> _serveManualViewPool;
  std::unique_ptr<ObjPool<ResidentView>> _residentViewPool;
  std::unique_ptr<ObjPool<ManualOperationView>> _manualOperationViewPool;
  std::unique_ptr<ObjPool<BuildingEngineer>> _buildingEngineerPool;
};

template <class Visit>
void BuildingManager::ForEachBuilding(bool ignoreBuilding, Visit&& visit) const {
  for (const auto& [type, inner] : _allBuilding) {
    for (const auto& [id, b] : inner) {
      if (ignoreBuilding || IsCompleted(b)) visit(b);
    }
  }
}

}  // namespace Marovia
