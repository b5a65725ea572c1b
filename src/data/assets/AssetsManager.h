#pragma once
// The game scope's registry of configuration tables and loaded assets. The tables are read once
// per game scope: the general ones asynchronously through the scope's asset set (complete when the
// start-up load reports completion), the four built-in ones synchronously from the built-in
// resources. Rows are owned by the registry and handed out as `const T*` (null when absent); the
// public containers are shared with their readers and are not to be changed by them.
//
// A table that is missing, not a JSON list of rows, or holds a row with a key already present is
// reported by name in the log; what could be read is kept and every container stays a valid
// (possibly empty) container.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/assets/AssetDeliveryType.h"
#include "data/assets/ConfigContainers.h"
#include "data/config/records/ConfigEnums.h"
#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "framework/res/LoadHandle.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/collections/HashSet.h"
#include "runtime/core/Event.h"

namespace Vosk {
class ResSubSystem;
}

namespace engine {
class SkeletonDataAsset;
class Sprite;
class SpriteAtlas;
class Template;
}  // namespace engine

namespace MaroviaActivity {
struct LeaderboardRankRewardConfig;
}

namespace Marovia {

namespace mc = MaroviaCommon;
namespace ma = MaroviaActivity;

class MaroviaSaveModel;
struct GlobalSettings;
class AudioManager;
class IContentPacks;
class HalloweenSysManager;
class EdPassCardModelManager;
class TimePassCardSysManager;
class Building;
class BuildingMergeLoadingExecutor;

// The tables, each subsystem's in a holder of its own (data/assets/<Name>Tables.h), and the rows
// this header names; a source includes the holder or the row header it reads.
struct GeneralTables;
struct BuiltInTables;
struct ShopTables;
struct OfferTables;
struct CollectionTables;
struct ActivityTables;
struct MissionTables;
struct MergeTables;
struct SeasonalTables;
struct AccumulatedSolicitation;
struct BuildingConfig;
struct BuildingUpgradeConfig;
struct ChapteRewardConfig;
struct ChristmasCampConfig;
struct DIYItemInfo;
struct EmployeeConfig;
struct EmployeeUpgradeConfig;
struct EventCollectionConfig;
struct EventControlDetail;
struct FindGoodsCollectionConfig;
struct FloorUnlocking;
struct GoodsConfig;
struct MaroviaLvInfo;
struct MaroviaSkinConfig;
struct MergeEventConfig;
struct MissionConfig;
struct PortCollectionConfig;
struct PortData;
struct RecruitConfigUpgrade;
struct RemoteParam;
struct RoleCollectionConfig;
struct TaskDailyRewardConfig;
struct VisitorConfig;

class AssetsManager : public Vosk::AbstractSystem {
  SYS_TYPE(AssetsManager, "Marovia.AssetsManager", Vosk::AbstractSystem)
  ~AssetsManager() override;
 public:
  AssetsManager();
  void OnInit() override;

  // Table names read from their "_B" file under the merge-unlock scheme B.
  static const std::unordered_set<std::string>& SchemeBConfigs();
  static constexpr const char* ConfigPath = "MaroviaCore/Config/";
  static constexpr const char* ResourcesConfigPath = "Config/";

  // ---- the tables' holders (owned here, alive as long as the registry) ----
  ::Marovia::GeneralTables& General() { return *general_; }
  const ::Marovia::GeneralTables& General() const { return *general_; }
  BuiltInTables& BuiltIn() { return *builtIn_; }
  const BuiltInTables& BuiltIn() const { return *builtIn_; }
  ShopTables& Shop() { return *shop_; }
  const ShopTables& Shop() const { return *shop_; }
  OfferTables& Offers() { return *offers_; }
  const OfferTables& Offers() const { return *offers_; }
  CollectionTables& Collections() { return *collections_; }
  const CollectionTables& Collections() const { return *collections_; }
  ActivityTables& Activities() { return *activities_; }
  const ActivityTables& Activities() const { return *activities_; }
  MissionTables& Missions() { return *missions_; }
  const MissionTables& Missions() const { return *missions_; }
  MergeTables& Merge() { return *merge_; }
  const MergeTables& Merge() const { return *merge_; }
  SeasonalTables& Seasonal() { return *seasonal_; }
  const SeasonalTables& Seasonal() const { return *seasonal_; }

  // ---- general tables (AssetsManagerTables.cpp) ----
  // Queues the loads of the general tables in their order; returns at once.
  void LoadAllJson();
  // Queues the four mission tables (called by LoadAllJson).
  void LoadTaskConfig();
  // Queues a text load of the table (scheme-B rule applied); `cb` gets the text.
  void LoadJsonFile(const std::string& jsonName, std::function<void(const std::string&)> cb);
  // The addressable key of a table under the current merge-unlock scheme.
  std::string JsonFileKey(const std::string& jsonName) const;
  static std::string JsonFileKey(const std::string& jsonName, int32_t mergeUnlockType);
  // The merge-unlock A/B type (0: scheme A, 1: scheme B).
  virtual int32_t MergeUnlockType() const;

  // The names of the general tables in queue order.
  static const std::vector<std::string>& GeneralTableNames();
  // Runs a general table's parse step on its text; false when the name is not a general table.
  bool ParseTable(std::string_view jsonName, const std::string& text);

  // ---- built-in tables (AssetsManagerBuiltIn.cpp) ----
  // The built-in text asset "Config/" + name; empty when absent (the two flags are not used).
  std::string LoadJsonFileAtResources(const std::string& jsonName, bool hadValueB = false, bool hadValueC = false);
  void LoadBuildingConfig();
  void LoadBuildingOrderConfig();
  void LoadVisitorConfig();
  void LoadEmployeeUpgradeConfig();
  // The built-in parse steps on a given text.
  void ParseBuildingConfig(const std::string& text);
  void ParseBuildingOrderConfig(const std::string& text);
  void ParseVisitorConfig(const std::string& text);
  void ParseEmployeeUpgradeConfig(const std::string& text);

  // ---- lookups (AssetsManagerLookups.cpp) ----
  // Single rows; null when absent.
  const BuildingConfig* GetBuildingInfo(int32_t bId) const;
  const BuildingUpgradeConfig* GetBuildingUpgradeConfig(mc::BuildingType bType) const;
  const EmployeeConfig* GetEmployeeConfig(int32_t bId) const;
  const EventControlDetail* GetEventControlDetail(SailingEventType eType) const;
  const PortData* GetPortData(PortType Id) const;
  const PortCollectionConfig* GetPortCollectionConfig(PortType portType) const;
  const EventCollectionConfig* GetEventCollectionConfig(int32_t eventType) const;
  const EventCollectionConfig* GetEventCollectionConfig(SailingEventType eventType) const;
  const FindGoodsCollectionConfig* GetFindGoodsCollectionConfig(int32_t eventType) const;
  const RoleCollectionConfig* GetRoleCollectionConfig(mc::RoleType roleType) const;
  const MaroviaSkinConfig* GetSkinConfig(mc::MaroviaSkinType type) const;
  const MaroviaLvInfo* GetMaroviaLvInfo(int32_t lv) const;
  const MissionConfig* GetMissionConfig(int32_t mId) const;
  const ChapteRewardConfig* GetChapteRewardConfigDic(int32_t Id) const;
  const TaskDailyRewardConfig* GetTaskDailyRewardConfig(int32_t Id) const;
  const sys::HashSet<int32_t>* GetChapterIdToTaskIdDic(int32_t chapterId) const;
  const ma::LeaderboardRankRewardConfig* GetLeaderboardRankRewardConfig(int32_t round) const;
  // Null when `index` is not below the number of rows (a negative index is std::out_of_range).
  const AccumulatedSolicitation* GetCurAccumulatedSolicitationConfig(int32_t index) const;
  // Required keys: a missing one is std::out_of_range.
  const VisitorConfig& GetVisitorConfig(mc::RoleType rType) const;
  const EmployeeUpgradeConfig& GetEmployeeUpgradeConfig(int32_t eId) const;
  const MergeEventConfig& GetMergeEventConfig(int32_t bId) const;
  const DIYItemInfo& GetDIYItemInfo(mc::BuildingType bType, const std::string& diyName) const;

  // Values, with their defaults when the row is missing.
  int32_t GetBehaviorTime(int32_t id) const;       // 4; a range draws a whole number
  int32_t GetFirstBehaviorTime(int32_t id) const;  // 4
  int32_t GetBuildingLvLimitConfig(int32_t bId) const;  // 1
  int32_t GetBuildingCount(mc::BuildingType bType) const;  // 0
  int32_t GetFloorBuildingTotal(int32_t floor) const;      // 0
  int32_t GetBuildingOfflineRevenue(mc::BuildingType bType, int32_t lv) const;  // 0
  int32_t GetRoleLevel(mc::RoleType roleType) const;     // 0
  int32_t GetMaroviaLvExpDemand(int32_t lv) const;       // -1
  bool IsMaxMaroviaLv(int32_t lv) const;                 // true
  int32_t GetMaroviaLvGradeReward(int32_t lv) const;     // 0
  // The shop goods rows of one goods kind, in table order; null when there are none.
  const ConfigList<GoodsConfig>* GetGoodsConfigs(mc::GoodsType type) const;
  int32_t GetRecruitConfigLimitNumber(RecruitPoolID poolID) const;  // required
  const RecruitConfigUpgrade& GetRecruitConfigUpgrade(RecruitPoolID poolID, int32_t time) const;  // required
  int32_t GetBuildingManagerEID(int32_t bId) const;  // 0
  int32_t GetPropMax(mc::ActivityId activityId) const;  // 0
  std::string ReadAIName(int32_t nameId) const;         // ""
  const ChristmasCampConfig& GetChristmasCampConfig(int32_t round) const;  // the row of key 1 (required)
  bool IsDailyMission(int32_t mId) const;  // false
  std::string GetPortName(PortType Id) const;      // the port must exist (except 0)
  std::string GetRolePortName(PortType Id) const;  // the port must exist (except 0)

  // Lists (new) and containers (shared).
  std::vector<mc::RoleType> GetRoleTypesInPort(PortType portType) const;  // required
  std::vector<mc::RoleType> GetRoleTypesInPortBySoliciting(PortType strat, PortType end) const;
  ConfigList<MissionConfig> GetMissionConfigsWithNotComplete(int32_t level) const;
  const std::vector<mc::RoleType>& GetRoleCollectionList() const;
  const std::vector<mc::RoleType>& GetFourStarRoleCollectionList() const;
  const ConfigDic<int32_t, MaroviaLvInfo>& GetMaroviaLvInfos() const;
  const ConfigDic<PortType, PortData>& GetPortDic() const;
  const ConfigDic<int32_t, ChapteRewardConfig>& GetChapteRewardConfigDic() const;
  const sys::Dictionary<int32_t, ConfigList<MissionConfig>>& DailyChapterIdToTaskDic() const;
  const ConfigDic<int32_t, FloorUnlocking>& GetFloorUnlockings() const;

  // Remote switches: fixed answers.
  const Marovia::RemoteParam* RemoteParam() const { return nullptr; }
  bool GetHallowmasSwitch() const { return false; }
  bool GetChristmasSwitch() const { return false; }
  bool GetPayExtraSwitch() const { return false; }
  bool GetEdPassCardSwitch() const { return false; }
  bool GetTimePassCardLvSwitch() const { return false; }
  bool GetAllEnoughResSwitch(GiftType /*giftType*/) const { return true; }

  // ---- sprite atlases (AssetsManagerAtlases.cpp) ----
  // Core atlases are at CoreAtlasPath with the atlas name in place of {0}.
  static constexpr const char* DIYAtlasPath = "Building/DiyItem/Atlas/";
  static constexpr const char* DiyUIName = "DiyUI";
  static constexpr const char* OfflineSpinePath = "MaroviaCore/Spine/Offline/";
  static std::string CoreAtlasAddress(const std::string& atlasName);

  // Start-up atlases: each loader queues its atlas on the asset set; the completion fills the field.
  void LoadPanelAtlas();  // the nine panel atlases in order
  void LoadIllustratedPanelAtlas();
  void LoadSettlementAtlas();
  void LoadShopAtlas();
  void LoadRolePaintingAtlas();
  void LoadPortUIAtlas();
  void LoadPhotoPngAtlas();
  void LoadAssuresUIAtlas();
  void LoadVisitorPilotAtlas();
  void LoadGiftIconAtlas();
  void LoadAsyncMainAtlas();

  // Sprites of start-up and handle-kept atlases: null when the atlas is not loaded or has no
  // sprite of that name.
  std::shared_ptr<engine::Sprite> GetIllustratedPanelSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetSettlementPanelSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetShopPanelSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetRolePaintingSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetPortUISprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetPhotoPngSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetAssuresUISprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetVisitorPilotSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetGiftIconSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetSkinUI(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetSkinPreview(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetLevelUpSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetFloorBuildDetailsImage(const std::string& name) const;
  // Expects the start-up load to have filled the atlas: null with an error in the log otherwise.
  std::shared_ptr<engine::Sprite> GetMissionUISprite(const std::string& name) const;

  // Sprite queries over the start-up atlases: null when the atlas is not loaded or the name is
  // empty. Facility icons are searched once per name (null answers cached too); visitor heads
  // are cached once found.
  std::shared_ptr<engine::Sprite> GetFacilitySprite(const std::string& name);
  std::shared_ptr<engine::Sprite> GetNewEventSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetVisitorSherd(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetVisitorSherdSp(mc::RoleType roleType) const;
  std::shared_ptr<engine::Sprite> GetCommonSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetVisitorPopHeadSprite(const std::string& name);
  std::shared_ptr<engine::Sprite> GetVisitorPopHeadSprite(mc::RoleType roleType);

  // Lazy atlases: the first request loads the atlas synchronously; null when it cannot be loaded
  // (the next request tries again) or has no sprite of that name.
  std::shared_ptr<engine::Sprite> GetRewardWheelUI(const std::string& name);
  std::shared_ptr<engine::Sprite> GetPersonaliconUI(const std::string& name);
  std::shared_ptr<engine::Sprite> GetAutomationUI(const std::string& name);
  std::shared_ptr<engine::Sprite> GetPassCardUI(const std::string& name);
  std::shared_ptr<engine::Sprite> GetEmployeeHeadSprite(const std::string& name);
  std::shared_ptr<engine::Sprite> GetFindGoodsSprite(const std::string& name);
  std::shared_ptr<engine::Sprite> GetHalloweenPanelSprite(const std::string& name);
  std::shared_ptr<engine::Sprite> GetTimePassCardSprite(const std::string& name);
  std::shared_ptr<engine::Sprite> GetChristmasUI(const std::string& name);
  std::shared_ptr<engine::Sprite> GetMainAtlasSprite(const std::string& name);
  std::shared_ptr<engine::Sprite> GetOfflineSprite(const std::string& name);
  void LoadGuestLotteryAtlas();
  std::shared_ptr<engine::Sprite> GetGuestLotterySprite(const std::string& name);
  // Null, loading nothing, while the atlas is not loaded and the name is empty.
  std::shared_ptr<engine::Sprite> LoadDIYUIAtlas(const std::string& imageName);
  // Each gives a loaded lazy atlas back to the asset store and empties its field.
  void ReleaseRewardWheelAtlas();
  void ReleasePersonaliconAtlas();
  void ReleaseAutomationAtlas();
  void ReleasePassCardUIAtlas();
  void ReleaseEmployeeHeadAtlas();
  void ReleaseFindGoodsAtlas();
  void ReleaseGuestLotteryAtlas();
  void ReleaseHalloweenPanelAtlas();
  void ReleaseTimePassCardAtlas();
  void ReleaseChristmasUIAtlas();
  void ReleaseDiyUIAtlas();

  // Handle-kept atlases: loaded synchronously with the handle kept, released through it.
  void LoadSkinUIAtlasSync();
  void LoadSkinPreviewAtlasSync();
  void LoadLevelUpAtlas();
  // -1, 2 and 3 have an atlas; every call loads again, giving back the handle it replaces.
  void LoadFloorBuildDetailsAtlas(int32_t floor);
  void ReleaseSkinUI();
  void ReleaseSkinPreview();
  void ReleaseLevelUpAtlas();
  void ReleaseFloorBuildDetailsAtlas();

  // Decoration atlases, one building type at a time.
  static std::string GetAtlasPath(mc::BuildingType bType);  // "" for a type without one
  void LoadDIYAtlasAsync(mc::BuildingType bType);
  std::shared_ptr<engine::Sprite> GetDIYSprite(const std::string& name) const;
  void ReleaseDIYAtlas();
  bool HadDIYInfo(mc::BuildingType bType) const;
  std::shared_ptr<engine::Sprite> LoadDIYAtlas(mc::BuildingType bType, const std::string& imageName);  // null
  void ReleaseSailingStarAtlas() {}

  // Offline reward: skeleton data by name, cached until the offline atlas is released.
  engine::Ref<engine::SkeletonDataAsset> GetOfflineSpine(const std::string& name);
  void ReleaseOfflineAtlas();

  // Start-up atlases of the panels (the core ones are with the start-up load).
  engine::Ref<engine::SpriteAtlas> _illustratedPanelAtlas;
  engine::Ref<engine::SpriteAtlas> _settlementAtlas;
  engine::Ref<engine::SpriteAtlas> _shopUIAtlas;
  engine::Ref<engine::SpriteAtlas> _rolePaintingAtlas;
  engine::Ref<engine::SpriteAtlas> _portUIAtlas;
  engine::Ref<engine::SpriteAtlas> _photoPngAtlas;
  engine::Ref<engine::SpriteAtlas> _assuresUI;
  engine::Ref<engine::SpriteAtlas> _visitorPilot;
  engine::Ref<engine::SpriteAtlas> _giftIconAtlas;
  engine::Ref<engine::SpriteAtlas> _mainAtlas;
  engine::Ref<engine::SpriteAtlas> RewardWheelUIAtlas;
  engine::Ref<engine::SpriteAtlas> PersonaliconAtlas;
  engine::Ref<engine::SpriteAtlas> AutomationAtlas;
  engine::Ref<engine::SpriteAtlas> PassCardUIAtlas;
  engine::Ref<engine::SpriteAtlas> _employeeHeadAtlas;
  engine::Ref<engine::SpriteAtlas> _FindGoodsAtlas;
  engine::Ref<engine::SpriteAtlas> _guestLotteryAtlas;
  engine::Ref<engine::SpriteAtlas> _halloweenPanelAtlas;
  engine::Ref<engine::SpriteAtlas> _timePassUIAtlas;
  engine::Ref<engine::SpriteAtlas> _christmasAtlas;
  engine::Ref<engine::SpriteAtlas> _offlineAtlas;
  engine::Ref<engine::SpriteAtlas> _diyUIAtlas;
  engine::Ref<engine::SpriteAtlas> _skinUIAtlas;
  Vosk::LoadHandle _skinUIHandle;
  engine::Ref<engine::SpriteAtlas> _skinPreviewAtlas;
  Vosk::LoadHandle _skinPreviewHandle;
  engine::Ref<engine::SpriteAtlas> _levelUpAtlas;
  Vosk::LoadHandle _levelUpAtlasHandle;
  engine::Ref<engine::SpriteAtlas> FloorBuildDetails;
  Vosk::LoadHandle _floorBuildDetailsHandle;
  engine::Ref<engine::SpriteAtlas> _diyAtlas;
  mc::BuildingType _diyAtlasBType = mc::BuildingType::None;  // -1: none yet
  sys::Dictionary<mc::BuildingType, Vosk::LoadHandle> _diyAtlasHandleDic;
  // Created on first use.
  std::shared_ptr<sys::Dictionary<std::string, engine::Ref<engine::SkeletonDataAsset>>> offlineSpine;
  // Loads behind the lazy atlases (by atlas name) and the offline skeleton data (by name).
  sys::Dictionary<std::string, Vosk::LoadHandle> _lazyAtlasHandleDic;
  sys::Dictionary<std::string, Vosk::LoadHandle> _offlineSpineHandleDic;
  // Expires with the registry, so late completions of its own loads do nothing.
  std::shared_ptr<int> _assetGuard = std::make_shared<int>(0);

  // ---- scene templates, ship skins, skeleton data (AssetsManagerTemplates.cpp) ----
  static constexpr const char* LockAreaPrefabPath = "MaroviaCore/Prefabs/LockArea/{0}.prefab";
  static constexpr const char* FloorPrefabPath = "Floor/{0}.prefab";
  static constexpr const char* VisitorSKDataPath = "MaroviaCore/Spine/VisitorSpine/{0}/{1}.asset";
  static constexpr const char* EmployeeSKDataPath = "Spine/Employee/{0}/{1}.asset";
  static constexpr const char* OriginalSkinSpritePath = "ShipBody/Skin/Original/";
  // The ship-skin template name of a skin; "" for a skin without one (Lock, UnLock).
  static std::string SkinPrefabName(mc::MaroviaSkinType skinType);

  // Templates of the start-up groups by object name; the caller asks for a name the group holds
  // (null otherwise).
  engine::Ref<engine::Template> GetPersonPrefab(const std::string& name) const;
  engine::Ref<engine::Template> GetViewPrefab(const std::string& name) const;
  engine::Ref<engine::Template> GetSpecialSceneryPrefab(const std::string& name) const;
  // Completions of the start-up label loads: each group is made anew from the list.
  void OnSpecialSceneryLoaded(const std::vector<engine::Ref<engine::Template>>& list);
  void OnViewPrefabsLoaded(const std::vector<engine::Ref<engine::Template>>& list);
  void OnPersonPrefabsLoaded(const std::vector<engine::Ref<engine::Template>>& list);
  // Adds every skeleton under its name; a name already present keeps its first data.
  void OnEmployeeSpineLoaded(const std::vector<engine::Ref<engine::SkeletonDataAsset>>& list);
  // Keeps a loaded ship-skin template under its skin (the first one kept stays).
  void OnMaroviaSkinLoaded(mc::MaroviaSkinType skinType, const engine::Ref<engine::Template>& prefab);

  // Synchronous; null (nothing kept) when the catalogue has no such lock area.
  engine::Ref<engine::Template> GetLockAreaPrefab(const std::string& name);
  engine::Ref<engine::Template> GetPlotPrefab() const { return _plotPrefab; }
  void ReleasePlot();
  // Synchronous, nothing kept; null for a floor without a template.
  engine::Ref<engine::Template> GetFloorPrefab(int32_t floorID);
  // The kept template at once, else loaded asynchronously and kept; null for a skin without one.
  engine::Task<engine::Ref<engine::Template>> GetMaroviaSkinPrefab(mc::MaroviaSkinType skinType);
  std::shared_ptr<engine::Sprite> GetOriginalSkinSprite(const std::string& spName);

  static std::string VisitorSkDataPath(mc::RoleType roleType, const std::string& skName);
  // Queues the skeleton data of each role of the saved visitors once (start-up load).
  void InitVisitorSkDatas();
  void PreloadVisitorSkData(const VisitorConfig& vConfig);
  engine::Ref<engine::SkeletonDataAsset> GetVisitorSkData(const VisitorConfig& vConfig);

  static std::string EmployeeSkDataPath(EmployeeType eType, const std::string& skName);
  bool HadLoadEmployeeSkData(const std::string& skDataName) const;
  // Null when the data cannot be loaded.
  engine::Task<engine::Ref<engine::SkeletonDataAsset>> GetEmployeeSkData(EmployeeType eType,
                                                                        const std::string& skDataName);
  void ReleaseEmployeeSkData(const std::string& skName);

  // Templates, skins and skeleton data are kept in the start-up load's containers; staff
  // skeleton data loaded singly keeps its handle here.
  sys::Dictionary<std::string, Vosk::LoadHandle> _employeeSkHandleDic;

  // ---- start-up load (AssetsManagerLoad*.cpp) ----
  static constexpr const char* CoreAtlasPath = "MaroviaCore/Core/Textures/Atlas/{0}.spriteatlas";
  static constexpr const char* NightSceneFilmPath = "MaroviaCore/Prefabs/Polt/NightSceneFilm.prefab";
  static constexpr const char* SkinPrefabPath = "MaroviaCore/Prefabs/MaroviaSkin/{0}.prefab";
  static constexpr const char* MaroviaShipPrefabPath = "MaroviaCore/Prefabs/Grid/MaroviaShip.prefab";
  static constexpr const char* MaroviaBodyPrefabPath = "MaroviaCore/Prefabs/Grid/MaroviaBody.prefab";
  // The start-up load: queues everything the ship scene needs on the scope's asset set and
  // hands the queue to the resource system; `action` (may be null) runs after the loading
  // screen has finished and the pass services have read their tables. Once per scope. When a
  // required asset (a table, the ship, the ship body) did not load, the start stops there: the
  // failure is logged by name, `StartupFailed` fires and neither the pass services nor `action` run.
  void LoadAllAssets(std::function<void()> action);
  void LoadVisitor();
  void LoadBuilding();
  void LoadAssetsFinishInitSysData();
  void ShowStartupFailure();
  // Loads queued by the last LoadAllAssets (94 + visitor roles + buildings + port levels + film).
  int32_t StartupLoadCount() const { return startupLoadCount_; }
  // Required start-up loads that failed, by name, in the order they were found.
  const std::vector<std::string>& StartupFailures() const { return startupFailures_; }
  bool StartupDone() const { return startupDone_; }
  // Fires once when the start-up load stops on failed required loads (their names); the loading
  // panel then shows the player StartupFailedText (or the language table's text of its key).
  sys::Event<const std::vector<std::string>&> StartupFailed;
  static constexpr const char* StartupFailedTextKey = "Loading_des_failed";
  static constexpr const char* StartupFailedText =
      "The game's data could not be read, so the game cannot start. Please reinstall the game.";

  // The global tuning values, set by the start-up load.
  std::shared_ptr<::Marovia::GlobalSettings> GlobalSettings;
  // Start-up templates and atlases kept for the life of the scope.
  engine::Ref<engine::Template> _plotPrefab;
  engine::Ref<engine::Template> MaroviaShipPrefab;
  engine::Ref<engine::Template> MaroviaBodyPrefab;
  engine::Ref<engine::SpriteAtlas> _facilityIconAtlas;
  std::vector<engine::Ref<engine::SpriteAtlas>> AllSprite;
  engine::Ref<engine::SpriteAtlas> _commonResAtlas;
  engine::Ref<engine::SpriteAtlas> _visitorPopHeadAtlas;
  engine::Ref<engine::SpriteAtlas> NewEventAtlas;
  engine::Ref<engine::SpriteAtlas> VisitorSherd;
  engine::Ref<engine::SpriteAtlas> MergePropIconAtlas;
  engine::Ref<engine::SpriteAtlas> MissionUIAtlas;
  // Start-up label groups by object name.
  sys::Dictionary<std::string, engine::Ref<engine::Template>> allSprcialSceneryPair;
  sys::Dictionary<std::string, engine::Ref<engine::Template>> allViewPrefabPair;
  sys::Dictionary<std::string, engine::Ref<engine::Template>> allPersonPrefabPair;
  // Containers created by OnInit and the start-up load (their use: atlases, templates, skins).
  sys::Dictionary<std::string, std::shared_ptr<engine::Sprite>> _facilityIconDic;
  sys::Dictionary<std::string, std::shared_ptr<engine::Sprite>> _visitorPopHeadDic;
  sys::Dictionary<std::string, engine::Ref<engine::Template>> _viewPrefabDic;
  sys::Dictionary<mc::MaroviaSkinType, engine::Ref<engine::Template>> _maroviaSkinPrefabDic;
  sys::Dictionary<std::string, engine::Ref<engine::SkeletonDataAsset>> _visitorSkDataDic;
  sys::HashSet<mc::RoleType> _loadedRoleSkDatas;
  sys::Dictionary<std::string, engine::Ref<engine::SkeletonDataAsset>> _employeeSkDataDic;

  // ---- building templates (AssetsManagerBuildings.cpp) ----
  static constexpr const char* BuildingPrefabPath = "Building/Prefabs/{0}.prefab";
  static constexpr const char* DIYPrefabPath = "Building/Prefabs/Diy/{0}.prefab";
  // Works out the building templates to preload (placed, default, level-unlocked) and queues them.
  void InitBuildingPrefab();
  void AddBuildingPrefabName(const std::string& buildingName);
  // With `isInit` only extends the name list (start-up); otherwise reloads it for the current
  // level and loads those templates one after another.
  void AddBuildingPrefabByLevel(bool isInit);
  AssetDeliveryType QueryAssetDeliveryTypeByBId(int32_t bId) const;
  // Whether the content pack is on the device.
  bool ContentPresent(AssetDeliveryType kind) const;
  // The kept building template at once, else loaded and kept (the first of a name stays); a failed
  // load keeps nothing, so the next call tries again. Null when there is none.
  engine::Task<engine::Ref<engine::Template>> GetBuildingPrefab(const std::string& name);
  sys::Dictionary<std::string, engine::Ref<engine::Template>> _allBuildingPrefabPair;
  std::vector<std::string> _buildingPrefabNames;
  sys::Dictionary<std::string, sys::HashSet<int32_t>> _buildingPHHandleCounterDic;

  // ---- placeholders and decoration items (AssetsManagerPlaceholders.cpp) ----
  static constexpr const char* BuildingPlaceholderPath = "Building/Placeholder/{0}.png";
  // Building `bId` shows the picture; the set of a name is made on first use.
  void AddPHCounter(int32_t bId, const std::string& spName);
  // The placeholder picture while a building's template loads; one load per picture, shared by
  // every building that shows it. Null for an empty name.
  engine::Task<std::shared_ptr<engine::Sprite>> GetBuildingPlaceHolderSp(int32_t bId, const std::string& spName);
  // Building `bId` no longer shows the picture; the last building's release gives the load back.
  // A release by a building that never asked for it does nothing.
  void ReleasePlaceHolderSp(int32_t bId, const std::string& spName);
  // A decoration item template; one load per item, held for the life of the scope.
  engine::Task<engine::Ref<engine::Template>> GetDIYItemPrefab(const std::string& name);
  sys::Dictionary<std::string, engine::AsyncOperationHandle<engine::Sprite>> _buildingPHHandleDic;
  struct DIYItemLoad {
    Vosk::LoadHandle handle;
    engine::Task<engine::Ref<engine::Template>> result;
  };
  sys::Dictionary<std::string, DIYItemLoad> _diyHandleDic;
  sys::Dictionary<mc::BuildingType, engine::Ref<engine::SpriteAtlas>> BuildingMergeAtlas;

  // ---- port templates (AssetsManagerPort.cpp) ----
  static constexpr const char* PortPrefabPath = "Port/PortPrefab/{0}.prefab";
  static constexpr const char* PortBuildingPath = "Port/PortBuildings/{0}.prefab";
  static constexpr const char* PortBuildingNameFormat = "{0}_Building_{1}";
  // Queues the templates of the port where the ship lies or is bound.
  void LoadPortBuilding();
  sys::Dictionary<PortType, engine::Ref<engine::Template>> _portPrefab;
  sys::Dictionary<PortType, sys::Dictionary<std::string, engine::Ref<engine::Template>>> _PortBuildingDic;

  // Merge-board load counters of the current entry (the constructor sets taskCount to 2).
  int32_t completedCount = 0;
  int32_t taskCount = 2;

  // ---- merge-board set (AssetsManagerMerge.cpp) ----
  // Entering a board loads its atlases and both merge tables as one set, then opens it; each
  // entry owns its loads, so a completion of an earlier entry changes nothing. A table that
  // cannot be read counts as an empty one (logged), so the board still opens.
  static constexpr const char* MergeAltasPath = "MergeTextures/MergeAltas/Merge{0}Atlas.spriteatlas";
  static constexpr const char* MergeActivityAtlasName = "MergeActivityAtlas";
  static constexpr const char* MergeConfigName = "MergeConfig";
  static constexpr const char* MergeExtraRewardName = "MergeExtraReward";
  void EnterBuildingMerge(Building& building);
  void LoadBuildingMergeAssets(Building& building, std::function<void()> action);
  void BuildingMergeEndLoad(const std::function<void()>& action);
  std::shared_ptr<engine::Sprite> GetBuildingMergeSprite_1(const std::string& spriteName) const;
  // Loads of one type share one atlas load; an atlas replaced by a later load is released.
  engine::Task<std::shared_ptr<engine::Sprite>> GetBuildingMergeSprite(mc::BuildingType buildingType,
                                                                       std::string spriteName);
  std::shared_ptr<engine::Sprite> LoadMergeActivityAtlas(const std::string& name) const;
  void ReleaseBuildingMergeAsset(int32_t bId);
  void ReleaseBuildingMergeAtlas(int32_t bId);
  // Read the opened building's part of the two merge tables; a repeated key keeps its first row
  // (logged). False when the text is not a list of rows (the dictionaries are then empty).
  bool ReadMergeConfig(const std::string& text, int32_t buildingId);
  bool ReadMergeExtraReward(const std::string& text, int32_t buildingId);
  // The opened board's rows are in Merge() (MergeTables.h).
  engine::Ref<engine::SpriteAtlas> MergeActivityAtlas;

  // ---- port sets (AssetsManagerPort.cpp) ----
  // The destination's templates at the start of a voyage: its scene template, then its building
  // templates one after another.
  void LoadPortPrefab(PortType portType);
  void AsyncLoadPortBuilding(PortType portType);
  engine::Task<engine::Ref<engine::Template>> GetPortPrefab(PortType portType);
  engine::Task<engine::Ref<engine::Template>> GetPortBuildingPrefab(PortType portType, std::string name);
  void ReleasePortPrefab();
  void ReleasePortPrefab(PortType portType);
  void ReleaseAllPortBuilding();
  void ReleasePortBuilding(const std::string& name);
  engine::Task<std::shared_ptr<engine::Sprite>> GetPortInvestSprite(std::string imageName);
  void ReleasePortInvestSprite();
  static constexpr const char* PortInvestAtlasName = "PortInvest";
  engine::Ref<engine::SpriteAtlas> PortInvestAtlas;

 protected:
  void Disposeable(bool disposing) override;

 private:
  using ParseStep = void (AssetsManager::*)(const std::string& text);
  struct TableEntry {
    const char* name;
    ParseStep parse;
    bool mission;  // queued by LoadTaskConfig
  };
  static const std::vector<TableEntry>& GeneralTables();
  void QueueTable(const TableEntry& entry);
  // Lowers a saved ship level above the table's last level (after the level table has loaded).
  void CorrectSavedLevel(int32_t maxLv);

  // Parse steps of the general tables, one per table (AssetsManagerTables.cpp).
  void ParseAnimationConfig(const std::string& text);
  void ParseBuildingUpgradeConfig(const std::string& text);
  void ParseLevelExpConfig(const std::string& text);
  void ParseTaskData(const std::string& text);
  void ParseTaskDailyData(const std::string& text);
  void ParseChapteReward(const std::string& text);
  void ParseTaskDailyReward(const std::string& text);
  void ParseGoodsConfig(const std::string& text);
  void ParsePassConfig(const std::string& text);
  void ParseGiftConfig(const std::string& text);
  void ParseSelectableConfig(const std::string& text);
  void ParseDailyConfig(const std::string& text);
  void ParseEndlessConfig(const std::string& text);
  void ParsePiggyBankConfig(const std::string& text);
  void ParseGiftTimeConfig(const std::string& text);
  void ParseGiftLimitationConfig(const std::string& text);
  void ParseRoleCollectionData(const std::string& text);
  void ParseDIYItemConfig(const std::string& text);
  void ParsePortData(const std::string& text);
  void ParseMaroviaSkinConfig(const std::string& text);
  void ParseEventControl(const std::string& text);
  void ParseFloorUnlockHintItemConfig(const std::string& text);
  void ParseEventCollectionData(const std::string& text);
  void ParsePortCollectionData(const std::string& text);
  void ParseArticleCollectionData(const std::string& text);
  void ParseIconcollectionprogress(const std::string& text);
  void ParseOfflineRevenue(const std::string& text);
  void ParseEmployeeConfig(const std::string& text);
  void ParseTurntable(const std::string& text);
  void ParseActivity(const std::string& text);
  void ParseCommodity(const std::string& text);
  void ParseBuildingUnlocking(const std::string& text);
  void ParseRecruitData(const std::string& text);
  void ParseAccumulatedSolicitation(const std::string& text);
  void ParseFloorUnlocking(const std::string& text);
  void ParseReturnConfig(const std::string& text);
  void ParseManageConfig(const std::string& text);
  void ParseHalloweenConfig(const std::string& text);
  void ParseOfflineLvUp(const std::string& text);
  void ParseSocialMediaConfig(const std::string& text);
  void ParsePortInvestData(const std::string& text);
  void ParseRankConfig(const std::string& text);
  void ParseQuestionnaireSurveyData(const std::string& text);
  void ParseActivityCarouselConfig(const std::string& text);
  void ParseJigsawPuzzleRewardConfig(const std::string& text);
  void ParseJigsawPuzzleEventConfig(const std::string& text);
  void ParseActivityEventControl(const std::string& text);
  void ParseActivityEventConfig(const std::string& text);
  void ParseMergeEventConfig(const std::string& text);
  void ParseLeaderboardAIConfig(const std::string& text);
  void ParseAINames(const std::string& text);
  void ParseLeaderboardAIProLimit(const std::string& text);
  void ParseJigsawPuzzleCheckConfig(const std::string& text);
  void ParseRankReward(const std::string& text);
  void ParseOpenBoxReward(const std::string& text);
  void ParseMergeReward(const std::string& text);
  void ParseMergeOpenOrder(const std::string& text);
  void ParseFruitConfig(const std::string& text);
  void ParseHeadSculpture(const std::string& text);
  void ParseHalloweenPassConfig(const std::string& text);
  void ParseEDPassCardConfig(const std::string& text);
  void ParseTimePassConfig(const std::string& text);
  void ParseEDPassCardLvConfig(const std::string& text);
  void ParsePassSeason(const std::string& text);
  void ParseChristmasLeaderboard(const std::string& text);
  void ParseChristmasCamp(const std::string& text);

  std::unique_ptr<::Marovia::GeneralTables> general_;
  std::unique_ptr<BuiltInTables> builtIn_;
  std::unique_ptr<ShopTables> shop_;
  std::unique_ptr<OfferTables> offers_;
  std::unique_ptr<CollectionTables> collections_;
  std::unique_ptr<ActivityTables> activities_;
  std::unique_ptr<MissionTables> missions_;
  std::unique_ptr<MergeTables> merge_;
  std::unique_ptr<SeasonalTables> seasonal_;

  Vosk::ResSubSystem* resSubSystem = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  AudioManager* _audioManager = nullptr;
  IContentPacks* _remoteAssetPackMgr = nullptr;
  HalloweenSysManager* _halloweenSysManager = nullptr;
  EdPassCardModelManager* _edPassCardModelManager = nullptr;
  TimePassCardSysManager* _timePassCardSysManager = nullptr;

  // Start-up load state (AssetsManagerLoad*.cpp).
  void QueueCoreAtlases();
  void QueueStartupTemplates();
  void QueueCurrentSkin();
  void FinishStartupLoad(const std::function<void()>& action);
  void CheckRequiredLoads();
  void NoteRequiredFailure(const std::string& name);
  int32_t startupLoadCount_ = 0;
  std::vector<std::string> startupFailures_;
  bool startupDone_ = false;
  // Ids remembered by InitBuildingPrefab for the lower-hold staff pass.
  std::vector<int32_t> _initBuildingIds;

  // Merge-board set state (AssetsManagerMerge.cpp).
  using AtlasCallback = std::function<void(engine::Ref<engine::SpriteAtlas>)>;
  // The type's merge item atlas when held, else one shared load that holds it.
  void LoadMergeItemAtlas(mc::BuildingType type, AtlasCallback done);
  void ReadMergeTable(const std::string& name, int32_t entry, int32_t buildingId, const std::function<void()>& action);
  BuildingMergeLoadingExecutor* _mergeLoadingExecutor = nullptr;
  int32_t mergeEntry_ = 0;  // the entry whose completions count
  Vosk::LoadHandle _mergeActivityAtlasHandle;
  sys::Dictionary<mc::BuildingType, Vosk::LoadHandle> _buildingMergeAtlasHandles;
  sys::Dictionary<mc::BuildingType, std::vector<AtlasCallback>> _mergeAtlasWaiters;
  Vosk::LoadHandle _portInvestAtlasHandle;
  bool portInvestLoading_ = false;
  std::vector<std::function<void()>> portInvestWaiters_;
};

}  // namespace Marovia
