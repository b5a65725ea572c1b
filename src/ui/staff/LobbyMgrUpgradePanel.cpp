/*
 * Runs the upgrade pop-up for one manager record. Show takes the pauses, finds the config row,
 * subscribes to save changes and draws; OnUpgradeBtnClick takes the price, hands the level-up to
 * LobbyManager and redraws. RefreshUI writes the texts and picks the buttons, while SetResText
 * covers the balances and the price colour and is also what the save listener calls. Entry Lv of
 * config->Infos prices the step from Lv to Lv + 1. OnHide gives back what Show took, guided by
 * paused_ and listening_.
 */
#include "ui/staff/LobbyMgrUpgradePanel.h"
#include "framework/scope/Send.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/staff/LobbyMgrUpgradePanelMsg.h"

#include <cmath>

#include "common/bignum/BigNum.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "facilities/kinds/ServiceCenterBase.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "store/shop/NotEnoughType.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "ui/UiShown.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/staff/LobbyMgrUpgradeUIExecutor.h"
#include "ui/staff/StaffUi.h"
#include "voyage/lobby/LobbyManager.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using StaffUi::Service;

LobbyMgrUpgradePanel::~LobbyMgrUpgradePanel() = default;

ENGINE_COMPONENT_FIELDS(LobbyMgrUpgradePanel, "LobbyMgrUpgradePanel", [](engine::FieldList<LobbyMgrUpgradePanel>& f) {
  // The base call goes straight to UIPanel, so the two CommonPopUpPanel fields are listed here by
  // hand.
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Value("showAnimDua", &CommonPopUpPanel::showAnimDua);
  f.Link("bgImg", &CommonPopUpPanel::bgImg);
  f.Link("resCon", &LobbyMgrUpgradePanel::resCon);
  f.Link("detailCon", &LobbyMgrUpgradePanel::detailCon);
  f.Link("storageIcon", &LobbyMgrUpgradePanel::storageIcon);
  f.Link("nextCon", &LobbyMgrUpgradePanel::nextCon);
  f.Link("titleText", &LobbyMgrUpgradePanel::titleText);
  f.Link("trailText", &LobbyMgrUpgradePanel::trailText);
  f.Link("curStorageText", &LobbyMgrUpgradePanel::curStorageText);
  f.Link("nextStorageText", &LobbyMgrUpgradePanel::nextStorageText);
  f.Link("payNumText", &LobbyMgrUpgradePanel::payNumText);
  f.Link("ownCerText", &LobbyMgrUpgradePanel::ownCerText);
  f.Link("trialOkBtn", &LobbyMgrUpgradePanel::trialOkBtn);
  f.Link("closeBtn", &LobbyMgrUpgradePanel::closeBtn);
  f.Link("upgradeBtn", &LobbyMgrUpgradePanel::upgradeBtn);
  f.Link("maxLvBtn", &LobbyMgrUpgradePanel::maxLvBtn);
  f.Link("upgradeDetailCon", &LobbyMgrUpgradePanel::upgradeDetailCon);
  f.Link("upgradeArrow", &LobbyMgrUpgradePanel::upgradeArrow);
  f.Link("effecLight", &LobbyMgrUpgradePanel::effecLight);
  f.Link("diamondBtn", &LobbyMgrUpgradePanel::diamondBtn);
});

// The object's name is the key for both the camera and the game pause. It must not change between
// Show and OnHide, or the release would use a different key from the one that paused.
std::string LobbyMgrUpgradePanel::LockId() const { return gameObject()->name(); }

void LobbyMgrUpgradePanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The click handlers capture a Ref and test it on each click, so a click that finds no panel
  // does nothing.
  engine::Ref<LobbyMgrUpgradePanel> self(this);
  for (engine::Button* b : {trialOkBtn.Get(), maxLvBtn.Get(), closeBtn.Get()}) {
    Utils::OnClick(b, [self] {
      if (auto* p = self.Get()) p->Close();
    });
  }
  Utils::OnClick(upgradeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnUpgradeBtnClick();
  });
  if (DiamondBtn* diamonds = diamondBtn.Get()) {
    // A counter without a life scope borrows the panel's, and this has to come before its Init.
    if (!diamonds->ThisScope()) diamonds->SetLifeScope(ThisScope);
    diamonds->Init(nullptr, true);
  }
}

void LobbyMgrUpgradePanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId(), false);
  MaroviaManager::I().Pause(LockId());
  // Set ahead of the record check below, so OnHide still releases the pause when Show stops early
  // for a missing record.
  paused_ = true;
  center = sys::ArgAt<ServiceCenterBase*>(args, 0);
  // Kept as a pointer, not a copy: the record must outlive the open panel, and later redraws read
  // its current level through it.
  record = sys::ArgAt<LobbyMgrSaveData*>(args, 1);
  if (!record) {
    engine::Debug::LogError("LobbyMgrUpgradePanel: no lobby-manager record");
    return;
  }
  auto* assets = Service<AssetsManager>(ThisScope);
  const auto* row = assets ? assets->General().LobbyManagerConfigDic.Find(record->FloorId) : nullptr;
  // Handles both an absent row and a row that holds null. With a null config no price is written
  // and the upgrade click returns without charging.
  config = row && *row ? row->get() : nullptr;
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) {
    engine::Ref<LobbyMgrUpgradePanel> self(this);
    // The pair of this and the name identifies the listener; OnHide must pass the same pair to
    // remove it.
    save->ListenPropertyChanged({this, "LobbyMgrUpgradePanel"}, [self](mc::PropertyType, mc::PropertyChange) {
      if (auto* p = self.Get()) p->SetResText();
    });
    listening_ = true;
  }
  // AD and WaitReceive mark a timed manager. The flag has to be set before SetResText and
  // RefreshUI, since both branch on it.
  isTrial = record->State == LobbyMgrState::AD || record->State == LobbyMgrState::WaitReceive;
  SetResText();
  ShowAnim(true, nullptr, true);
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowAllMainUI, false);
  RefreshUI();
}

void LobbyMgrUpgradePanel::SetResText() {
  // Cleared first, so each early return below leaves the flag false instead of keeping an older
  // result.
  priceWarns_ = false;
  if (isTrial || !record || !config) return;
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->RefreshUI(mc::PropertyChange::None, false);
  if (engine::Text* t = ownCerText.Get()) t->SetText(std::to_string(save ? save->GetEmployeeCertificate() : 0));
  auto* lobby = Service<LobbyManager>(ThisScope);
  // Infos may be indexed only for 0 <= Lv < MaxLv(). At the top level there is no next price, but
  // the balances above are already up to date by then.
  if (!save || (lobby && lobby->IsLobbyMgrMaxLv(*record)) || record->Lv < 0 || record->Lv >= config->MaxLv()) return;
  const LobbyManagerUpgrade& next = config->Infos[static_cast<size_t>(record->Lv)];
  switch (next.PayType) {
    case PayType::Money:
      // The comparison is strict in all three currencies: a cost of 30 with 30 held stays white,
      // with 29 held it turns to the warning colour.
      priceWarns_ = BigNum(next.Cost) > save->GetCoin();
      break;
    case PayType::Diamond:
      priceWarns_ = next.Cost > save->GetDiamond();
      break;
    case PayType::EmployeeCertificate:
      priceWarns_ = next.Cost > save->GetEmployeeCertificate();
      break;
    default:
      break;
  }
  if (engine::Text* t = payNumText.Get()) t->SetColor(priceWarns_ ? Utils::GetColor(WarningColor) : engine::Color::white);
}

void LobbyMgrUpgradePanel::RefreshUI() {
  if (!record) return;
  auto* lobby = Service<LobbyManager>(ThisScope);
  if (engine::Text* t = titleText.Get()) {
    t->SetText(StaffUi::Localised("Manage_title_lobbymanager") + " " + StaffUi::LocalisedFormat("Map_des_grade", sys::MakeArgs(record->Lv)));
  }
  SetActive(trailText, isTrial);
  SetActive(upgradeDetailCon, !isTrial);
  // Only the width depends on the mode; the height is read back and kept.
  if (engine::RectTransform* box = detailCon.Get()) box->SetSizeDelta({isTrial ? TrailDetailConW : UpgradeDetailConW, box->sizeDelta().y});
  if (isTrial) {
    SetActive(trialOkBtn, true);
    SetActive(upgradeBtn, false);
    SetActive(maxLvBtn, false);
    if (engine::Text* t = trailText.Get()) {
      // Part seconds are dropped, so 59.9 left shows as 59. The number changes only when RefreshUI
      // runs again.
      t->SetText(StaffUi::LocalisedFormat("Manage_des_remainder", sys::MakeArgs(static_cast<int32_t>(std::floor(record->Timer)))));
    }
    return;
  }
  SetActive(trialOkBtn, false);
  // Without a LobbyManager the panel falls back to the top-level view, which hides the upgrade
  // button.
  const bool max = lobby ? lobby->IsLobbyMgrMaxLv(*record) : true;
  SetActive(maxLvBtn, max);
  SetActive(upgradeBtn, !max);
  SetActive(curStorageText, !max);
  SetActive(upgradeArrow, !max);
  const auto storage = [&](int32_t lv) { return lobby ? lobby->CalcStoreCoinStr(*record, lv) : std::string(); };
  if (max) {
    // At the top level the current label and the arrow are hidden, so the one remaining value goes
    // into the next label. Below it, a manager at level 3 shows the storage of level 3 and of
    // level 4.
    if (engine::Text* t = nextStorageText.Get()) t->SetText(storage(record->Lv));
  } else {
    if (engine::Text* t = curStorageText.Get()) t->SetText(storage(record->Lv));
    if (engine::Text* t = nextStorageText.Get()) t->SetText(storage(record->Lv + 1));
    if (engine::Text* t = payNumText.Get(); t && config && record->Lv >= 0 && record->Lv < config->MaxLv()) {
      t->SetText(std::to_string(config->Infos[static_cast<size_t>(record->Lv)].Cost));
    }
  }
}

void LobbyMgrUpgradePanel::OnUpgradeBtnClick() {
  auto* lobby = Service<LobbyManager>(ThisScope);
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  // The same conditions that hide the button are tested again here, so no currency is taken for a
  // timed or top-level manager.
  if (!record || !config || !lobby || !save || isTrial || lobby->IsLobbyMgrMaxLv(*record)) return;
  if (record->Lv < 0 || record->Lv >= config->MaxLv()) return;
  const LobbyManagerUpgrade& next = config->Infos[static_cast<size_t>(record->Lv)];
  switch (next.PayType) {
    case PayType::EmployeeCertificate:
      if (next.Cost > save->GetEmployeeCertificate()) {
        if (auto* shortage = Service<AllNotEnoughUIExecutor>(ThisScope)) {
          // This pop-up receives the shortfall: a cost of 50 with 20 held passes 30. The coin case
          // does the same with BigNum values.
          shortage->Show(sys::MakeArgs(mc::GoodsType::EmployeeCertificate, next.Cost - save->GetEmployeeCertificate()));
        }
        return;
      }
      save->ReduceEmployeeCertificate(next.Cost);
      if (auto* track = IAnalytics::In(ThisScope)) {
        track->ResUse(mc::PropertyType::EmployeeCertificate, mc::UsePropertyType::manage_lvup, next.Cost, 0, 0);
      }
      break;
    case PayType::Diamond:
      if (next.Cost > save->GetDiamond()) {
        // Here the argument is the full price, not the shortfall passed in the other two cases.
        if (auto* shortage = Service<NotEnoughDiamondExecutor>(ThisScope)) shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, next.Cost));
        return;
      }
      save->ReduceDiamond(next.Cost);
      break;
    case PayType::Money:
      if (BigNum(next.Cost) > save->GetCoin()) {
        if (auto* shortage = Service<AllNotEnoughUIExecutor>(ThisScope)) {
          shortage->Show(sys::MakeArgs(mc::GoodsType::coin, BigNum(next.Cost) - save->GetCoin()));
        }
        return;
      }
      save->ReduceCoin(BigNum(next.Cost));
      break;
    default:
      break;
  }
  // The level-up follows the charge because the price entry is chosen by the old level.
  lobby->LobbyManagerUpgrade(*record);
  UpLevelAnima();
  RefreshUI();
  // Runs after the level-up even if the listener already ran during the charge, as that call would
  // have compared against the old level's price. It also recolours the price text RefreshUI has
  // just written.
  SetResText();
  if (center) center->RefreshLobbyMgr();
}

void LobbyMgrUpgradePanel::UpLevelAnima() {
  // Turns a linked text or rect into its transform and an unlinked one into null, which
  // LevelUpPulse skips.
  const auto tf = [](const auto& ref) -> engine::Transform* { return ref ? ref->transform() : nullptr; };
  StaffUi::LevelUpPulse(upLevelSeq_, effecLight.Get(),
                        {tf(curStorageText), tf(nextStorageText), tf(titleText), tf(storageIcon)});
}

void LobbyMgrUpgradePanel::Close() {
  if (Executor) {
    Executor->Hide(true, true);
  } else {
    // With no executor to hide the panel, the clean-up is run directly so that the pause and the
    // listener are still released.
    OnHide();
  }
}

void LobbyMgrUpgradePanel::Invoke(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<LobbyMgrUpgradePanelMsg>(msgID);
  if (msg == LobbyMgrUpgradePanelMsg::InvokeHidePanel) Close();
}

void LobbyMgrUpgradePanel::OnHide() {
  // The pulse is stopped first so that it no longer drives the texts and the light bar of a hidden
  // panel.
  if (upLevelSeq_) {
    upLevelSeq_->Kill();
    upLevelSeq_.reset();
  }
  // Each flag is cleared as its part is undone, so a second call, or one after a Show that stopped
  // early, gives back only what is still held.
  if (listening_) {
    listening_ = false;
    if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->RemovePropertyChanged({this, "LobbyMgrUpgradePanel"});
  }
  if (paused_) {
    paused_ = false;
    PopupCamera::Resume(ThisScope, LockId());
    // Show hid the main HUD. It is brought back only outside the DIY modes; within one, the DIY
    // panel gets its own message and the HUD is not asked to show.
    if (MaroviaManager::I().CurDiyMode() != DIYMode::None) {
      Send(Service<DiyUIExecutor>(ThisScope), DiyUIMsg::HideRightObj, true);
    } else if (auto* hud = Service<MainUIExecutor>(ThisScope)) {
      Send(hud, MainPanelMsg::ShowAllMainUI, true);
    }
  }
  CommonPopUpPanel::OnHide();
}

LobbyMgrUpgradeUIExecutor::LobbyMgrUpgradeUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncLobbyMgrPath;
}
LobbyMgrUpgradeUIExecutor::~LobbyMgrUpgradeUIExecutor() = default;
const sys::TypeInfo& LobbyMgrUpgradeUIExecutor::PanelType() const { return sys::TypeOf<LobbyMgrUpgradePanel>(); }

bool LobbyMgrUpgradeUIExecutor::Escape() {
  // The back key is sent as a message, so it ends in the same Close as the buttons.
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, LobbyMgrUpgradePanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
