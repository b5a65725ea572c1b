/*
 * Drives the per-frame update of the registered persons and answers queries about the visitors
 * aboard. ListenUpdate and RemoveUpdate edit a list of plain pointers that OnUpdate walks; a
 * counter of running walks decides when removed slots may be closed up. The visitors aboard live
 * in a separate dictionary by id, which AllVisitorsList reads and Push takes entries from. Neither
 * collection follows the other, so leaving the ship and leaving the update are separate calls.
 */
#include "people/VisitorManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/assets/AssetsManager.h"
#include "common/records/ConfigRows.h"
#include "data/records/VisitorRecords.h"
#include "engine/random/Random.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "game/state/MaroviaManager.h"
#include "people/persons/IPerson.h"
#include "people/visitors/Visitor.h"
#include "common/records/RewardRecords.h"

namespace Marovia {

VisitorManager::~VisitorManager() = default;

std::vector<std::shared_ptr<VisitorInfo>> VisitorManager::AllVisitorsList() const {
  std::vector<std::shared_ptr<VisitorInfo>> infos;
  for (const auto& [id, visitor] : AllVisitors) {
    (void)id;
    // Entries whose reference is empty or whose visitor has no record are skipped, so the result
    // can be shorter than AllVisitors.
    if (auto* v = visitor.Get(); v && v->Info) infos.push_back(v->Info);
  }
  return infos;
}

void VisitorManager::Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon) {
  body_ = body;
  scope_ = scope;
  tmpCon_ = tmpCon;
}

void VisitorManager::OnUpdate(float deltaTime) {
  // A person removed while the list updates leaves an empty slot, dropped afterwards; one added
  // waits for the next frame.
  const size_t count = _updatePersons.size();
  // A counter instead of a flag, so that if a person's update leads to another OnUpdate, only the
  // outermost walk compacts and the indices of the outer one stay valid.
  ++_updating;
  for (size_t i = 0; i < count; ++i)
    if (IPerson* p = _updatePersons[i]) p->OnUpdate(deltaTime);
  --_updating;
  if (_updating == 0) Compact();
}

void VisitorManager::RecoverAllVisitor() {}

void VisitorManager::Push(Visitor* visitor) {
  if (!visitor) return;
  // Removal goes by the record's id; a visitor without a record is only hidden.
  if (visitor->Data) AllVisitors.Remove(visitor->Data->Id);
  visitor->ShowContent(false);
  visitor->gameObject()->SetActive(false);
}

void VisitorManager::BeginCreateCacheVisitor() {}

void VisitorManager::ListenUpdate(IPerson* person) {
  // Null is refused because a null slot means "removed".
  if (person && std::find(_updatePersons.begin(), _updatePersons.end(), person) == _updatePersons.end())
    _updatePersons.push_back(person);
}

// Blanks the slot instead of erasing it during a walk. With A, B, C listed and B removing itself
// at index 1, C stays at index 2 and still gets its update; an erase would move it to 1 and the
// loop would pass it by.
void VisitorManager::RemoveUpdate(IPerson* person) {
  auto it = std::find(_updatePersons.begin(), _updatePersons.end(), person);
  if (it == _updatePersons.end()) return;
  *it = nullptr;
  if (_updating == 0) Compact();
}

engine::Ref<engine::SkeletonDataAsset> VisitorManager::GetVisitorSkData(const VisitorConfig& vConfig) {
  AssetsManager* assets = MaroviaManager::I().AssetsManager_;
  return assets ? assets->GetVisitorSkData(vConfig) : nullptr;
}

bool VisitorManager::IsListening(const IPerson* person) const {
  return person && std::find(_updatePersons.begin(), _updatePersons.end(), person) != _updatePersons.end();
}

void VisitorManager::Compact() {
  _updatePersons.erase(std::remove(_updatePersons.begin(), _updatePersons.end(), nullptr), _updatePersons.end());
}

std::shared_ptr<std::vector<std::shared_ptr<NewRoleInfo>>> VisitorManager::ReplenishSpecialVisitorData(
    const std::vector<MaroviaCommon::RoleType>&, bool, bool) {
  return std::make_shared<std::vector<std::shared_ptr<NewRoleInfo>>>();
}

std::shared_ptr<VisitorInfo> VisitorManager::RandomCommonVisitor(
    int32_t vId, const std::vector<MaroviaCommon::RoleType>& roleTypes) const {
  if (roleTypes.empty()) return nullptr;
  // The drawn number is used as an index unchecked, so Range must exclude its upper bound: three
  // roles need 0, 1 or 2.
  const MaroviaCommon::RoleType role =
      roleTypes[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(roleTypes.size())))];
  const VisitorConfig* row = nullptr;
  if (AssetsManager* assets = MaroviaManager::I().AssetsManager_) {
    try {
      // A role without a row arrives as std::out_of_range. It is caught so that the caller still
      // gets a record, with an empty skeleton name and a duration of 0.
      row = &assets->GetVisitorConfig(role);
    } catch (const std::out_of_range&) {
      row = nullptr;
    }
  }
  return std::make_shared<VisitorInfo>(vId, role, MaroviaCommon::BuildingType::None, 0,
                                       row ? row->SkName : std::string(), false, row ? row->Duration : 0);
}

}  // namespace Marovia
