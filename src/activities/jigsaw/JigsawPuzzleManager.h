#pragma once
// The jigsaw's rules in the activity module: which line rewards are due (asked of module 1),
// where they sit on the board, and the sync the jigsaw screen runs when it opens: taken fragments
// placed, due lines marked paid, the record saved, then each due line paid from its reward row
// with the reason activity_puzzle. Once every fragment is taken the board's lists start over.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "activities/jigsaw/JigsawPuzzleRewardLayout.h"
#include "data/assets/ConfigContainers.h"
#include "framework/scope/AbstractRoles.h"

namespace MaroviaActivity {
struct JigsawPuzzleRewardConfig;
}

namespace Vosk {
class ModuleSystem;
}

namespace Marovia {

class ActivityAssetsManager;
class ActivitySaveModel;
class CommonModuleManager;

class JigsawPuzzleManager : public Vosk::AbstractExecutor {
  SYS_TYPE(JigsawPuzzleManager, "Marovia.JigsawPuzzleManager", Vosk::AbstractExecutor)
 public:
  using RewardConfigDic = ConfigDic<int32_t, MaroviaActivity::JigsawPuzzleRewardConfig>;

  ~JigsawPuzzleManager() override;
  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }

  // The due line rewards, asked of module 1 and kept for the next sync.
  std::vector<int32_t> RewardIds();
  std::vector<MaroviaActivity::JigsawPuzzleRewardLayout> GetRewardLayouts() const;
  void SyncData();
  void SaveData();
  bool IsAllCollect() const { return _isAllCollect; }

  // Module 1's reward table (null when module 1 has none).
  const RewardConfigDic* JigsawPuzzleRewardConfigDic = nullptr;
  // The row of line `id`, or null.
  const MaroviaActivity::JigsawPuzzleRewardConfig* RewardConfig(int32_t id) const;

 private:
  void Pay(int32_t rewardId);

  ActivitySaveModel* _saveModel = nullptr;
  ActivityAssetsManager* _assetsManager = nullptr;
  CommonModuleManager* _commonModule = nullptr;
  Vosk::ModuleSystem* _moduleSystem = nullptr;
  std::vector<int32_t> _rewardIds;
  bool _isAllCollect = false;
};

}  // namespace Marovia
