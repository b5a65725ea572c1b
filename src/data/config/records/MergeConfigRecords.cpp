/*
 * Turns the flat reward fields of a board level into its list of box options, and defines the JSON
 * conversion of the merge rows.
 */
#include "data/config/records/MergeConfigRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

void MergeConfigInfo::RebuildBoxRewardInfos() {
  // Written as a negated test so that a NaN coin reward also counts as absent.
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
  // Replaces the whole list, so repeated calls add no duplicates: with only DiamondReward 5 and
  // multiplier 2, it holds one diamond option of 5.0 and 2.
  BoxRewardInfos = std::move(options);
}

// JSON of the rows, compiled here once.

SYS_JSON_DEFINE(GoodsInfo)
SYS_JSON_DEFINE(MergeRewardConfig)
SYS_JSON_DEFINE(MergeOpenOrder)
SYS_JSON_DEFINE(MergeBoxRewardInfo)
SYS_JSON_DEFINE(MergeConfigInfo)
SYS_JSON_DEFINE(MergeConfig)
SYS_JSON_DEFINE(MergeExtraRewardInfo)
SYS_JSON_DEFINE(MergeExtraReward)

}  // namespace Marovia
