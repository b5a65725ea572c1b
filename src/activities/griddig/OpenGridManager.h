#pragma once
// The grid dig's operations on its saved record (module 1's live object, reached through the save
// facade): dug cells, the chosen layout, found gems, level completion and the five chests. Every
// change is saved at once, so a closed game resumes with the same board. The chest rewards are
// module 1's table, read once when the scope initialises.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activities/griddig/GemIndexData.h"
#include "data/assets/ConfigContainers.h"
#include "data/records/ActivitySaveRecords.h"
#include "framework/scope/AbstractRoles.h"

namespace Vosk {
class ModuleSystem;
}

namespace Marovia {

class ActivityAssetsManager;
class ActivitySaveModel;
class CommonModuleManager;
class OpenGridActivityExecutor;
struct OpenBoxReward;

class OpenGridManager : public Vosk::AbstractExecutor {
  SYS_TYPE(OpenGridManager, "Marovia.OpenGridManager", Vosk::AbstractExecutor)
 public:
  using RewardConfigDic = ConfigDic<int32_t, OpenBoxReward>;

  ~OpenGridManager() override;
  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) override;

  // True when `index` was dug already (nothing changes); otherwise records and saves it.
  bool AddEliminateGridIndex(int32_t index);
  void AddGemOccupyIndexData(std::vector<int32_t> gemList);
  // The gems all of whose cells are dug, ascending.
  std::vector<int32_t> CompleteGemList();
  void CompleteCountSaveData();
  void OpenGridLvUpdate();
  void AddBoxState(int32_t index, BoxState boxState);
  void ClearGridActivityData();
  static std::string GemSpineName(GridGemType type);
  static std::string GemSpineIdleName(GridGemType type);

  // The chest row of chest number `id` (1..5), or null.
  const OpenBoxReward* BoxReward(int32_t id) const;

  // Module 1's chest table (null when module 1 has none).
  const RewardConfigDic* OpenBoxRewards = nullptr;

 private:
  std::shared_ptr<OpenGridActivityData> Data();
  void Save();

  ActivitySaveModel* _saveModel = nullptr;
  ActivityAssetsManager* _assetsManager = nullptr;
  OpenGridActivityExecutor* _executor = nullptr;
  CommonModuleManager* _commonModule = nullptr;
  Vosk::ModuleSystem* _moduleSystem = nullptr;
};

}  // namespace Marovia
