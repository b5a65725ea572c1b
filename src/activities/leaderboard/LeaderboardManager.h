#pragma once
// The race's service in the activity module: the rank reward of the player's place (paid with the
// reason activity_rank), what the race screen stores as shown, and the end of a round once its
// result has been shown. It works on module 1's own race record.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/enums/GameEnums.h"
#include "framework/scope/AbstractRoles.h"

namespace MaroviaActivity {
struct LeaderboardRankRewardInfo;
}

namespace Marovia {

class ActivityAssetsManager;
class ActivitySaveModel;
class CommonModuleManager;
struct LeaderboardSaveData;
struct RewardInfo;

class LeaderboardManager : public Vosk::AbstractExecutor {
  SYS_TYPE(LeaderboardManager, "Marovia.LeaderboardManager", Vosk::AbstractExecutor)
 public:
  using RewardList = std::vector<std::shared_ptr<RewardInfo>>;

  ~LeaderboardManager() override;
  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return {}; }

  std::shared_ptr<::Marovia::LeaderboardSaveData> LeaderboardSaveData();
  // Target reached and a reward to give: evaluating it pays that reward.
  bool HadReward();
  RewardList GetRewardInfos(bool addRes);
  // The reward of a place, null beyond the round's row (or without one).
  const MaroviaActivity::LeaderboardRankRewardInfo* GetRankRewardInfo(int32_t ranking);
  void CreateRewardInfo(RewardList& list, MaroviaCommon::GoodsType goodsType, float value, bool addRes);
  void SetPreData();
  void SaveData();
  bool IsNeedWaitAnimEnd();
  // A WaitToEnd round becomes WaitToPreview, its page unseen, the finish reported.
  void CheckSetEnd();

 private:
  ActivitySaveModel* _saveModel = nullptr;
  ActivityAssetsManager* _assetsManager = nullptr;
  CommonModuleManager* _commonModule = nullptr;
};

}  // namespace Marovia
