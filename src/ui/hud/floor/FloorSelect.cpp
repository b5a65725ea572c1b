/*
 * Switches the viewed floor and reveals decks as they unlock. Init looks up its helpers, wires the
 * buttons, records which decks are already unlocked, then registers with FloorManager. A tap on a
 * lockable deck goes through TapLockable to ChangeFloor, which checks the content pack and awaits
 * the deck before asking FloorManager to switch; FloorChange then slides the marker. Unlocks take
 * a separate path, from the check chain through the popup queue to PlayFloorLockAnim and
 * FloorLockAnimComplete, and _lockAniming joins the two by refusing lockable taps during the
 * animation.
 */
#include "ui/hud/floor/FloorSelect.h"

#include <exception>

#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IContentPacks.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"

namespace Marovia {

FloorSelect::~FloorSelect() = default;

std::type_index FloorSelect::LifeScopeType() const { return Vosk::GameScopeType(); }

void FloorSelect::Init() {
  if (Vosk::ILifeScope* scope = ThisScope()) {
    _sceneViewCtrl = scope->Get<SceneViewCtrl>(false);
    _tutorialManager = ITutorialGuide::In(scope, false);
    _unlockNewUI = scope->Get<FloorUnlockNewUIExecutor>(false);
    // The pack manager lives in the application's scope, above the game's.
    _remoteAssetPackMgr = IContentPacks::In(scope, true);
    _gpDownloadUI = scope->Get<GPDownloadUIExecutor>(false);
    _floorUnlockHint = scope->Get<FloorUnlockHintUIExecutor>(false);
  }
  engine::Ref<FloorSelect> self(this);
  // The click handler copies self and the member pointer, since this helper's own references end
  // with Init.
  auto bind = [&self](const engine::Ref<engine::Button>& btn, void (FloorSelect::*handler)()) {
    Utils::OnClick(btn.Get(), [self, handler] {
      if (FloorSelect* f = self.Get()) (f->*handler)();
    });
  };
  bind(floor1Btn, &FloorSelect::OnFloor1BtnClick);
  bind(floor2Btn, &FloorSelect::OnFloor2BtnClick);
  bind(floor3Btn, &FloorSelect::OnFloor3BtnClick);
  bind(lowerHoldBtn, &FloorSelect::OnLowerHoldBtnClick);
  bind(outsideBtn, &FloorSelect::OnOutsideBtnClick);
  auto rect = [](const engine::Ref<engine::Button>& b) {
    return engine::Ref<engine::RectTransform>(b ? Utils::rectTransform(b.Get()) : nullptr);
  };
  // A button that is absent leaves an empty reference here, and RefreshSelectUI then leaves the
  // marker where it is.
  _floorBtnDic = {{FloorManager::OutsideFloorId, rect(outsideBtn)},
                  {1, rect(floor1Btn)},
                  {2, rect(floor2Btn)},
                  {3, rect(floor3Btn)},
                  {FloorManager::LowerHoldFloorId, rect(lowerHoldBtn)}};
  // Taken before the check chain runs: decks unlocked by now count as seen, lose their lock
  // graphic at once and get no celebration.
  _isFloor2Unlock = FloorManager::IsFloor2Unlock();
  _isFloor3Unlock = FloorManager::IsFloor3Unlock();
  _isLowerHoldUnlock = FloorManager::IsLowerHoldFloorUnlock();
  if (floor2LockAnim) floor2LockAnim->gameObject()->SetActive(!_isFloor2Unlock);
  if (floor3LockAnim) floor3LockAnim->gameObject()->SetActive(!_isFloor3Unlock);
  if (LHLockAnim) LHLockAnim->gameObject()->SetActive(!_isLowerHoldUnlock);
  FloorManager::ListenFloorChange(this);
  listening_ = true;
  CheckLowerHoldFloorUnlock();
  RefreshSelectUI(false);
}

engine::RectTransform* FloorSelect::Floor1BtnRect() const {
  return floor1Btn ? Utils::rectTransform(floor1Btn.Get()) : nullptr;
}

void FloorSelect::RefreshSelectUI(bool anim) {
  engine::RectTransform* marker = sliderImgRect.Get();
  auto it = _floorBtnDic.find(FloorManager::CurFloorId());
  if (!marker || it == _floorBtnDic.end() || !it->second) return;
  // An earlier slide would go on pulling the marker; the new one starts from wherever it stopped.
  engine::TweenKill(marker);
  const engine::Vector3 target = it->second->position();
  // Only y is tweened, so x must already be right from the unanimated placement in Init.
  if (anim)
    engine::TweenMoveY(marker, target.y, SliderMoveDua);
  else
    marker->SetPosition(target);
}

// The id passed in is ignored and CurFloorId is read instead, so FloorManager must have stored the
// new floor before it notifies.
void FloorSelect::FloorChange(int32_t) { RefreshSelectUI(true); }

// With the lower hold already seen and decks 2 and 3 both newly unlocked, the first call marks and
// queues deck 2 only; the next call passes it and reaches deck 3. Each flag is set before the
// popup is queued, so the same deck is not queued twice.
void FloorSelect::CheckLowerHoldFloorUnlock() {
  if (_isLowerHoldUnlock) {
    CheckFloor2Unlock();
    return;
  }
  if (FloorManager::IsLowerHoldFloorUnlock()) {
    _isLowerHoldUnlock = true;
    ShowFloorUnlockNewUI(FloorManager::LowerHoldFloorId);
  }
}

void FloorSelect::CheckFloor2Unlock() {
  if (_isFloor2Unlock) {
    CheckFloor3Unlock();
    return;
  }
  if (FloorManager::IsFloor2Unlock()) {
    _isFloor2Unlock = true;
    ShowFloorUnlockNewUI(2);
  }
}

void FloorSelect::CheckFloor3Unlock() {
  if (!_isFloor3Unlock && FloorManager::IsFloor3Unlock()) {
    _isFloor3Unlock = true;
    ShowFloorUnlockNewUI(3);
  }
}

void FloorSelect::ShowFloorUnlockNewUI(int32_t floorId) {
  if (!_unlockNewUI) return;
  engine::Ref<FloorSelect> self(this);
  // The popup receives this as its second argument; the lock graphic stays in place until it is
  // run.
  sys::Action<> done = [self, floorId] {
    if (FloorSelect* f = self.Get()) f->PlayFloorLockAnim(floorId);
  };
  // The queue refuses it while a celebration still waits; the deck then stays marked as seen.
  AutoPopLayerManger::I().AddPopData(_unlockNewUI, sys::MakeArgs(floorId, done), true);
}

void FloorSelect::PlayFloorLockAnim(int32_t floorID) {
  // Set before the animation starts and cleared only in FloorLockAnimComplete, so every way out of
  // here has to reach that method.
  _lockAniming = true;
  if (floorID == 3) _curLockSk = floor3LockAnim;
  else if (floorID == 2) _curLockSk = floor2LockAnim;
  else if (floorID == FloorManager::LowerHoldFloorId) _curLockSk = LHLockAnim;
  engine::skeleton::SkeletonGraphic* sk = _curLockSk.Get();
  auto* state = sk ? sk->AnimationState() : nullptr;
  auto entry = state ? state->SetAnimation(0, Lock_AnimName, false) : nullptr;
  if (!entry) {
    // Without the animation nothing would ever end it and the decks would stay blocked.
    FloorLockAnimComplete();
    return;
  }
  engine::Ref<FloorSelect> self(this);
  state->Complete.Set({this, "FloorSelect.FloorLockAnimComplete"}, [self](engine::skeleton::TrackEntry*) {
    if (FloorSelect* f = self.Get()) f->FloorLockAnimComplete();
  });
}

void FloorSelect::FloorLockAnimComplete() {
  _lockAniming = false;
  if (engine::skeleton::SkeletonGraphic* sk = _curLockSk.Get()) sk->gameObject()->SetActive(false);
}

void FloorSelect::OnFloor1BtnClick() {
  if (_tutorialManager) _tutorialManager->FirstFloorStep2();
  FloorManager::ChangeFloor1(true);
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(false, "", true);
}

// Refuses taps during a lock animation; deck 1 and the outside view do not pass through here and
// stay usable.
void FloorSelect::TapLockable(int32_t floorId, AssetDeliveryType assetType) {
  if (_lockAniming) return;
  if (FloorManager::IsFloorUnlock(floorId)) {
    static_cast<void>(RunTask(ChangeFloor(floorId, assetType)));
  } else if (_floorUnlockHint) {
    _floorUnlockHint->Show({floorId});
  }
}

void FloorSelect::OnFloor2BtnClick() { TapLockable(2, AssetDeliveryType::Remote_Floor2); }
void FloorSelect::OnFloor3BtnClick() { TapLockable(3, AssetDeliveryType::Remote_Floor3); }
void FloorSelect::OnLowerHoldBtnClick() { TapLockable(FloorManager::LowerHoldFloorId, AssetDeliveryType::Remote_LowerHold); }
void FloorSelect::OnOutsideBtnClick() { FloorManager::ChangeOutside(true); }

engine::Task<void> FloorSelect::ChangeFloor(int32_t floorId, AssetDeliveryType assetType) {
  // A missing pack manager counts as a pack not downloaded, so the switch ends here, with the
  // download panel opened if there is one.
  if (!_remoteAssetPackMgr || !_remoteAssetPackMgr->IsDownload(assetType)) {
    if (_gpDownloadUI) _gpDownloadUI->Show({sys::Box(assetType)});
    co_return;
  }
  bool loaded = true;
  if (MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody()) {
    try {
      co_await body->UnlockNewFloor(floorId);
    } catch (const std::exception& e) {
      // The deck could not be loaded: the floor stays, without a message to the player.
      engine::Debug::LogWarning(std::string("[FloorSelect] deck ") + std::to_string(floorId) + " not loaded: " + e.what());
      loaded = false;
    }
  }
  if (!loaded) co_return;
  // Reached only after the deck has loaded, or at once when there is no body to load it; switching
  // earlier could show a deck still loading.
  FloorManager::ChangeFloor(floorId, true);
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(false, "", true);
}

void FloorSelect::OnDestroy() {
  // FloorManager was given the bare pointer, not a Ref, so it must be dropped before this object
  // goes; listening_ skips this when Init never ran.
  if (listening_) FloorManager::RemoveListenFloorChange(this);
}

void FloorSelect::ReadFields(const engine::ComponentFields& f) {
  f.Reference("floor1Btn", floor1Btn);
  f.Reference("floor2Btn", floor2Btn);
  f.Reference("floor3Btn", floor3Btn);
  f.Reference("outsideBtn", outsideBtn);
  f.Reference("lowerHoldBtn", lowerHoldBtn);
  f.Reference("sliderImgRect", sliderImgRect);
  f.Reference("floor2LockAnim", floor2LockAnim);
  f.Reference("floor3LockAnim", floor3LockAnim);
  f.Reference("LHLockAnim", LHLockAnim);
}

ENGINE_TEMPLATE_COMPONENT(FloorSelect, "FloorSelect");

}  // namespace Marovia
