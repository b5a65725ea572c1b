/*
 * Finds a building's triggers and facility slots, converts trigger positions into the building's
 * local space, and applies the unlock table for a level. CustomIdTriggerDic maps an id to its
 * trigger, and FacilitiesDataDic maps a facility type to its slots by the same id.
 * HandleTriggersByLevel first has HandleCustomIdsByLevel turn the upgrade entries into lock,
 * unlock and DIY id sets. It then shows or hides triggers from those sets and adds or removes the
 * slots that the Find methods hand out.
 */
#include "facilities/core/Building.h"

#include <algorithm>
#include <cmath>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/templates/ComponentFields.h"
#include "runtime/text/Formatter.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

// Capped at four: six enter-queue points give 4, two give 2.
int32_t Building::EnterLineUpCount() const { return std::min<int32_t>(static_cast<int32_t>(EnterLineUpTriggers.size()), 4); }

BITrigger* Building::FindTrigger(const std::string& customId) const {
  BITrigger* const* t = CustomIdTriggerDic.Find(customId);
  return t ? *t : nullptr;
}

// Null means the type has no slot map at all; a map whose slots were removed again comes back
// empty, not null.
const Building::SlotMap* Building::FindFacilities(FacilityType type) const { return FacilitiesDataDic.Find(type); }

// Slots without a trigger are left out, so the result can be shorter than FindFacilityCount.
std::vector<BITrigger*> Building::FindTriggers(FacilityType type) const {
  std::vector<BITrigger*> out;
  if (const SlotMap* slots = FindFacilities(type)) {
    for (const auto& [id, slot] : *slots) {
      if (BITrigger* t = FindTrigger(id)) out.push_back(t);
    }
  }
  return out;
}

// Counts slots whatever their status; FindIdleFacilitiesCount is the one that looks at Idle.
int32_t Building::FindFacilityCount(FacilityType type) const {
  const SlotMap* slots = FindFacilities(type);
  return slots ? slots->Count() : 0;
}

// Collects idle slots outside the ignore list, lowest trigger FMark first. A slot without a
// trigger sorts as mark 0. Marks 2, 0, 2 in map order come out as 0, then the first 2, then the
// second.
std::vector<std::shared_ptr<FacilityData>> Building::FindIdleFacilities(
    FacilityType type, const std::vector<std::string>* ignoreList) const {
  std::vector<std::pair<int32_t, std::shared_ptr<FacilityData>>> marked;
  if (const SlotMap* slots = FindFacilities(type)) {
    for (const auto& [id, slot] : *slots) {
      if (slot->Status != FacilityStatus::Idle) continue;
      if (ignoreList && std::find(ignoreList->begin(), ignoreList->end(), id) != ignoreList->end()) continue;
      const BITrigger* t = FindTrigger(id);
      marked.emplace_back(t ? t->FMark : 0, slot);
    }
  }
  // A stable sort keeps map order among equal marks, so the non-random pick is repeatable.
  std::stable_sort(marked.begin(), marked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::shared_ptr<FacilityData>> out;
  out.reserve(marked.size());
  for (auto& m : marked) out.push_back(std::move(m.second));
  return out;
}

int32_t Building::FindIdleFacilitiesCount(FacilityType type) const {
  return static_cast<int32_t>(FindIdleFacilities(type, nullptr).size());
}

// Without random this is the slot with the lowest mark. The slot is not reserved here: the caller
// has to call VisitorUse, or the next search can return it again.
std::shared_ptr<FacilityData> Building::FindIdleFacility(FacilityType type, bool random,
                                                         const std::vector<std::string>* ignoreList) const {
  auto idle = FindIdleFacilities(type, ignoreList);
  if (idle.empty()) return nullptr;
  if (!random) return idle.front();
  // Relies on Range leaving out its upper bound: with three idle slots the valid indexes are 0 to
  // 2.
  return idle[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(idle.size())))];
}

// Returns the shared slot itself, not a copy, so a status set by the caller is seen by later idle
// searches.
std::shared_ptr<FacilityData> Building::FindFacilityData(FacilityType type, const std::string& customId) const {
  const SlotMap* slots = FindFacilities(type);
  if (!slots) return nullptr;
  const auto* slot = slots->Find(customId);
  return slot ? *slot : nullptr;
}

std::shared_ptr<FacilityData> Building::FindFacilityData(const BITrigger* trigger) const {
  return trigger ? FindFacilityData(trigger->FacilityType, trigger->CustomId) : nullptr;
}

BITrigger* Building::GetEntranceTrigger() const {
  return EntrancePointTriggers.empty() ? nullptr : EntrancePointTriggers.front();
}

int32_t Building::GetEmployeeId(const BITrigger* trigger) const { return trigger ? trigger->EmployeeID : 0; }

engine::Vector3 Building::TriggerLocPos(const BITrigger* trigger) const {
  return transform()->InverseTransformPoint(trigger->transform()->position());
}

// An unknown id is ignored. The position is relative to the trigger's own parent, whereas
// TriggerLocPos answers in the building's space.
void Building::MoveTrigger(const std::string& customId, engine::Vector3 localPos) {
  if (BITrigger* t = FindTrigger(customId)) t->transform()->SetLocalPosition(localPos);
}

engine::Vector3 Building::StandALocPos(const BITrigger* trigger) const {
  return transform()->InverseTransformPoint(trigger->StandAPos());
}

engine::Vector3 Building::StandBLocPos(const BITrigger* trigger) const {
  return transform()->InverseTransformPoint(trigger->StandBPos());
}

// Rounds to steps of 1/rate, halves away from zero. With rate 10, 0.25 scales to 2.5 and gives
// 0.3, and -0.25 gives -0.3. The rate must not be zero.
float Building::RoundToLayer(float z, float rate) {
  const float scaled = z * rate;
  const float rounded = z < 0 ? std::ceil(scaled - 0.5f) : std::floor(scaled + 0.5f);
  return rounded / rate;
}

float Building::TriggerLocPosZ(const BITrigger* trigger) const {
  return RoundToLayer(trigger->transform()->localPosition().z, layerRate_);
}

// Replays the table from its first entry: level 1 applies nothing, level 3 applies entries 0 and
// 1. Later entries override earlier ones for the same id.
void Building::HandleCustomIdsByLevel(int32_t level) {
  if (!UpgradeConfig || UpgradeConfig->Upgrade.empty() || level - 1 < 1) return;
  // Follows Relates one step only; dead references and triggers with a blank id are dropped.
  auto relatesOf = [this](const std::string& id) {
    std::vector<std::string> ids;
    if (BITrigger* t = FindTrigger(id)) {
      for (const auto& r : t->Relates) {
        if (BITrigger* rt = r.Get(); rt && !rt->CustomId.empty()) ids.push_back(rt->CustomId);
      }
    }
    return ids;
  };
  for (int32_t i = 0; i <= level - 2; ++i) {
    if (i >= static_cast<int32_t>(UpgradeConfig->Upgrade.size())) {
      // The table must describe every level below the last; stop rather than read past it.
      engine::Debug::LogError(sys::Format("Building {0}: no level-unlock entry {1} for level {2}", bId, i, level));
      return;
    }
    const BuildingUpgradeInfo& entry = UpgradeConfig->Upgrade[static_cast<size_t>(i)];
    for (const auto& id : entry.DIYIds) DIYCustomIds.insert(id);
    // Each insert into one set is paired with an erase from the other, so an id handled here is
    // either locked or unlocked. Locks come after unlocks, so an id listed in both ends up locked.
    for (const auto& id : entry.UnlockIds) {
      UnlockCustomIds.insert(id);
      LockCustomIds.erase(id);
      for (const auto& r : relatesOf(id)) {
        UnlockCustomIds.insert(r);
        LockCustomIds.erase(r);
      }
    }
    for (const auto& id : entry.LockIds) {
      LockCustomIds.insert(id);
      UnlockCustomIds.erase(id);
      BITrigger* t = FindTrigger(id);
      if (t && t->CanDIY) DIYCustomIds.erase(id);
      // With RetainRelates the lock stops at this trigger, and its related ids keep the state they
      // had.
      if (t && t->RetainRelates) continue;
      for (const auto& r : relatesOf(id)) {
        LockCustomIds.insert(r);
        UnlockCustomIds.erase(r);
      }
    }
  }
}

// An existing slot is kept, so running the level pass again does not reset its status.
void Building::AddSlot(const BITrigger* trigger) {
  if (!FacilitiesDataDic.ContainsKey(trigger->FacilityType)) FacilitiesDataDic.Add(trigger->FacilityType, {});
  SlotMap& slots = FacilitiesDataDic[trigger->FacilityType];
  if (!slots.ContainsKey(trigger->CustomId))
    slots.Add(trigger->CustomId, std::make_shared<FacilityData>(trigger->FacilityType, trigger->CustomId));
}

void Building::ShowTrigger(BITrigger* trigger, bool show) { trigger->gameObject()->SetActive(show); }

void Building::HandleTriggersByLevel(bool, bool isPreview) {
  const int32_t level = isPreview || !Data ? 1 : Data->Level;
  // The id sets must be filled before the loop below, which reads nothing else to choose between
  // showing and hiding.
  HandleCustomIdsByLevel(level);
  for (const auto& [id, t] : CustomIdTriggerDic) {
    // Lock is tested first, and a trigger in neither set is left as it is.
    if (LockCustomIds.count(id)) {
      ShowTrigger(t, false);
      if (t->BIType == BuildingItemType::Facility) {
        // Without its slot the hidden facility can no longer be offered by the idle searches.
        if (SlotMap* slots = FacilitiesDataDic.Find(t->FacilityType)) slots->Remove(id);
      }
    } else if (UnlockCustomIds.count(id)) {
      ShowTrigger(t, true);
      ShowAndChangeFacilityColor(t, engine::Color{1, 1, 1, 1});
      if (t->CanDIY && !isPreview && Data) DisplayDIYItem(t, Data->GetCurDIYItemOrderId(id));
      if (t->BIType == BuildingItemType::Facility) AddSlot(t);
      // Related facilities get slots along with this one, provided they have a custom id, which is
      // the slot's key.
      for (const auto& r : t->Relates) {
        const BITrigger* rt = r.Get();
        if (rt && rt->BIType == BuildingItemType::Facility && !rt->CustomId.empty()) AddSlot(rt);
      }
    }
  }
  AdjustItemPos(level);
  // Baked last, once triggers are shown or hidden and items have been moved into place.
  if (!isPreview) BakeWalkGrid();
}

}  // namespace Marovia
