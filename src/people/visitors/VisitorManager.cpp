/*
 * Binds the visitor manager to the game scope and runs the update list of persons. Init takes the
 * services from the scope and builds the visitor pool; DropScope lets go of them when the scope
 * ends. ListenUpdate and RemoveListenUpdate edit the same list that OnUpdate walks, so persons may
 * join or leave from inside their own update, with _updating telling whether a walk is under way.
 */
#include "people/visitors/VisitorManager.h"
#include "data/services/MainPanelMsg.h"
#include "people/visitors/VisitorManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "activities/carousel/ActivityCarouselManager.h"
#include "data/assets/BuiltInTables.h"
#include "voyage/recruit/SolicitingManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/templates/Template.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "framework/scope/ILifeScope.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/floor/FloorManager.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/StrollPoint.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IContentPacks.h"
#include "people/persons/IPerson.h"
#include "people/visitors/Visitor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

VisitorManager::VisitorManager() = default;
VisitorManager::~VisitorManager() {
  // Disposed here, while the manager's other members still exist, rather than left to member
  // destruction.
  if (_visitorPool) _visitorPool->Dispose();
}

std::vector<std::shared_ptr<VisitorInfo>> VisitorManager::AllVisitorsList() const {
  std::vector<std::shared_ptr<VisitorInfo>> infos;
  for (const auto& [id, visitor] : AllVisitors) {
    (void)id;
    // Handles whose visitor is gone and visitors without a record are skipped, so the list can be
    // shorter than AllVisitors.
    if (auto* v = visitor.Get(); v && v->Info) infos.push_back(v->Info);
  }
  return infos;
}

void VisitorManager::Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon) {
  body_ = body;
  scope_.Bind(scope, [this] { DropScope(); });
  tmpCon_ = tmpCon;
  if (scope) {
    _assetsManager = scope->Get<AssetsManager>(false);
    _saveModel = scope->Get<MaroviaSaveModel>(false);
    _sailingManager = scope->Get<SailingManager>(false);
    _solicitingManager = scope->Get<SolicitingManager>(false);
    _mainUI = MainPanelIn(scope);
    _userManager = scope->Get<UserManager>(false);
    _roleCollectionManager = scope->Get<RoleCollectionManager>(false);
    _remoteAssetPackMgr = IContentPacks::In(scope, true);
    _activityCarouselManager = scope->Get<ActivityCarouselManager>(false);
    _sceneViewCtrl = scope->Get<SceneViewCtrl>(false);
  }
  // The old pool goes first, so without an asset manager or a prefab there is no pool at all and
  // PoolCount gives 0.
  _visitorPool.reset();
  if (_assetsManager) {
    if (engine::Ref<engine::Template> prefab = _assetsManager->GetPersonPrefab("Visitor"))
      _visitorPool = std::make_unique<ObjPool<Visitor>>(prefab.Get());
  }
  _replenishVisitors.clear();
  NewVisitorsList.clear();
  AtPortVisitorsList.clear();
  _roleTypes = _assetsManager ? _assetsManager->BuiltIn().SpecialRoleTypes : std::vector<mc::RoleType>{};
  _visitorDurTimer = 0.0f;
}

void VisitorManager::DropScope() {
  // These services belong to the scope; the pointers are cleared so that later null checks stop
  // the work instead of reaching a disposed object.
  body_.Reset();
  tmpCon_.Reset();
  _assetsManager = nullptr;
  _saveModel = nullptr;
  _sailingManager = nullptr;
  _solicitingManager = nullptr;
  _mainUI = nullptr;
  _userManager = nullptr;
  _roleCollectionManager = nullptr;
  _remoteAssetPackMgr = nullptr;
  _activityCarouselManager = nullptr;
  _sceneViewCtrl = nullptr;
  _updatePersons.clear();
}

// ---- per frame ----

void VisitorManager::ForEachPerson(const std::function<void(IPerson*)>& fn) {
  // A person removed during the walk leaves an empty slot, dropped afterwards; one added waits
  // for the next walk.
  const size_t count = _updatePersons.size();
  // A counter rather than a flag, so that with nested walks only the outermost one compacts.
  // Erasing at once would shift the slots: with A, B and C, if B removes A at index 1, C would
  // move to index 1 and miss its turn.
  ++_updating;
  for (size_t i = 0; i < count; ++i)
    if (IPerson* p = _updatePersons[i]) fn(p);
  --_updating;
  if (_updating == 0) Compact();
}

void VisitorManager::OnUpdate(float deltaTime) {
  if (scope_.Gone("OnUpdate")) return;
  ForEachPerson([deltaTime](IPerson* p) { p->OnUpdate(deltaTime); });
  // Persons are already updated by now; before the mission reward just the stay time is held back,
  // and it is not gathered either.
  if (!_saveModel || !_saveModel->TutorialData || !_saveModel->TutorialData->MissionReward) return;
  _visitorDurTimer += deltaTime;
  if (_visitorDurTimer < VisitorDurSaveTime) return;
  // The whole gathered time is passed on, not a flat 2 seconds: frames of 0.75 s reach 2.25 on the
  // third, and 2.25 is what each person gets.
  const float gathered = _visitorDurTimer;
  _visitorDurTimer = 0.0f;
  ForEachPerson([gathered](IPerson* p) { p->VisitorDurationUpdate(gathered); });
}

void VisitorManager::ListenUpdate(IPerson* person) {
  // Null and persons already listed are ignored, so nobody is updated twice in a frame.
  if (person && std::find(_updatePersons.begin(), _updatePersons.end(), person) == _updatePersons.end())
    _updatePersons.push_back(person);
}

void VisitorManager::RemoveListenUpdate(IPerson* person) {
  auto it = std::find(_updatePersons.begin(), _updatePersons.end(), person);
  if (it == _updatePersons.end()) return;
  *it = nullptr;
  if (_updating == 0) Compact();
}

bool VisitorManager::IsListening(const IPerson* person) const {
  // The null test matters during a walk, when emptied slots hold null and would match a null
  // person.
  return person && std::find(_updatePersons.begin(), _updatePersons.end(), person) != _updatePersons.end();
}

void VisitorManager::Compact() {
  _updatePersons.erase(std::remove(_updatePersons.begin(), _updatePersons.end(), nullptr), _updatePersons.end());
}

int32_t VisitorManager::CurNumberOfVisitor() const {
  if (!_saveModel || !_saveModel->VisitorIdSaveData) return 0;
  auto n = static_cast<int32_t>(_saveModel->VisitorIdSaveData->AllIds.size());
  // Counts on the show visitors' ids being among the saved ones: 30 saved with 2 on show give 28.
  if (_saveModel->ActivityCarouselSaveData)
    n -= static_cast<int32_t>(_saveModel->ActivityCarouselSaveData->ShowVisitorIds.size());
  return n;
}

// Without a save the manual operation counts as complete.
bool VisitorManager::ManualOperationComplete() const { return !_saveModel || _saveModel->IsManualOperationComplete(); }

}  // namespace Marovia
