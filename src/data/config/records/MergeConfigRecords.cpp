#include "data/config/records/MergeConfigRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

void MergeConfigInfo::RebuildBoxRewardInfos() {
  if (!(CoinReward > 0.0f) && DiamondReward <= 0 && CertificateReward <= 0) return;
  std::vector<MergeBoxRewardInfo> options;
  if (CoinReward > 0.0f) options.push_back({mc::GoodsType::coin, CoinReward, CoinRewardMultiplier});
  if (DiamondReward > 0) {
    options.push_back({mc::GoodsType::diamond, static_cast<float>(DiamondReward), DiamondRewardMultiplier});
  }
  if (CertificateReward > 0) {
    options.push_back(
        {mc::GoodsType::EmployeeCertificate, static_cast<float>(CertificateReward), CertificateRewardMultiplier});
  }
  BoxRewardInfos = std::move(options);
}

// JSON of the rows, compiled here once.

MAROVIA_ROW_JSON_DEFINE(GoodsInfo)
MAROVIA_ROW_JSON_DEFINE(MergeRewardConfig)
MAROVIA_ROW_JSON_DEFINE(MergeOpenOrder)
MAROVIA_ROW_JSON_DEFINE(MergeBoxRewardInfo)
MAROVIA_ROW_JSON_DEFINE(MergeConfigInfo)
MAROVIA_ROW_JSON_DEFINE(MergeConfig)
MAROVIA_ROW_JSON_DEFINE(MergeExtraRewardInfo)
MAROVIA_ROW_JSON_DEFINE(MergeExtraReward)

}  // namespace Marovia
