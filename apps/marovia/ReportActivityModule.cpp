/*
 * Turns the activity module's state into log lines by comparing each poll with the last. The
 * presence of the module's lifetime scope means the player is inside; its appearance resets the
 * per-visit state and takes the jigsaw record's present counts as the baseline. The loading bar is
 * looked at whether or not the player is inside, while the screens, the grid report and the jigsaw
 * lists are read only inside.
 */
#include "ReportActivityModule.h"

#include <cstdio>
#include <string>

#include "activities/jigsaw/JigsawPuzzleUIExecutor.h"
#include "activities/leaderboard/LeaderboardUIExecutor.h"
#include "activities/module/ActivityModule.h"
#include "activities/panels/ActivityLoadingExecutor.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/LifetimeScope.h"
#include "runtime/core/EnumNames.h"

namespace runner {

void ActivityModuleReport::Poll() {
  Marovia::ActivityModule* module = module_.Get();
  if (!module) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  const bool inside = module->lifetimeScope() != nullptr;
  auto* save = save_.Get();
  const auto* jigsaw = save ? save->JigsawPuzzleSaveData.get() : nullptr;
  const bool entered = inside && !inside_;
  if (entered) {
    std::printf("marovia: %.2f s activity entered: %s\n", t, sys::EnumToString(module->ActivityId).c_str());
    screenShown_ = false;
    // -1 lies below the first step, so a bar still at 0% gets its line too.
    loadingTens_ = -1;
    jigsaw_ = jigsaw;
    // Starting at the stored counts keeps fragments and lines from earlier visits out of this
    // visit's lines.
    placed_ = jigsaw ? jigsaw->FragmentCompleteIds.size() : 0;
    paid_ = jigsaw ? jigsaw->RewardIds.size() : 0;
  }
  if (!inside && inside_) std::printf("marovia: %.2f s activity left: %s\n", t, sys::EnumToString(module->ActivityId).c_str());
  inside_ = inside;

  if (auto* loading = loading_.Get(); loading && loading->IsShown()) {
    auto* panel = dynamic_cast<Marovia::ActivityLoadingPanel*>(loading->GetPanel());
    if (engine::RectTransform* bar = panel ? panel->progressBar.Get() : nullptr) {
      const float shown = (bar->sizeDelta().x - Marovia::ActivityLoadingPanel::progressMinW) /
                          (Marovia::ActivityLoadingPanel::progressMaxW - Marovia::ActivityLoadingPanel::progressMinW);
      // The small addition keeps a ratio that rounding left just under a step from being cut to
      // the step below. A bar at 0.37 gives 3.7, cut to 3 and printed as 30%. Only a rise prints,
      // so a jump from 20% to 50% gives one line.
      const auto tens = static_cast<int32_t>(shown * 10.0f + 1e-4f);
      if (tens > loadingTens_) {
        loadingTens_ = tens;
        std::printf("marovia: %.2f s activity loading: %d%%\n", t, tens * 10);
      }
    }
  }
  if (!inside) return;
  Vosk::LifetimeScope* scope = module->lifetimeScope();
  // This screen and the leaderboard share screenShown_, so a visit prints at most one of these two
  // lines.
  if (auto* screen = scope->Get<Marovia::JigsawPuzzleUIExecutor>(false); screen && screen->IsShown() && !screenShown_) {
    screenShown_ = true;
    std::printf("marovia: %.2f s activity screen: %s\n", t, screen->PanelName().c_str());
  }
  if (auto* screen = scope->Get<Marovia::LeaderboardUIExecutor>(false); screen && screen->IsShown() && !screenShown_) {
    screenShown_ = true;
    std::printf("marovia: %.2f s activity screen: %s\n", t, screen->PanelName().c_str());
  }
  grid_.Poll(scope, save ? save->OpenGridActivityData.get() : nullptr, t, entered);
  // placed_ and paid_ count within the record seen at entry, so they are not applied to another
  // record object.
  if (!jigsaw || jigsaw != jigsaw_) return;
  // The board's lists start over once every fragment is taken.
  if (jigsaw->FragmentCompleteIds.size() < placed_) placed_ = 0;
  // After a restart the lists are read from index 0: with 9 placed and a list now holding 1,
  // placed_ drops to 0 and that one fragment is printed.
  for (; placed_ < jigsaw->FragmentCompleteIds.size(); ++placed_)
    std::printf("marovia: %.2f s jigsaw: fragment %d placed\n", t, jigsaw->FragmentCompleteIds[placed_]);
  for (; paid_ < jigsaw->RewardIds.size(); ++paid_)
    std::printf("marovia: %.2f s jigsaw: line %d paid\n", t, jigsaw->RewardIds[paid_]);
}

}  // namespace runner
