/*
 * Collects daily-feature grants through a listener on the save and prints them from Poll. The
 * listener only filters by reason and queues text; the next Poll stamps the queue with its own
 * time, empties it and adds one line of counts. The same counts are printed once when the game
 * becomes load-ready.
 */
#include "ReportDaily.h"

#include <cstdio>

#include "FrameGuard.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "progression/signin/SignDayManager.h"
#include "progression/wheel/RewardWheelManager.h"
#include "runtime/core/EnumNames.h"

namespace runner {

using namespace Marovia;
namespace mc = MaroviaCommon;

void DailyReport::Poll() {
  auto* save = save_.Get();
  if (!save) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  // The flag keeps a second Poll from registering again. The callback captures this and writes to
  // pending_, so the report must still exist whenever the save calls it.
  if (!listening_) {
    listening_ = true;
    save->ListenAddProperty({this, "runner daily"}, [this](mc::PropertyType type, mc::AddPropertyType reason, int32_t value,
                                                         const std::string&) {
      // Goods granted for other reasons are dropped here and never reach the queue.
      if (reason != mc::AddPropertyType::SignDay && reason != mc::AddPropertyType::Turntable &&
          reason != mc::AddPropertyType::draw_prize)
        return;
      pending_.push_back(std::string(sys::EnumToString(type)) + " " + std::to_string(value) + " reason " +
                         std::to_string(static_cast<int32_t>(reason)) + " (" + sys::EnumToString(reason) + ")");
    });
  }
  // This comes before the queue is printed, so grants already waiting at load-ready appear between
  // two lines of counts.
  if (!readyShown_ && runner::FrameGuard::LoadReady()) {
    readyShown_ = true;
    PrintCounts(t, "at load-ready");
  }
  if (pending_.empty()) return;
  // Three queued grants give three lines but a single line of counts, which shows the state after
  // all of them.
  for (const std::string& grant : pending_) std::printf("marovia: %.2f s daily grant: %s\n", t, grant.c_str());
  pending_.clear();
  PrintCounts(t, "after the grant");
}

// Looks the services up afresh and needs only the save: any other missing manager or record shows
// as zeros, and a missing sign-in manager as not signed.
void DailyReport::PrintCounts(double t, const char* when) {
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<MaroviaLifetimeScope>();
  auto* save = game ? game->Get<MaroviaSaveModel>(false) : nullptr;
  auto* sign = game ? game->Get<SignDayManager>(false) : nullptr;
  auto* wheel = game ? game->Get<RewardWheelManager>(false) : nullptr;
  if (!save) return;
  const GuestLotterySaveData* lottery = save->GuestLotterySaveData.get();
  const SignDaySaveData* signIn = save->SignDaySaveData.get();
  // Signed today is the reverse of the manager still allowing a sign-in. The draws to the sure
  // shred count down from 10: a cycle count of 7 prints 3.
  std::printf("marovia: %.2f s daily counts %s: signed today %s (day %d, week %d), wheel spins %d/%d, "
              "lottery free draws %d, paid draws %d, draws to the sure shred %d\n",
              t, when, sign && !sign->IsCanSign() ? "yes" : "no", signIn ? signIn->SignDayIndex : 0,
              signIn ? signIn->WeekIndex : 0, wheel ? wheel->TurnTimes() : 0, wheel ? wheel->TotalTimes() : 0,
              lottery ? lottery->StartFreeCount : 0, lottery ? lottery->StartDiamondCount : 0,
              lottery ? 10 - lottery->LotteryCycleCount : 0);
}

}  // namespace runner
