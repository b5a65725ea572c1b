/*
 * Reports missions in two stages. The first ready Poll prints the day's counters, the missions
 * sorted by state and the task card, then returns. Later ones print claims, the mission panel and
 * card changes as they come, and the coin missions every ten seconds. Claims arrive through a save
 * model callback that only queues text in grants_, and PollClaims prints and empties that queue.
 */
#include "ReportMissions.h"

#include <cstdio>
#include <string>

#include "FrameGuard.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "game/state/MaroviaManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/MissionPanel.h"
#include "progression/missions/MissionUIExecutor.h"
#include "runtime/core/EnumNames.h"

namespace runner {

using namespace Marovia;

namespace {

// The item's MissionConfig must be set; Poll skips items without one before calling this.
std::string Count(const MissionItemInfo& item) {
  return std::string(sys::EnumToString(item.MissionConfig->Type)) + " " + item.CurValue.ToString() + "/" +
         item.TargetValue.ToString();
}

void Append(std::string& list, const std::string& entry) { list += (list.empty() ? "" : ", ") + entry; }

}  // namespace

void MissionsReport::Poll() {
  if (!runner::FrameGuard::LoadReady()) return;
  auto* missions = missions_.Get();
  auto* save = save_.Get();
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
    // Refreshed before the loop, so the lists below are built from up-to-date items.
    missions->RefreshAllItems();
    std::string rewarded, completed, underWay, notStarted, locked;
    for (const auto& item : missions->Items()) {
      if (!item->MissionConfig) continue;
      const std::string id = std::to_string(item->MId);
      // The order of tests puts each mission in one list: a rewarded one counts as rewarded even
      // if it is also locked, and the item state matters only when neither holds.
      if (item->IsReceiveRewards) {
        Append(rewarded, id);
      } else if (item->IsLock) {
        Append(locked, id);
      } else {
        // Gives for example "12 BuildingCollectCoin 30/100 red", the last word only when the red
        // dot shows.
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
    // Kept so the next poll does not print the same card as a change.
    shownCard_ = missions->CurTaskCardId();
    return;
  }
  // Claims and panel are looked at before the ten-second test, so they do not wait for it.
  PollClaims(t);
  PollPanel(t);
  if (missions->CurTaskCardId() != shownCard_) {
    shownCard_ = missions->CurTaskCardId();
    std::printf("marovia: %.2f s task card %d\n", t, shownCard_);
  }
  if (t < next_) return;
  // Added to the old deadline, not to the current time: due at 40 and polled at 40.4, the next
  // falls at 50.
  next_ += 10.0;
  for (const auto& item : missions->Items()) {
    if (!item->MissionConfig || item->MissionConfig->Type != MissionType::BuildingCollectCoin) continue;
    if (item->IsReceiveRewards || item->IsLock) continue;
    std::printf("marovia: %.2f s mission %d coins %s/%s\n", t, item->MId, item->CurValue.ToString().c_str(),
                item->TargetValue.ToString().c_str());
  }
}

void MissionsReport::PollClaims(double t) {
  namespace mc = MaroviaCommon;
  auto* save = save_.Get();
  if (!save || !save->PropertySaveData) return;
  if (!listening_) {
    listening_ = true;
    // The first call comes with the second ready Poll, as the first one returns early. The
    // callback uses this object, so the report must outlive the subscription.
    save->ListenAddProperty({this, "runner missions"}, [this](mc::PropertyType type, mc::AddPropertyType reason,
                                                            int32_t value, const std::string&) {
      // Only these four reasons count as mission claims; other gains leave the queue alone.
      if (reason != mc::AddPropertyType::Task && reason != mc::AddPropertyType::daily_task &&
          reason != mc::AddPropertyType::chaptereward && reason != mc::AddPropertyType::taskdailyreward)
        return;
      if (grants_.empty()) {
        // The claim adds its experience after its grants, within the same frame.
        auto* model = save_.Get();
        // Taken at the first grant of a batch only, so the difference printed later covers the
        // whole batch.
        lastLv_ = model ? model->GetLv() : -1;
        lastExp_ = model ? model->GetLvExp() : -1;
      }
      grants_.push_back(std::string(sys::EnumToString(type)) + " " + std::to_string(value) + " reason " +
                        std::to_string(static_cast<int32_t>(reason)) + " (" + sys::EnumToString(reason) + ")");
    });
  }
  if (grants_.empty()) return;
  for (const std::string& grant : grants_) std::printf("marovia: %.2f s mission grant: %s\n", t, grant.c_str());
  // An empty queue is what tells the callback that the next grant starts a new batch and needs
  // fresh level values.
  grants_.clear();
  const int32_t lv = save->GetLv(), exp = save->GetLvExp();
  // Level 5 going from 40 to 65 prints 25 experience. After a level change the two figures belong
  // to different levels, so no difference is given, and when neither moved nothing is printed.
  if (lv == lastLv_ && exp != lastExp_)
    std::printf("marovia: %.2f s mission experience: %d experience (level %d, %d)\n", t, exp - lastExp_, lv, exp);
  else if (lv != lastLv_)
    std::printf("marovia: %.2f s mission experience: level %d, %d experience\n", t, lv, exp);
}

void MissionsReport::PollPanel(double t) {
  auto* executor = executor_.Get();
  auto* panel = executor && executor->IsShown() ? dynamic_cast<MissionPanel*>(executor->GetPanel()) : nullptr;
  auto* missions = missions_.Get();
  if (!panel || !missions) {
    // Clearing the flag once the panel is gone lets its next showing be reported again.
    panelReported_ = false;
    return;
  }
  // The rows wait until IsClose returns true and are then printed once for this showing.
  if (panelReported_ || !panel->IsClose()) return;
  panelReported_ = true;
  std::string rows;
  for (const auto& item : panel->Infos()) {
    // The manager's answer comes first: a mission it calls complete reads "taken" whatever its
    // item state.
    std::string state = missions->IsMissionComplete(item->MId) ? "taken" : sys::EnumToString(item->ItemState);
    Append(rows, std::to_string(item->MId) + " " + state);
  }
  std::printf("marovia: %.2f s mission panel: tab %s, chapter %d, rows %s\n", t, std::string(sys::EnumToString(panel->ItemType())).c_str(),
              panel->ChapteId(), rows.c_str());
}

}  // namespace runner
