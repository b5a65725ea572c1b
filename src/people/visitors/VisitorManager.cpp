#include "people/visitors/VisitorManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "activities/carousel/ActivityCarouselManager.h"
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
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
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
#include "data/assets/AssetDeliveryType.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "people/persons/IPerson.h"
#include "people/visitors/Visitor.h"
#include "progression/ProgressionManagers.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/UICommon.h"
#include "voyage/VoyageManagers.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {
const VisitorConfig* RoleRow(const AssetsManager* assets, mc::RoleType role) {
  if (!assets) return nullptr;
  try {
    return &assets->GetVisitorConfig(role);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}
}  // namespace

VisitorManager::VisitorManager() = default;
VisitorManager::~VisitorManager() {
  if (_visitorPool) _visitorPool->Dispose();
}

std::vector<std::shared_ptr<VisitorInfo>> VisitorManager::AllVisitorsList() const {
  std::vector<std::shared_ptr<VisitorInfo>> infos;
  for (const auto& [id, visitor] : AllVisitors) {
    (void)id;
    if (auto* v = visitor.Get(); v && v->Info) infos.push_back(v->Info);
  }
  return infos;
}

void VisitorManager::Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon) {
  body_ = body;
  scope_ = scope;
  tmpCon_ = tmpCon;
  if (scope) {
    _assetsManager = scope->Get<AssetsManager>(false);
    _saveModel = scope->Get<MaroviaSaveModel>(false);
    _sailingManager = scope->Get<SailingManager>(false);
    _solicitingManager = scope->Get<SolicitingManager>(false);
    _mainUI = scope->Get<MainUIExecutor>(false);
    _userManager = scope->Get<UserManager>(false);
    _roleCollectionManager = scope->Get<RoleCollectionManager>(false);
    _remoteAssetPackMgr = scope->Get<RemoteAssetPackMgr>(true);
    _activityCarouselManager = scope->Get<ActivityCarouselManager>(false);
    _sceneViewCtrl = scope->Get<SceneViewCtrl>(false);
  }
  _visitorPool.reset();
  if (_assetsManager) {
    if (engine::Ref<engine::Template> prefab = _assetsManager->GetPersonPrefab("Visitor"))
      _visitorPool = std::make_unique<ObjPool<Visitor>>(prefab.Get());
  }
  _replenishVisitors.clear();
  NewVisitorsList.clear();
  AtPortVisitorsList.clear();
  _roleTypes = _assetsManager ? _assetsManager->SpecialRoleTypes : std::vector<mc::RoleType>{};
  _visitorDurTimer = 0.0f;
}

// ---- per frame ----

void VisitorManager::ForEachPerson(const std::function<void(IPerson*)>& fn) {
  // A person removed during the walk leaves an empty slot, dropped afterwards; one added waits
  // for the next walk.
  const size_t count = _updatePersons.size();
  ++_updating;
  for (size_t i = 0; i < count; ++i)
    if (IPerson* p = _updatePersons[i]) fn(p);
  --_updating;
  if (_updating == 0) Compact();
}

void VisitorManager::OnUpdate(float deltaTime) {
  ForEachPerson([deltaTime](IPerson* p) { p->OnUpdate(deltaTime); });
  if (!_saveModel || !_saveModel->TutorialData || !_saveModel->TutorialData->MissionReward) return;
  _visitorDurTimer += deltaTime;
  if (_visitorDurTimer < VisitorDurSaveTime) return;
  const float gathered = _visitorDurTimer;
  _visitorDurTimer = 0.0f;
  ForEachPerson([gathered](IPerson* p) { p->VisitorDurationUpdate(gathered); });
}

void VisitorManager::ListenUpdate(IPerson* person) {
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
  return person && std::find(_updatePersons.begin(), _updatePersons.end(), person) != _updatePersons.end();
}

void VisitorManager::Compact() {
  _updatePersons.erase(std::remove(_updatePersons.begin(), _updatePersons.end(), nullptr), _updatePersons.end());
}

engine::Ref<engine::SkeletonDataAsset> VisitorManager::GetVisitorSkData(const VisitorConfig& vConfig) {
  AssetsManager* assets = MaroviaManager::I().AssetsManager_;
  return assets ? assets->GetVisitorSkData(vConfig) : nullptr;
}

int32_t VisitorManager::CurNumberOfVisitor() const {
  if (!_saveModel || !_saveModel->VisitorIdSaveData) return 0;
  auto n = static_cast<int32_t>(_saveModel->VisitorIdSaveData->AllIds.size());
  if (_saveModel->ActivityCarouselSaveData)
    n -= static_cast<int32_t>(_saveModel->ActivityCarouselSaveData->ShowVisitorIds.size());
  return n;
}

bool VisitorManager::ManualOperationComplete() const { return !_saveModel || _saveModel->IsManualOperationComplete(); }

// ---- the pool ----

Visitor* VisitorManager::PopVisitor() {
  Visitor* v = _visitorPool ? _visitorPool->Pop() : nullptr;
  if (!v) return nullptr;
  if (scope_) v->SetLifeScope(scope_);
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
  if (tmpCon_) visitor->transform()->SetParent(tmpCon_, false);
  visitor->ShowContent(false);
  visitor->gameObject()->SetActive(false);
}

void VisitorManager::BeginCreateCacheVisitor() {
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
    if (tmpCon_) made->transform()->SetParent(tmpCon_, false);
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

void VisitorManager::RecoverAllVisitor() {
  if (!_saveModel || !_saveModel->VisitorIdSaveData) return;
  const std::vector<int32_t> ids = _saveModel->VisitorIdSaveData->AllIds;
  if (ids.empty()) return;
  const std::vector<int32_t> floors = AssignFloor(static_cast<int32_t>(ids.size()), false);
  bool dropped = false;
  for (size_t i = 0; i < ids.size(); ++i) {
    std::shared_ptr<VisitorInfo> info = _saveModel->LoadVisitorInfo(ids[i]);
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
    DeckFsmImpl::I().RandomVisitorInFloor(v, floor, tut);
    AllVisitors.Set(info->Id, engine::Ref<Visitor>(v));
  }
  if (dropped) {
    _saveModel->SaveVisitorIdData();
    _saveModel->SaveActivityCarouselData();
  }
}

// ---- recruiting and grants ----

void VisitorManager::ClearSolicitVisitorList() {
  NewVisitorsList.clear();
  AtPortVisitorsList.clear();
}

void VisitorManager::SolicitCreateVisitorsAtPort(const std::vector<std::shared_ptr<VisitorInfo>>& vInfos,
                                                 engine::Transform* wharfTrans,
                                                 const std::vector<StrollPoint*>& standPoints) {
  ClearSolicitVisitorList();
  const std::vector<int32_t> floors = AssignFloor(static_cast<int32_t>(vInfos.size()), true);
  sys::Dictionary<mc::RoleType, std::vector<StrollPoint*>> usedByRole;
  for (size_t i = 0; i < vInfos.size(); ++i) {
    const auto& info = vInfos[i];
    if (!info) continue;
    Visitor* v = PopVisitorNotIn(NewVisitorsList);
    if (!v) break;
    if (info->Id == 0 && _saveModel) info->Id = _saveModel->CreateNewVisitorId();
    NameAndInit(v, info, FloorManager::OutsideFloorId, false);
    if (i == 0 && !ManualOperationComplete()) {
      info->TutorialMark = true;
      TutorialVisitor = engine::Ref<Visitor>(v);
    }
    const int32_t floor = i < floors.size() ? floors[i] : 1;
    if (floor == FloorManager::OutsideFloorId && wharfTrans && !standPoints.empty()) {
      v->transform()->SetParent(wharfTrans, false);
      v->transform()->SetLocalScale(engine::Vector3::one * UICommon::VisitorOutsideScale);
      StrollPoint* point = nullptr;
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
      local.z = -1.01f - 0.0001f * static_cast<float>(i);
      v->transform()->SetLocalPosition(local);
      const auto dir = point->PersonDir == Utility::PlayerDir::None ? PersonDir::LeftUp
                                                                      : static_cast<PersonDir>(point->PersonDir);
      v->PlayIdleAnimation(dir);
      AtPortVisitorsList.emplace_back(v);
    } else {
      DeckFsmImpl::I().RandomVisitorInFloor(v, floor == FloorManager::OutsideFloorId ? 1 : floor, false);
    }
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
  if (!AllVisitors.ContainsKey(id)) AllVisitors.Add(id, engine::Ref<Visitor>(visitor));
}

Visitor* VisitorManager::PopReplenishVisitor(mc::RoleType roleType, bool isActivityShow) {
  Visitor* v = PopVisitor();
  if (!v) return nullptr;
  const VisitorConfig* row = RoleRow(_assetsManager, roleType);
  const int32_t id = _saveModel ? _saveModel->CreateNewVisitorId() : 0;
  auto info = std::make_shared<VisitorInfo>(id, roleType, mc::BuildingType::None, UICommon::NoBId,
                                            row ? row->SkName : std::string(), row && row->IsSpecial,
                                            row ? row->Duration : 0);
  NameAndInit(v, info, FloorManager::OutsideFloorId, false);
  if (row && row->IsSpecial && !isActivityShow && _solicitingManager && !_solicitingManager->IsRoleUnlocked(roleType) &&
      _saveModel && _saveModel->SolicitingSaveData) {
    _saveModel->SolicitingSaveData->UnlockRoleTypes.push_back(roleType);
    if (_roleCollectionManager) _roleCollectionManager->NewRoleCollection(roleType);
    _saveModel->SaveSolicitingData();
  }
  AddAndSaveVisitorInfo(v);
  return v;
}

Visitor* VisitorManager::ReplenishNormalVisitor() {
  if (!_assetsManager || _assetsManager->NormalRoleTypes.empty()) return nullptr;
  const auto& roles = _assetsManager->NormalRoleTypes;
  return PopReplenishVisitor(roles[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(roles.size())))],
                             false);
}

Visitor* VisitorManager::PopForedeckFakeVisitor() {
  if (!_assetsManager || _assetsManager->NormalRoleTypes.empty()) return nullptr;
  Visitor* v = PopVisitor();
  if (!v) return nullptr;
  const auto& roles = _assetsManager->NormalRoleTypes;
  const mc::RoleType role = roles[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(roles.size())))];
  const VisitorConfig* row = RoleRow(_assetsManager, role);
  const int32_t id = _saveModel ? _saveModel->CreateNewVisitorId() : 0;
  auto info = std::make_shared<VisitorInfo>(id, role, mc::BuildingType::None, UICommon::NoBId,
                                            row ? row->SkName : std::string(), row && row->IsSpecial,
                                            row ? row->Duration : 0);
  NameAndInit(v, info, 1, true);
  return v;
}

std::shared_ptr<VisitorInfo> VisitorManager::RandomCommonVisitor(int32_t vId,
                                                                 const std::vector<mc::RoleType>& roleTypes) const {
  if (roleTypes.empty()) return nullptr;
  const mc::RoleType role = roleTypes[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(roleTypes.size())))];
  const VisitorConfig* row = RoleRow(_assetsManager, role);
  return std::make_shared<VisitorInfo>(vId, role, mc::BuildingType::None, 0, row ? row->SkName : std::string(), false,
                                       row ? row->Duration : 0);
}

std::shared_ptr<std::vector<std::shared_ptr<NewRoleInfo>>> VisitorManager::ReplenishSpecialVisitorData(
    const std::vector<mc::RoleType>& roles, bool immediately, bool playFocus) {
  auto list = std::make_shared<std::vector<std::shared_ptr<NewRoleInfo>>>();
  for (mc::RoleType role : roles) {
    const RoleCollectionConfig* collection = _assetsManager ? _assetsManager->GetRoleCollectionConfig(role) : nullptr;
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
    v->ShowContent(false);
    _replenishVisitors.emplace_back(v);
    list->push_back(std::make_shared<NewRoleInfo>(role, false, 0));
  }
  if (immediately) ReplenishSpecialVisitorAnim(playFocus);
  if (_saveModel) _saveModel->SaveSolicitingData();
  return list;
}

engine::MonoBehaviour* VisitorManager::RoutineHost() const {
  if (scope_)
    if (auto* mono = scope_->Get<Vosk::LifetimeMonoUtility>(true)) return mono;
  return body_;
}

void VisitorManager::ShowHud(bool show) const {
  if (_mainUI) _mainUI->Invoke(static_cast<int32_t>(MainPanelMsg::ShowAllMainUI), sys::MakeArgs(show));
}

void VisitorManager::BoardReplenished(Visitor* v) {
  DeckFsmImpl::I().VisitorOutsideToInside(v, 0);
  v->ShowContent(v->Data && v->Data->Floor == FloorManager::CurFloorId());
  if (_assetsManager && v->Info) v->VisitorFocusStarAnima(_assetsManager->GetRoleLevel(v->Info->RoleType));
}

void VisitorManager::FocusReplenishPoint(Visitor* first) {
  MaroviaFloor* deck = nullptr;
  if (body_)
    if (auto* floor = body_->GetFloorDic().Find(1)) deck = floor->Get();
  engine::Transform* point = deck ? deck->ReplenishFocusPoint.Get() : nullptr;
  // Without a camera or a point nothing would ever show the HUD again: it stays as it is.
  if (!_sceneViewCtrl || !point) return;
  ShowHud(false);
  const engine::Vector3 pos = point->position();
  const bool captain = first && first->Info && first->Info->RoleType == mc::RoleType::Laochuanzhang;
  _sceneViewCtrl->Focus(pos, FocusVisitorSize, [pos, captain] {
    VisitorManager& vm = I();
    vm.ShowHud(true);
    if (vm._sceneViewCtrl) vm._sceneViewCtrl->Focus(pos, ReplenishOverviewSize, nullptr);
    const auto* tutorial = MaroviaManager::I().TutorialManager_;
    const bool tutorialRuns = tutorial && tutorial->CurMode != mc::TutMode::None;
    if (!captain || tutorialRuns) return;
    if (engine::MonoBehaviour* host = vm.RoutineHost()) host->StartCoroutine(FocusRestaurantLater());
  });
}

engine::Routine VisitorManager::FocusRestaurantLater() {
  co_await engine::WaitForSecondsRealtime{FocusRestaurantSeconds};
  if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(UICommon::RestaurantBId)) view->Focus(nullptr);
}

engine::Routine VisitorManager::ReplenishArrival(std::vector<engine::Ref<Visitor>> visitors, bool playFocus) {
  for (size_t i = 0; i < visitors.size(); ++i) {
    if (i > 0) co_await engine::WaitForSecondsRealtime{ReplenishNextSeconds};
    Visitor* v = visitors[i].Get();
    if (!v) continue;
    VisitorManager& vm = I();
    if (playFocus) {
      FloorManager::ChangeFloor1(true);
      if (i == 0) vm.FocusReplenishPoint(v);
    }
    vm.BoardReplenished(v);
  }
}

void VisitorManager::ReplenishSpecialVisitorAnim(bool playFocus) {
  if (_mainUI) _mainUI->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshCapacity), {});
  // The routine takes the visitors waiting now; a grant during its waits waits for its own call
  // instead of being dropped unboarded when the list empties.
  std::vector<engine::Ref<Visitor>> visitors = std::move(_replenishVisitors);
  _replenishVisitors.clear();
  if (visitors.empty()) return;
  if (engine::MonoBehaviour* host = RoutineHost()) {
    host->StartCoroutine(ReplenishArrival(std::move(visitors), playFocus));
    return;
  }
  engine::Debug::LogWarning("访客补充: 没有协程宿主, 直接登船");
  for (const auto& ref : visitors)
    if (Visitor* v = ref.Get()) BoardReplenished(v);
}

Visitor* VisitorManager::ReplenishRichMan() {
  if (_sailingManager && _sailingManager->IsAtPort()) return nullptr;
  Visitor* v = PopReplenishVisitor(mc::RoleType::Tuhao, false);
  if (!v) return nullptr;
  DeckFsmImpl::I().VisitorOutsideToInside(v, engine::Random::Range(0, 10));
  MaroviaManager& mm = MaroviaManager::I();
  v->PauseAnim(mm.PauseMark);
  v->ShowContent(mm.CurDiyMode() == DIYMode::None && v->Data && v->Data->Floor == FloorManager::CurFloorId());
  if (_saveModel && _saveModel->VisitorEventSaveData) {
    _saveModel->VisitorEventSaveData->AddRoleType(mc::RoleType::Tuhao);
    _saveModel->SaveVisitorEventData();
  }
  if (_sceneViewCtrl) {
    _sceneViewCtrl->Focus(v->transform()->position(), FocusVisitorSize, nullptr);
    _sceneViewCtrl->Follow(v->transform());
  }
  ShowHud(false);
  if (_mainUI) _mainUI->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshCapacity), {});
  if (engine::MonoBehaviour* host = RoutineHost()) {
    host->StartCoroutine(EndRichManFollow());
  } else {
    // Nothing could end the follow later: the camera and the HUD come back at once.
    if (_sceneViewCtrl) {
      _sceneViewCtrl->CancelFocus();
      _sceneViewCtrl->ExitFollow();
      _sceneViewCtrl->SetTarSize(_sceneViewCtrl->GetCurSizeMax());
    }
    ShowHud(true);
  }
  return v;
}

engine::Routine VisitorManager::EndRichManFollow() {
  co_await engine::WaitForSecondsRealtime{RichManFollowSeconds};
  VisitorManager& vm = I();
  if (SceneViewCtrl* camera = vm._sceneViewCtrl) {
    camera->CancelFocus();
    camera->ExitFollow();
    camera->SetTarSize(camera->GetCurSizeMax());
  }
  vm.ShowHud(true);
}

void VisitorManager::FocusActivityVisitor(int32_t activityId, std::function<void()> action) {
  Visitor* target = nullptr;
  if (_activityCarouselManager) {
    if (auto data = _activityCarouselManager->GetActivityDetailSaveData(static_cast<mc::ActivityId>(activityId)))
      if (const engine::Ref<Visitor>* saved = AllVisitors.Find(data->ShowVisitorId)) target = saved->Get();
  }
  if (!target && _assetsManager) {
    const auto* row = _assetsManager->ActivityCarouselInfoDic.Find(activityId);
    const mc::RoleType role = row && *row ? (*row)->ShowRoleType() : mc::RoleType::None;
    if (role != mc::RoleType::None) {
      for (const auto& [id, ref] : AllVisitors) {
        Visitor* v = ref.Get();
        if (v && v->Info && v->Info->RoleType == role) {
          target = v;
          break;
        }
      }
    }
  }
  if (!target || !_sceneViewCtrl) {
    if (action) action();
    return;
  }
  if (target->Data) FloorManager::ChangeFloor(target->Data->Floor, true);
  _sceneViewCtrl->Focus(target->transform()->position(), FocusVisitorSize, std::move(action));
}

Visitor* VisitorManager::ReplenishActivityShowVisitor(ActivityDetailSaveData& activityData, mc::RoleType roleType) {
  Visitor* v = PopReplenishVisitor(roleType, true);
  if (!v || !v->Info) return v;
  v->Info->ActivityShowMark = true;
  v->PauseAnim(MaroviaManager::I().PauseMark);
  v->SaveInfo();
  activityData.ShowVisitorId = v->Info->Id;
  DeckFsmImpl::I().VisitorOutsideToInside(v, 0);
  v->ShowContent(v->Data && v->Data->Floor == FloorManager::CurFloorId());
  if (_saveModel) _saveModel->AddActivityShowVisitorId(v->Info->Id);
  return v;
}

// ---- offline earnings ----

void VisitorManager::CalcOfflineRevenue() {
  if (!_userManager || _userManager->OfflineMinutes < 5) return;
  if (_sailingManager) _sailingManager->ResetOfflineInfo();
  const int32_t capacity = MaroviaManager::I().GetTotalCapacity();
  if (capacity > 0 && _assetsManager && _saveModel && _sailingManager) {
    const MaroviaLvInfo* lv = _saveModel->CurLvInfo();
    const float earning = lv ? static_cast<float>(lv->UnderlyingEarning) : 0.0f;
    const float perPlace = earning / static_cast<float>(capacity);
    const auto revenueMin = static_cast<float>(_sailingManager->OfflineRevenueMin);
    std::vector<std::pair<OfflineRoleType, const OfflineLvUpConfig*>> assistants;
    for (const auto& [type, row] : _assetsManager->OfflineLvUpConfigs)
      if (row && OfflineIAPManager::I().IsNoAssistantId(type)) assistants.emplace_back(type, row.get());
    // Fresh for every absence: an older absence's minutes never count again.
    sys::Dictionary<int32_t, int32_t> stayMinutes;
    std::vector<engine::Ref<Visitor>> visitors;
    for (const auto& [id, v] : AllVisitors) visitors.push_back(v);
    for (const auto& ref : visitors) {
      Visitor* v = ref.Get();
      if (!v || !v->Info || v->Info->ActivityShowMark) continue;
      VisitorInfo& info = *v->Info;
      int32_t stay = 0;
      if (info.IsStay || info.IsResident) {
        const auto left = static_cast<float>(std::max(0, info.StayTime - info.Duration));
        stay = static_cast<int32_t>(std::ceil(left / 60.0f));
        stayMinutes.Set(info.Id, stay);
        const int64_t aboard = static_cast<int64_t>(info.Duration) + sys::TruncToInt32(_userManager->OfflineSeconds);
        info.Duration = static_cast<int32_t>(std::min<int64_t>(aboard, std::numeric_limits<int32_t>::max()));
        _saveModel->SaveVisitorInfo(v->Info);
      }
      const VisitorConfig* row = v->Config ? v->Config : RoleRow(_assetsManager, info.RoleType);
      if (!row || row->AdditionalBenefits == 0.0f) continue;
      for (const auto& [type, assistant] : assistants) {
        (void)assistant;
        const float coins = row->AdditionalBenefits * perPlace *
                            (static_cast<float>(stay) * 0.2f + revenueMin * 0.7f);
        _sailingManager->AddOfflineRevenueCoin(type, sys::TruncToInt32(coins));
      }
    }
    if (_saveModel->BuildingListSaveData) {
      for (mc::BuildingType roomType : UICommon::GuestRoomTypes()) {
        const auto* ids = _saveModel->BuildingListSaveData->AllBuildingDic.Find(roomType);
        if (!ids) continue;
        for (int32_t bId : *ids) {
          const BuildingConfig* config = _assetsManager->GetBuildingInfo(bId);
          if (!config) continue;
          int32_t residentId = -1;
          bool hasResident = false;
          if (_solicitingManager) std::tie(hasResident, residentId, std::ignore) = _solicitingManager->IsRoomHadSetResidentVisitor(bId);
          for (const auto& [type, assistant] : assistants) {
            const int32_t counted = std::clamp(_userManager->OfflineMinutes, 0, std::max(0, assistant->Duration));
            const int32_t* remembered = hasResident ? stayMinutes.Find(residentId) : nullptr;
            const int32_t resident = remembered ? std::clamp(*remembered, 0, counted) : 0;
            const float coins = config->ResidentCoefficient * perPlace * static_cast<float>(counted - resident) * 0.2f;
            _sailingManager->AddOfflineRevenueCoin(type, sys::TruncToInt32(coins));
          }
        }
      }
    }
  } else if (capacity <= 0) {
    engine::Debug::LogWarning("离线收益: 船上没有容量, 不计算");
  }
  if (_mainUI) _mainUI->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshOfflineTipsUI), {});
}

}  // namespace Marovia
