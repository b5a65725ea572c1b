/*
 * Condenses the lines of a reward request to one per kind and defines the JSON support for the
 * reward records.
 */
#include "common/records/RewardRecords.h"

#include "runtime/json/JsonConvert.h"

#include <unordered_map>

namespace Marovia {

void GetRewardInfo::MergeRewardInfos() {
  if (RewardInfos.empty()) return;
  std::vector<std::shared_ptr<RewardInfo>> kept;
  std::unordered_map<int32_t, RewardInfo*> byKey;
  for (const auto& line : RewardInfos) {
    // Null lines are dropped from the result.
    if (!line) continue;
    mc::GoodsType key = line->Type;
    if (line->Type == mc::GoodsType::RoleShred && line->RoleType != mc::RoleType::None &&
        (line->RewardShredType == mc::RewardShredType::None ||
         line->RewardShredType == mc::RewardShredType::Progress)) {
      // Only the grouping key changes; the kept line still has its own Type and RoleType.
      key = mc::GoodsType::TempRoleShred;
    }
    auto it = byKey.find(static_cast<int32_t>(key));
    if (it == byKey.end()) {
      byKey.emplace(static_cast<int32_t>(key), line.get());
      kept.push_back(line);
    } else {
      // Writes into the shared line itself, so other holders see the sum: coin lines of 5 and 3
      // leave the first holding 8.
      it->second->SetValue(it->second->Value() + line->Value());
    }
  }
  RewardInfos = std::move(kept);
}

SYS_JSON_DEFINE(RewardInfo)
SYS_JSON_DEFINE(GetRewardInfo)
SYS_JSON_DEFINE(AddRoleShredInfo)
SYS_JSON_DEFINE(NewRoleInfo)
SYS_JSON_DEFINE(NewRolePanelInfo)

}  // namespace Marovia
