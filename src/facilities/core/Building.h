#pragma once
// One facility on a deck: the scene component of a building template. It binds the building's save
// record to its table rows, collects the template's markers into queue points, facility slots and
// custom-id sets, and shows or hides parts of the template by level.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "data/records/FacilityRecords.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Task.h"
#include "game/floor/IListenFloorChange.h"
#include "game/state/DIYMode.h"
#include "facilities/core/BuildingEnums.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "framework/scope/MonoBase.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class ComponentFields;
template <class T>
class FieldList;
class GameObject;
class Renderer;
class Transform;
}

namespace Marovia {

struct BuildingConfig;
struct BuildingConfigLevel;
struct BuildingSaveData;
struct BuildingUpgradeConfig;
struct BuildingEmployeeSaveData;
struct EmployeeConfig;
struct EmployeeSaveData;
class BuildingFsmImpl;
class ManualOperationView;
struct TaskInfo;
class Employee;
class BITrigger;
class AssetsManager;
class MaroviaSaveModel;
class DIYOptionView;
class MergePropView;
class BuildingCollectCoin;
class BuildCompleteView;
class ResidentView;
class EmployeeUnlockView;
class EmployeeUpgradeBtn;
struct BuildingUpgradeInfo;

class Building : public Vosk::MonoBase, public engine::IPointerClickHandler, public IListenFloorChange {
  SYS_TYPE(Building, "Marovia.Building", Vosk::MonoBase)
 public:
  using SlotMap = sys::Dictionary<std::string, std::shared_ptr<FacilityData>>;

  Building();
  ~Building() override;
  std::type_index LifeScopeType() const override;

  // Set in the template.
  int32_t bId = 0;
  engine::Ref<engine::GameObject> buildingContainer;  // the built content; hidden on other decks
  engine::Ref<BITrigger> ExitTrigger;
  engine::Ref<engine::Transform> smogCon;  // anchor of the completion smoke; may be absent
  engine::Ref<engine::Transform> operationP;  // where manual-operation views sit; may be absent
  float smogAnimScale = 2.4f;

  // Run-time state.
  std::shared_ptr<BuildingSaveData> Data;
  BuildingUpgradeEntrance Entrance = BuildingUpgradeEntrance::None;
  std::vector<BITrigger*> EnterLineUpTriggers, PayLineUpTriggers, CheckPointTriggers, PayLineUpNearestTriggers,
      EntrancePointTriggers, ConsultPointTriggers, ActivityLineUpPointTriggers;
  sys::Dictionary<std::string, BITrigger*> CustomIdTriggerDic;
  sys::Dictionary<int32_t, BITrigger*> MergeItemTriggerDic;
  std::unordered_set<std::string> UnlockCustomIds, LockCustomIds, DIYCustomIds;
  sys::Dictionary<FacilityType, SlotMap> FacilitiesDataDic;
  const BuildingConfig* Config = nullptr;
  const BuildingUpgradeConfig* UpgradeConfig = nullptr;
  // The building's visitor-flow controller, made by the kind in SetUp.
  std::shared_ptr<BuildingFsmImpl> FsmImpl;

  // One-time set-up; later calls do nothing.
  void Init();
  // Binds the save record; the first call configures the building from its table rows, later
  // calls (a save with sync) only replace the record.
  void SetSaveData(std::shared_ptr<BuildingSaveData> saveData, std::function<void()> initJPSCb);
  // Collects the template's markers. False when the template repeats a custom id or a merge index:
  // an authoring error that ends the set-up (the error is logged).
  bool InitTriggers();

  // Points and slots.
  int32_t EnterLineUpCount() const;  // at most 4
  BITrigger* FindTrigger(const std::string& customId) const;
  std::vector<BITrigger*> FindTriggers(FacilityType type) const;
  int32_t FindFacilityCount(FacilityType type) const;
  const SlotMap* FindFacilities(FacilityType type) const;
  // Idle slots of the type by their trigger's FMark (stable), Busy and Reserve ones skipped.
  std::vector<std::shared_ptr<FacilityData>> FindIdleFacilities(FacilityType type,
                                                                const std::vector<std::string>* ignoreList) const;
  int32_t FindIdleFacilitiesCount(FacilityType type) const;
  std::shared_ptr<FacilityData> FindIdleFacility(FacilityType type, bool random,
                                                 const std::vector<std::string>* ignoreList) const;
  std::shared_ptr<FacilityData> FindFacilityData(FacilityType type, const std::string& customId) const;
  std::shared_ptr<FacilityData> FindFacilityData(const BITrigger* trigger) const;
  BITrigger* GetEntranceTrigger() const;
  int32_t GetEmployeeId(const BITrigger* trigger) const;
  bool DidItemUnlocked(const std::string& customId) const { return UnlockCustomIds.count(customId) > 0; }

  // Positions in the building's own space.
  // Puts the trigger with the custom id at a local position; nothing when there is none.
  void MoveTrigger(const std::string& customId, engine::Vector3 localPos);
  engine::Vector3 TriggerLocPos(const BITrigger* trigger) const;
  engine::Vector3 StandALocPos(const BITrigger* trigger) const;
  engine::Vector3 StandBLocPos(const BITrigger* trigger) const;
  float TriggerLocPosZ(const BITrigger* trigger) const;
  // z rounded to the nearest 1/rate, halves away from zero.
  static float RoundToLayer(float z, float rate);

  // Levels.
  void HandleTriggersByLevel(bool isInit, bool isPreview);
  void HandleCustomIdsByLevel(int32_t level);
  bool IsMaxLevel() const;
  const BuildingConfigLevel* NextLevelInfo() const;
  // False at the maximum level; else whether the player's coins cover the next level's cost.
  bool EnoughToUpgrade() const;
  void Upgrade();
  void CompleteBuild();
  void CompleteUpgrade();
  virtual void CompleteBuildAnim();
  // The open limited-time activities changed; nothing in the base.
  virtual void OnActivityChanged() {}
  void CheckBuildState();
  // Moves the camera onto the building at the widest zoom; through its option view so far.
  void FocusCenter();
  void HideContent(bool hide);
  // Shows the content only on the building's own deck (the outside view changes nothing); the
  // floor manager tells every building.
  void FloorChange(int32_t floor) override;

  // Kind hooks.
  virtual void SetUp() {}
  virtual void AdjustItemPos(int32_t) {}
  // The game's pause and speed: the base pauses or sets the speed of every hired employee's
  // animation; kinds with animated objects of their own add theirs.
  virtual void Pause(bool isPause);
  virtual void SpeedUp(float speed);
  // Where the kind's manual-operation views sit: the operation point, else the building.
  engine::Vector3 OperationPos() const;
  virtual void OnUpdate(float) {}
  // The coin bubble's and the merge-prop view's texts after a language change.
  virtual void UpdateText();

  // Saves the record with sync.
  void SaveData();
  // The building manager's smoke at the anchor, when there is one.
  void PlaySmogAnim();

  // A tap on the built content opens its upgrade in the building panel; nothing on a site, in
  // decoration mode, on the foredeck or while the click gate refuses.
  void OnPointerClick(engine::PointerEventData& eventData) override;
  // The bubble's tap: books the stored coins and, in every case, frees the visitor waiting to pay.
  void OnTapCollectCoinView();

  // Tap-to-work views of manual operations, by operation type (every type has a list from Init).
  sys::Dictionary<OperationType, std::vector<engine::Ref<ManualOperationView>>> ManualOperationViews;
  // A pooled view under the container at the world position; null without its template.
  ManualOperationView* AddOperationView(OperationType type, float costTime, engine::Vector3 position,
                                        BuildingFsmImpl* controller, std::shared_ptr<TaskInfo> task);
  void RemoveOperationView(ManualOperationView* view);
  void RemoveOperationViews(OperationType type);
  void RemoveAllOperationViews();
  virtual void ShowAllOperationViews(bool show);

  // Per frame while the game runs: the visitor flow, then the kind.
  void Update() override;

  // Visitor-flow hooks the base calls; they reach the controller when the kind made one.
  virtual void FsmOnUpdate(float deltaTime, float speedUpDeltaTime);
  virtual void FsmCheckWaitPayVisitor();
  virtual void FsmBuildingUpgrade();
  virtual void FsmContinueToRun();
  virtual int32_t FsmCapacity() const;
  virtual void FsmResetStatus();

  // Visitor flow.
  int32_t FloorId() const;
  void RefreshCollectCoin(bool anim);
  // The share (0..1) of the payment a cashier is settling, shown on the coin view.
  void SetCollectCoinProgress(float progress);
  float CollectCoinProgress = 0.0f;
  void RefreshMergePropUI() {}
  // A payment being settled (0..1) moves the merge-prop view towards the next prop; nothing once
  // the board holds 10 props or without a known target.
  void UpdateMergePropProgress(float settlementProgress);
  void RefreshMergeItems() {}

  // Staff.
  int32_t EmployeeRevenue = 0;     // summed revenue of the hired staff
  float ManagerRevenuePer = 0.0f;  // the manager's share as a fraction
  const Marovia::EmployeeConfig* EmployeeConfig = nullptr;
  std::shared_ptr<Marovia::BuildingEmployeeSaveData> BuildingEmployeeSaveData;
  sys::Dictionary<int32_t, engine::Ref<Employee>> UnlockEmployeeDic;
  sys::Dictionary<int32_t, BITrigger*> EmployeeTriggerDic, EmployeeUnlockTriggerDic;
  void InitEmployee();
  void UnlockDefaultEmployee();
  void ActivateEmployees();
  void ActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, bool showEmployee);
  // The employee idles at its home place and pose with no task (status 0).
  void ResetEmployee(Employee* employee);
  std::pair<BITrigger*, Employee*> FindEmployee(int32_t eId) const;
  void UnlockNewEmployee(int32_t employeeId, bool isDefault, bool showEmployee);
  void EmployeeUpgrade(int32_t employeeId);
  // Tester tools: every hired employee to its top level.
  void EmployeeUpgradeToMax();
  bool IsEmployeeMaxLv(const EmployeeSaveData& eData) const;
  void CalcEmployeeRevenue();
  std::string ManagerRevenue() const;
  // A hired staff member is a manager (cached once true).
  bool HadManager();
  bool IsFullStaff(bool ShowRewardPanel);
  void AllEmployeeMaxLv(bool ShowRewardPanel);
  float AutomateProgree() const;
  bool AutomateState() const;
  void LockEmployeeSaveData();
  void AllEmployeeMaxLvSaveData();
  void SaveEmployeeData();
  // Upgrade buttons are shown over every hired employee but the engineers.
  std::vector<int32_t> EmployeeUpgradeBtnIds() const;
  // Hires the manager without showing it, then brings the camera to the facility for its arrival.
  void UnlockManagerAnim(int32_t eId);
  // The hint mark of that staff member's in-scene upgrade button, when one is shown.
  void RefreshTagTip(int32_t employeeId);
  bool isContainEmployee(int32_t id) const { return EmployeeTriggerDic.ContainsKey(id); }
  // The building's unlock markers by employee id.
  virtual const sys::Dictionary<int32_t, BITrigger*>& GetEmployUnlockTriggerDic() const { return EmployeeUnlockTriggerDic; }
  // Hook of the kinds: attach a placed employee to the controller.
  virtual void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>&, Employee*) {}

  // Decoration mode and decorations.
  virtual void OnDiyModeChanged(DIYMode mode);
  void ShowDIYOption(bool show);
  // The option view of the restaurant's "Floor" slot, for the tutorial; null elsewhere.
  engine::Transform* TutFloorDiyOption() const;
  void SetFocusDIYItemZ(const std::string& customId, bool enter, std::function<void()> completeCb);
  // Shows variant `orderId` in the slot, loading its template when no child is that variant. Not
  // awaited by callers; of two displays of one slot the later one wins.
  virtual void DisplayDIYItem(BITrigger* fTrigger, int32_t orderId);
  void ChangeDIYItem(const std::string& customId, int32_t orderID, bool save);
  static BITrigger* GetDIYTrigger(engine::Transform* trans);
  // The decoration item chosen in a slot: the child whose order is the saved choice, else the
  // first item; null without items.
  BITrigger* GetCurDIYItemTrigger(BITrigger* fTrigger) const;
  std::string GetDIYItemPrefabName(const std::string& nameKey, int32_t order) const;
  void BuildingPreview();
  void EnterUpgradePreview();
  void ExitUpgradePreview();
  void ChangeDIYPreviewColor();
  // Colours the shared materials of the container's active renderers 15 ms later.
  void ChangeBuildingColor(engine::Color color);
  void ShowAndChangeFacilityColor(BITrigger* unlockFacility, engine::Color color);
  // Colours the renderer's own materials 10 ms later.
  void SetMaterialColor(engine::Renderer* mRenderer, engine::Color color);
  void SetMaterialColor(engine::GameObject* obj, engine::Color color);
  void SetUpRedDotDIYItemData();
  bool HaveNewDIYItem() const;
  void ClearRedDotDIYItem();
  void PayDIYCountEvent();
  void PayDIY_AD_CountEvent();
  void ShowMergePropView();
  // The merge view over the building redraws its board's state (after an unlock, say).
  void RefreshMergePropView();
  virtual void RefreshResident();
  // Hides the coin bubble (decoration mode) or restores it; nothing without one.
  void ShowCollectCoinView(bool show);
  // A cashier's stored-payment cap becomes the bubble's.
  void SetCollectCoinViewCapacity(Employee* employee);
  // Shows or hides the work-progress and laziness markers of every hired employee.
  void ShowEmployeeWorkProgressCon(bool show);
  // The staff's views for a building-panel mode: in Upgrade the unlock markers of free slots, the
  // upgrade buttons of hired staff and a guest room's resident button; in None all go back to
  // their pools; in other modes they hide. The staff's own markers show only in None.
  void ControlEmployeeOperateView(DIYMode diyMode);
  // Shows each hired employee's upgrade button, taking one from the pool where none is placed yet.
  void RefreshEmployeeUpgradeBtns();
  engine::Ref<engine::Transform> ResidentPoint;  // where a guest room's resident button stands
  std::vector<engine::Ref<EmployeeUnlockView>> _employeeUnlockViews;
  sys::Dictionary<int32_t, engine::Ref<EmployeeUpgradeBtn>> _employeeUpgradeBtns;
  const BuildingUpgradeInfo* NextUpgradeInfo() const;

  static constexpr float DIYFocusZ = -40.1f;
  static engine::Color PreviewColor();
  engine::Ref<engine::Transform> BuildShadow;
  engine::Ref<Marovia::MergePropView> MergePropView;
  engine::Ref<Marovia::BuildingCollectCoin> CollectCoinView;  // may be absent
  engine::Ref<Marovia::BuildCompleteView> buildCompleteView;  // may be absent
  engine::Ref<Marovia::ResidentView> _residentView;
  sys::Dictionary<std::string, std::vector<BITrigger*>> DIYHideChilds;
  std::vector<engine::Ref<DIYOptionView>> _diyOptionViews;
  sys::Dictionary<std::string, float> _customIDLocZDic;

  // The template fields every building shares; kinds declared with a field list include them.
  static void DeclareFields(engine::FieldList<Building>& f);
  void ReadFields(const engine::ComponentFields& f);

 private:
  bool _completeBannerPlays = false;
  engine::Task<void> DisplayDIYItemAsync(engine::Ref<BITrigger> fTrigger, int32_t orderId, int32_t ticket);
  engine::Task<void> ChangeBuildingColorAsync(std::vector<engine::Ref<engine::Renderer>> renderers, engine::Color color);
  engine::Task<void> SetMaterialColorAsync(engine::Ref<engine::Renderer> renderer, engine::Color color);
  // Each bundled renderer draws with its own material, so a tint stays inside its building.
  void OwnMaterials(engine::GameObject* root);
  sys::Dictionary<std::string, int32_t> _diyDisplayTickets;
  // The interior's walk grid, path id = building id.
  void BakeWalkGrid();
  void AddSlot(const BITrigger* trigger);
  void ShowTrigger(BITrigger* trigger, bool show);

  MaroviaSaveModel* saveModel_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  float layerRate_ = 0.0f;  // the tile-map settings' depth rate
  std::string _buildingName;
  bool _hadInit = false;
  bool _hadManager = false;
  bool _isFullStaff = false;
};

}  // namespace Marovia
