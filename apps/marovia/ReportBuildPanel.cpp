#include "ReportBuildPanel.h"

#include <cstdio>
#include <vector>

#include "FrameGuard.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"
#include "ui/building/DiyPanel.h"
#include "ui/building/DiyUIExecutor.h"

namespace runner {

namespace {

using Marovia::BigNum;

Marovia::MaroviaLifetimeScope* GameScope() {
  return Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
}

BigNum Coins() {
  auto* scope = GameScope();
  auto* save = scope ? scope->Get<Marovia::MaroviaSaveModel>(false) : nullptr;
  return save && save->PropertySaveData ? save->GetCoin() : BigNum();
}

}  // namespace

void BuildPanelReport::Poll() {
  coins_.Poll();
  if (!runner::FrameGuard::LoadReady()) return;
  if (!gate_.Quiet()) {
    PollPanel();
    auto* executor = executor_.Get();
    gate_.Looked(open_ || (executor && executor->IsShown()));
  }
  PollConstructions();
}

void BuildPanelReport::PollPanel() {
  auto* executor = executor_.Get();
  auto* panel = executor && executor->IsShown() ? dynamic_cast<Marovia::DiyPanel*>(executor->GetPanel()) : nullptr;
  const bool open = panel && panel->IsOpen() && panel->BId() > 0;
  const double t = engine::Time::unscaledTimeAsDouble();
  if (open && !open_) {
    open_ = true;
    spentAtOpen_ = coins_.Spent();
    std::printf("marovia: %.2f s building panel: %s mode for %d, coins %s\n", t,
                sys::EnumToString(panel->Mode()).c_str(), panel->BId(), Coins().ToString().c_str());
  } else if (!open && open_) {
    open_ = false;
    const BigNum now = Coins();
    // What the panel paid, not the balance's change: coins bought while it was open are no refund.
    const BigNum spent = coins_.Spent() - spentAtOpen_;
    std::printf("marovia: %.2f s building panel closed: coins spent %s, coins %s\n", t, spent.ToString().c_str(),
                now.ToString().c_str());
  }
}

void BuildPanelReport::PollConstructions() {
  Marovia::MaroviaSaveModel* save = save_.Get();
  if (baseline_ && save && save == lookedAt_ && save->BuildingWrites() == buildingWrites_) return;
  lookedAt_ = save;
  buildingWrites_ = save ? save->BuildingWrites() : 0;
  // Most writes are a payment stored in a building: the same buildings work as at the last look,
  // which is checked in place before anything is built. A construction or upgrade starts only
  // with its building put on the manager's list of timed work (and stays there until it ends),
  // so that list alone is looked at, not every building.
  if (baseline_) {
    size_t matched = 0;
    bool same = true;
    for (Marovia::Building* b : Marovia::BuildingManager::I().UpdateBuildings()) {
      if (!b || !b->Data) continue;
      const Marovia::BuildingSaveData& d = *b->Data;
      if (!d.IsBuilding() && !d.IsUpgrading()) continue;
      const auto it = working_.find(d.Id);
      same = it != working_.end() && it->second == (d.IsBuilding() ? "construction" : "upgrade");
      if (!same) break;
      ++matched;
    }
    if (same && matched == working_.size()) return;
  }
  const double t = engine::Time::unscaledTimeAsDouble();
  std::map<int32_t, std::string> working;
  // Buildings under construction count as not built yet: ask for all of them.
  Marovia::BuildingManager::I().ForEachBuilding(true, [&](Marovia::Building* b) {
    if (!b || !b->Data) return;
    const Marovia::BuildingSaveData& d = *b->Data;
    if (!d.IsBuilding() && !d.IsUpgrading()) return;
    const std::string what = d.IsBuilding() ? "construction" : "upgrade";
    working[d.Id] = what;
    if (working_.count(d.Id)) return;
    const double left = d.IsBuilding() ? d.BuildRemainingTime() : d.UpgradeRemainingTime();
    std::printf("marovia: %.2f s %s of %s %d %s, %d s to go\n", t, what.c_str(), sys::EnumToString(d.Type).c_str(),
                d.Id, baseline_ ? "started" : "running", sys::TruncToInt32(left + 0.5));
  });
  for (const auto& [id, what] : working_) {
    if (working.count(id)) continue;
    Marovia::Building* b = Marovia::BuildingManager::I().GetBuilding(id, false);
    const bool done = b && b->Data && b->Data->CompleteBuild;
    std::printf("marovia: %.2f s %s of %d %s, level %d\n", t, what.c_str(), id, done ? "ended" : "stopped",
                b && b->Data ? b->Data->Level : 0);
  }
  working_ = std::move(working);
  baseline_ = true;
}

}  // namespace runner
