/*
 * Runs three shortage pop-ups and the executors that open them. Each Show binds the buttons to the
 * panel's own methods; an action button leads the player on or explains with a hint or toast what
 * is still locked, and closing goes through ClosePopUp. Camera pauses and the level-up atlas are
 * taken in Show under a flag and given back in OnHide. The back key closes a pop-up only while no
 * tutorial runs, yet Escape returns true either way.
 */
#include "store/shop/ResourceShortagePopUps.h"

#include <algorithm>
#include <limits>

#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetDeliveryType.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/floor/FloorManager.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "runtime/core/BoxRead.h"
#include "store/offers/DailyGiftExecutor.h"
#include "store/offers/GiftManager.h"
#include "store/shop/NoneWaterAndElectricityExecutor.h"
#include "store/shop/NotEnoughRoleShredExecutor.h"
#include "store/shop/OilTankNotEnoughExecutor.h"
#include "store/shop/PopUpButtons.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/voyage/PortExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::Service;

// ---- fuel tank ----

OilTankNotEnoughPanel::~OilTankNotEnoughPanel() = default;

// The base class reads its own fields first; the names here are the keys under which the template
// refers to the buttons.
void OilTankNotEnoughPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("goBtn", goBtn);
  fields.Reference("closeBtn", closeBtn);
}

ENGINE_TEMPLATE_COMPONENT(OilTankNotEnoughPanel, "OilTankNotEnoughPanel");

void OilTankNotEnoughPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  BindPopUpButton(this, goBtn, &OilTankNotEnoughPanel::OnGoClick);
  BindPopUpButton(this, closeBtn, &OilTankNotEnoughPanel::Close);
  ShowAnim(true, nullptr, true);
}

// Checks the conditions in order: the lower hold's assets must be downloaded, then its floor
// unlocked. A failed check opens the matching pop-up and returns, leaving this one open so the
// player can try again. Only when both pass does the view move to the engine room and both the
// port screen and this pop-up go away.
void OilTankNotEnoughPanel::OnGoClick() {
  Vosk::ILifeScope* scope = ThisScope;
  BuildingManager& buildings = BuildingManager::I();
  if (!buildings.IsBuildingDownload(AssetDeliveryType::Remote_LowerHold)) {
    if (auto* download = Service<GPDownloadUIExecutor>(scope)) download->Show(sys::MakeArgs(AssetDeliveryType::Remote_LowerHold));
    return;
  }
  if (!FloorManager::IsLowerHoldFloorUnlock()) {
    if (auto* hint = Service<FloorUnlockHintUIExecutor>(scope)) hint->Show(sys::MakeArgs(FloorManager::LowerHoldFloorId));
    return;
  }
  buildings.FocusLowerHoldBuilding(mc::BuildingType::LH_DynamicRoom);
  if (auto* map = Service<PortExecutor>(scope)) map->Hide(true, true);
  // Last, because closing destroys the panel.
  Close();
}

void OilTankNotEnoughPanel::Close() { ClosePopUp(*this); }

// This constructor and the two further down choose the same synchronous loading from the shared
// template folder.
OilTankNotEnoughExecutor::OilTankNotEnoughExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
OilTankNotEnoughExecutor::~OilTankNotEnoughExecutor() = default;
const sys::TypeInfo& OilTankNotEnoughExecutor::PanelType() const { return sys::TypeOf<OilTankNotEnoughPanel>(); }
// Returns true even when the tutorial keeps the pop-up open, so the key press counts as handled.
// The cast gives null when no panel exists, and then nothing is closed.
bool OilTankNotEnoughExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope()))
    if (auto* panel = dynamic_cast<OilTankNotEnoughPanel*>(GetPanel())) panel->Close();
  return true;
}

// ---- water and power ----

NoneWaterAndElectricityPanel::~NoneWaterAndElectricityPanel() = default;

void NoneWaterAndElectricityPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("getBtn", getBtn);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("conIcon", conIcon);
  fields.Reference("detailText", detailText);
}

ENGINE_TEMPLATE_COMPONENT(NoneWaterAndElectricityPanel, "NoneWaterAndElectricityPanel");

// Takes two optional arguments: the resource, power by default, and the action to run from the get
// button, none by default. The icon, title and stored action are set anew on each call, so one
// panel serves both resources.
void NoneWaterAndElectricityPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // Showing an open panel again must not pause twice, as OnHide releases the pause once.
  if (!paused_) {
    PopupCamera::Pause(ThisScope, true, PanelName);
    paused_ = true;
  }
  type = sys::HasArg(args, 0) ? sys::ArgAt<NoneWEType>(args, 0) : NoneWEType::Power;
  action_ = sys::ArgOr<std::function<void()>>(args, 1, nullptr);
  const bool water = type == NoneWEType::Water;
  // Without the assets manager or the sprite, the icon keeps the picture it had.
  if (auto* assets = Service<AssetsManager>(ThisScope); assets && conIcon)
    if (auto s = assets->GetCommonSprite(water ? "ic_common_water_s" : "ic_common_electric_power_s")) conIcon->SetSprite(s);
  SetText(detailText, HudText::Get(water ? "Advertisement_title_water" : "Advertisement_title_electric"));
  BindPopUpButton(this, getBtn, &NoneWaterAndElectricityPanel::OnGetClick);
  BindPopUpButton(this, closeBtn, &NoneWaterAndElectricityPanel::Close);
  ShowAnim(true, nullptr, true);
}

// Closes first and runs the caller's action afterwards, so the action may open another screen
// without this pop-up in the way.
void NoneWaterAndElectricityPanel::OnGetClick() {
  // Closing destroys the panel together with its members, so the action is moved into a local that
  // outlives it.
  std::function<void()> action = std::move(action_);
  // A moved-from function is left in an unspecified state; clearing it makes sure a second click
  // finds no action.
  action_ = nullptr;
  Close();
  if (action) action();
}

void NoneWaterAndElectricityPanel::Close() { ClosePopUp(*this); }

// The flag keeps the release matched to the pause taken in Show, even if hiding runs twice.
void NoneWaterAndElectricityPanel::OnHide() {
  if (paused_) {
    paused_ = false;
    PopupCamera::Pause(ThisScope, false, PanelName);
  }
  CommonPopUpPanel::OnHide();
}

NoneWaterAndElectricityExecutor::NoneWaterAndElectricityExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
NoneWaterAndElectricityExecutor::~NoneWaterAndElectricityExecutor() = default;
const sys::TypeInfo& NoneWaterAndElectricityExecutor::PanelType() const { return sys::TypeOf<NoneWaterAndElectricityPanel>(); }
bool NoneWaterAndElectricityExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope()))
    if (auto* panel = dynamic_cast<NoneWaterAndElectricityPanel*>(GetPanel())) panel->Close();
  return true;
}

// ---- role shards ----

NotEnoughRoleShredPanel::~NotEnoughRoleShredPanel() {
  // Covers a panel destroyed without OnHide; after OnHide the pointer is already empty.
  if (seq_) seq_->Kill();
}

ENGINE_COMPONENT_FIELDS(NotEnoughRoleShredPanel, "NotEnoughRoleShredPanel", [](engine::FieldList<NotEnoughRoleShredPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &NotEnoughRoleShredPanel::closeBtn);
  f.Link("maskCloseBtn", &NotEnoughRoleShredPanel::maskCloseBtn);
  f.Link("activityBtn", &NotEnoughRoleShredPanel::activityBtn);
  f.Link("dailyBtn", &NotEnoughRoleShredPanel::dailyBtn);
  f.Link("activityTran", &NotEnoughRoleShredPanel::activityTran);
  f.Link("dailyTran", &NotEnoughRoleShredPanel::dailyTran);
  f.Link("dailyImage", &NotEnoughRoleShredPanel::dailyImage);
});

// Null rows are skipped and the search stops at the first match in the table's own order. Without
// the assets manager the result is 0 too.
int32_t NotEnoughRoleShredPanel::DailyUnlockLevel() const {
  auto* assets = Service<AssetsManager>(ThisScope);
  if (!assets) return 0;
  for (const auto& [lv, row] : assets->GetMaroviaLvInfos())
    if (row && row->DailyUnlock) return row->Level;
  return 0;
}

// Decides which entries to offer, fills the daily picture and lets the visible entries rise into a
// centred row. The entries must be switched on or off before they are collected, because the row's
// spacing depends on how many are active.
void NotEnoughRoleShredPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  Vosk::ILifeScope* scope = ThisScope;
  if (!paused_) {
    PopupCamera::Pause(scope, true, PanelName);
    paused_ = true;
  }
  // Entries left from an earlier showing would be counted twice and push the row off centre.
  entries_.clear();
  BindPopUpButton(this, closeBtn, &NotEnoughRoleShredPanel::Close);
  BindPopUpButton(this, maskCloseBtn, &NotEnoughRoleShredPanel::Close);
  BindPopUpButton(this, activityBtn, &NotEnoughRoleShredPanel::OnActivityClick);
  BindPopUpButton(this, dailyBtn, &NotEnoughRoleShredPanel::OnDailyClick);
  auto* save = Service<MaroviaSaveModel>(scope);
  const int32_t lv = save ? save->GetLv() : 0;
  // The daily entry also shows to players still below its level, whose click then names that
  // level. If the pack opens at 8, a level 5 player sees the entry; at level 8 or above it shows
  // only when the gift is really unlocked. A level of 0 leaves the decision to the gift alone.
  const bool daily = GiftManager::I().IsUnlockGift(GiftType::Gift_Daily) || lv < DailyUnlockLevel();
  SetActive(dailyTran, daily);
  SetActive(activityTran, true);
  auto* assets = Service<AssetsManager>(scope);
  // Loaded once per showing, before the sprite below is asked for; the flag tells OnHide that
  // there is an atlas to release.
  if (assets && !atlas_) {
    assets->LoadLevelUpAtlas();
    atlas_ = true;
  }
  if (assets && dailyImage)
    if (auto s = assets->GetLevelUpSprite("pic_daily_pack")) dailyImage->SetSprite(s);
  for (engine::RectTransform* e : {activityTran.Get(), dailyTran.Get()})
    if (e && e->gameObject()->activeInHierarchy()) entries_.emplace_back(e);
  if (seq_) seq_->Kill();
  seq_ = engine::Tweens::Sequence();
  const float n = static_cast<float>(entries_.size());
  for (size_t i = 0; i < entries_.size(); ++i) {
    engine::RectTransform* e = entries_[i].Get();
    const engine::Vector3 p = e->localPosition();
    // Entries stand 410 apart around the centre: a single one at x 0, two at -205 and 205. Each
    // starts two of its own heights lower, so an entry 300 high at y 0 begins at -600.
    e->SetLocalPosition({410.0f * static_cast<float>(i) - 205.0f * (n - 1.0f), p.y - 2.0f * e->rect().height, p.z});
    // The target is local y 0, whatever height the entry had in the template.
    auto rise = engine::TweenLocalMoveY(e, 0.0f, animaTime)->SetEase(engine::Ease::OutBack);
    // Each later entry starts 0.1 seconds after the one before and overlaps it: with two, the
    // second runs from 0.1 to 0.55 seconds.
    if (i == 0) seq_->Append(rise);
    else seq_->Insert(0.1f * static_cast<float>(i), rise);
  }
  engine::Ref<NotEnoughRoleShredPanel> self(this);
  seq_->OnComplete([self] {
    if (NotEnoughRoleShredPanel* p = self.Get()) p->isTweenEnd = true;
  });
  // Ties the sequence to the game object, so it does not go on moving entries that are gone.
  seq_->SetLink(gameObject());
}

// One activity open at the player's level is enough to close this pop-up and the collection book.
// Otherwise a toast names the lowest level that opens one: with rows at 12, 9 and 15, a level 6
// player reads 9, while a level 9 player already has one open.
void NotEnoughRoleShredPanel::OnActivityClick() {
  Vosk::ILifeScope* scope = ThisScope;
  auto* save = Service<MaroviaSaveModel>(scope);
  auto* assets = Service<AssetsManager>(scope);
  const int32_t lv = save ? save->GetLv() : 0;
  int32_t open = 0;
  // The largest value marks that no locked row has been seen; with no rows at all the toast shows
  // 0.
  int32_t lowest = std::numeric_limits<int32_t>::max();
  if (assets)
    for (const auto& [group, row] : assets->Activities().ActivityCarouselConfigDic) {
      if (!row) continue;
      if (row->OpenLevel <= lv) ++open;
      else lowest = std::min(lowest, row->OpenLevel);
    }
  if (open > 0) {
    Close();
    // The scope was copied before closing, so nothing here reads a member of the destroyed panel.
    Send(Service<IllustratedPanelUIExecutor>(scope), IllustratedPanelMsg::InvokeHidePanel);
    return;
  }
  if (lowest == std::numeric_limits<int32_t>::max()) lowest = 0;
  if (auto* toast = Service<ToastUIExecutor>(scope)) toast->Show({HudText::Format("Main_des_text3", sys::MakeArgs(lowest))});
}

// An unlocked pack replaces this pop-up and the collection book with the daily gift. A locked one
// leaves both open and names the level needed.
void NotEnoughRoleShredPanel::OnDailyClick() {
  Vosk::ILifeScope* scope = ThisScope;
  if (GiftManager::I().IsUnlockGift(GiftType::Gift_Daily)) {
    Close();
    Send(Service<IllustratedPanelUIExecutor>(scope), IllustratedPanelMsg::InvokeHidePanel);
    if (auto* daily = Service<DailyGiftExecutor>(scope)) daily->Show({});
    return;
  }
  if (auto* toast = Service<ToastUIExecutor>(scope))
    toast->Show({HudText::Format("Main_des_text3", sys::MakeArgs(DailyUnlockLevel()))});
}

void NotEnoughRoleShredPanel::Close() { ClosePopUp(*this); }

// Undoes what Show took: the tween, the pause and the atlas. Each flag is cleared as its part is
// released, so a second call releases nothing twice, and the base class hides last.
void NotEnoughRoleShredPanel::OnHide() {
  if (seq_) seq_->Kill();
  seq_.reset();
  if (paused_) {
    paused_ = false;
    PopupCamera::Pause(ThisScope, false, PanelName);
  }
  if (atlas_) {
    atlas_ = false;
    if (auto* assets = Service<AssetsManager>(ThisScope)) assets->ReleaseLevelUpAtlas();
  }
  UIPanel::OnHide();
}

NotEnoughRoleShredExecutor::NotEnoughRoleShredExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
NotEnoughRoleShredExecutor::~NotEnoughRoleShredExecutor() = default;
const sys::TypeInfo& NotEnoughRoleShredExecutor::PanelType() const { return sys::TypeOf<NotEnoughRoleShredPanel>(); }
// Same rule as the other two executors: a running tutorial blocks the close but not the handling
// of the key.
bool NotEnoughRoleShredExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope()))
    if (auto* panel = dynamic_cast<NotEnoughRoleShredPanel*>(GetPanel())) panel->Close();
  return true;
}

}  // namespace Marovia
