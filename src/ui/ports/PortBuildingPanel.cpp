/*
 * Runs the panel for one port: its building rows, build percentage, investment buttons and the way
 * back to the HUD. Show stores the port type and fetches the services, and the other methods read
 * the live state through them instead of keeping copies. Later changes arrive as messages through
 * Invoke, which redraws just the part concerned. The investment buttons stay frozen until the
 * opening slide ends. Show raises the port-building flag and the camera pause, OnHide releases
 * both, and LeavePort restores the scene before it hides the panel.
 */
#include "ui/ports/PortBuildingPanel.h"
#include "framework/scope/Send.h"
#include "ui/ports/PortBuildingPanelMsg.h"
#include "ui/ports/PortBuildingPanelParts.h"

#include <algorithm>
#include <functional>

#include "common/enums/GameEnums.h"
#include "common/tween/TweenTools.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/CollectionConfigRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/math/ColorUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ports/PortSprites.h"
#include "common/utils/Utils.h"
#include "framework/scope/ScopeService.h"
#include "data/services/ITutorialGuide.h"
#include "ui/ports/PortUnderConstructionExecutor.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "game/ship/WhartCtrl.h"
#include "game/state/MaroviaManager.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/CutSenceExecutor.h"
#include "ui/hud/counters/InvestBtnCon.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "voyage/ShipAndWharfManager.h"
#include "ui/ports/PortInvestExecutors.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

PortBuildingPanel::~PortBuildingPanel() = default;

// Ties the field names used by the template to members. The strings are lookup keys, so renaming a
// member must not change its string. The base panel's fields are declared as well, through Base.
ENGINE_COMPONENT_FIELDS(PortBuildingPanel, "PortBuildingPanel", [](engine::FieldList<PortBuildingPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("backBtn", &PortBuildingPanel::backBtn);
  f.Link("payBtn", &PortBuildingPanel::payBtn);
  f.Link("closeBtn", &PortBuildingPanel::closeBtn);
  f.Link("InvestBtn", &PortBuildingPanel::InvestBtn);
  f.Link("InvestConBtn", &PortBuildingPanel::InvestConBtn);
  f.Link("buildTimeBtn", &PortBuildingPanel::buildTimeBtn);
  f.Link("PortBuildBtn", &PortBuildingPanel::PortBuildBtn);
  f.Link("InvestRedTip", &PortBuildingPanel::InvestRedTip);
  f.Link("PortBuildBtnTagTips", &PortBuildingPanel::PortBuildBtnTagTips);
  f.Link("RawardInfo", &PortBuildingPanel::RawardInfo);
  f.Link("buildCanPrice", &PortBuildingPanel::buildCanPrice);
  f.Link("buildCanTime", &PortBuildingPanel::buildCanTime);
  f.Link("InvestConTime", &PortBuildingPanel::InvestConTime);
  f.Link("InvestCoin", &PortBuildingPanel::InvestCoin);
  f.Link("CountDownText", &PortBuildingPanel::CountDownText);
  f.Link("ProCpinText", &PortBuildingPanel::ProCpinText);
  f.Link("desText", &PortBuildingPanel::desText);
  f.Link("StartPortName", &PortBuildingPanel::StartPortName);
  f.Link("buildTime", &PortBuildingPanel::buildTime);
  f.Link("numText", &PortBuildingPanel::numText);
  f.Link("buildingIcon", &PortBuildingPanel::buildingIcon);
  f.Link("coinIcon", &PortBuildingPanel::coinIcon);
  f.Link("diamondIcon", &PortBuildingPanel::diamondIcon);
  f.Link("InvestBtnCon", &PortBuildingPanel::InvestBtnCon);
  f.Link("buildBgs", &PortBuildingPanel::buildBgs);
  f.Link("buildNames", &PortBuildingPanel::buildNames);
  f.Link("buildItemBtns", &PortBuildingPanel::buildItemBtns);
  f.Link("gifboxBtns", &PortBuildingPanel::gifboxBtns);
  f.Link("BoxTagTips", &PortBuildingPanel::BoxTagTips);
});

// Leaves out units that are zero: 3725 gives "1h2m5s", 3600 gives "1h" and 3605 gives "1h5s". Zero
// seconds gives an empty text.
std::string PortBuildingPanel::DurationText(int32_t seconds) {
  std::string text;
  if (seconds >= 3600) text += sys::Format("{0}h", seconds / 3600);
  if (seconds % 3600 > 59) text += sys::Format("{0}m", seconds % 3600 / 60);
  if (seconds % 60 >= 1) text += sys::Format("{0}s", seconds % 60);
  return text;
}

// Has to run before Port, Invest, PortLevel or DoneSteps are used, as they read these pointers and
// fall back to defaults when one is null.
void PortBuildingPanel::ResolveCollaborators() {
  _manager = Service<PortBuildingManager>(ThisScope);
  _save = Service<MaroviaSaveModel>(ThisScope);
  _assets = Service<AssetsManager>(ThisScope);
}

const PortData* PortBuildingPanel::Port() const { return _assets ? _assets->GetPortData(_portType) : nullptr; }

// Returns the live investment record, or null when the save has none for this port. The record
// belongs to the save data, so callers fetch it again each time and do not store it.
PortInvestDate* PortBuildingPanel::Invest() const {
  if (!_save || !_save->PortBuildingData) return nullptr;
  auto* found = _save->PortBuildingData->PortInvestTime.Find(_portType);
  return found ? found->get() : nullptr;
}

// A port without a saved level counts as level 1, which DoneSteps in its fallback turns into zero
// finished steps.
int32_t PortBuildingPanel::PortLevel() const {
  if (!_save || !_save->PortBuildingData) return 1;
  const int32_t* found = _save->PortBuildingData->PortLevelDic.Find(_portType);
  return found ? *found : 1;
}

bool PortBuildingPanel::BuildRuns() const { return _manager && _manager->IsBeginPortBuild(_portType); }

// Each full 25 points of progress is one step, and the integer division drops the rest: a progress
// of 60 gives 2 steps, shown as 50%. Without the manager the steps come from the saved level.
int32_t PortBuildingPanel::DoneSteps() const { return _manager ? _manager->PortProgress(_portType) / 25 : PortLevel() - 1; }

void PortBuildingPanel::SetPercent(int32_t value) {
  _percentText = std::to_string(value) + "%";
  SetText(CountDownText, _percentText);
}

void PortBuildingPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _portType = static_cast<PortType>(sys::ArgAt<int32_t>(args, 0));
  // Needs no port type itself, but both it and _portType must be set before Invest is called
  // below.
  ResolveCollaborators();
  // Reopens the guard of LeavePort, which would otherwise ignore the back button on a panel shown
  // a second time.
  _leaving = false;
  // Other code reads this flag while the panel is open; the speed-up control, for one, holds back
  // its next offer. OnHide clears it.
  if (_manager) _manager->IsPortBuilding = true;
  // Pauses the camera under this panel's LockId. OnHide has to release it with the same id.
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId, false);
  PortInvestDate* invest = Invest();
  Reward = invest ? invest->InvestReward : BigNum();
  // While this is false UpdateInvestBtns returns at once, so the calls made before the slide ends
  // cannot show buttons early.
  isAnimaEnd = false;
  buildState = false;
  if (const PortCollectionConfig* row = _assets ? _assets->GetPortCollectionConfig(_portType) : nullptr) {
    SetText(desText, HudText::Get(row->DesKey));
    SetText(StartPortName, HudText::Get(row->NameKey));
  }
  SetActive(backBtn, true);
  SetActive(PortBuildBtn, true);
  for (const auto* go : {&closeBtn, &payBtn, &InvestConBtn, &InvestBtn, &InvestRedTip, &buildTimeBtn, &RawardInfo})
    SetActive(*go, false);
  _offerShown = false;
  // Start value of the percentage count. It equals the end value RefreshRows works out next, so
  // opening the panel does not play a count; a later refresh counts up from here.
  initPortLevel = static_cast<float>(DoneSteps() * 25);
  UpdateInvestBtns();
  // The empty text clears the old countdown without a button update, and still picks between the
  // time and reward labels.
  ShowInvestTime(std::string());
  // A running build takes one off the saved level, but never below zero, so the unfinished step is
  // not shown as done.
  const int32_t e = BuildRuns() ? std::max(PortLevel() - 1, 0) : PortLevel();
  SetPercent(e * 100 / maxLevel);
  RefreshRows();
  SetText(ProCpinText, invest ? invest->InvestNum.ToString() : std::string("0"));
  if (Marovia::InvestBtnCon* points = InvestBtnCon.Get()) {
    // The points control gets the panel's scope only if it has none, and before Init runs.
    if (!points->ThisScope()) points->SetLifeScope(ThisScope);
    points->Init(true);
  }
  // The right-hand slide opens the invest buttons to updates when it ends.
  if (_openTween) _openTween->Kill();
  engine::Ref<PortBuildingPanel> self(this);
  _openTween = TweenTools::ToiL(0.0f, 1.0f, UIShowAnimDua, [self](float, bool end) {
    PortBuildingPanel* p = self.Get();
    // Only the end of the tween matters here; the values in between are ignored.
    if (!end || !p) return;
    p->isAnimaEnd = true;
    p->UpdateInvestBtns();
  });
}

// Sets the button states from the investment record and may be called at any time, since it only
// reads state and applies it. Collecting and investing exclude each other through IsShowBtn, and
// both are hidden while the pay offer is up.
void PortBuildingPanel::UpdateInvestBtns() {
  if (!isAnimaEnd) return;
  PortInvestDate* invest = Invest();
  const bool closeShown = closeBtn && closeBtn->activeSelf();
  const bool showCollect = invest && invest->IsShowBtn && !_offerShown && !closeShown;
  SetActive(InvestConBtn, showCollect);
  if (invest && invest->IsCardAnima && _manager) _manager->SetCardAanim(_portType);
  SetActive(InvestBtn, !(invest && invest->IsShowBtn) && !_offerShown);
  bool redTip = false;
  // The dot shows once the player's investment points reach the amount of the first listed option.
  // If that option costs 100, then 99 points leave it off and 100 turn it on. Missing settings or
  // an empty list also leave it off.
  if (_assets && _save && _save->PropertySaveData) {
    if (const auto* options = _assets->General().PortInvestComfigs.Find(_portType); options && *options && !(*options)->Infos.empty())
      redTip = _save->PropertySaveData->Invest >= (*options)->Infos.front().InvestmentAmount;
  }
  SetActive(InvestRedTip, redTip);
  // Repeats on each update until the saved PortInvest flag is set, and passes the button's
  // rectangle, or null when the button is missing.
  if (_save && _save->TutorialData && !_save->TutorialData->PortInvest)
    if (auto* tutorial = ITutorialGuide::In(ThisScope))
      tutorial->PortInvest4(ITutorialGuide::Rect(InvestBtn ? InvestBtn->GetComponent<engine::RectTransform>() : nullptr));
  // The rest concerns a running build only. The time button appears once the wharf and its current
  // port object both exist; until then the method logs and leaves it as it was.
  if (!BuildRuns()) return;
  WhartCtrl* wharf = Wharf();
  if (!wharf) {
    engine::Debug::Log("ShipAndWharfManager.I.WharfCtrl == null");
    return;
  }
  if (!wharf->GetCurPortCtrl()) {
    engine::Debug::Log("ShipAndWharfManager.I.WharfCtrl.GetCurPortCtrl == null");
    return;
  }
  SetActive(buildTimeBtn, true);
}

void PortBuildingPanel::ShowInvestTime(const std::string& text) {
  SetText(InvestConTime, text);
  // Each countdown tick carries text and so refreshes the buttons too, which lets them change when
  // the investment ends without a separate message.
  if (!text.empty()) UpdateInvestBtns();
  PortInvestDate* invest = Invest();
  if (!invest) return;
  // The two labels share one place: the countdown shows while the reward is not ready, the amount
  // once IsReceive is set.
  if (engine::Text* t = InvestConTime.Get()) t->gameObject()->SetActive(!invest->IsReceive);
  if (engine::Text* t = InvestCoin.Get()) t->gameObject()->SetActive(invest->IsReceive);
  if (invest->IsReceive) {
    Reward = invest->InvestReward;
    SetText(InvestCoin, Reward.ToString());
  }
}

void PortBuildingPanel::ShowRows() {
  // Gives null for a widget index beyond the port's rows. The template may hold more widgets than
  // the port has buildings, and the loops below hide the surplus.
  const auto row = [this](size_t i) { return i < _rows.size() ? &_rows[i] : nullptr; };
  for (size_t i = 0; i < buildBgs.size(); ++i) {
    SetActive(buildBgs[i], row(i) != nullptr);
    if (row(i) && _assets) PortSprites::SetInvest(*_assets, buildBgs[i], row(i)->background);
  }
  for (size_t i = 0; i < buildNames.size(); ++i) {
    SetActive(buildNames[i], row(i) != nullptr);
    if (!row(i)) continue;
    SetText(buildNames[i], row(i)->name);
    engine::Color color;
    // A colour string that cannot be parsed leaves the label in its present colour.
    if (engine::Text* t = buildNames[i].Get(); t && engine::ColorUtility::TryParseHtmlString(row(i)->nameColor, color)) t->SetColor(color);
  }
  for (size_t i = 0; i < buildItemBtns.size(); ++i) SetActive(buildItemBtns[i], row(i) != nullptr);
  for (size_t i = 0; i < gifboxBtns.size(); ++i)
    if (row(i) && _assets) PortSprites::SetInvest(*_assets, gifboxBtns[i], row(i)->box);
  for (size_t i = 0; i < BoxTagTips.size(); ++i) SetActive(BoxTagTips[i], row(i) && row(i)->redDot);
}

// Rebuilds the rows from the port table and the save, draws them, then counts the percentage to
// its new value. Without port or save data the list stays empty and ShowRows hides the row
// widgets.
void PortBuildingPanel::RefreshRows() {
  _rows.clear();
  const PortData* port = Port();
  if (port && _save && _save->PortBuildingData) {
    const PortBuildingData& data = *_save->PortBuildingData;
    const auto* boxes = data.UnLockPortRawardDic.Find(_portType);
    for (size_t i = 0; i < port->Infos.size(); ++i) {
      // Building ids in the save start at 2 for the first table entry, so index 0 is slot 2 and
      // index 3 is slot 5. Clearly separate the two when adding code: widgets use the index, the
      // save uses the slot.
      const int32_t slot = static_cast<int32_t>(i) + 2;
      BuildRow row;
      row.name = HudText::Get(port->Infos[i].AreaName);
      UnLockPortRawardState state = UnLockPortRawardState::None;
      // A box state counts only if the save also lists the building; otherwise the row keeps the
      // default look of BuildRow.
      if (boxes && data.ContainsBuilding(_portType, slot)) {
        for (const auto& box : *boxes)
          if (box && box->BuildId == slot) state = box->RawardState;
      }
      // A reward waiting to be claimed gets the dot and shine. The UnClaimable state gets the
      // finished look without them, and any other state keeps the defaults.
      if (state == UnLockPortRawardState::Claimable) {
        row.redDot = true;
        row.background = "bg_port_invest_information_build_bar_able";
        row.box = "img_collected_progress_chest_small_unlocked";
        row.nameColor = "#FFFFFF";
        row.shine = true;
      } else if (state == UnLockPortRawardState::UnClaimable) {
        row.background = "bg_port_invest_information_build_bar_finished";
        row.box = "img_collected_progress_chest_small_own";
        row.nameColor = "#008D01";
      }
      _rows.push_back(row);
    }
  }
  ShowRows();
  const int32_t d = DoneSteps();
  EndPortLevel = static_cast<float>(d * 25);
  // A refresh during a running count replaces it, so two tweens never write the label in turn. The
  // new count starts from initPortLevel, which moves on only when a count completes.
  if (_percentTween) _percentTween->Kill();
  engine::Ref<PortBuildingPanel> self(this);
  // After one more finished step this counts, for example, from 25 to 50 and then stores 50 as the
  // next start. The step count is captured by value, so the final label matches the rows drawn
  // with it.
  _percentTween = TweenTools::ToiL(static_cast<int32_t>(initPortLevel), static_cast<int32_t>(EndPortLevel), PercentDua,
                                   [self, d](int32_t value, bool end) {
                                     PortBuildingPanel* p = self.Get();
                                     if (!p) return;
                                     if (!end) {
                                       p->SetPercent(value);
                                       return;
                                     }
                                     p->initPortLevel = p->EndPortLevel;
                                     p->SetPercent(d * 25);
                                   });
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowPortBuildBtnTagTips);
}

// Entry point for messages from other parts of the game. Argument positions and types must match
// what each case reads. Time messages carry a port type first and are ignored for a port other
// than the one shown; unknown ids do nothing.
void PortBuildingPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (static_cast<PortBuildingPanelMsg>(msgID)) {
    case PortBuildingPanelMsg::ShowPayBtn: {
      auto slot = sys::ArgAt<engine::Ref<engine::Transform>>(args, 0);
      ShowPayOffer(slot.Get(), sys::ArgAt<int32_t>(args, 1));
      break;
    }
    case PortBuildingPanelMsg::ShowInvestBtn: UpdateInvestBtns(); break;
    case PortBuildingPanelMsg::ShowInvestTimeTextBtn:
      if (static_cast<PortType>(sys::ArgAt<int32_t>(args, 0)) == _portType) ShowInvestTime(sys::ArgAt<std::string>(args, 1));
      break;
    case PortBuildingPanelMsg::RefreshBuildingPro: RefreshRows(); break;
    case PortBuildingPanelMsg::ShowCoinAnima:
      if (sys::ArgAt<int32_t>(args, 1) == static_cast<int32_t>(mc::GoodsType::coin))
        FlyCoins(sys::ArgAt<engine::Ref<engine::Transform>>(args, 0).Get(), static_cast<int32_t>(mc::GoodsType::coin));
      break;
    case PortBuildingPanelMsg::InvokeHidePanel:
      // Works like one step back: an open pay offer is closed first, and only without one does the
      // panel leave the port, provided the back button is active.
      if (_offerShown) {
        OnCloseBtnClick();
      } else if (backBtn && backBtn->activeSelf()) {
        OnBackBtnClick();
      }
      break;
    case PortBuildingPanelMsg::RefreshPortBuildTime:
      if (static_cast<PortType>(sys::ArgAt<int32_t>(args, 0)) != _portType) break;
      SetText(buildTime, sys::ArgAt<std::string>(args, 1));
      ShowFinishedBuild();
      break;
    case PortBuildingPanelMsg::RefreshPortBuildState:
      buildState = true;
      ShowFinishedBuild();
      break;
    case PortBuildingPanelMsg::ShowPortBuildBtnTagTips: SetActive(PortBuildBtnTagTips, sys::ArgAt<bool>(args, 0)); break;
    case PortBuildingPanelMsg::HideMaskCover:
      MaroviaManager::I().ShowDiyCover(false);
      OnCloseBtnClick();
      break;
    default: break;
  }
}

// Answers with an empty std::any when the widget is missing or the query unknown, so callers must
// check before casting.
std::any PortBuildingPanel::InvokeReturn(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<PortBuildingPanelQuery>(msgID);
  if (msg == PortBuildingPanelQuery::GetBackBtnRect && backBtn) return engine::Ref<engine::Transform>(backBtn->transform());
  if (msg == PortBuildingPanelQuery::GetCoinTrans && coinIcon) return coinIcon;
  return {};
}

void PortBuildingPanel::OnBackBtnClick() { LeavePort(); }

void PortBuildingPanel::OnStart() {
  engine::Ref<PortBuildingPanel> self(this);
  // Wires a button by its game object and skips objects that are missing or have no Button. The
  // handler goes through a Ref, so a click after the panel is gone does nothing.
  auto bind = [self](const engine::Ref<engine::GameObject>& go, void (PortBuildingPanel::*act)()) {
    engine::Button* b = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!b) return;
    Utils::OnClick(b, [self, act] {
      if (PortBuildingPanel* p = self.Get()) (p->*act)();
    });
  };
  bind(backBtn, &PortBuildingPanel::OnBackBtnClick);
  bind(payBtn, &PortBuildingPanel::OnPayBtnClick);
  bind(closeBtn, &PortBuildingPanel::OnCloseBtnClick);
  bind(InvestBtn, &PortBuildingPanel::OnInvestBtnClick);
  bind(InvestConBtn, &PortBuildingPanel::OnInvestConBtnClick);
  bind(buildTimeBtn, &PortBuildingPanel::OnBuildTimeBtnClick);
  bind(PortBuildBtn, &PortBuildingPanel::OnPortBuildBtnClick);
  for (size_t i = 0; i < buildItemBtns.size(); ++i) {
    engine::Button* b = buildItemBtns[i] ? buildItemBtns[i]->GetComponent<engine::Button>() : nullptr;
    if (!b) continue;
    // Captures the index by value, so each button reports its own row after the loop has ended.
    Utils::OnClick(b, [self, i] {
      if (PortBuildingPanel* p = self.Get()) p->OnBoxClick(static_cast<int32_t>(i));
    });
  }
}

void PortBuildingPanel::OnPortBuildBtnClick() {
  // The flag is cleared before the HUD is asked to update its badge, so the update follows the new
  // state.
  if (_manager) _manager->IsShowTip = false;
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowPortBuildBtnTagTips);
  if (auto* list = Service<PortInvestUIExecutor>(ThisScope)) list->Show(sys::MakeArgs(true, _portType));
}

void PortBuildingPanel::OnInvestBtnClick() {
  if (auto* options = Service<PortInvestInfoUIExecutor>(ThisScope)) options->Show(sys::MakeArgs(_portType));
}

void PortBuildingPanel::OnBuildTimeBtnClick() {
  if (auto* speedUp = Service<PortUnderConstructionExecutor>(ThisScope)) speedUp->Show(sys::MakeArgs(_portType));
}

// Runs the way out once per Show: _leaving swallows further taps while the curtain is closing. The
// scene is changed in the covered callback, which is handed to the curtain, or called directly
// when there is no curtain.
void PortBuildingPanel::LeavePort() {
  if (_leaving) return;
  _leaving = true;
  if (auto* tutorial = ITutorialGuide::In(ThisScope)) tutorial->PortInvest9();
  engine::Ref<PortBuildingPanel> self(this);
  // Kept as std::function and not as a bare lambda, because it travels inside std::any and can
  // only be cast back to the exact type stored.
  std::function<void()> covered = [self] {
    PortBuildingPanel* p = self.Get();
    if (!p) return;
    SailingSaveData* voyage = p->_save ? p->_save->SailingSaveData.get() : nullptr;
    // Picks the port whose model should stand at the wharf: the start port, or the end port when
    // no start is set. Without a voyage record it is None.
    PortType shown = voyage ? voyage->StartPort : PortType::None;
    if (shown == PortType::None && voyage) shown = voyage->EndPort;
    WhartCtrl* wharf = Wharf();
    // The viewed port's model is kept if it is the one to show anyway, and released only when
    // another has to take its place.
    if (wharf && shown != p->_portType) wharf->ReleasePortPrefab();
    MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get();
    // In port, or without a voyage record, the chosen port is set up again. At sea the floor and
    // ship state are changed instead, and the wharf is hidden with its buildings released.
    if (!voyage || voyage->IsAtWharf) {
      if (wharf) (void)wharf->SetPortPrefab(shown, false);
      if (ship) ship->SetPortCamera(-10);
    } else {
      FloorManager::ChangeFloor(1, true);
      if (ship) ship->PortBuildingTranState(true);
      if (wharf) {
        wharf->gameObject()->SetActive(false);
        wharf->ReleasePortBuilding();
      }
    }
    Send(Service<MainUIExecutor>(p->ThisScope), MainPanelMsg::ShowAllMainUI, true);
    Send(Service<MainUIExecutor>(p->ThisScope), MainPanelMsg::ShowPortBuildBtnTagTips);
    // Comes last, after the HUD has been told to show itself again, because hiding leads into the
    // panel's own teardown.
    if (p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  };
  if (auto* curtain = Service<CutSenceExecutor>(ThisScope)) {
    curtain->Show(sys::Args{std::any(covered)});
  } else {
    covered();
  }
}

// Called from both OnHide and OnDestroy. Resetting each pointer after the kill makes the second
// call find nothing to do.
void PortBuildingPanel::StopTweens() {
  for (auto* t : {&_percentTween, &_tipTween, &_openTween}) {
    if (*t) (*t)->Kill();
    t->reset();
  }
}

void PortBuildingPanel::OnHide() {
  StopTweens();
  // Cleared before the pop-up queue is started below, so code that tests the flag no longer sees
  // the panel as open.
  if (_manager) _manager->IsPortBuilding = false;
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, LockId, false);
  AutoPopLayerManger::I().StartPopList(false, false);
  UIPanel::OnHide();
}

void PortBuildingPanel::OnDestroy() {
  StopTweens();
  UIPanel::OnDestroy();
}

PortBuildingExecutor::PortBuildingExecutor() = default;
PortBuildingExecutor::~PortBuildingExecutor() = default;
// Defined here because it needs the complete panel type, which the executor's header does not
// include.
const sys::TypeInfo& PortBuildingExecutor::PanelType() const { return sys::TypeOf<PortBuildingPanel>(); }

}  // namespace Marovia
