/*
 * Turns roles and visitor records into visitors: the recruited crowd at port, granted visitors,
 * and a fake one for the foredeck. Grants share PopReplenishVisitor, which checks the role, takes
 * a pooled object, builds its record, unlocks a special role if needed, then saves and lists it.
 * Special grants are then hidden and queued in _replenishVisitors until
 * ReplenishSpecialVisitorAnim boards them. Port and foredeck visitors are not entered in
 * AllVisitors here; AddAndSaveVisitorInfo is the step that does that.
 */
#include "people/visitors/VisitorManager.h"
#include "people/visitors/VisitorManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/assets/BuiltInTables.h"
#include "progression/collection/RoleCollectionManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/templates/Template.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "framework/scope/ILifeScope.h"
#include "game/floor/MaroviaFloor.h"
#include "game/floor/FloorManager.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/StrollPoint.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

// ---- recruiting and grants ----

void VisitorManager::ClearSolicitVisitorList() {
  // Only the references go: the visitors are neither pushed back to the pool nor taken out of
  // AllVisitors.
  NewVisitorsList.clear();
  AtPortVisitorsList.clear();
}

// Records, floors and stand points are matched by index. AssignFloor puts the outside places
// first, so the front of vInfos waits on the wharf and the rest go straight to a deck. A null
// record is skipped but still uses up its index.
void VisitorManager::SolicitCreateVisitorsAtPort(const std::vector<std::shared_ptr<VisitorInfo>>& vInfos,
                                                 engine::Transform* wharfTrans,
                                                 const std::vector<StrollPoint*>& standPoints) {
  if (scope_.Gone("SolicitCreateVisitorsAtPort")) return;
  ClearSolicitVisitorList();
  const std::vector<int32_t> floors = AssignFloor(static_cast<int32_t>(vInfos.size()), true);
  sys::Dictionary<mc::RoleType, std::vector<StrollPoint*>> usedByRole;
  for (size_t i = 0; i < vInfos.size(); ++i) {
    const auto& info = vInfos[i];
    if (!info) continue;
    Visitor* v = PopVisitorNotIn(NewVisitorsList);
    // An empty pool ends the crowd early; those already placed stay, and the save below still
    // runs.
    if (!v) break;
    // Id 0 marks a record without a number. It must get one before NameAndInit, which puts the id
    // into the person data and the object's name.
    if (info->Id == 0 && _saveModel) info->Id = _saveModel->CreateNewVisitorId();
    NameAndInit(v, info, FloorManager::OutsideFloorId, false);
    if (i == 0 && !ManualOperationComplete()) {
      // The mark is kept in the record, where RecoverAllVisitor reads it to find the tutorial
      // visitor again.
      info->TutorialMark = true;
      TutorialVisitor = engine::Ref<Visitor>(v);
    }
    const int32_t floor = i < floors.size() ? floors[i] : 1;
    // With no wharf or no stand points, a visitor meant for outside is put on floor 1 by the other
    // branch.
    if (floor == FloorManager::OutsideFloorId && wharfTrans && !standPoints.empty()) {
      v->transform()->SetParent(wharfTrans, false);
      v->transform()->SetLocalScale(engine::Vector3::one * UICommon::VisitorOutsideScale);
      StrollPoint* point = nullptr;
      // With 3 stand points and 5 visitors, the first three get their own. A later one shares a
      // point already held by its role, picked at random, or any point at all if its role holds
      // none.
      if (i < standPoints.size()) {
        point = standPoints[i];
        if (!usedByRole.ContainsKey(info->RoleType)) usedByRole.Add(info->RoleType, {});
        usedByRole[info->RoleType].push_back(point);
      } else if (const auto* used = usedByRole.Find(info->RoleType); used && !used->empty()) {
        point = (*used)[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(used->size())))];
      } else {
        point = standPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(standPoints.size())))];
      }
      engine::Vector3 local = wharfTrans->InverseTransformPoint(point->transform()->position());
      // Each index gets its own depth, -1.01 for the first and -1.011 for index 10, so visitors
      // sharing a point do not lie at the same z.
      local.z = -1.01f - 0.0001f * static_cast<float>(i);
      v->transform()->SetLocalPosition(local);
      // Directions other than None are cast by number, so the two enums must keep matching values.
      const auto dir = point->PersonDir == Utility::PlayerDir::None ? PersonDir::LeftUp
                                                                      : static_cast<PersonDir>(point->PersonDir);
      v->PlayIdleAnimation(dir);
      AtPortVisitorsList.emplace_back(v);
    } else {
      DeckFsmImpl::I().RandomVisitorInFloor(v, floor == FloorManager::OutsideFloorId ? 1 : floor, false);
    }
    // Holds the whole crowd, wharf and deck alike, while AtPortVisitorsList has only those on the
    // wharf. It is also the guard that stops the pool from handing out the same object twice.
    NewVisitorsList.emplace_back(v);
  }
  if (_saveModel) _saveModel->SaveSolicitingData();
}

void VisitorManager::AddAndSaveVisitorInfo(Visitor* visitor) {
  if (!visitor || !visitor->Info) return;
  const int32_t id = visitor->Info->Id;
  if (_saveModel) {
    _saveModel->AddNewVisitorId(id);
    _saveModel->SaveVisitorInfo(visitor->Info);
  }
  // An id already listed keeps its entry, so a repeated call saves the record again without
  // replacing the visitor.
  if (!AllVisitors.ContainsKey(id)) AllVisitors.Add(id, engine::Ref<Visitor>(visitor));
}

Visitor* VisitorManager::PopReplenishVisitor(mc::RoleType roleType, bool isActivityShow) {
  // A role the visitor table lacks (a reward naming an unknown role) cannot walk aboard.
  if (!HasRoleRow(roleType)) {
    engine::Debug::LogWarning("[Visitor] no visitor row for role " + std::to_string(static_cast<int32_t>(roleType)) +
                              ": left out");
    return nullptr;
  }
  Visitor* v = PopVisitor();
  if (!v) return nullptr;
  const VisitorConfig* row = RoleRow(_assetsManager, roleType);
  const int32_t id = _saveModel ? _saveModel->CreateNewVisitorId() : 0;
  // The row can be null here only when there is no assets manager, as HasRoleRow then lets every
  // role through; the record gets an empty name, is not special and has zero duration.
  auto info = std::make_shared<VisitorInfo>(id, roleType, mc::BuildingType::None, UICommon::NoBId,
                                            row ? row->SkName : std::string(), row && row->IsSpecial,
                                            row ? row->Duration : 0);
  NameAndInit(v, info, FloorManager::OutsideFloorId, false);
  // A grant of a special role also unlocks it for recruiting, unless the visitor is only an
  // activity's show visitor or the role is unlocked already.
  if (row && row->IsSpecial && !isActivityShow && _solicitingManager && !_solicitingManager->IsRoleUnlocked(roleType) &&
      _saveModel && _saveModel->SolicitingSaveData) {
    _saveModel->SolicitingSaveData->UnlockRoleTypes.push_back(roleType);
    if (_roleCollectionManager) _roleCollectionManager->NewRoleCollection(roleType);
    _saveModel->SaveSolicitingData();
  }
  // Comes after NameAndInit, because it reads the id and the record from the visitor's Info.
  AddAndSaveVisitorInfo(v);
  return v;
}

Visitor* VisitorManager::ReplenishNormalVisitor() {
  if (scope_.Gone("ReplenishNormalVisitor")) return nullptr;
  if (!_assetsManager || _assetsManager->BuiltIn().NormalRoleTypes.empty()) return nullptr;
  const auto& roles = _assetsManager->BuiltIn().NormalRoleTypes;
  // The upper bound of Range is exclusive, so the draw stays a valid index; the empty table was
  // ruled out above because there would be nothing to draw.
  return PopReplenishVisitor(roles[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(roles.size())))],
                             false);
}

// Skips AddAndSaveVisitorInfo on purpose of being fake: the visitor gets an id and a record but
// enters neither the saved id list nor AllVisitors. It starts on floor 1 with IsActivityFake set.
Visitor* VisitorManager::PopForedeckFakeVisitor() {
  if (!_assetsManager || _assetsManager->BuiltIn().NormalRoleTypes.empty()) return nullptr;
  Visitor* v = PopVisitor();
  if (!v) return nullptr;
  const auto& roles = _assetsManager->BuiltIn().NormalRoleTypes;
  const mc::RoleType role = roles[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(roles.size())))];
  const VisitorConfig* row = RoleRow(_assetsManager, role);
  const int32_t id = _saveModel ? _saveModel->CreateNewVisitorId() : 0;
  auto info = std::make_shared<VisitorInfo>(id, role, mc::BuildingType::None, UICommon::NoBId,
                                            row ? row->SkName : std::string(), row && row->IsSpecial,
                                            row ? row->Duration : 0);
  NameAndInit(v, info, 1, true);
  return v;
}

// Builds a record only: no pooled object is taken and nothing is saved. The caller supplies the
// id, and the record is never special, whatever the role's row says. An empty role list gives
// null.
std::shared_ptr<VisitorInfo> VisitorManager::RandomCommonVisitor(int32_t vId,
                                                                 const std::vector<mc::RoleType>& roleTypes) const {
  if (roleTypes.empty()) return nullptr;
  const mc::RoleType role = roleTypes[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(roleTypes.size())))];
  const VisitorConfig* row = RoleRow(_assetsManager, role);
  return std::make_shared<VisitorInfo>(vId, role, mc::BuildingType::None, 0, row ? row->SkName : std::string(), false,
                                       row ? row->Duration : 0);
}

// The list has an entry per role that was granted, either as shreds or as a visitor. A role that
// could not be popped leaves no entry, so the result can be shorter than roles and must not be
// matched to it by index.
std::shared_ptr<std::vector<std::shared_ptr<NewRoleInfo>>> VisitorManager::ReplenishSpecialVisitorData(
    const std::vector<mc::RoleType>& roles, bool immediately, bool playFocus) {
  auto list = std::make_shared<std::vector<std::shared_ptr<NewRoleInfo>>>();
  if (scope_.Gone("ReplenishSpecialVisitorData")) return list;
  for (mc::RoleType role : roles) {
    const RoleCollectionConfig* collection = _assetsManager ? _assetsManager->GetRoleCollectionConfig(role) : nullptr;
    // An unlocked role with a Fragment value is paid out in shreds and creates no visitor; other
    // roles go on to board.
    if (collection && collection->Fragment > 0 && _roleCollectionManager && _roleCollectionManager->IsRoleUnlocked(role)) {
      const int32_t shreds = Utils::ConvertUniversalShred(collection->Fragment);
      list->push_back(std::make_shared<NewRoleInfo>(role, true, shreds));
      _roleCollectionManager->AddRoleShred(mc::RoleType::None, shreds, mc::AddPropertyType::passenger_transform, true,
                                           role);
      continue;
    }
    Visitor* v = PopReplenishVisitor(role, false);
    if (!v) continue;
    v->PauseAnim(MaroviaManager::I().PauseMark);
    if (_saveModel && _saveModel->VisitorEventSaveData) {
      _saveModel->VisitorEventSaveData->AddRoleType(role);
      _saveModel->SaveVisitorEventData();
    }
    if (_solicitingManager && v->Info) _solicitingManager->AddStayVisitor(*v->Info);
    // PopVisitor made the visitor visible; it is hidden again until BoardReplenished shows it.
    v->ShowContent(false);
    _replenishVisitors.emplace_back(v);
    list->push_back(std::make_shared<NewRoleInfo>(role, false, 0));
  }
  // Without immediately the visitors stay queued, already saved and listed, until
  // ReplenishSpecialVisitorAnim is called.
  if (immediately) ReplenishSpecialVisitorAnim(playFocus);
  if (_saveModel) _saveModel->SaveSolicitingData();
  return list;
}

}  // namespace Marovia
