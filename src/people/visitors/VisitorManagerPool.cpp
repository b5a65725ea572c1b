#include "people/visitors/VisitorManager.h"
#include "people/visitors/VisitorManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/records/ActivityRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/save/MaroviaSaveModelIo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "framework/scope/ILifeScope.h"
#include "game/floor/FloorManager.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/state/MaroviaManager.h"
#include "data/assets/AssetDeliveryType.h"
#include "data/services/IContentPacks.h"
#include "people/visitors/Visitor.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

// ---- the pool ----

Visitor* VisitorManager::PopVisitor() {
  if (scope_.Gone("PopVisitor")) return nullptr;
  Visitor* v = _visitorPool ? _visitorPool->Pop() : nullptr;
  if (!v) return nullptr;
  if (scope_) v->SetLifeScope(scope_.Get());
  v->gameObject()->SetActive(true);
  v->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  v->SetAnimConZ(0.0f);
  v->HideShadow(false);
  v->ShowContent(true);
  return v;
}

Visitor* VisitorManager::PopVisitorNotIn(const std::vector<engine::Ref<Visitor>>& guard) {
  // Pooled visitors are all out of the list; a bounded number of tries keeps a broken pool from
  // spinning.
  for (int32_t tries = 0; tries < 1000; ++tries) {
    Visitor* v = PopVisitor();
    if (!v) return nullptr;
    const bool taken = std::any_of(guard.begin(), guard.end(), [v](const engine::Ref<Visitor>& r) { return r.Get() == v; });
    if (!taken) return v;
  }
  return nullptr;
}

void VisitorManager::Push(Visitor* visitor) {
  if (!visitor) return;
  if (visitor->Info) AllVisitors.Remove(visitor->Info->Id);
  else if (visitor->Data) AllVisitors.Remove(visitor->Data->Id);
  if (_visitorPool) _visitorPool->Push(visitor);
  if (tmpCon_) visitor->transform()->SetParent(tmpCon_.Get(), false);
  visitor->ShowContent(false);
  visitor->gameObject()->SetActive(false);
}

void VisitorManager::Forget(const Visitor* visitor) {
  std::vector<int32_t> ids;
  for (const auto& [id, ref] : AllVisitors)
    if (!ref.Get() || ref.Get() == visitor) ids.push_back(id);
  for (int32_t id : ids) AllVisitors.Remove(id);
}

void VisitorManager::BeginCreateCacheVisitor() {
  if (scope_.Gone("BeginCreateCacheVisitor")) return;
  if (!_assetsManager) return;
  const int32_t needed =
      MaroviaManager::I().GetTotalCapacity() + 10 - static_cast<int32_t>(AllVisitors.Count()) - PoolCount();
  if (needed <= 0 || !_visitorPool) return;
  engine::Ref<engine::Template> prefab = _assetsManager->GetPersonPrefab("Visitor");
  if (!prefab) return;
  for (int32_t i = 0; i < needed; ++i) {
    engine::GameObject* made = prefab->Instantiate();
    Visitor* v = made ? made->GetComponent<Visitor>() : nullptr;
    if (!v) return;
    made->SetActive(false);
    if (tmpCon_) made->transform()->SetParent(tmpCon_.Get(), false);
    _visitorPool->Push(v);
  }
}

// ---- floors ----

std::vector<int32_t> VisitorManager::AssignFloor(int32_t totalVisitorNum, bool isSolicit) const {
  std::vector<int32_t> floors;
  int32_t total = std::max(0, totalVisitorNum);
  if (isSolicit) {
    const int32_t outside = std::min(total, MaxOutSideVisitorNum);
    floors.assign(static_cast<size_t>(outside), FloorManager::OutsideFloorId);
    total -= outside;
    if (total == 0) return floors;
  }
  auto present = [this](int32_t floor, AssetDeliveryType pack) {
    const bool unlocked = floor == 3 ? FloorManager::IsFloor3Unlock() : FloorManager::IsFloor2Unlock();
    return unlocked && (!_remoteAssetPackMgr || _remoteAssetPackMgr->IsDownload(pack));
  };
  std::vector<int32_t> decks;
  if (present(3, AssetDeliveryType::Remote_Floor3)) decks.push_back(3);
  if (present(2, AssetDeliveryType::Remote_Floor2)) decks.push_back(2);
  std::vector<int32_t> shares;
  int32_t sum = 0;
  for (int32_t deck : decks) {
    const int32_t all = _assetsManager ? _assetsManager->GetFloorBuildingTotal(deck) : 0;
    const int32_t done = BuildingManager::I().GetFloorCompleteBuildCount(deck);
    const float ratio = all > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(all), 0.0f, 1.0f) : 0.0f;
    const float part = 1.0f / static_cast<float>(decks.size() + 1) * ratio * static_cast<float>(total);
    const auto share = static_cast<int32_t>(std::floor(part));
    shares.push_back(share);
    sum += share;
  }
  floors.insert(floors.end(), static_cast<size_t>(total - sum), 1);
  for (size_t i = 0; i < decks.size(); ++i) floors.insert(floors.end(), static_cast<size_t>(shares[i]), decks[i]);
  return floors;
}

// ---- recovery ----

void VisitorManager::NameAndInit(Visitor* visitor, std::shared_ptr<VisitorInfo> info, int32_t floor, bool activityFake) {
  const int32_t id = info->Id;
  auto data = std::make_shared<PersonData>(id, floor);
  data->IsActivityFake = activityFake;
  visitor->Init(data, std::move(info));
  visitor->gameObject()->SetName(sys::Format("Visitor_{0}", id));
}

bool VisitorManager::HasRoleRow(MaroviaCommon::RoleType role) const {
  if (!_assetsManager) return true;  // nothing to check against: no record is put aside for it
  const auto* row = _assetsManager->BuiltIn()._visitorConfigDic.Find(role);
  return row && *row;
}

void VisitorManager::RecoverAllVisitor() {
  if (scope_.Gone("RecoverAllVisitor")) return;
  if (!_saveModel || !_saveModel->VisitorIdSaveData) return;
  const std::vector<int32_t> ids = _saveModel->VisitorIdSaveData->AllIds;
  if (ids.empty()) return;
  const std::vector<int32_t> floors = AssignFloor(static_cast<int32_t>(ids.size()), false);
  bool dropped = false;
  for (size_t i = 0; i < ids.size(); ++i) {
    std::shared_ptr<VisitorInfo> info = _saveModel->LoadVisitorInfo(ids[i]);
    if (info && !HasRoleRow(info->RoleType)) {
      // A visitor is drawn, paid and served by its role's row: without one it cannot board. It is
      // parked, as a building without a row is: its record stays, out of this start's list, and
      // the save's start lists it again, so it boards once the table has the role.
      engine::Debug::LogWarning(sys::Format("Visitor {0}: the visitor table has no role {1}: left ashore this start, "
                                            "its record kept", ids[i], static_cast<int32_t>(info->RoleType)));
      _saveModel->VisitorIdSaveData->Remove(ids[i]);
      ParkVisitor(*_saveModel, ids[i]);
      continue;
    }
    if (!info) {
      // An unreadable record would count aboard for ever: the id leaves both lists.
      engine::Debug::LogWarning(sys::Format("访客数据读取失败, 移除id: {0}", ids[i]));
      _saveModel->VisitorIdSaveData->Remove(ids[i]);
      if (_saveModel->ActivityCarouselSaveData) std::erase(_saveModel->ActivityCarouselSaveData->ShowVisitorIds, ids[i]);
      dropped = true;
      continue;
    }
    Visitor* v = PopVisitor();
    if (!v) return;
    const bool tut = !ManualOperationComplete() && info->TutorialMark;
    NameAndInit(v, info, 1, false);
    if (body_) v->transform()->SetParent(body_->transform(), false);
    if (i % 2 == 1) v->PlayAnimation(VisitorAnimState::Front_idle, false, true);
    else v->PlayAnimation(VisitorAnimState::Back_idle, true, true);
    if (tut) TutorialVisitor = engine::Ref<Visitor>(v);
    const int32_t floor = i < floors.size() ? floors[i] : 1;
    // Listed before the deck takes it over: at port a stay that ran out while away sends it
    // ashore at once, and going ashore unlists it; listed after, it would stay listed from the
    // pool and the next saved visitor, popped as the same object, would stand under its id.
    AllVisitors.Set(info->Id, engine::Ref<Visitor>(v));
    DeckFsmImpl::I().RandomVisitorInFloor(v, floor, tut);
  }
  if (dropped) {
    _saveModel->SaveVisitorIdData();
    _saveModel->SaveActivityCarouselData();
  }
}

}  // namespace Marovia
