// The play world's reading of what the player holds, and the shared checks of a flow's effects.
#include <cmath>
#include <sstream>

#include "common/records/MergeRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"
#include "play/PlayWorld.h"

namespace play {

// Takes a fresh snapshot on each call, so a flow keeps one from before an action and compares it
// with a later one. A record that is null adds no entry, and ExpectChange reads a missing entry as
// zero. Save() throws when no game scope exists, so the game must have been launched.
Holdings PlayTest::Holding() const {
  Holdings h;
  Marovia::MaroviaSaveModel& save = Save();
  if (const auto& p = save.PropertySaveData) {
    h["coins"] = p->Coin.ToDouble();
    h["diamonds"] = p->Diamond;
    h["fuel"] = p->Oil;
    h["water"] = p->Water;
    h["power"] = p->Power;
    h["certificates"] = p->EmployeeCertificate;
    h["investment points"] = p->Invest;
    h["engineers"] = p->BuildEnengineer;
    h["ship level"] = p->Lv;
    h["experience"] = p->Exp;
  }
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(true)) {
    if (!b->Data) continue;
    const std::string id = std::to_string(b->Data->Id);
    // The stored level counts only once the first construction is complete, so finishing it shows
    // as a move from 0 to the building's level.
    h["level " + id] = b->Data->CompleteBuild ? b->Data->Level : 0;
    h["works " + id] = b->Data->IsBuilding() || b->Data->IsUpgrading() ? 1 : 0;
    size_t owned = 0;
    // Counts styles, not slots: one slot with 2 owned styles and another with 3 give 5.
    for (const auto& [slot, styles] : b->Data->DIYItemOwnOrderIds) owned += styles.size();
    h["decorations " + id] = static_cast<double>(owned);
    if (const auto& staff = b->BuildingEmployeeSaveData)
      for (const auto& [eId, member] : staff->EmployeeDatas)
        if (member) h["staff " + id + " " + std::to_string(eId)] = member->Lv;
  }
  if (const auto& roles = save.RoleCollectionListSaveData) {
    h["universal shreds"] = roles->UniversalShred;
    for (const auto& [role, data] : roles->RoleDataDic) {
      if (!data) continue;
      const std::string name = std::to_string(static_cast<int32_t>(role));
      h["shreds " + name] = data->Shred;
    }
  }
  // The map gives a new key the value 0, so the first passenger of a role makes it 1. Handles that
  // are no longer alive are skipped, and a role without passengers has no entry.
  for (const auto& [id, ref] : Marovia::VisitorManager::I().AllVisitors)
    if (Marovia::Visitor* v = ref.Get(); v && v->Info)
      h["passengers " + std::to_string(static_cast<int32_t>(v->Info->RoleType))] += 1;
  if (const auto& skins = save.MaroviaSkinSaveData) h["skins"] = static_cast<double>(skins->OwnSkins.size());
  if (const auto& areas = save.LockRubbishAreaData) h["areas cleared"] = static_cast<double>(areas->_areaList.size());
  if (const auto& merge = save.BuildingMergeData) {
    h["merge keys"] = merge->MergeUnlockKey;
    for (const auto& [bId, board] : merge->BuildingMergeInfoDic) {
      if (!board) continue;
      const std::string id = std::to_string(bId);
      h["merge energy " + id] = board->mergeNum;
      h["merge items " + id] = static_cast<double>(board->mergeDrop.Count());
      h["merge level " + id] = board->lv;
      int32_t waiting = 0;
      for (const auto& [lv, state] : board->rewardDic)
        if (state == Marovia::mc::MergeRewardState::Claimable) ++waiting;
      h["merge rewards waiting " + id] = waiting;
    }
  }
  return h;
}

// Compares movements, not totals. With fuel going from 10 to 7, a change of {"fuel", -3} passes,
// while leaving fuel out expects 0 and fails. All mismatches are gathered into one non-fatal
// failure, so the flow goes on after it.
void PlayTest::ExpectChange(const Holdings& before, const Holdings& change, const std::string& what) const {
  const Holdings now = Holding();
  std::ostringstream wrong;
  auto value = [](const Holdings& h, const std::string& key) {
    auto it = h.find(key);
    return it == h.end() ? 0.0 : it->second;
  };
  std::set<std::string> keys;
  // Keys come from all three maps, so an entry that vanished, one that appeared and one that was
  // expected but never came are compared too.
  for (const auto* h : {&before, &now, &change})
    for (const auto& [key, v] : *h) keys.insert(key);
  for (const std::string& key : keys) {
    const double expected = value(change, key);
    if (expected == kAnyChange) continue;
    // The tolerance below grows with the starting value: 5,000,000 coins leave room for 5, while
    // 200 diamonds leave 0.0002, so small counts must match exactly.
    const double moved = value(now, key) - value(before, key);
    // Coins are kept as a mantissa and a unit: a sum is exact to a few parts in a million.
    const double tolerance = 1e-6 * std::max(1.0, std::fabs(value(before, key)));
    if (std::fabs(moved - expected) > tolerance)
      wrong << "\n  " << key << ": " << value(before, key) << " -> " << value(now, key) << " (moved " << moved
            << ", expected " << expected << ")";
  }
  const std::string found = wrong.str();
  EXPECT_TRUE(found.empty()) << (what.empty() ? "the holdings" : what) << " moved otherwise than expected:" << found;
}

void PlayTest::ExpectSecondTapIdle(const std::string& path, const std::string& what) {
  // Taken before the tap, so whatever the tap or the two seconds after it set off shows as a
  // movement.
  const Holdings before = Holding();
  if (Shown(path)) Tap(path);  // at once, as a double tap lands
  Run(2.0);
  ExpectChange(before, {{"fuel", kAnyChange}}, what.empty() ? "a second tap on " + path : what);
}

void PlayTest::ExpectKeptAcrossKill(const std::set<std::string>& drifting) {
  const Holdings before = Holding();
  Restart(1.0, false);
  // A fatal assertion inside Restart returns only from the function it stands in, so the failure
  // has to be checked here before the holdings are read.
  if (HasFatalFailure()) return;
  Holdings change;
  for (const std::string& key : drifting) change[key] = kAnyChange;
  // Records the launch makes anew (a merge board read as a new one) were not held before.
  for (const auto& [key, value] : Holding())
    if (!before.count(key)) change[key] = kAnyChange;
  ExpectChange(before, change, "what the game had written before it was killed");
}

}  // namespace play
