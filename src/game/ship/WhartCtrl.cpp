/*
 * Puts a port and its buildings into the scene at the wharf and runs the buttons for adding more.
 * Init fetches the services and must come before a port is shown. Showing a port reuses or loads
 * its instance, makes it current, and then replays the unlocked levels from the save through the
 * same path that places a new building. Loading suspends the coroutines, so the current port, its
 * type and the last building created are shared state that can change between their steps. A
 * clicked button leads to a preview, which is later either placed or released.
 */
#include "game/ship/WhartCtrl.h"

#include "data/services/MainPanelMsg.h"
#include "framework/scope/LifetimeScope.h"
#include "framework/scope/LifetimeScopeHelper.h"

#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/StrollPoint.h"
#include "game/scene/SceneCreator.h"
#include "framework/scope/GameScopeType.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "game/wharf/PortCtrl.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"
#include "ui/ports/PortBuildingPanelMsg.h"
#include "voyage/ShipAndWharfManager.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortUnderConstructionExecutor.h"
#include "voyage/ports/PortBuildingBtnItem.h"
#include "voyage/ports/PortBuildingItem.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(WhartCtrl, "WhartCtrl");

namespace {
using engine::Transform;
using engine::Vector3;

// Keeps the order of the points and leaves out references that no longer resolve.
std::vector<StrollPoint*> Alive(const std::vector<engine::Ref<StrollPoint>>& points) {
  std::vector<StrollPoint*> out;
  for (const auto& p : points)
    if (StrollPoint* s = p.Get()) out.push_back(s);
  return out;
}

// Whether the scope is still in the table of live scopes.
bool ScopeAlive(const Vosk::ILifeScope* scope) {
  // The pointer is only compared with the live scopes and never followed, so the test also works
  // for a scope that has already been destroyed.
  if (!scope) return false;
  for (const auto& [type, live] : Vosk::LifetimeScopeHelper::LifetimeScopes())
    if (static_cast<const Vosk::ILifeScope*>(live) == scope) return true;
  return false;
}
}  // namespace

WhartCtrl::~WhartCtrl() = default;

std::type_index WhartCtrl::LifeScopeType() const { return Vosk::GameScopeType(); }

// The result is used both to load the building's template and to name its scene object, which is
// how FindBuilding recognises it later. The two uses must keep the same format.
std::string WhartCtrl::BuildingName(Marovia::PortType portType, int32_t level) {
  return sys::Format(AssetsManager::PortBuildingNameFormat, sys::EnumToString(portType), level);
}

void WhartCtrl::Init() {
  _sceneCreator = Vosk::Service<SceneCreator>(thisScope_);
  _saveModel = Vosk::Service<MaroviaSaveModel>(thisScope_);
  _assetsManager = Vosk::Service<AssetsManager>(thisScope_);
  _sceneViewCtrl = Vosk::Service<SceneViewCtrl>(thisScope_);
  _portBuildingManager = Vosk::Service<PortBuildingManager>(thisScope_);
  _mainUI = MainPanelIn(thisScope_);
  _portBuildingUI = Vosk::Service<PortBuildingExecutor>(thisScope_);
  _underConstructionUI = Vosk::Service<PortUnderConstructionExecutor>(thisScope_);
  // The wharf's own object holds the port instances, so releasing its children keeps the parent.
  if (!PortObj) PortObj = engine::Ref<Transform>(transform());
}

void WhartCtrl::DisplayPort(Marovia::PortType portType) {
  // BeginLeaveWhart switches the wharf object off, so it is switched on again before the port is
  // filled in. The task is not awaited: the port may appear after this call has returned.
  gameObject()->SetActive(true);
  (void)SetPortPrefab(portType, false);
}

engine::Task<void> WhartCtrl::SetPortPrefab(Marovia::PortType portType, bool isShowBtn) {
  return RunTask(ShowPort(portType, isShowBtn));
}

engine::Task<void> WhartCtrl::SetPortBuilding(int32_t level, bool isShowBtn, bool isPlayAnima) {
  return RunTask(PlaceBuilding(level, isShowBtn, isPlayAnima));
}

engine::Task<void> WhartCtrl::PreviewPortBuilding(int32_t level) { return RunTask(Preview(level)); }

engine::Task<void> WhartCtrl::ShowPort(Marovia::PortType portType, bool isShowBtn) {
  // `port` stays null while a template loads, and also if loading fails; ReleasePortBuilding does
  // nothing during that time.
  port = nullptr;
  PortType = portType;
  const std::string portName = sys::EnumToString(portType);
  // Port instances are named after their type, so a port shown earlier is found here and used
  // again without loading.
  Transform* found = PortObj ? PortObj->Find(portName) : nullptr;
  if (found) {
    port = engine::Ref<engine::GameObject>(found->gameObject());
    if (_curPortCtrl) _curPortCtrl->gameObject()->SetActive(false);
    port->SetActive(true);
  } else {
    engine::Ref<engine::Template> prefab;
    if (_assetsManager) prefab = co_await _assetsManager->GetPortPrefab(portType);
    if (!prefab || !PortObj) {
      engine::Debug::LogError("No port template for " + portName);
      co_return;
    }
    port = engine::Ref<engine::GameObject>(prefab->Instantiate(PortObj.Get()));
  }
  if (!port) co_return;
  Transform* t = port->transform();
  t->SetLocalScale(Vector3::one);
  t->SetLocalRotation(engine::Quaternion::identity);
  t->SetLocalPosition(Vector3::zero);
  // The previous port is only hidden, not destroyed, which is what lets the lookup by name find it
  // next time. During a load it stays visible until this point.
  if (_curPortCtrl) _curPortCtrl->gameObject()->SetActive(false);
  _curPortCtrl = engine::Ref<PortCtrl>(port->GetComponent<PortCtrl>());

  if (_saveModel && _saveModel->PortBuildingData) {
    if (const std::vector<int32_t>* levels = _saveModel->PortBuildingData->UnLockPortLevelDic.Find(portType)) {
      // Placing a building writes to the save, so the loop runs over a copy instead of the list
      // that such a write may change.
      const std::vector<int32_t> copy = *levels;
      // Replayed buildings pass false for the animation, so no smoke plays for levels that were
      // unlocked before.
      for (int32_t level : copy) (void)SetPortBuilding(level, isShowBtn, false);
    }
  }
  MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get();
  // With buttons wanted, the port is enlarged to 1.25 and the ship is told to switch its port
  // building state off; otherwise the port keeps scale 1 and that state is switched on.
  if (isShowBtn) {
    t->SetLocalScale(Vector3::one * 1.25f);
    if (ship) ship->PortBuildingTranState(false);
    SetBuildingBtn(true);
    gameObject()->SetActive(true);
  } else if (ship) {
    ship->PortBuildingTranState(true);
  }
  // Needed when the same port is shown twice in a row: _curPortCtrl then still pointed at this
  // instance, so hiding the previous port has just hidden this one.
  port->SetActive(true);
  port->SetName(portName);

  engine::Ref<WhartCtrl> self(this);
  for (PortBuildingBtnItem* item : Buttons()) {
    engine::Ref<Transform> button(item->transform());
    const int32_t id = item->Id;
    // The button and its id are captured, not the item, and the wharf is tested when the click
    // arrives, as it may be gone by then.
    item->Init([self, button, id] {
      if (self) self->ItemClick(button.Get(), id);
    });
  }

  // The port is captured together with its type, so the message sent a second later speaks of this
  // port even if another has become current. If the port is gone by then, the message goes out
  // with a null anchor.
  engine::Ref<PortCtrl> ctrl = _curPortCtrl;
  auto seq = engine::Tweens::Sequence();
  seq->AppendInterval(1.0f);
  seq->AppendCallback([self, ctrl, portType] {
    if (!self || !self->_portBuildingUI) return;
    // The panel's executor goes with the wharf's scope: a restart in the meantime leaves nothing to tell.
    if (!ScopeAlive(self->ThisScope())) return;
    engine::Ref<Transform> anchor(ctrl ? ctrl->PortInvestPos() : nullptr);
    Send(self->_portBuildingUI, PortBuildingPanelMsg::ShowInvestBtn, anchor, portType);
  });
}

engine::Transform* WhartCtrl::FindBuilding(const std::string& name) const {
  Transform* parent = _curPortCtrl ? _curPortCtrl->GetConParent() : nullptr;
  return parent ? parent->Find(name) : nullptr;
}

// `name` is taken by value because the coroutine can outlive the caller's string while the
// template loads.
engine::Task<engine::Transform*> WhartCtrl::NewBuilding(Marovia::PortType portType, std::string name) {
  engine::Ref<engine::Template> prefab;
  if (_assetsManager) prefab = co_await _assetsManager->GetPortBuildingPrefab(portType, name);
  // The parent is read after the load, since the port could have been released in the meantime;
  // without one the building is not created and the result is null.
  Transform* parent = _curPortCtrl ? _curPortCtrl->GetConParent() : nullptr;
  if (!prefab || !parent) {
    engine::Debug::LogError("No port building " + name);
    co_return nullptr;
  }
  engine::GameObject* go = prefab->Instantiate(parent);
  Transform* t = go->transform();
  // Every building created here is remembered, whether it is a preview or a placed one.
  // SaveUnLockPortLevelDicData and ReleaseBuilding later work on this reference.
  PreviewBuilding = engine::Ref<Transform>(t);
  t->SetLocalScale(Vector3::one);
  if (auto* item = go->GetComponent<PortBuildingItem>()) t->SetLocalPosition(item->location);
  go->SetActive(true);
  go->SetName(name);
  co_return t;
}

engine::Task<void> WhartCtrl::PlaceBuilding(int32_t level, bool isShowBtn, bool isPlayAnima) {
  const Marovia::PortType portType = PortType;
  if (_saveModel && _saveModel->PortBuildingData) {
    // A building whose countdown or animation is under way is not placed yet. With BuildId 3 and
    // IsBeginCD set, a call for level 3 ends here with nothing saved or shown, while level 2 goes
    // on.
    if (const auto* info = _saveModel->PortBuildingData->PortBuildData.Find(portType);
        info && *info && (*info)->BuildId == level && ((*info)->IsBeginCD || (*info)->IsPlayAnima))
      co_return;
  }
  const std::string name = BuildingName(portType, level);
  // The level is saved before anything is loaded, so it stays recorded even when the template is
  // missing and the coroutine ends early.
  if (_saveModel) _saveModel->SavePortBuildingData(portType, level);
  // After a preview the object already exists under this name, so placing it only needs to
  // activate it; the call below then takes away the preview look.
  if (Transform* existing = FindBuilding(name)) {
    existing->gameObject()->SetActive(true);
  } else if (!co_await NewBuilding(portType, name)) {
    co_return;
  }
  SaveUnLockPortLevelDicData(level, isShowBtn);
  if (isPlayAnima) PlaySomkingAnima(level);
}

// Completes a placement: the buttons are refreshed after the save so that they reflect the new
// level, and the last created building gets its normal colour and position back.
void WhartCtrl::SaveUnLockPortLevelDicData(int32_t level, bool isShowBtn) {
  if (_saveModel) _saveModel->SavePortBuildingData(PortType, level);
  SetBuildingBtn(isShowBtn);
  PortBuildingColor(PreviewBuilding.Get());
}

// Shows the building in its preview look without touching the save. A building already in the
// scene is reused instead of being made twice.
engine::Task<void> WhartCtrl::Preview(int32_t level) {
  const std::string name = BuildingName(PortType, level);
  if (Transform* existing = FindBuilding(name)) {
    existing->gameObject()->SetActive(true);
    PortBuildingPreviewColor(existing);
    co_return;
  }
  if (Transform* t = co_await NewBuilding(PortType, name)) PortBuildingPreviewColor(t);
}

void WhartCtrl::Tint(engine::Transform* t, const char* htmlColor) {
  engine::Color color;
  engine::ColorUtility::TryParseHtmlString(htmlColor, color);
  // The property id is looked up once and kept for all later calls.
  static const int32_t baseColorId = engine::Shader::PropertyToID(BaseColor);
  for (engine::MeshRenderer* r : t->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!r->sharedMaterial()) continue;
    // The colour goes into a property block on the renderer, so the shared material, which other
    // objects may use, keeps its own colour.
    engine::MaterialPropertyBlock block;
    block.SetColor(baseColorId, color);
    r->SetPropertyBlock(block);
  }
}

void WhartCtrl::PortBuildingPreviewColor(engine::Transform* t) {
  if (!t) return;
  const Vector3 p = t->localPosition();
  // Only z changes here; PortBuildingColor undoes it by setting the position from the building's
  // own `location`.
  t->SetLocalPosition(Vector3(p.x, p.y, PreviewZ));
  Tint(t, PreviewColor);
}

void WhartCtrl::PortBuildingColor(engine::Transform* t) {
  if (!t) {
    engine::Debug::Log("portBuild==null");
    return;
  }
  if (auto* item = t->gameObject()->GetComponent<PortBuildingItem>()) t->SetLocalPosition(item->location);
  Tint(t, wColor);
}

// The list is read afresh from the current port's direct children on each call, so it follows a
// change of port. Without a port it is empty, and the loops over it do nothing.
std::vector<PortBuildingBtnItem*> WhartCtrl::Buttons() const {
  std::vector<PortBuildingBtnItem*> out;
  Transform* list = _curPortCtrl ? _curPortCtrl->BuildList() : nullptr;
  if (!list) return out;
  for (int32_t i = 0; i < list->childCount(); ++i)
    if (auto* item = list->GetChild(i)->gameObject()->GetComponent<PortBuildingBtnItem>()) out.push_back(item);
  return out;
}

void WhartCtrl::ItemClick(engine::Transform* button, int32_t id) {
  // While a building is under construction in this port, a click opens the construction panel and
  // nothing else: no payment button and no preview.
  if (_portBuildingManager && _portBuildingManager->IsBeginPortBuild(PortType)) {
    if (_underConstructionUI) _underConstructionUI->Show(sys::MakeArgs(PortType));
    return;
  }
  Send(_portBuildingUI, PortBuildingPanelMsg::ShowPayBtn, engine::Ref<Transform>(button), id);
  // All buttons disappear during the preview; ReleaseBuilding brings them back if the preview is
  // dropped.
  for (PortBuildingBtnItem* item : Buttons()) item->gameObject()->SetActive(false);
  (void)PreviewPortBuilding(id);
}

void WhartCtrl::SetBuildingBtn(bool isShow) {
  const std::vector<PortBuildingBtnItem*> buttons = Buttons();
  // Everything is shown first and then thinned out. With buttons 1 to 4, levels 1 and 2 unlocked
  // and BuildId 3, only button 4 remains visible.
  for (PortBuildingBtnItem* item : buttons) item->gameObject()->SetActive(isShow);
  if (!isShow) return;
  auto hide = [&buttons](int32_t id) {
    for (PortBuildingBtnItem* item : buttons)
      if (item->Id == id) item->gameObject()->SetActive(false);
  };
  const PortBuildingData* data = _saveModel ? _saveModel->PortBuildingData.get() : nullptr;
  if (data) {
    if (const std::vector<int32_t>* levels = data->UnLockPortLevelDic.Find(PortType))
      for (int32_t level : *levels) hide(level);
    if (const auto* info = data->PortBuildData.Find(PortType); info && *info) hide((*info)->BuildId);
  }
  const int32_t* portLevel = data ? data->PortLevelDic.Find(PortType) : nullptr;
  const PortData* row = _assetsManager ? _assetsManager->GetPortData(PortType) : nullptr;
  // Passing this test also proves that _saveModel is set, since portLevel was read from it; the
  // coin check below relies on that.
  if (!portLevel || !row) return;
  // Port levels count from 1 and Infos from 0: level 2 reads Infos[1]. Level 0, or a level beyond
  // the table, leaves the tips as they are.
  const int32_t index = *portLevel - 1;
  if (index < 0 || index >= static_cast<int32_t>(row->Infos.size())) return;
  // Having exactly the price counts as affordable.
  const bool affordable = _saveModel->GetCoin() >= BigNum(row->Infos[static_cast<size_t>(index)].ConsumptionNum);
  IsShowBuildBtnTip2D(affordable);
  Send(_mainUI, MainPanelMsg::ShowPortBuildBtnTagTips);
}

void WhartCtrl::IsShowBuildBtnTip2D(bool isShow) {
  for (PortBuildingBtnItem* item : Buttons()) item->ShowTip(isShow);
}

engine::Transform* WhartCtrl::BuildTran(int32_t level) const {
  for (PortBuildingBtnItem* item : Buttons())
    if (item->Id == level) return item->transform();
  return nullptr;
}

void WhartCtrl::HideBuilding(Marovia::PortType portType, int32_t level) {
  if (Transform* t = FindBuilding(BuildingName(portType, level))) t->gameObject()->SetActive(false);
}

void WhartCtrl::ReleaseBuilding(int32_t level) {
  // A level already in the save is owned, so its building stays; only an unpaid preview is
  // removed.
  if (_saveModel && _saveModel->IsPortBuildingDataContainsKey(PortType, level)) return;
  Transform* preview = PreviewBuilding.Get();
  if (!preview) return;
  PortBuildingColor(preview);
  // The name is copied before the object is destroyed, because it is needed at the end to release
  // the asset.
  const std::string name = preview->gameObject()->name();
  Destroy(preview->gameObject());
  PreviewBuilding = nullptr;
  SetBuildingBtn(true);
  if (_assetsManager) _assetsManager->ReleasePortBuilding(name);
}

// Removes the current port only; other ports kept hidden under PortObj stay for reuse. PortType is
// unchanged, as both the lookup and the release depend on it.
void WhartCtrl::ReleasePortPrefab() {
  if (PortObj)
    if (Transform* t = PortObj->Find(sys::EnumToString(PortType))) Destroy(t->gameObject());
  port = nullptr;
  _curPortCtrl = nullptr;
  if (_assetsManager) _assetsManager->ReleasePortPrefab(PortType);
}

void WhartCtrl::ReleasePortBuilding() {
  if (!port) return;
  // Children are removed from last to first, so the indexes still to come stay valid even if the
  // list shrinks.
  if (Transform* parent = _curPortCtrl ? _curPortCtrl->GetConParent() : nullptr)
    for (int32_t i = parent->childCount() - 1; i >= 0; --i) Destroy(parent->GetChild(i)->gameObject());
  if (_assetsManager) _assetsManager->ReleaseAllPortBuilding();
  _curPortCtrl = nullptr;
  port = nullptr;
  PreviewBuilding = nullptr;
  // This takes every child of the wharf, including ports that were hidden for reuse, before the
  // port templates are released.
  for (int32_t i = transform()->childCount() - 1; i >= 0; --i) Destroy(transform()->GetChild(i)->gameObject());
  if (_assetsManager) _assetsManager->ReleasePortPrefab();
}

void WhartCtrl::PlaySomkingAnima(int32_t level) {
  if (level < 2 || !_curPortCtrl) return;
  Transform* pos = _curPortCtrl->GetSmokingPos();
  engine::skeleton::SkeletonAnimation* smoke = _curPortCtrl->GetSmoking();
  // Smoke anchors start at level 2: level 2 uses child 0 and level 5 uses child 3, so level 5
  // needs at least four anchors. Level 1 has none and plays nothing.
  if (!pos || !smoke || level - 2 >= pos->childCount()) return;
  Transform* anchor = pos->GetChild(level - 2);
  smoke->Initialize(true);
  smoke->transform()->SetLocalScale(anchor->localScale());
  smoke->transform()->SetPosition(anchor->position());
  engine::Ref<WhartCtrl> self(this);
  if (auto* state = smoke->AnimationState()) {
    // The handler is attached after Initialize, to the state that will play the animation. The
    // animation does not loop, so its end leads to SmogAnimComplete, which hides the smoke.
    state->Complete.Set(sys::EventKey{this, "SmogAnimComplete"}, [self](engine::skeleton::TrackEntry*) {
      if (self) self->SmogAnimComplete();
    });
  }
  smoke->gameObject()->SetActive(true);
  if (auto* state = smoke->AnimationState()) {
    state->ClearTrack(0);
    state->SetAnimation(0, "animation", false);
  }
}

void WhartCtrl::SmogAnimComplete() {
  engine::skeleton::SkeletonAnimation* smoke = _curPortCtrl ? _curPortCtrl->GetSmoking() : nullptr;
  if (!smoke) return;
  smoke->gameObject()->SetActive(false);
  smoke->Initialize(true);
}

std::vector<StrollPoint*> WhartCtrl::GetStandPoints() const {
  return _curPortCtrl ? _curPortCtrl->GetStandPoints() : std::vector<StrollPoint*>{};
}

std::vector<StrollPoint*> WhartCtrl::GetEnterStairPoints() const {
  // The current port's own points win; the points linked to the wharf serve only while no port is
  // current. GetStandPoints has no such fallback and returns an empty list.
  return _curPortCtrl ? _curPortCtrl->GetEnterStairPoints() : Alive(EnterStairPoints);
}

std::vector<StrollPoint*> WhartCtrl::GetDismissPoints() const {
  return _curPortCtrl ? _curPortCtrl->GetExitPoints() : Alive(DismissPoints);
}

void WhartCtrl::BeginLeaveWhart() {
  // Leaving can be asked for before Init has run, so the save model is fetched here if needed.
  if (_saveModel == nullptr) _saveModel = Vosk::Service<MaroviaSaveModel>(thisScope_);
  // The horn and the vibration belong to a manual departure only; the wharf is hidden in either
  // case.
  if (_saveModel && _saveModel->TutorialData && _saveModel->TutorialData->ManualOperation) {
    AudioManager::PlayOnce(AudioCommon::Begin_Sail);
    UserManager::BeginSailVibration();
  }
  gameObject()->SetActive(false);
}

void WhartCtrl::ReadFields(const engine::ComponentFields& f) {
  // PortObj may be left unlinked; Init then uses the wharf's own transform.
  f.Reference("PortObj", PortObj);
  f.ReferenceList("EnterStairPoints", EnterStairPoints);
  f.ReferenceList("DismissPoints", DismissPoints);
}

}  // namespace Marovia
