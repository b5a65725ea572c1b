#include "ReportMissions.h"

#include <cstdio>
#include <string>

#include "data/config/records/MissionConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "progression/missions/MissionManager.h"
#include "runtime/core/EnumNames.h"

namespace runner {

using namespace Marovia;

namespace {

std::string Count(const MissionItemInfo& item) {
  return std::string(sys::EnumToString(item.MissionConfig->Type)) + " " + item.CurValue.ToString() + "/" +
         item.TargetValue.ToString();
}

void Append(std::string& list, const std::string& entry) { list += (list.empty() ? "" : ", ") + entry; }

}  // namespace

void MissionsReport::Poll() {
  if (!MaroviaManager::I().LoadReady) return;
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<MaroviaLifetimeScope>();
  auto* missions = game ? game->Get<MissionManager>(false) : nullptr;
  auto* save = game ? game->Get<MaroviaSaveModel>(false) : nullptr;
  if (!missions || !save || !save->MissionSaveData) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  if (!started_) {
    started_ = true;
    next_ = t + 10.0;
    const MissionSaveData& data = *save->MissionSaveData;
    const std::string day = data.DailyDT ? static_cast<sys::DateTime>(*data.DailyDT).ToString("yyyy-MM-dd") : "unset";
    std::printf("marovia: %.2f s mission day %s: adverts %d, sails %d, goods found %d, stars %d, investments %d, "
                "%zu daily claims\n",
                t, day.c_str(), data.IncentiveVideoCount, data.SailCount, data.FindGoodsCount,
                data.RecruitmentCumulativeStar, data.PortInvestCount, data.DailyCompleteIds.Count());
    missions->RefreshAllItems();
    std::string rewarded, completed, underWay, notStarted, locked;
    for (const auto& item : missions->Items()) {
      if (!item->MissionConfig) continue;
      const std::string id = std::to_string(item->MId);
      if (item->IsReceiveRewards) {
        Append(rewarded, id);
      } else if (item->IsLock) {
        Append(locked, id);
      } else {
        std::string entry = id + " " + Count(*item) + (item->ShowRedDot ? " red" : "");
        if (item->ItemState == MissionItemState::Completed)
          Append(completed, entry);
        else if (item->ItemState == MissionItemState::UnderWay)
          Append(underWay, entry);
        else
          Append(notStarted, entry);
      }
    }
    auto line = [t](const char* state, const std::string& list) {
      if (!list.empty()) std::printf("marovia: %.2f s missions %s: %s\n", t, state, list.c_str());
    };
    line("completed", completed);
    line("under way", underWay);
    line("not started", notStarted);
    line("locked", locked);
    line("rewarded", rewarded);
    std::printf("marovia: %.2f s task card %d\n", t, missions->CurTaskCardId());
    return;
  }
  if (t < next_) return;
  next_ += 10.0;
  for (const auto& item : missions->Items()) {
    if (!item->MissionConfig || item->MissionConfig->Type != MissionType::BuildingCollectCoin) continue;
    if (item->IsReceiveRewards || item->IsLock) continue;
    std::printf("marovia: %.2f s mission %d coins %s/%s\n", t, item->MId, item->CurValue.ToString().c_str(),
                item->TargetValue.ToString().c_str());
  }
}

}  // namespace runner
