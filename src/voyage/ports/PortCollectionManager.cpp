/*
 * Turns the unlocked ports of the voyage record into the entries of the collection book, the
 * ordered list of the destination map, and a voyage's destination, time and fuel. Unlocking goes
 * through the sailing manager, while `OnUnlockedNewPort` updates the book. The book entries are
 * built once from the port table and the save and then kept in memory, so a change of unlock state
 * or red mark has to reach both the entry and the save. `OnInit` must run before the rest, because
 * the pointers it fetches are null until then.
 */
#include "voyage/ports/PortCollectionManager.h"

#include <algorithm>
#include <cmath>

#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "framework/scope/ILifeScope.h"
#include "data/services/IAnalytics.h"
#include "framework/scope/ScopeService.h"
#include "runtime/text/Formatter.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

IPortCollection* IPortCollection::In(Vosk::ILifeScope* scope, bool findInParent) {
  return Vosk::Service<PortCollectionManager>(scope, findInParent);
}

PortCollectionManager::PortCollectionManager() = default;
PortCollectionManager::~PortCollectionManager() = default;

// Without a scope the four pointers stay null, so the queries below fall back to 0, false, None or
// an empty list.
void PortCollectionManager::OnInit() {
  auto* scope = ThisScope();
  if (!scope) return;
  saveModel_ = scope->Get<MaroviaSaveModel>(false);
  assetsManager_ = scope->Get<AssetsManager>(false);
  trackManager_ = IAnalytics::In(scope, false);
  sailingManager_ = scope->Get<SailingManager>(false);
}

int32_t PortCollectionManager::UnlockNum() const {
  if (!saveModel_ || !saveModel_->SailingSaveData) return 0;
  return static_cast<int32_t>(saveModel_->SailingSaveData->UnLockPortDic.Count());
}

// Being a key of `UnLockPortDic` is what makes a port unlocked. The stored bool is only its "new"
// mark, so a port stored with false is unlocked too.
bool PortCollectionManager::IsPortUnLocked(PortType portType) const {
  return saveModel_ && saveModel_->SailingSaveData && saveModel_->SailingSaveData->UnLockPortDic.ContainsKey(portType);
}

// Reading has a side effect: a port without a stored mark gets false written and saved at once.
// The caller must have checked `saveModel_`.
bool PortCollectionManager::StoredRedMark(PortType portType) {
  auto& marks = saveModel_->PortCollectSaveData->PortCollectRedMarkDic;
  if (const bool* mark = marks.Find(portType)) return *mark;
  marks.Set(portType, false);
  saveModel_->SavePortCollectRedMark();
  return false;
}

std::vector<std::shared_ptr<PortCollectionDetail>>& PortCollectionManager::PortCollectDetailList() {
  // Until both the tables and the save model are there, the list stays empty and the build is
  // tried again at the next request.
  if (!detailsBuilt_ && assetsManager_ && saveModel_) {
    detailsBuilt_ = true;
    auto& rewards = *saveModel_->PortCollectedRewardSaveData;
    for (const auto& [port, row] : assetsManager_->Collections()._portCollectionConfigDic) {
      if (!row) continue;
      // Locked ports get a reward record as well. An existing record is left alone, so a later
      // change of the table's reward does not overwrite it.
      if (!rewards.PortCollectedRewardDic.ContainsKey(port)) rewards.AddUnlockPort(port, row->Reward);
      auto detail = std::make_shared<PortCollectionDetail>();
      detail->Id = port;
      detail->NameKey = row->NameKey;
      detail->Texture = row->PortTexture;
      detail->Icon = row->PortIcon;
      detail->DesKey = row->DesKey;
      detail->StarNum = row->Level;
      detail->IsUnlocked = IsPortUnLocked(port);
      detail->RedMark = StoredRedMark(port);
      detail->CoinReward = row->Reward;
      portCollectDetailList.push_back(std::move(detail));
    }
  }
  // Sorting at each request is needed because `OnUnlockedNewPort` changes entries in place.
  // Example: locked with 5 stars, unlocked with 1, unlocked with 3 becomes unlocked 3, unlocked 1,
  // locked 5. Equal entries keep their order.
  std::stable_sort(portCollectDetailList.begin(), portCollectDetailList.end(), [](const auto& a, const auto& b) {
    if (a->IsUnlocked != b->IsUnlocked) return a->IsUnlocked;
    return a->StarNum > b->StarNum;
  });
  return portCollectDetailList;
}

bool PortCollectionManager::GetIsHasRedMarkById(PortType portType) {
  auto detail = GetPortDetailByTypeInList(portType);
  return detail && detail->RedMark;
}

void PortCollectionManager::ClearRedMarkById(PortType portType) {
  if (!saveModel_) return;
  if (saveModel_->PortCollectedRewardSaveData->GetIsCollectedReward(portType)) return;
  auto& marks = saveModel_->PortCollectSaveData->PortCollectRedMarkDic;
  bool* mark = marks.Find(portType);
  if (!mark) return;
  *mark = false;
  const bool stored = *mark;
  saveModel_->SavePortCollectRedMark();
  // The book entry holds its own copy of the mark, so it has to follow the stored one or the page
  // would go on showing the old state.
  if (auto detail = GetPortDetailByTypeInList(portType)) detail->RedMark = stored;
}

void PortCollectionManager::OnUnlockedNewPort(PortType portType) {
  auto detail = GetPortDetailByTypeInList(portType);
  if (!detail) {
    // The port still unlocks; only its book entry is missing.
    engine::Debug::LogWarning("[Ports] no collection entry for port " + std::string(sys::EnumToString(portType)));
    return;
  }
  detail->IsUnlocked = true;
  detail->RedMark = true;
  // `saveModel_` needs no test here: an entry can only be found if the list was built, and
  // building it takes a save model.
  saveModel_->PortCollectSaveData->PortCollectRedMarkDic.Set(portType, true);
  saveModel_->SavePortCollectRedMark();
}

// Returns the live entry, not a copy, so changes made through it show in the book. Null when the
// port has no row in the collection table.
std::shared_ptr<PortCollectionDetail> PortCollectionManager::GetPortDetailByTypeInList(PortType portType) {
  for (const auto& detail : PortCollectDetailList())
    if (detail->Id == portType) return detail;
  return nullptr;
}

std::vector<PortType> PortCollectionManager::GetLockList() {
  std::vector<PortType> locked;
  for (const auto& detail : PortCollectDetailList())
    if (!detail->IsUnlocked) locked.push_back(detail->Id);
  return locked;
}

void PortCollectionManager::TestAddPort() {
  if (!sailingManager_) return;
  for (const auto& detail : PortCollectDetailList()) {
    if (detail->IsUnlocked) continue;
    // The loop ends after one port. A request for the list during `AddPort` would re-sort the very
    // vector being walked, so going on would not be sound.
    sailingManager_->AddPort(detail->Id, true);
    return;
  }
}

void PortCollectionManager::InitPortInfo() {
  // One unlocked port is enough to make this a no-op, which is why `GetPort` can call it every
  // time.
  if (!saveModel_ || !assetsManager_ || !sailingManager_ || !saveModel_->SailingSaveData->UnLockPortDic.Empty()) return;
  const int32_t lv = saveModel_->GetLv();
  for (const auto& [port, row] : assetsManager_->GetPortDic()) {
    if (port == PortType::AllPort || !row || row->UnlockLevel > lv) continue;
    sailingManager_->AddPort(port, false);
  }
}

void PortCollectionManager::AddPort() {
  if (!saveModel_ || !assetsManager_ || !sailingManager_) return;
  const int32_t lv = saveModel_->GetLv();
  for (const auto& [port, row] : assetsManager_->GetPortDic()) {
    // The level test is inclusive: a port with unlock level 3 opens at ship level 3. Ports already
    // unlocked are passed over, so they are not marked new again.
    if (port == PortType::AllPort || !row || IsPortUnLocked(port) || row->UnlockLevel > lv) continue;
    SetPort(port, true);
  }
  saveModel_->SaveSailingData();
}

// Unlike `InitPortInfo`, which goes straight to the sailing manager, this also reports the unlock
// to analytics and saves the voyage record.
void PortCollectionManager::SetPort(PortType portType, bool isNew) {
  if (trackManager_) trackManager_->PortUnlockEF(static_cast<int32_t>(portType));
  if (sailingManager_) sailingManager_->AddPort(portType, isNew);
  if (saveModel_) saveModel_->SaveSailingData();
}

float PortCollectionManager::GetSailingTime(PortType, PortType endId) const {
  const PortData* row = assetsManager_ ? assetsManager_->GetPortData(endId) : nullptr;
  // `TimeCost` counts minutes and the result is in seconds: a cost of 2 gives 120. The start port
  // has no influence.
  return row ? static_cast<float>(row->TimeCost) * 60.0f : DefaultSailingSeconds;
}

int32_t PortCollectionManager::GetSailingOil(PortType endId) const {
  const PortData* row = assetsManager_ ? assetsManager_->GetPortData(endId) : nullptr;
  return row ? row->OilCost : 0;
}

// Each unit is what remains after the larger ones are taken off, and fractions of a second are
// dropped. 3725.9 gives 1 hour, then floor(62.09 - 60) = 2 minutes, then floor(3725.9 - 120 -
// 3600) = 5 seconds: "01:02:05".
std::string PortCollectionManager::GetTime(float seconds) {
  const double h = std::floor(seconds / 3600.0f);
  const double m = std::floor(seconds / 60.0f - h * 60.0);
  const double s = std::floor(seconds - m * 60.0 - h * 3600.0);
  return sys::Format("{0:00}:{1:00}:{2:00}", h, m, s);
}

PortType PortCollectionManager::GetPort() {
  InitPortInfo();
  if (!saveModel_) return PortType::None;
  const auto& sailing = *saveModel_->SailingSaveData;
  if (sailing.EndPort != PortType::None) return sailing.EndPort;
  const bool tutorialDone = saveModel_->TutorialData && saveModel_->TutorialData->Setport;
  portTypes.clear();
  for (const auto& [port, isNew] : sailing.UnLockPortDic) {
    (void)isNew;
    if (port == sailing.StartPort) continue;
    // Before the tutorial step is done, a ship lying in Miami can therefore only draw Boston,
    // provided Boston is unlocked.
    if (!tutorialDone && port != PortType::Miami && port != PortType::Boston) continue;
    portTypes.push_back(port);
  }
  // Nothing to draw from: the caller opens the map instead.
  if (portTypes.empty()) return PortType::None;
  return portTypes[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(portTypes.size())))];
}

// Returns a member that the next call rebuilds, so a caller that needs the order for longer has to
// copy it.
const std::vector<PortType>& PortCollectionManager::SetPortList() {
  ports.clear();
  lockPorts.clear();
  if (!saveModel_ || !assetsManager_) return ports;
  const auto& sailing = *saveModel_->SailingSaveData;
  for (const auto& [port, isNew] : sailing.UnLockPortDic) {
    (void)isNew;
    if (port != PortType::AllPort) ports.push_back(port);
  }
  for (const auto& [port, row] : assetsManager_->GetPortDic()) {
    (void)row;
    if (port != PortType::AllPort && !IsPortUnLocked(port)) lockPorts.push_back(port);
  }
  // Moves the current port to index 0 and the destination to index 1 before sorting. Example with
  // start S and destination E: [E, A, S] becomes [A, E, S] at i = 0 and [S, E, A] at i = 2.
  for (size_t i = 0; i < ports.size(); ++i) {
    if (ports[i] == sailing.StartPort) std::swap(ports[i], ports[0]);
    if (ports.size() > 1 && ports[i] == sailing.EndPort && sailing.EndPort != PortType::None) std::swap(ports[i], ports[1]);
  }
  auto orderOf = [this](PortType p) {
    const PortData* row = assetsManager_->GetPortData(p);
    return row ? row->order : 0;
  };
  auto levelOf = [this](PortType p) {
    const PortData* row = assetsManager_->GetPortData(p);
    return row ? row->UnlockLevel : 0;
  };
  const auto pinned = [&](PortType p) {
    return p == sailing.StartPort || (sailing.EndPort != PortType::None && p == sailing.EndPort);
  };
  for (size_t pass = 0; pass + 1 < ports.size(); ++pass) {
    bool swapped = false;
    for (size_t j = 0; j + 1 < ports.size(); ++j) {
      // A pinned port is never the left half of a swap, so it keeps its place at the front while
      // the ports behind it are ordered. Orders 4, 2, 3 become 2, 3, 4 in the first pass, and the
      // second pass finds nothing to swap and stops.
      if (pinned(ports[j])) continue;
      if (orderOf(ports[j + 1]) < orderOf(ports[j])) {
        std::swap(ports[j], ports[j + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
  // The bound is written as `pass + 1 < size()` because `size() - 1` would wrap around for an
  // empty list. The strict comparison leaves ports of equal unlock level in table order.
  for (size_t pass = 0; pass + 1 < lockPorts.size(); ++pass)
    for (size_t j = 0; j + 1 < lockPorts.size(); ++j)
      if (levelOf(lockPorts[j + 1]) < levelOf(lockPorts[j])) std::swap(lockPorts[j], lockPorts[j + 1]);
  ports.insert(ports.end(), lockPorts.begin(), lockPorts.end());
  return ports;
}

void PortCollectionManager::SetPortListStatus() {
  if (!saveModel_) return;
  for (auto& [port, isNew] : saveModel_->SailingSaveData->UnLockPortDic) {
    (void)port;
    // Only the value changes. The key stays, so the port remains unlocked.
    isNew = false;
    saveModel_->SaveSailingData();
  }
}

void PortCollectionManager::SetProtListStatus(PortType portType) {
  if (!saveModel_) return;
  // A port that is not unlocked is neither added nor saved. Adding it here would unlock it.
  if (bool* isNew = saveModel_->SailingSaveData->UnLockPortDic.Find(portType)) {
    *isNew = false;
    saveModel_->SaveSailingData();
  }
}

}  // namespace Marovia
