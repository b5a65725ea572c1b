/*
 * Drives the on-map controls of one building site, identified by BId: the build, upgrade, lock and
 * resident icons, the placeholder picture and the engineer. Init collects the services and starts
 * listening for level-ups and floor changes; Refresh then derives what is visible from the
 * building's saved state, the player's level and the cleared areas. Pointer events scale the
 * button and, on a click, open the panel that belongs to the icon hit. The engineer is borrowed
 * from BuildingManager on the first progress update and handed back by PushBuildingEngineer.
 */
#include "ui/building/BuildingOptionView.h"

#include <string>

#include "engine/render/WorldText.h"
#include "framework/scope/Send.h"
#include "ui/UiShown.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "common/i18n/I18n.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IContentPacks.h"
#include "data/services/IMissions.h"
#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"
#include "ui/building/BuildingEngineer.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "utility/button/GlobalClickedUtils.h"
#include "ui/ports/ResidentExecutors.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

BuildingOptionView::BuildingOptionView() = default;
BuildingOptionView::~BuildingOptionView() = default;

std::type_index BuildingOptionView::LifeScopeType() const { return Vosk::GameScopeType(); }

// Services are looked up once and kept as pointers. Most later uses test for null and fall back,
// so a scope that lacks a service switches off the feature that needs it.
void BuildingOptionView::Init() {
  if (thisScope_) {
    assetsManager_ = thisScope_->Get<AssetsManager>(false);
    saveModel_ = thisScope_->Get<MaroviaSaveModel>(false);
    diyUI_ = thisScope_->Get<DiyUIExecutor>(false);
    sceneViewCtrl_ = thisScope_->Get<SceneViewCtrl>(false);
    toastUI_ = thisScope_->Get<ToastUIExecutor>(false);
    buildSpeedUpUI_ = thisScope_->Get<BuildSpeedUpUIExecutor>(false);
    solicitingManager_ = thisScope_->Get<SolicitingManager>(false);
    missionManager_ = IMissions::In(thisScope_, false);
    remoteAssetPackMgr_ = IContentPacks::In(thisScope_, true);
    downloadUI_ = thisScope_->Get<GPDownloadUIExecutor>(false);
    residentUI_ = thisScope_->Get<ResidentUIExecutor>(false);
  }
  if (engine::Transform* btn = optionBtn.Get()) {
    btn->gameObject()->SetActive(true);
    // The scale at rest is the base for ScaleButton, which multiplies this value and not the
    // current one, so repeated presses do not add up.
    optionBtnOriScale = btn->localScale();
  }
  // The config must be in place before FloorChange below, which reads the site's floor from it and
  // assumes floor 1 without it.
  BConfig = assetsManager_ ? assetsManager_->GetBuildingInfo(BId) : nullptr;
  if (engine::WorldText* t = lvLimitText.Get()) t->SetText(std::to_string(RequiredLevel()));
  FloorChange(FloorManager::CurFloorId());
  // listening_ keeps a repeated Init from registering twice. It is set only after both
  // registrations, because each of them tests it.
  if (saveModel_ && !listening_) {
    engine::Ref<BuildingOptionView> self(this);
    saveModel_->ListenLevelUp({this, "BuildingOptionView.OnLevelUp"}, [self](int32_t) {
      if (BuildingOptionView* v = self.Get()) v->OnLevelUp();
    });
  }
  if (!listening_) FloorManager::ListenFloorChange(this);
  listening_ = true;
  if (engine::Transform* t = engineerBuildCon.Get()) {
    const engine::Vector3 p = t->position();
    // Only z changes. The construction engineer stands EngineerDepth below the building's z; the
    // upgrade engineer does too, unless UpdateEngineerBack moves it the same distance above.
    t->SetPosition(engine::Vector3(p.x, p.y, BuildingPos.z - EngineerDepth));
  }
  if (engine::Transform* t = engineerUpgradeCon.Get()) {
    const engine::Vector3 p = t->position();
    t->SetPosition(engine::Vector3(p.x, p.y, BuildingPos.z + (UpdateEngineerBack ? EngineerDepth : -EngineerDepth)));
  }
}

void BuildingOptionView::OnLevelUp() { Refresh(); }

void BuildingOptionView::OnDestroy() {
  if (listening_) {
    // Both registrations name this view, so they are withdrawn before it goes. The level-up key
    // must equal the one used in Init.
    FloorManager::RemoveListenFloorChange(this);
    if (saveModel_) saveModel_->RemoveLevelUp({this, "BuildingOptionView.OnLevelUp"});
    listening_ = false;
  }
  // A running scale tween is stopped so that it does not outlast the view.
  if (optionBtnTweener) optionBtnTweener->Kill(false);
}

Building* BuildingOptionView::GetBuilding() {
  // The result is cached, but an empty Ref is looked up again on each call, so a building created
  // after Init is found later.
  if (!building_) building_ = BuildingManager::I().GetBuilding(BId, true);
  return building_.Get();
}

int32_t BuildingOptionView::RequiredLevel() const {
  // Without the assets manager the requirement falls to level 1.
  return assetsManager_ ? assetsManager_->GetBuildingLvLimitConfig(BId) : 1;
}

// Reaching the required level exactly is enough: with a requirement of 5, level 5 passes and level
// 4 does not. Without a save model nothing can be built.
bool BuildingOptionView::CanBuildNow() const { return saveModel_ && saveModel_->GetLv() >= RequiredLevel(); }

bool BuildingOptionView::IsAreaLocked() const {
  // A ShadowID below 1 ties the site to no area, so it is never locked. With ShadowID 3, cleared
  // areas {1, 2} leave it locked and {1, 2, 3} open it. Without a save model a site that needs an
  // area counts as locked.
  if (!BConfig || BConfig->ShadowID < 1) return false;
  if (!saveModel_) return true;
  const std::vector<int32_t>& cleared = saveModel_->GetAreaList();
  return std::find(cleared.begin(), cleared.end(), BConfig->ShadowID) == cleared.end();
}

BuildingEngineer* BuildingOptionView::ShownEngineer() const { return _buildingEngineer.Get(); }

// Recomputes the visible state from scratch, in order: placeholder, engineer, icons, area lock and
// finally the tips. Later SetActive calls on optionBtn override earlier ones, so their order
// matters.
void BuildingOptionView::Refresh() {
  ++refreshCount_;
  const bool areaLocked = IsAreaLocked();
  Building* b = GetBuilding();
  const bool underConstruction = b && b->Data && b->Data->BuildingState == BuildingState::Building;
  if (!b) {
    // An untouched site shows its placeholder only once its area is open; while it is locked the
    // textures are released.
    if (areaLocked) HidePlaceholder(true);
    else LoadAndShowPlaceholder();
  } else {
    if (b->Data && b->Data->CompleteBuild) HidePlaceholder(true);
    else LoadAndShowPlaceholder();
    SetActive(optionBtn, !underConstruction);
    SetActive(engineerCon, MaroviaManager::I().CurDiyMode() == DIYMode::None);
  }
  // In any DIY mode, or while construction runs, the option button is hidden and the icons and
  // tips keep their previous state until a later Refresh.
  if (MaroviaManager::I().CurDiyMode() != DIYMode::None || underConstruction) {
    SetActive(optionBtn, false);
    return;
  }
  SetActive(optionBtn, true);
  if (b && b->Data && b->Data->CompleteBuild) {
    SetActive(buildIcon, false);
    SetActive(lockIcon, false);
    if (b->Data->IsGuestRoom()) {
      // A guest room shows the resident icon only when the soliciting manager reports no resident
      // head for it and the room is neither being built nor upgraded. Without that manager the
      // head counts as absent.
      const bool head = solicitingManager_ && std::get<0>(solicitingManager_->IsShowGuestRoomResidentHead(*b->Data));
      SetActive(residentIcon, !head && b->Data->BuildingState == BuildingState::None);
    } else {
      SetActive(residentIcon, false);
    }
  } else {
    // An unfinished or missing building shows exactly one of the build and lock icons, depending
    // on the player's level.
    const bool can = CanBuildNow();
    SetActive(buildIcon, can);
    SetActive(lockIcon, !can);
  }
  // This comes after the icons so that a locked area hides the whole button, whatever was chosen
  // above.
  SetActive(optionBtn, !areaLocked);
  CheckBuildAndUpgradeTips();
}

// Returns whether the next build or upgrade can be afforded, and sets the matching red tip. The
// two can differ: with red tips switched off by the missions, the tip is hidden but the result may
// still be true.
bool BuildingOptionView::CheckBuildAndUpgradeTips() {
  const bool redOn = missionManager_ && missionManager_->CanShowRedTips();
  Building* b = GetBuilding();
  if (!b) {
    if (!CanBuildNow()) return false;
    const bool enough = BuildingManager::I().EnoughToBuild(BId);
    SetActive(buildTips, redOn && enough);
    return enough;
  }
  // A construction in progress has no next step to pay for yet, so the answer is false.
  if (b->Data && b->Data->BuildingState == BuildingState::Building) return false;
  if (b->IsMaxLevel()) {
    SetActive(upgradeTips, false);
    return false;
  }
  const bool enough = b->EnoughToUpgrade();
  SetActive(upgradeTips, redOn && enough);
  return enough;
}

void BuildingOptionView::FloorChange(int32_t cur) {
  const int32_t floor = BConfig ? BConfig->Floor : 1;
  // The controls are visible only while the site's own floor is the current one.
  SetActive(content, cur == floor);
}

void BuildingOptionView::ShowPlaceholder(bool isShow) {
  Building* b = GetBuilding();
  // Even when asked to show, this needs an existing building that is not complete, whereas Refresh
  // also shows the placeholder of a site without a building. No texture is loaded here.
  const bool show = isShow && b && b->Data && !b->Data->CompleteBuild;
  SetActive(placeholder.Get(), show);
  SetActive(placeholderIcon.Get(), show);
}

// With release false the pictures are only hidden and keep their textures. With release true the
// sprites are handed back to the assets manager and the renderers drop them, so showing them again
// needs LoadAndShowPlaceholder.
void BuildingOptionView::HidePlaceholder(bool release) {
  SetActive(placeholder.Get(), false);
  SetActive(placeholderIcon.Get(), false);
  if (!release) return;
  if (assetsManager_) {
    assetsManager_->ReleasePlaceHolderSp(BId, placeholderSpName);
    assetsManager_->ReleasePlaceHolderSp(BId, placeholderIconSpName);
  }
  if (SpriteMeshRenderer* r = placeholder.Get()) r->SetTexture(nullptr);
  if (SpriteMeshRenderer* r = placeholderIcon.Get()) r->SetTexture(nullptr);
}

void BuildingOptionView::LoadAndShowPlaceholder() {
  // The objects are activated at once, and the textures follow when the asynchronous load delivers
  // them.
  SetActive(placeholder.Get(), true);
  SetActive(placeholderIcon.Get(), true);
  (void)tasks().Run(LoadPlaceholderAsync());
}

engine::Task<void> BuildingOptionView::LoadPlaceholderAsync() {
  if (!assetsManager_) co_return;
  // The view's task host cancels the load when the view goes, so `this` stays valid here.
  std::shared_ptr<engine::Sprite> sp = co_await assetsManager_->GetBuildingPlaceHolderSp(BId, placeholderSpName);
  // Both sides are tested after the wait: the load may yield no sprite, and the renderer may be
  // gone by then.
  if (sp && placeholder) placeholder->SetTexture(sp);
  // The icon is requested only after the main picture has arrived, so the two loads run one after
  // the other.
  std::shared_ptr<engine::Sprite> icon = co_await assetsManager_->GetBuildingPlaceHolderSp(BId, placeholderIconSpName);
  if (icon && placeholderIcon) placeholderIcon->SetTexture(icon);
}

engine::Transform* BuildingOptionView::GetPlacehodlerTrans() const {
  return placeholder ? placeholder->transform() : nullptr;
}

void BuildingOptionView::Focus(std::function<void()> cb) {
  // On an inactive view or a locked floor the method returns without calling cb, so a caller must
  // not rely on cb to continue. Floor 1 needs no unlocking.
  if (!gameObject()->activeInHierarchy()) return;
  const int32_t floor = BConfig ? BConfig->Floor : 1;
  if (floor != 1 && !FloorManager::IsFloorUnlock(floor)) return;
  // The floor is switched before the camera moves, so that the glide heads for a site on the floor
  // being shown.
  FloorManager::ChangeFloor(floor, true);
  engine::Transform* point = FocusPoint ? FocusPoint.Get() : transform();
  FocusCamera(point->position(), std::move(cb));
}

void BuildingOptionView::ActivityFocus(std::function<void()> cb) {
  if (!gameObject()->activeInHierarchy()) return;
  const int32_t floor = BConfig ? BConfig->Floor : 1;
  if (floor != 1 && !FloorManager::IsFloorUnlock(floor)) return;
  FloorManager::ChangeFloor(floor, true);
  engine::Transform* point = FocusPoint ? FocusPoint.Get() : transform();
  const engine::Vector3 p = point->position();
  // Works as Focus does, except that the target is shifted by a fixed offset in x and y; z is
  // untouched.
  FocusCamera(engine::Vector3(p.x + ActivityFocusX, p.y + ActivityFocusY, p.z), std::move(cb));
}

void BuildingOptionView::FocusCamera(engine::Vector3 target, std::function<void()> cb) {
  // Without a camera controller there is nothing to glide: the view counts as arrived.
  if (!sceneViewCtrl_) {
    if (cb) cb();
    return;
  }
  sceneViewCtrl_->Focus(target, sceneViewCtrl_->GetCurSizeMax(), std::move(cb));
}

// The state argument is ignored: the engineer's place and facing come from the building's own
// record. An engineer is fetched only while none is held, so later calls just move the bar and
// change the text.
void BuildingOptionView::UpdateBuildPorgress(BuildingState, float progress, const std::string& remainingTimeStr) {
  if (!_buildingEngineer) {
    Building* b = GetBuilding();
    if (b && b->Data) {
      engine::Transform* parent = nullptr;
      bool flipX = false;
      if (b->Data->BuildingState == BuildingState::Upgrading) {
        parent = engineerUpgradeCon.Get();
        flipX = UpdateEngineerFlipX;
      } else if (b->Data->BuildingState == BuildingState::Building) {
        parent = engineerBuildCon.Get();
      }
      _buildingEngineer = BuildingManager::I().PopBuildingEngineer(b, b->Data->BuildingState, parent, flipX);
    }
  }
  if (BuildingEngineer* e = _buildingEngineer.Get()) e->RefreshProgress(progress, remainingTimeStr);
}

void BuildingOptionView::PushBuildingEngineer() {
  if (BuildingEngineer* e = _buildingEngineer.Get()) BuildingManager::I().PushBuildingEngineer(e);
  // Clearing the reference lets the next progress update fetch a fresh engineer, possibly for the
  // other container.
  _buildingEngineer = nullptr;
}

void BuildingOptionView::HandleBuildSpeedUp() {
  Building* b = GetBuilding();
  if (buildSpeedUpUI_ && b) buildSpeedUpUI_->Show(sys::MakeArgs(engine::Ref<Building>(b)));
}

bool BuildingOptionView::IsIcon(const engine::GameObject* go) const {
  if (!go) return false;
  for (const auto* icon : {&buildIcon, &lvUpIcon, &lockIcon, &residentIcon}) {
    // The comparison is exact, so a child object of an icon does not count; OnPointerClick climbs
    // through the parents for that reason.
    if (icon->Get() && icon->Get()->gameObject() == go) return true;
  }
  return false;
}

void BuildingOptionView::ScaleButton(float factor) {
  // The previous tween is stopped first, or a quick release would leave two tweens changing the
  // same scale. A factor of 0.9 on a resting scale of 2 aims at 1.8, and 1.0 leads back to 2.
  if (optionBtnTweener) optionBtnTweener->Kill(false);
  optionBtnTweener.reset();
  if (engine::Transform* btn = optionBtn.Get())
    optionBtnTweener = engine::TweenScale(btn, optionBtnOriScale * factor, BUTTON_SCALE_DURATION);
}

void BuildingOptionView::OnPointerDown(engine::PointerEventData& e) {
  // Either the object under the pointer or the pressed object may identify the icon.
  if (IsIcon(e.pointerCurrentRaycast.gameObject.Get()) || IsIcon(e.pointerPress.Get())) ScaleButton(BUTTON_SCALE_VALUE);
}

void BuildingOptionView::OnPointerUp(engine::PointerEventData& e) {
  if (IsIcon(e.pointerCurrentRaycast.gameObject.Get()) || IsIcon(e.pointerPress.Get())) ScaleButton(1.0f);
}

// Leaving restores the resting scale without an icon test, so the button does not stay scaled when
// the pointer moves off it.
void BuildingOptionView::OnPointerExit(engine::PointerEventData&) { ScaleButton(1.0f); }

void BuildingOptionView::OpenPanel(DiyUIMsg msg) {
  if (!diyUI_) return;
  // The panel is shown first, and the message with BId then tells it which building to enter.
  diyUI_->Show();
  Send(diyUI_, msg, BId);
}

void BuildingOptionView::OnPointerClick(engine::PointerEventData& e) {
  // The global click gate comes before everything else, so a blocked click gives neither sound nor
  // vibration.
  if (!Utility::GlobalClickedUtils::AllowClicked()) return;
  // The press goes to this view (the icons have no handler of their own), so the icon is the
  // object the ray hit, or one of its parents below the view.
  engine::GameObject* hit = nullptr;
  for (engine::Transform* t = e.pointerCurrentRaycast.gameObject ? e.pointerCurrentRaycast.gameObject->transform() : nullptr;
       t && t != transform(); t = t->parent()) {
    if (IsIcon(t->gameObject())) {
      hit = t->gameObject();
      break;
    }
  }
  // When no icon lies on the path, the pressed object is tried instead. If that is no icon either,
  // none of the branches below matches and the click has no effect.
  if (!hit) hit = e.pointerPress.Get();
  if (!hit) return;
  auto is = [hit](const engine::Ref<engine::Transform>& icon) { return icon.Get() && icon->gameObject() == hit; };
  if (is(buildIcon) || is(lvUpIcon) || is(lockIcon)) {
    ScaleButton(1.0f);
    AudioManager::PlayOnce(AudioCommon::Button_Click);
    UserManager::TapVibration(10);
  }
  if (is(buildIcon)) {
    const AssetDeliveryType pack =
        assetsManager_ ? assetsManager_->QueryAssetDeliveryTypeByBId(BId) : AssetDeliveryType::None;
    // Without a content pack service the assets count as present. Otherwise the build panel opens
    // only if the building's pack is downloaded; if not, the download pop-up receives the pack
    // type.
    if (!remoteAssetPackMgr_ || remoteAssetPackMgr_->IsDownload(pack)) {
      OpenPanel(DiyUIMsg::EnterBuild);
    } else if (downloadUI_) {
      downloadUI_->Show(sys::MakeArgs(pack));
    }
  } else if (is(lockIcon)) {
    if (!toastUI_) return;
    const auto format = StagioSDK::I18n::Instance().GetTextOrNull("Diy_des_Grade");
    // If the text is missing, its key serves as the format, so the toast still has something to
    // show.
    toastUI_->Show(sys::Args{std::any(sys::Format(format.value_or("Diy_des_Grade"), RequiredLevel()))});
  } else if (is(lvUpIcon)) {
    OpenPanel(DiyUIMsg::EnterUpgrade);
  } else if (is(residentIcon)) {
    Building* b = GetBuilding();
    // The resident panel receives the building's record, so it opens only when the building and
    // its data exist.
    if (residentUI_ && b && b->Data) residentUI_->Show(sys::MakeArgs(b->Data));
  }
}

ENGINE_COMPONENT_FIELDS(BuildingOptionView, "BuildingOptionView", [](engine::FieldList<BuildingOptionView>& f) {
  f.Value("BId", &BuildingOptionView::BId);
  f.Value("BuildingPos", &BuildingOptionView::BuildingPos);
  f.Link("FocusPoint", &BuildingOptionView::FocusPoint);
  f.Link("optionBtn", &BuildingOptionView::optionBtn);
  f.Link("buildIcon", &BuildingOptionView::buildIcon);
  f.Link("lvUpIcon", &BuildingOptionView::lvUpIcon);
  f.Link("lockIcon", &BuildingOptionView::lockIcon);
  f.Link("residentIcon", &BuildingOptionView::residentIcon);
  f.Link("content", &BuildingOptionView::content);
  f.Link("engineerCon", &BuildingOptionView::engineerCon);
  f.Link("engineerBuildCon", &BuildingOptionView::engineerBuildCon);
  f.Link("engineerUpgradeCon", &BuildingOptionView::engineerUpgradeCon);
  f.Link("buildTips", &BuildingOptionView::buildTips);
  f.Link("upgradeTips", &BuildingOptionView::upgradeTips);
  f.Link("lvLimitText", &BuildingOptionView::lvLimitText);
  f.Link("placeholder", &BuildingOptionView::placeholder);
  f.Link("placeholderIcon", &BuildingOptionView::placeholderIcon);
  f.Value("placeholderSpName", &BuildingOptionView::placeholderSpName);
  f.Value("placeholderIconSpName", &BuildingOptionView::placeholderIconSpName);
  f.Value("UpdateEngineerFlipX", &BuildingOptionView::UpdateEngineerFlipX);
  f.Value("UpdateEngineerBack", &BuildingOptionView::UpdateEngineerBack);
});

}  // namespace Marovia
