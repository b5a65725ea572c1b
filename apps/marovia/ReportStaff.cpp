/*
 * Reports hires, level-ups and automation rewards by comparing each facility's staff records with
 * a copy kept from an earlier look. Poll first works out what was spent since the previous call,
 * then leaves early if the save model counts no new staff save. Otherwise it walks the buildings,
 * skips those with an unchanged signature and prints the differences for the rest. The kept
 * balances move on at the end of either path, so costs refer to one step between calls.
 */
#include "ReportStaff.h"

#include <cstdio>
#include <string>

#include "FrameGuard.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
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

namespace {

// Lists the positive amounts only: 0 coins, 20 diamonds and 1 certificate give "20 diamonds, 1
// certificates", and three zeros give "nothing".
std::string Spent(const Marovia::BigNum& coins, int32_t diamonds, int32_t certificates) {
  std::string s;
  const auto add = [&s](const std::string& part) { s += (s.empty() ? "" : ", ") + part; };
  if (coins > Marovia::BigNum(0)) add(coins.ToString() + " coins");
  if (diamonds > 0) add(std::to_string(diamonds) + " diamonds");
  if (certificates > 0) add(std::to_string(certificates) + " certificates");
  return s.empty() ? "nothing" : s;
}

}  // namespace

void StaffReport::Poll() {
  if (!runner::FrameGuard::LoadReady()) return;
  auto* save = save_.Get();
  if (!save || !save->PropertySaveData) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  const Marovia::BigNum coins = save->GetCoin();
  const int32_t diamonds = save->GetDiamond();
  const int32_t certificates = save->GetEmployeeCertificate();
  // A fall since the previous call counts as spent and a rise as zero: 500 to 320 gives 180, 500
  // to 700 gives 0. The sum covers the whole step, so two hires found in the same call both print
  // it in full.
  const Marovia::BigNum spentCoins = coins_ > coins ? coins_ - coins : Marovia::BigNum(0);
  const int32_t spentDiamonds = diamonds_ > diamonds ? diamonds_ - diamonds : 0;
  const int32_t spentCertificates = certificates_ > certificates ? certificates_ - certificates : 0;
  // Staff changes are saved as they happen: a frame without a staff save has none to compare.
  if (started_ && save == lookedAt_ && save->StaffWrites() == staffWrites_) {
    // The balances move on even without a staff save; otherwise something bought elsewhere would
    // be added to the cost of the next hire.
    coins_ = coins;
    diamonds_ = diamonds;
    certificates_ = certificates;
    return;
  }
  // The model is remembered along with its count because a replaced model could happen to have the
  // same count.
  lookedAt_ = save;
  staffWrites_ = save->StaffWrites();

  Marovia::BuildingManager::I().ForEachBuilding(true, [&](Marovia::Building* b) {
    const auto* staff = b ? b->BuildingEmployeeSaveData.get() : nullptr;
    if (!staff) return;
    // Most frames change no staff: a signature of the records, taken without allocating, skips them.
    uint64_t signature = static_cast<uint64_t>(staff->unLockReward) * 1000003u + static_cast<uint64_t>(staff->maxLvReward);
    // The level is raised by one so that a missing record differs from level 0: employee 3 adds
    // 196608 without a record, 196609 at level 0 and 196611 at level 2.
    for (const auto& [eId, record] : staff->EmployeeDatas)
      signature = signature * 1099511628211u + (static_cast<uint64_t>(eId) << 16) + (record ? static_cast<uint64_t>(record->Lv) + 1 : 0);
    const auto same = facilities_.find(b->bId);
    if (started_ && same != facilities_.end() && same->second.signature == signature) return;
    Facility now;
    now.signature = signature;
    for (const auto& [eId, record] : staff->EmployeeDatas) {
      if (record) now.levels[eId] = record->Lv;
    }
    now.unLockReward = static_cast<int32_t>(staff->unLockReward);
    now.maxLvReward = static_cast<int32_t>(staff->maxLvReward);
    const auto known = facilities_.find(b->bId);
    // On the first look, or for a facility not seen before, nothing is printed: its present staff
    // becomes the baseline and is not taken for new hires.
    if (started_ && known != facilities_.end()) {
      const Facility& was = known->second;
      const std::string where = (b->Data ? sys::EnumToString(b->Data->Type) : std::string("facility")) + " " +
                                std::to_string(b->bId);
      // The walk goes over the new levels, so an employee who is gone or whose level fell prints
      // nothing. An id missing from the old copy is a hire.
      for (const auto& [eId, lv] : now.levels) {
        const auto before = was.levels.find(eId);
        const auto record = staff->GetEmployeeData(eId);
        const std::string kind = record ? sys::EnumToString(record->EmployeeType) : std::string();
        if (before == was.levels.end()) {
          std::printf("marovia: %.2f s staff: hired %s %d at %s, level %d, spent %s\n", t, kind.c_str(), eId,
                      where.c_str(), lv, Spent(spentCoins, spentDiamonds, spentCertificates).c_str());
        } else if (lv > before->second) {
          std::printf("marovia: %.2f s staff: %s %d at %s raised to level %d, spent %s\n", t, kind.c_str(), eId,
                      where.c_str(), lv, Spent(spentCoins, spentDiamonds, spentCertificates).c_str());
        }
      }
      const int32_t reward1 = b->EmployeeConfig ? b->EmployeeConfig->AutomationReward1 : 0;
      const int32_t reward2 = b->EmployeeConfig ? b->EmployeeConfig->AutomationReward2 : 0;
      using Un = Marovia::UnLockAutomatedReward;
      using Max = Marovia::MaxLvAutomatedReward;
      // Only a change to Receive or Received prints; other values are just stored. In the paid
      // line diamonds_ is still the balance of the previous call, as it is updated after the walk.
      if (now.unLockReward != was.unLockReward) {
        if (now.unLockReward == static_cast<int32_t>(Un::Receive))
          std::printf("marovia: %.2f s staff: %s fully staffed, automation reward %d diamonds waiting\n", t,
                      where.c_str(), reward1);
        if (now.unLockReward == static_cast<int32_t>(Un::Received))
          std::printf("marovia: %.2f s staff: %s automation reward paid, diamonds %d -> %d\n", t, where.c_str(),
                      diamonds_, diamonds);
      }
      if (now.maxLvReward != was.maxLvReward) {
        if (now.maxLvReward == static_cast<int32_t>(Max::Receive))
          std::printf("marovia: %.2f s staff: %s every slot at its last level, reward %d diamonds waiting\n", t,
                      where.c_str(), reward2);
        if (now.maxLvReward == static_cast<int32_t>(Max::Received))
          std::printf("marovia: %.2f s staff: %s level reward paid, diamonds %d -> %d\n", t, where.c_str(),
                      diamonds_, diamonds);
      }
    }
    // Stored after the comparison, because was refers to this same map entry and would otherwise
    // show the new values.
    facilities_[b->bId] = now;
  });
  started_ = true;
  coins_ = coins;
  diamonds_ = diamonds;
  certificates_ = certificates;
}
