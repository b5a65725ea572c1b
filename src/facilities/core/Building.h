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
#include "engine/math/Vector3.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "framework/scope/MonoBase.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class ComponentFields;
class GameObject;
}

namespace Marovia {

struct BuildingConfig;
struct BuildingConfigLevel;
struct BuildingSaveData;
struct BuildingUpgradeConfig;
class BITrigger;
class BuildingFsmImpl;
class AssetsManager;
class MaroviaSaveModel;

class Building : public Vosk::MonoBase {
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

  // One of the hired staff (the saved staff record) is a manager.
  bool HadManager() const;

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
  engine::Vector3 TriggerLocPos(const BITrigger* trigger) const;
  engine::Vector3 StandALocPos(const BITrigger* trigger) const;
  float TriggerLocPosZ(const BITrigger* trigger) const;
  // z rounded to the nearest 1/rate, halves away from zero.
  static float RoundToLayer(float z, float rate);

  // Levels.
  void HandleTriggersByLevel(bool isInit, bool isPreview);
  void HandleCustomIdsByLevel(int32_t level);
  bool IsMaxLevel() const;
  const BuildingConfigLevel* NextLevelInfo() const;
  void Upgrade();
  void CompleteBuild();
  void CompleteUpgrade();
  virtual void CompleteBuildAnim();
  void CheckBuildState();
  void HideContent(bool hide);

  // Kind hooks.
  virtual void SetUp() {}
  virtual void AdjustItemPos(int32_t) {}
  virtual void OnUpdate(float) {}
  virtual void UpdateText() {}

  // Saves the record with sync.
  void SaveData();

  void ReadFields(const engine::ComponentFields& f);

 private:
  void AddSlot(const BITrigger* trigger);
  void ShowTrigger(BITrigger* trigger, bool show);

  MaroviaSaveModel* saveModel_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  float layerRate_ = 0.0f;  // the tile-map settings' depth rate
  std::string _buildingName;
  bool _hadInit = false;
};

}  // namespace Marovia
