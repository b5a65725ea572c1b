#pragma once
// The merge boards' tables: the event rows, box and merge rewards, the opening order
// (AssetsManagerTablesActivities.cpp fills them), and the opened board's part of the two merge
// tables (AssetsManagerMerge.cpp reads them on entry). Read through `AssetsManager::Merge()`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/ConfigContainers.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/MergeConfigRecords.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct MergeTables {
  MergeTables();
  ~MergeTables();
  MergeTables(const MergeTables&) = delete;
  MergeTables& operator=(const MergeTables&) = delete;

  ConfigDic<int32_t, MergeEventConfig> _mergeEventConfigDic;
  ConfigDic<int32_t, Marovia::OpenBoxReward> OpenBoxRewards;
  ConfigDic<int32_t, MergeRewardConfig> MergeRewardConfigs;
  ConfigDic<int32_t, Marovia::MergeOpenOrder> MergeOpenOrderConfigs;
  std::vector<int32_t> MergeOpenOrderBuilds;
  // The opened board's rows; null until a board is entered.
  using MergeConfigDic = sys::Dictionary<int32_t, ::Marovia::MergeConfig>;
  using MergeConfigInfoDic = sys::Dictionary<int32_t, ::Marovia::MergeConfigInfo>;
  using MergeExtraRewardDic = sys::Dictionary<int32_t, ::Marovia::MergeExtraReward>;
  using MergeExtraRewardInfoDic = sys::Dictionary<int32_t, ::Marovia::MergeExtraRewardInfo>;
  std::shared_ptr<MergeConfigDic> MergeConfig;
  std::shared_ptr<MergeConfigInfoDic> MergeConfigInfo;
  std::shared_ptr<MergeExtraRewardDic> MergeExtraReward;
  std::shared_ptr<MergeExtraRewardInfoDic> MergeExtraRewardInfo, MergeDiamondRewardInfo, MergeSocksRewardInfo,
      MergeBoxRewardInfo, MergeUnlockKeyInfo;
};

}  // namespace Marovia
