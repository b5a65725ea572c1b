#include "ui/building/DiyPanel.h"

#include <memory>
#include <stdexcept>

#include "data/assets/AssetsManager.h"
#include "common/ads/ADManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/scope/ScopeService.h"
#include "game/floor/FloorManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/RectTransform.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "ui/deck/LockAreaView.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "progression/ProgressionManagers.h"
#include "store/shop/ShopExecutors.h"
#include "tutorial/TutorialExecutors.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildOrUpLevelView.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DIYDesItem.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/building/BuyEngineerUIExecutor.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/building/MergeAttributesView.h"
#include "common/records/MergeRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "ui/hud/common/HudText.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MergeUnlockKeyBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/floor/GamePauseView.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {

bool TutorialRuns(Vosk::ILifeScope* scope) {
  auto* tutorial = Service<TutorialManager>(scope);
  return tutorial && tutorial->CurMode != mc::TutMode::None;
}

}  // namespace

DiyPanel::DiyPanel() = default;
DiyPanel::~DiyPanel() = default;

ENGINE_COMPONENT_FIELDS(DiyPanel, "DiyPanel", [](engine::FieldList<DiyPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("_buildOrUpLevelView", &DiyPanel::_buildOrUpLevelView);
  f.Link("PopBubleBackTips", &DiyPanel::PopBubleBackTips);
  f.Link("TagTips", &DiyPanel::TagTips);
  f.Link("DiyBtn", &DiyPanel::DiyBtn);
  f.Link("DiyBtnObj", &DiyPanel::DiyBtnObj);
  f.Link("diyTips", &DiyPanel::diyTips);
  f.Link("BackUpGradeBtn", &DiyPanel::BackUpGradeBtn);
  f.Link("bottomMask", &DiyPanel::bottomMask);
  f.Link("DIYDes", &DiyPanel::DIYDes);
  f.Link("_horizontal", &DiyPanel::_horizontal);
  f.Link("_sizeFitter", &DiyPanel::_sizeFitter);
  f.Link("dIYDesItems", &DiyPanel::dIYDesItems);
  f.Link("BuildingAttributesRect", &DiyPanel::BuildingAttributesRect);
  f.Link("buildingAttributesBtns", &DiyPanel::buildingAttributesBtns);
  f.Link("buildingAttBtn", &DiyPanel::buildingAttBtn);
  f.Link("employeeAttBtn", &DiyPanel::employeeAttBtn);
  f.Link("mergeAttBtn", &DiyPanel::mergeAttBtn);
  f.Link("buildingBtnSelect", &DiyPanel::buildingBtnSelect);
  f.Link("employeeBtnSelect", &DiyPanel::employeeBtnSelect);
  f.Link("mergeBtnSelect", &DiyPanel::mergeBtnSelect);
  f.Link("MergeAttributesView", &DiyPanel::MergeAttributesView);
  f.Link("gamePauseView", &DiyPanel::gamePauseView);
  f.Link("pauseView", &DiyPanel::pauseView);
  f.Link("EmployeeAttributesView", &DiyPanel::EmployeeAttributesView);
  f.Link("empBg", &DiyPanel::empBg);
  f.Link("noneBg", &DiyPanel::noneBg);
  f.Link("autoTagTips", &DiyPanel::autoTagTips);
  f.Link("mergeArrTagTip", &DiyPanel::mergeArrTagTip);
  f.Link("backBtn", &DiyPanel::backBtn);
  f.Link("buildName", &DiyPanel::buildName);
  f.Link("rightObj", &DiyPanel::rightObj);
  f.Link("moneyBtn", &DiyPanel::moneyBtn);
  f.Link("diamondBtn", &DiyPanel::diamondBtn);
  f.Link("MergeUnlockKeyBtn", &DiyPanel::MergeUnlockKeyBtn);
});

namespace {

void SetShown(engine::Component* c, bool show) {
  if (c) c->gameObject()->SetActive(show);
}

}  // namespace

void DiyPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  if (_open) return;
  _open = true;
  // A panel shown again after closing starts over, as a new one would.
  _diyMode = DIYMode::Upgrade;
  _upgradeBuilding = nullptr;
  _upgradeInfo = nullptr;
  _clickBuy = false;
  _diyCustomId.clear();
  _curFocusDIYItemId.clear();
  _isDIYSave = true;
  _enterDIYPageMoving = false;
  _staffTabReady = false;
  // One finger at a time while the panel is open.
  engine::Input::SetMultiTouchEnabled(false);
  for (GamePauseView* banner : {gamePauseView.Get(), pauseView.Get()})
    if (banner) banner->Init();
  SetShown(bottomMask.Get(), false);
  if (engine::RectTransform* strip = DIYDes.Get()) strip->SetAnchoredPosition({strip->anchoredPosition().x, StripHiddenY});
  {
    engine::Ref<DiyPanel> self(this);
    Utils::OnClick(DiyBtn.Get(), [self] {
      if (DiyPanel* p = self.Get()) p->DiyBtnOnClick();
    });
  }
  if (auto* hud = Service<MainUIExecutor>(ThisScope)) hud->Invoke(static_cast<int32_t>(MainPanelMsg::ShowAllMainUI), sys::MakeArgs(false));
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->LimitZoom(true, LockId, false);
  MaroviaManager::I().ForcePause(LockId);
  MaroviaManager::I().HideAllVisitor(true);
  BuildingManager::I().EnterDIYMode(true);
  if (MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody()) body->DisplayTreasure(false);
  _entrance = BuildingUpgradeEntrance::Build;
  if (engine::RectTransform* bubble = PopBubleBackTips.Get()) bubble->gameObject()->SetActive(false);
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) {
    engine::Ref<DiyPanel> self(this);
    save->ListenPropertyChanged({this, "DiyPanel.RefreshExpAndCoin"}, [self](mc::PropertyType type, mc::PropertyChange change) {
      if (DiyPanel* p = self.Get()) p->RefreshExpAndCoin(type, change);
    });
  }
  if (BuildOrUpLevelView* view = _buildOrUpLevelView.Get()) {
    if (!view->ThisScope()) view->SetLifeScope(ThisScope);
    engine::Ref<DiyPanel> self(this);
    view->Init([self] {
      if (DiyPanel* p = self.Get()) p->OnBuildBtnClick();
    });
  }
  if (engine::RectTransform* back = BackUpGradeBtn.Get()) {
    back->gameObject()->SetActive(true);
    SlideY(back, HolderShownY);
  }
  SlideY(DiyBtnObj.Get(), DiyBtnHiddenY);
  if (FloorManager::IsOutsideNow()) FloorManager::ChangeFloor(1, true);
  BindButtons();
  BuildingAttributesClick(BuildingAttributes::BuildingAttributes);
  AdaptiveSafeArea();
  if (auto* scope = ThisScope) {
    if (MoneyBtn* coins = moneyBtn.Get()) {
      if (!coins->ThisScope()) coins->SetLifeScope(scope);
      engine::Ref<DiyPanel> self(this);
      coins->Init([self] {
        if (DiyPanel* p = self.Get()) p->ReportShortTap("cash_add");
      }, true, false);
      coins->RefreshUI(mc::PropertyChange::None, false);
    }
    if (DiamondBtn* diamonds = diamondBtn.Get()) {
      if (!diamonds->ThisScope()) diamonds->SetLifeScope(scope);
      engine::Ref<DiyPanel> self(this);
      diamonds->Init([self] {
        if (DiyPanel* p = self.Get()) p->ReportShortTap("diamond_add");
      }, true);
      diamonds->RefreshUI(mc::PropertyChange::None, false);
    }
  }
  EnableStripLayout();
  SetShown(MergeUnlockKeyBtn.Get(), false);
  if (engine::RectTransform* box = BuildingAttributesRect.Get()) {
    box->SetAnchoredPosition({_BuildingAttributesRectStartX, box->anchoredPosition().y});
  }
  if (engine::RectTransform* column = rightObj.Get()) {
    const float width = column->sizeDelta().x;
    column->SetAnchoredPosition({width, column->anchoredPosition().y});
    if (tween) tween->Kill(false);
    tween.reset();
    // Before the restaurant-building tutorial is done the column stays out of view.
    auto* save = Service<MaroviaSaveModel>(ThisScope);
    if (save && save->TutorialData && save->TutorialData->BuildRestaurant) {
      tween = engine::TweenAnchorPosX(column, RightShownX, TweenTime)->SetEase(engine::Ease::OutSine)->SetAutoKill(false);
      tween->Rewind();
    }
  }
}

void DiyPanel::EnableStripLayout() {
  if (auto* layout = _horizontal.Get()) layout->SetEnabled(true);
  if (auto* fitter = _sizeFitter.Get()) fitter->SetEnabled(true);
}

void DiyPanel::BindButtons() {
  if (_boundButtons) return;
  _boundButtons = true;
  engine::Ref<DiyPanel> self(this);
  Utils::OnClick(backBtn.Get(), [self] {
    if (DiyPanel* p = self.Get()) p->OnBackBtnClick();
  });
  if (engine::RectTransform* back = BackUpGradeBtn.Get()) {
    Utils::OnClick(back->gameObject()->GetComponent<engine::Button>(), [self] {
      DiyPanel* p = self.Get();
      if (!p) return;
      // The decoration tutorial leaves through this button: all the way out.
      auto* tutorial = Service<TutorialManager>(p->ThisScope);
      if (tutorial && tutorial->CurMode == mc::TutMode::DIY) {
        p->SetSailHideDiyPanel(nullptr);
      } else {
        p->OnBackBtnClick();
      }
    });
  }
  const std::pair<engine::Button*, BuildingAttributes> tabs[] = {
      {buildingAttBtn.Get(), BuildingAttributes::BuildingAttributes},
      {employeeAttBtn.Get(), BuildingAttributes::EmployeeAttributes},
      {mergeAttBtn.Get(), BuildingAttributes::MergeAttributes},
  };
  for (const auto& [button, tab] : tabs) {
    Utils::OnClick(button, [self, tab = tab] {
      if (DiyPanel* p = self.Get()) p->BuildingAttributesClick(tab);
    });
  }
}

void DiyPanel::AdaptiveSafeArea() {
  engine::RectTransform* box = BuildingAttributesRect.Get();
  if (!box || _safeAreaDone) return;
  // The template's x is the box's place without an inset; the inset moves it once per panel.
  _safeAreaDone = true;
  safeLeft = uiSystem ? uiSystem->GetSafeAreaLeft() : 0.0f;
  _BuildingAttributesRectEndX = box->anchoredPosition().x + safeLeft;
  _BuildingAttributesRectStartX = _BuildingAttributesRectEndX - box->sizeDelta().x - safeLeft - 80.0f;
  _slideEndX = _BuildingAttributesRectEndX;
  box->SetAnchoredPosition({_BuildingAttributesRectEndX, box->anchoredPosition().y});
}

void DiyPanel::ReportShortTap(const char* buttonId) {
  BuildOrUpLevelView* view = _buildOrUpLevelView.Get();
  if (view && !view->IsCanBuy()) {
    if (auto* track = Service<TrackManager>(ThisScope)) track->UnlockBuild(buttonId);
  }
}

void DiyPanel::HideRightObj(bool show) {
  if (!tween) return;
  if (show) {
    tween->PlayForward();
  } else {
    tween->PlayBackwards();
  }
}

std::any DiyPanel::InvokeReturn(int32_t msgID, const sys::Args& /*args*/) {
  switch (static_cast<DiyUIMsg>(msgID)) {
    case DiyUIMsg::GetCoinIcon:
      return moneyBtn ? std::any(moneyBtn->GetGasIconTween()) : std::any();
    case DiyUIMsg::GetDiamondIcon:
      return diamondBtn ? std::any(diamondBtn->GetGasIconTween()) : std::any();
    default:
      return {};
  }
}

bool DiyPanel::StaffTabAvailable(bool needDIY) const {
  if (!_upgradeBuilding) return false;
  auto* assets = Service<AssetsManager>(ThisScope);
  const EmployeeConfig* row = _upgradeBuilding->EmployeeConfig;
  if (!row && assets) row = assets->GetEmployeeConfig(_bId);
  if (!row || row->AutomationReward1 < 1) return false;
  return !needDIY || (assets && _upgradeBuilding->Data && assets->HadDIYInfo(_upgradeBuilding->Data->Type));
}

void DiyPanel::SetImageState(bool isUp) {
  SetShown(DiyBtn.Get(), isUp);
  SetShown(backBtn.Get(), isUp);
  SetShown(employeeAttBtn.Get(), isUp && StaffTabAvailable(false));
}

void DiyPanel::SetTitle() {
  engine::Text* title = buildName.Get();
  const BuildingConfig* config = BuildingManager::I().GetBuildingInfo(_bId);
  if (!title || !config) return;
  std::string name = HudText::Get(config->BName);
  if (config->BNumber >= 1) name += sys::Format("-No.{0}", config->BNumber);
  title->SetText(name);
}

void DiyPanel::BuildingAttributesClick(BuildingAttributes tab) {
  _tab = tab;
  const bool building = tab == BuildingAttributes::BuildingAttributes;
  const bool staff = tab == BuildingAttributes::EmployeeAttributes;
  const bool merge = tab == BuildingAttributes::MergeAttributes;
  if (staff && _upgradeBuilding) {
    // The template's section, or one made from the section's own template for a panel without it.
    EmployeeAttributesView = engine::Ref<Marovia::EmployeeAttributesView>(
        Marovia::EmployeeAttributesView::ShowInPanel(*this, _upgradeBuilding));
    _staffTabReady = EmployeeAttributesView.Get() != nullptr;
  }
  if (merge) {
    if (Marovia::MergeAttributesView* view = MergeAttributesView.Get()) {
      // Waking takes the game scope when there is one; a panel made by hand lends its own.
      view->gameObject()->SetActive(true);
      if (!view->ThisScope()) view->SetLifeScope(ThisScope);
      view->Init(_bId);
    }
  }
  SetShown(buildingBtnSelect.Get(), building);
  SetShown(employeeBtnSelect.Get(), staff);
  SetShown(mergeBtnSelect.Get(), merge);
  SetShown(_buildOrUpLevelView.Get(), building);
  SetShown(MergeAttributesView.Get(), merge);
  SetShown(EmployeeAttributesView.Get(), staff);
  SetShown(empBg.Get(), staff);
  SetShown(noneBg.Get(), !staff);
}

void DiyPanel::RefreshMergeAttributesView() {
  bool show = false;
  auto* assets = Service<AssetsManager>(ThisScope);
  if (_upgradeBuilding && assets) {
    const EmployeeConfig* row = _upgradeBuilding->EmployeeConfig;
    if (!row) row = assets->GetEmployeeConfig(_bId);
    const auto* staff = _upgradeBuilding->BuildingEmployeeSaveData.get();
    if (row && staff) {
      int32_t slots = 0, hired = 0;
      for (const EmployeeInfo& e : row->Employees) {
        if (e.EType != EmployeeType::Manager) ++slots;
      }
      for (const auto& [eId, record] : staff->EmployeeDatas) {
        if (record && record->EmployeeType != EmployeeType::Manager) ++hired;
      }
      show = slots == hired && assets->MergeRewardConfigs.ContainsKey(_bId);
    }
  }
  SetShown(mergeAttBtn.Get(), show);
}

void DiyPanel::RefreshMergeTagTipTran() {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const BuildingMergeInfo* board = save ? save->GetBuildingMergeInfo(_bId) : nullptr;
  if (!board) return;
  bool claimable = false;
  for (const auto& [index, state] : board->rewardDic) {
    if (state == mc::MergeRewardState::Claimable) claimable = true;
  }
  SetShown(mergeArrTagTip.Get(), claimable);
  if (Marovia::MergeAttributesView* view = MergeAttributesView.Get()) view->RefreshTagTip(claimable);
}

void DiyPanel::ShowAnima(std::function<void()> completion) {
  engine::RectTransform* box = BuildingAttributesRect.Get();
  const bool tabs = (mergeAttBtn && mergeAttBtn->gameObject()->activeSelf()) ||
                    (employeeAttBtn && employeeAttBtn->gameObject()->activeSelf());
  // A lone building tab is not worth a column: the box moves over where it would be.
  SetShown(buildingAttBtn.Get(), tabs);
  const float column = buildingAttributesBtns ? buildingAttributesBtns->sizeDelta().x : 0.0f;
  _slideEndX = tabs ? _BuildingAttributesRectEndX : _BuildingAttributesRectEndX - column;
  if (engine::RectTransform* strip = DIYDes.Get()) strip->SetAnchoredPosition({strip->anchoredPosition().x, StripHiddenY});
  if (box) box->SetAnchoredPosition({_BuildingAttributesRectStartX, box->anchoredPosition().y});
  if (engine::RectTransform* holder = DiyBtnObj.Get()) holder->SetAnchoredPosition({holder->anchoredPosition().x, DiyBtnHiddenY});
  if (sequence) sequence->Kill(false);
  sequence = engine::Tweens::Sequence();
  sequence->SetAutoKill(false);
  if (box) sequence->Append(engine::TweenAnchorPosX(box, _slideEndX, TweenTime)->SetEase(engine::Ease::OutSine));
  if (engine::RectTransform* holder = DiyBtnObj.Get()) {
    sequence->Insert(0.0f, engine::TweenAnchorPosY(holder, HolderShownY, TweenTime)->SetEase(engine::Ease::OutSine));
  }
  engine::Ref<DiyPanel> self(this);
  sequence->OnComplete([self, completion = std::move(completion)] {
    DiyPanel* p = self.Get();
    if (!p) return;
    p->isTweenEnd = true;
    if (completion) completion();
    auto* tutorial = Service<TutorialManager>(p->ThisScope);
    if (tutorial && tutorial->CurMode == mc::TutMode::DIY && p->DiyBtn) {
      tutorial->DIYStep4(engine::Ref<engine::RectTransform>(p->DiyBtn->gameObject()->GetComponent<engine::RectTransform>()));
    }
  });
}

void DiyPanel::HandleBuildTutorial() {
  auto* tutorial = Service<TutorialManager>(ThisScope);
  if (!tutorial) return;
  switch (tutorial->CurMode) {
    case mc::TutMode::ResidentVisitor:
      tutorial->ResidentVisitor3();
      break;
    case mc::TutMode::RecruitEmployee: {
      auto* save = Service<MaroviaSaveModel>(ThisScope);
      const bool done = save && save->TutorialData && save->TutorialData->RecruitEmployee;
      if (_bId == 102001 && !done && tutorial->CurStep == 2) {
        if (auto* overlay = Service<TutorialPanelExecutor>(ThisScope)) overlay->Invoke(0, sys::MakeArgs(mc::TutMode::RecruitEmployee));
      }
      break;
    }
    case mc::TutMode::BuildRestaurant:
      if (BuildOrUpLevelView* view = _buildOrUpLevelView.Get()) {
        tutorial->BuildRestaurantStep4(engine::Ref<engine::RectTransform>(view->GetBtnRectTran()));
      }
      break;
    default:
      break;
  }
}

void DiyPanel::Invoke(int32_t msgID, const sys::Args& args) {
  const auto entranceAt = [&](BuildingUpgradeEntrance def) {
    return args.size() > 1 ? sys::ArgAt<BuildingUpgradeEntrance>(args, 1) : def;
  };
  switch (static_cast<DiyUIMsg>(msgID)) {
    case DiyUIMsg::EnterBuild:
      EnterBuild(sys::ArgAt<int32_t>(args, 0), entranceAt(_entrance));
      break;
    case DiyUIMsg::EnterUpgrade:
      EnterUpgrade(sys::ArgAt<int32_t>(args, 0), entranceAt(_entrance));
      break;
    case DiyUIMsg::SelectDIYItem:
      SelectDIYItem(sys::ArgAt<mc::BuildingType>(args, 0), sys::ArgAt<std::string>(args, 1), sys::ArgAt<std::string>(args, 2));
      break;
    case DiyUIMsg::RefreshDIYItem:
      RefreshDIYItem(sys::ArgAt<int32_t>(args, 0), sys::ArgAt<bool>(args, 1));
      break;
    case DiyUIMsg::DIYItemDesShow:
      DIYItemDesShow(sys::ArgAt<std::string>(args, 0), sys::ArgAt<int32_t>(args, 1));
      break;
    case DiyUIMsg::EnterDIY:
      EnterDIY(sys::ArgAt<int32_t>(args, 0));
      break;
    case DiyUIMsg::RefreshDIYBuildingInfo:
      if (_upgradeBuilding) RefreshUpgradeInfo();
      break;
    case DiyUIMsg::SetUnlockBuild:
      if (_diyMode == DIYMode::Build && _buildOrUpLevelView && !_buildOrUpLevelView->IsCanBuy()) {
        if (auto* track = Service<TrackManager>(ThisScope)) track->UnlockBuild(sys::ArgAt<std::string>(args, 0));
      }
      break;
    case DiyUIMsg::CoverClick:
      OnBackBtnClick();
      break;
    case DiyUIMsg::CoinConAnima:
      if (BuildOrUpLevelView* view = _buildOrUpLevelView.Get()) {
        if (_diyMode == DIYMode::Build) view->RefreshBuildInfo(_bId, _entrance);
        if (_diyMode == DIYMode::Upgrade) view->UpdateCoinNumColor(_bId, _entrance, _upgradeBuilding);
      }
      break;
    case DiyUIMsg::HideCoinOrDiamond:
      HideRightObj(false);
      break;
    case DiyUIMsg::ShowCoinOrDiamond:
      HideRightObj(true);
      break;
    case DiyUIMsg::HideRightObj:
      HideRightObj(sys::ArgAt<bool>(args, 0));
      break;
    case DiyUIMsg::ResidentVisitor:
      if (_upgradeBuilding) {
        if (auto* residents = Service<ResidentUIExecutor>(ThisScope)) residents->Show(sys::MakeArgs(_upgradeBuilding->Data));
      }
      break;
    case DiyUIMsg::ResidentPanelOnClose:
      UpgradeBuildingFocus(sys::ArgAt<bool>(args, 0), nullptr);
      if (auto* tutorial = Service<TutorialManager>(ThisScope)) tutorial->ResidentVisitor6({});
      break;
    case DiyUIMsg::TutDiyStep10:
      if (auto* tutorial = Service<TutorialManager>(ThisScope)) tutorial->DIYStep10(BackUpGradeBtn);
      break;
    case DiyUIMsg::RefreshAutomation:
      if (_upgradeBuilding) SetShown(autoTagTips.Get(), _upgradeBuilding->AutomateState());
      Marovia::EmployeeAttributesView::RefreshInPanel(*this);
      break;
    case DiyUIMsg::RefreshMergeTagTip:
      RefreshMergeTagTipTran();
      break;
    case DiyUIMsg::ShowBuildingAttributesView:
      BuildingAttributesClick(sys::ArgAt<BuildingAttributes>(args, 0));
      break;
    case DiyUIMsg::BackBtnRefreshByMission:
      BackBtnRefreshByMission();
      break;
    case DiyUIMsg::UnlockEmployee:
    case DiyUIMsg::UpgradeEmployee:
      OpenEmployee(sys::ArgAt<int32_t>(args, 0));
      break;
    case DiyUIMsg::SetSailHideDiyPanel:
      SetSailHideDiyPanel(args.empty() ? std::function<void()>() : sys::ArgAt<std::function<void()>>(args, 0));
      break;
    default:
      break;
  }
}

void DiyPanel::EnterBuild(int32_t bId, BuildingUpgradeEntrance entrance) {
  if (_diyMode == DIYMode::Build) return;
  _bId = bId;
  MaroviaManager::I().CurDIYBId = bId;
  _entrance = entrance;
  SetTitle();
  SetShown(mergeAttBtn.Get(), false);
  SetShown(employeeAttBtn.Get(), false);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId, false);
  _diyMode = DIYMode::Build;
  RefreshBuildingOptionView(_diyMode);
  MaroviaManager::I().ShowDiyCover(true);
  if (auto* view = MaroviaManager::I().GetBuildingOptionView(bId)) view->ShowPlaceholder(false);
  if (BuildOrUpLevelView* view = _buildOrUpLevelView.Get()) view->RefreshBuildInfo(bId, _entrance);
  SetImageState(false);
  {
    engine::Ref<DiyPanel> self(this);
    ShowAnima([self] {
      if (DiyPanel* p = self.Get()) p->HandleBuildTutorial();
    });
  }
  HideRightObj(true);
  (void)tasks_.Run(LoadPreview(bId));
}

engine::Task<void> DiyPanel::LoadPreview(int32_t bId) {
  // The task host goes with the panel, so `this` is valid after the wait.
  Building* preview = co_await BuildingManager::I().GetBuildingDIYPreviewObj(bId);
  if (_diyMode != DIYMode::Build || _bId != bId) {
    if (preview) BuildingManager::I().CacheBuildingObj(preview, bId);
    co_return;
  }
  _previewBuilding = preview;
  if (auto* view = MaroviaManager::I().GetBuildingOptionView(bId)) view->Focus(nullptr);
}

void DiyPanel::EnterUpgrade(int32_t bId, BuildingUpgradeEntrance entrance) {
  _entrance = entrance;
  _bId = bId;
  MaroviaManager::I().CurDIYBId = bId;
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId, false);
  _diyMode = DIYMode::Upgrade;
  if (!_upgradeBuilding) _upgradeBuilding = BuildingManager::I().GetBuilding(bId, false);
  SetTitle();
  RefreshMergeTagTipTran();
  RefreshMergeAttributesView();
  RefreshBuildingOptionView(_diyMode);
  MaroviaManager::I().ShowDiyCover(true);
  if (!_upgradeBuilding) {
    engine::Debug::LogWarning("DiyPanel: no building " + std::to_string(bId) + " to upgrade");
    return;
  }
  SlideY(BackUpGradeBtn.Get(), BackBtnHiddenY);
  HideRightObj(true);
  RefreshUpgradeInfo();
  UpgradeBuildingFocus(false, nullptr);
  ShowAnima(nullptr);
  SetShown(autoTagTips.Get(), _upgradeBuilding->AutomateState());
  // A section left open shows the facility now held, not the one it was opened on.
  if (_staffTabReady && EmployeeAttributesView) EmployeeAttributesView->Init(_upgradeBuilding, false);
  if (auto* assets = Service<AssetsManager>(ThisScope); assets && _upgradeBuilding->Data) {
    assets->LoadDIYAtlasAsync(_upgradeBuilding->Data->Type);
  }
}

void DiyPanel::RefreshUpgradeInfo() {
  _upgradeInfo = _upgradeBuilding->IsMaxLevel() ? nullptr : _upgradeBuilding->NextUpgradeInfo();
  if (BuildOrUpLevelView* view = _buildOrUpLevelView.Get()) view->RefreshUpGrade(_bId, _entrance, _upgradeBuilding);
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* missions = Service<MissionManager>(ThisScope);
  const bool hasDIY = assets && _upgradeBuilding->Data && assets->HadDIYInfo(_upgradeBuilding->Data->Type);
  SetImageState(true);
  SetShown(diyTips.Get(), _upgradeBuilding->HaveNewDIYItem() && missions && missions->CanShowRedTips());
  SetShown(DiyBtn.Get(), hasDIY);
  SetShown(employeeAttBtn.Get(), StaffTabAvailable(true));
  SetShown(backBtn.Get(), true);
  BuildingManager::I().EnterUpgradePreview(_upgradeBuilding);
}

void DiyPanel::SlideY(engine::RectTransform* holder, float y, std::function<void()> done) {
  if (!holder) {
    if (done) done();
    return;
  }
  auto tween = engine::TweenAnchorPosY(holder, y, TweenTime)->SetEase(engine::Ease::OutSine);
  if (done) tween->OnComplete(std::move(done));
}

void DiyPanel::UpgradeBuildingFocus(bool focusCenter, std::function<void()> completion) {
  if (!_upgradeBuilding) return;
  _enterDIYPageMoving = true;
  if (_upgradeBuilding->Config) FloorManager::ChangeFloor(_upgradeBuilding->Config->Floor, true);
  engine::Ref<DiyPanel> self(this);
  auto arrived = [self, completion = std::move(completion)] {
    DiyPanel* p = self.Get();
    if (!p) return;
    // No decoration bounds are kept for buildings yet: the camera stays paused on the building.
    if (auto* camera = Service<SceneViewCtrl>(p->ThisScope)) camera->Pause(true, LockId, false);
    p->_enterDIYPageMoving = false;
    p->HandleBuildTutorial();
    if (completion) completion();
  };
  auto* camera = Service<SceneViewCtrl>(ThisScope);
  BuildingOptionView* option = MaroviaManager::I().GetBuildingOptionView(_bId);
  engine::Transform* point = focusCenter || !option ? _upgradeBuilding->transform()
                             : option->FocusPoint ? option->FocusPoint.Get()
                                                  : option->transform();
  if (!camera) {
    arrived();
    return;
  }
  camera->Focus(point->position(), SceneViewCtrl::FocusTargetSize, std::move(arrived));
}

void DiyPanel::DiyBtnOnClick() {
  if (!_upgradeBuilding) return;
  _diyMode = DIYMode::DIY;
  RefreshBuildingOptionView(_diyMode);
  SlideY(BackUpGradeBtn.Get(), HolderShownY);
  SlideY(DiyBtnObj.Get(), DiyBtnHiddenY);
  _upgradeBuilding->ExitUpgradePreview();
  _upgradeBuilding->ShowDIYOption(true);
  UpgradeBuildingFocus(true, nullptr);
}

void DiyPanel::EnterDIY(int32_t bId) {
  _bId = bId;
  MaroviaManager::I().CurDIYBId = bId;
  MaroviaManager::I().ShowDiyCover(true);
  if (!_upgradeBuilding) _upgradeBuilding = BuildingManager::I().GetBuilding(bId, false);
  if (!_upgradeBuilding) {
    engine::Debug::LogWarning("DiyPanel: no building " + std::to_string(bId) + " to decorate");
    return;
  }
  BuildingManager::I().SetDIYBuildingZ(_upgradeBuilding, true);
  DiyBtnOnClick();
  auto* assets = Service<AssetsManager>(ThisScope);
  const bool upgradable = assets && _upgradeBuilding->Data && assets->GetBuildingUpgradeConfig(_upgradeBuilding->Data->Type);
  SetShown(BackUpGradeBtn.Get(), upgradable);
}

void DiyPanel::UpGradeBtnOnClick() {
  _diyMode = DIYMode::Upgrade;
  RefreshBuildingOptionView(_diyMode);
  if (!_upgradeBuilding) return;
  _upgradeBuilding->ClearRedDotDIYItem();
  RefreshUpgradeInfo();
  _upgradeBuilding->ShowDIYOption(false);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId, false);
  SlideY(BackUpGradeBtn.Get(), BackBtnHiddenY);
  SlideY(DiyBtnObj.Get(), HolderShownY);
  UpgradeBuildingFocus(false, nullptr);
}

void DiyPanel::SelectDIYItem(mc::BuildingType type, const std::string& customId, const std::string& diyName) {
  if (_enterDIYPageMoving || !_upgradeBuilding || _diyMode != DIYMode::DIY) return;
  _upgradeBuilding->ShowDIYOption(false);
  EnableStripLayout();
  _diyMode = DIYMode::DIYSelect;
  RefreshBuildingOptionView(_diyMode);
  if (engine::RectTransform* strip = DIYDes.Get()) {
    strip->SetAnchoredPosition({strip->anchoredPosition().x, StripHiddenY});
    SlideY(strip, StripShownY);
  }
  SlideY(DiyBtnObj.Get(), DiyBtnHiddenY);
  _diyCustomId = customId;
  const int32_t saved = _upgradeBuilding->Data ? _upgradeBuilding->Data->GetCurDIYItemOrderId(customId) : 0;
  _diyID = _selectDiyId = _previewDiyId = saved;
  _upgradeBuilding->ClearRedDotDIYItem();
  for (auto& card : dIYDesItems) SetShown(card.Get(), false);
  size_t shown = 0;
  auto* assets = Service<AssetsManager>(ThisScope);
  const DIYItemInfo* found = nullptr;
  try {
    if (assets) found = &assets->GetDIYItemInfo(type, diyName);
  } catch (const std::out_of_range& e) {
    engine::Debug::LogError(std::string("DiyPanel: ") + e.what());
  }
  if (found) {
    const DIYItemInfo& info = *found;
    if (info.Details.size() > dIYDesItems.size()) {
      engine::Debug::LogError("DiyPanel: decoration " + diyName + " has " + std::to_string(info.Details.size()) +
                              " styles for " + std::to_string(dIYDesItems.size()) + " cards; the rest are not offered");
    }
    for (const DIYItemDetail& detail : info.Details) {
      if (shown >= dIYDesItems.size()) break;
      DIYDesItem* card = dIYDesItems[shown].Get();
      if (!card) continue;
      if (!card->ThisScope()) card->SetLifeScope(ThisScope);
      SetShown(card, true);
      card->Init(detail, customId, _upgradeBuilding, &info.Defaults);
      ++shown;
    }
  }
  EnterFocusDIYItem(customId);
}

void DiyPanel::EnterFocusDIYItem(const std::string& customId) {
  _curFocusDIYItemId = customId;
  BuildingManager::I().SetDIYBuildingZ(_upgradeBuilding, false);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, Lock_FocusDIYItem, false);
  _upgradeBuilding->SetFocusDIYItemZ(customId, true, nullptr);
}

void DiyPanel::ExitFocusDIYItem() {
  if (!_upgradeBuilding || _curFocusDIYItemId.empty()) return;
  BuildingManager::I().SetDIYBuildingZ(_upgradeBuilding, true);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, Lock_FocusDIYItem, false);
  _upgradeBuilding->SetFocusDIYItemZ(_curFocusDIYItemId, false, nullptr);
  _curFocusDIYItemId.clear();
}

void DiyPanel::RefreshDIYItem(int32_t order, bool save) {
  if (!_upgradeBuilding || _diyCustomId.empty()) return;
  _previewDiyId = order;
  _isDIYSave = save;
  // A saved style is the point's chosen one: leaving the strip shows it again.
  if (save) _selectDiyId = order;
  _upgradeBuilding->ChangeDIYItem(_diyCustomId, order, save);
  for (auto& card : dIYDesItems) {
    if (DIYDesItem* c = card.Get(); c && c->gameObject()->activeSelf()) c->Refresh(order, true);
  }
}

void DiyPanel::DIYItemDesShow(const std::string& customId, int32_t order) {
  if (!_upgradeBuilding) return;
  _previewDiyId = order;
  _upgradeBuilding->ChangeDIYItem(customId, order, false);
}

void DiyPanel::BackFromDIYSelect() {
  SetShown(bottomMask.Get(), true);
  _diyMode = DIYMode::DIY;
  RefreshBuildingOptionView(_diyMode);
  engine::Ref<DiyPanel> self(this);
  SlideY(BackUpGradeBtn.Get(), HolderShownY, [self] {
    if (DiyPanel* p = self.Get()) SetShown(p->bottomMask.Get(), false);
  });
  SlideY(DiyBtnObj.Get(), DiyBtnHiddenY);
  SlideY(DIYDes.Get(), StripHiddenY);
  ExitFocusDIYItem();
  if (!_upgradeBuilding) return;
  _upgradeBuilding->ShowDIYOption(true);
  // A style only previewed goes: the point shows its saved style again.
  const int32_t saved = _upgradeBuilding->Data ? _upgradeBuilding->Data->GetCurDIYItemOrderId(_diyCustomId) : 0;
  if (_previewDiyId != saved) {
    _upgradeBuilding->ChangeDIYItem(_diyCustomId, saved, false);
    _previewDiyId = saved;
  }
  for (auto& card : dIYDesItems) {
    if (DIYDesItem* c = card.Get()) c->RemoveADListener();
  }
}

void DiyPanel::RefreshBuildingOptionView(DIYMode mode) {
  MaroviaManager::I().SetCurDiyMode(mode);
  if (MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody()) {
    body->RefreshBuildingOptionView();
    // Decks not loaded yet have no areas to tell; asking for them here would load them.
    if (body->HasFloorDic()) {
      for (auto& [floorId, floor] : body->GetFloorDic()) {
        if (!floor) continue;
        for (auto& [areaId, area] : floor->LockAreaViews) {
          if (area) area->SetOptionState(mode == DIYMode::None);
        }
      }
    }
  }
  if (_upgradeBuilding) _upgradeBuilding->ControlEmployeeOperateView(mode);
  SetShown(gamePauseView.Get(), mode == DIYMode::Build || mode == DIYMode::Upgrade);
}

bool DiyPanel::CanPay(const BigNum& cost) {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const BigNum coins = save ? save->GetCoin() : BigNum();
  if (coins >= cost) return true;
  HideRightObj(false);
  if (auto* shortage = Service<AllNotEnoughUIExecutor>(ThisScope)) {
    shortage->Show(sys::MakeArgs(mc::GoodsType::coin, cost - coins));
    // The column comes back when the pop-up closes.
    engine::Ref<DiyPanel> self(this);
    shortage->Invoke(ShortageTweenAction, sys::MakeArgs(std::function<void()>([self] {
      if (DiyPanel* p = self.Get()) p->HideRightObj(true);
    })));
  }
  return false;
}

void DiyPanel::OnBuildBtnClick() {
  if (_clickBuy) return;
  if (_diyMode == DIYMode::Upgrade) {
    OnUpgradeBtnClick();
    return;
  }
  if (_diyMode != DIYMode::Build) return;
  const BuildingConfig* config = BuildingManager::I().GetBuildingInfo(_bId);
  if (!config || config->LvInfos.empty()) {
    engine::Debug::LogError("DiyPanel: no table row for building " + std::to_string(_bId));
    return;
  }
  const BigNum cost(config->LvInfos.front().CoinCost);
  if (!CanPay(cost)) {
    if (auto* track = Service<TrackManager>(ThisScope)) track->UnlockBuild("build");
    return;
  }
  if (!BuildingManager::I().HadIdleBuildEngineer()) {
    HandleOtherBuildSpeedUp();
    return;
  }
  CachePreviewBuilding();
  _clickBuy = true;
  (void)tasks_.Run(BuyBuilding(config, cost));
}

engine::Task<void> DiyPanel::BuyBuilding(const BuildingConfig* config, BigNum cost) {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  if (save) save->ReduceCoin(cost);
  const int32_t bId = _bId;
  const int32_t paid = config->LvInfos.front().CoinCost;
  if (auto* track = Service<TrackManager>(ThisScope)) {
    track->ResUse(mc::PropertyType::Coin, mc::UsePropertyType::Building, paid, bId, 1);
  }
  const bool created = co_await BuildingManager::I().CreateBuilding(_entrance, config->BType, config->Id, false);
  if (!created) {
    // Nothing was placed, so nothing is owned for the coins: they go back.
    engine::Debug::LogError("DiyPanel: building " + std::to_string(bId) + " could not be placed; the coins are returned");
    if (save) save->AddCoin(cost, mc::AddPropertyType::None, true, "");
    _clickBuy = false;
    co_return;
  }
  if (auto* tutorial = Service<TutorialManager>(ThisScope)) tutorial->BuildRestaurantStep5();
  MaroviaManager::I().ShowDiyCover(false);
  // The box and the decoration button slide back out before the panel goes.
  if (sequence && sequence->IsActive()) {
    engine::Ref<DiyPanel> self(this);
    sequence->OnRewind([self] {
      if (DiyPanel* p = self.Get(); p && p->_open) p->HideDiyPanel();
    });
    sequence->PlayBackwards();
    co_return;
  }
  HideDiyPanel();
}

void DiyPanel::OnUpgradeBtnClick() {
  if (!_upgradeBuilding || !_upgradeInfo) return;
  const BuildingConfigLevel* next = _upgradeBuilding->NextLevelInfo();
  if (!next) return;
  // A building already upgrading has its timer running: nothing more to buy.
  if (_upgradeBuilding->Data && _upgradeBuilding->Data->BuildingState == BuildingState::Upgrading) return;
  const BigNum cost(next->CoinCost);
  if (!CanPay(cost)) return;
  if (!BuildingManager::I().HadIdleBuildEngineer()) {
    HandleOtherBuildSpeedUp();
    return;
  }
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->ReduceCoin(cost);
  _upgradeBuilding->Entrance = _entrance;
  BuildingManager::I().BuildingUpgrade(_upgradeBuilding);
  if (auto* track = Service<TrackManager>(ThisScope)) {
    track->ResUse(mc::PropertyType::Coin, mc::UsePropertyType::BuyFacility, next->CoinCost, _bId, next->Level);
  }
  OnBackBtnClick();
}

void DiyPanel::HandleOtherBuildSpeedUp() {
  auto& buildings = BuildingManager::I();
  if (buildings.IsBuildEnengineerMax()) {
    if (Building* busy = buildings.FindEngineerWorkingBuilding()) {
      if (auto* speedUp = Service<BuildSpeedUpUIExecutor>(ThisScope)) speedUp->Show(sys::MakeArgs(engine::Ref<Building>(busy)));
    }
    OnBackBtnClick();
    return;
  }
  if (auto* buy = Service<BuyEngineerUIExecutor>(ThisScope)) buy->Show(sys::MakeArgs(false));
}

void DiyPanel::OpenEmployee(int32_t employeeId) {
  if (!_upgradeBuilding) return;
  if (auto* staff = Service<EmployeeInfoExecutor>(ThisScope)) staff->Show(sys::MakeArgs(_upgradeBuilding, employeeId));
}

void DiyPanel::CachePreviewBuilding() {
  if (!_previewBuilding) return;
  BuildingManager::I().CacheBuildingObj(_previewBuilding, _bId);
  _previewBuilding = nullptr;
}

void DiyPanel::OnBackBtnClick() {
  switch (_diyMode) {
    case DIYMode::Build:
      CachePreviewBuilding();
      HideDiyPanel();
      break;
    case DIYMode::Upgrade:
      if (_upgradeBuilding) {
        BuildingManager::I().ExitUpgradePreview(_upgradeBuilding);
        if (auto* camera = Service<SceneViewCtrl>(ThisScope)) {
          camera->ResetBoundLimit();
          camera->SetTarSize(camera->GetCurSizeMax());
        }
        _upgradeInfo = nullptr;
      }
      HideDiyPanel();
      break;
    case DIYMode::DIY:
      UpGradeBtnOnClick();
      break;
    case DIYMode::DIYSelect:
      BackFromDIYSelect();
      break;
    case DIYMode::None:
      break;
  }
}

void DiyPanel::SetSailHideDiyPanel(const std::function<void()>& then) {
  for (int32_t i = 0; i < MaxBackSteps && _diyMode != DIYMode::None; ++i) OnBackBtnClick();
  if (_diyMode == DIYMode::None && then) then();
}

void DiyPanel::BackBtnRefreshByMission() {
  engine::RectTransform* bubble = PopBubleBackTips.Get();
  engine::RectTransform* tag = TagTips.Get();
  if (!bubble || !tag) return;
  bubble->SetLocalScale({0.3f, 0.3f, 0.3f});
  tag->SetLocalScale({0.3f, 0.3f, 0.3f});
  bubble->gameObject()->SetActive(true);
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::TweenScale(bubble, 1.0f, TweenTime)->SetEase(engine::Ease::OutBack));
  seq->Join(engine::TweenScale(tag, 1.0f, TweenTime)->SetEase(engine::Ease::OutBack));
}

void DiyPanel::HideDiyPanel() {
  if (engine::RectTransform* bubble = PopBubleBackTips.Get()) bubble->gameObject()->SetActive(false);
  if (auto* hud = Service<MainUIExecutor>(ThisScope)) hud->Invoke(static_cast<int32_t>(MainPanelMsg::ShowAllMainUI), sys::MakeArgs(true));
  // The UI system runs OnHide at once; a panel made without one closes itself.
  if (Executor) {
    Executor->Hide(true, true);
  } else {
    OnHide();
  }
}

void DiyPanel::RefreshExpAndCoin(mc::PropertyType /*type*/, mc::PropertyChange change) {
  // Additions are animated by the counters themselves.
  if (change != mc::PropertyChange::Add) {
    if (MoneyBtn* coins = moneyBtn.Get()) coins->RefreshUI(change, false);
    if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->RefreshUI(change, false);
  }
  // The cost's colour follows the coins, whatever changed them.
  BuildOrUpLevelView* view = _buildOrUpLevelView.Get();
  if (!view) return;
  if (_diyMode == DIYMode::Upgrade) {
    view->UpdateCoinNumColor(_bId, _entrance, _upgradeBuilding);
  } else if (_diyMode == DIYMode::Build) {
    view->RefreshBuildInfo(_bId, _entrance);
  }
}

void DiyPanel::OnHide() {
  if (_open) {
    _open = false;
    engine::Input::SetMultiTouchEnabled(true);
    if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->RemovePropertyChanged({this, "DiyPanel.RefreshExpAndCoin"});
    // A zoomed point and the choice buttons go with the panel.
    ExitFocusDIYItem();
    if (_upgradeBuilding && (_diyMode == DIYMode::DIY || _diyMode == DIYMode::DIYSelect)) _upgradeBuilding->ShowDIYOption(false);
    for (auto& card : dIYDesItems) {
      if (DIYDesItem* c = card.Get()) c->RemoveADListener();
    }
    RefreshBuildingOptionView(DIYMode::None);
    _diyMode = DIYMode::None;
    if (auto* camera = Service<SceneViewCtrl>(ThisScope)) {
      camera->CancelFocusCompleteCb();
      camera->Pause(false, LockId, !TutorialRuns(ThisScope));
      camera->LimitZoom(false, LockId, false);
      camera->ResetBoundLimit();
    }
    MaroviaManager::I().ShowDiyCover(false);
    MaroviaManager::I().HideAllVisitor(false);
    MaroviaManager::I().ForceResume();
    BuildingManager::I().EnterDIYMode(false);
    BuildingManager::I().NotiAllBuildingContinueToRun();
    if (auto* flights = Service<CoinAnimUIExecutor>(ThisScope)) flights->Invoke(0, {});
    if (MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody()) body->DisplayTreasure(true);
    if (auto* tutorial = Service<TutorialManager>(ThisScope)) {
      tutorial->DIYStep11();
      tutorial->ResidentVisitor7();
      tutorial->CheckNewTutorial();
    }
    if (auto* assets = Service<AssetsManager>(ThisScope)) {
      assets->ReleaseDIYAtlas();
      assets->ReleaseBuildingMergeAtlas(_bId);
    }
    MaroviaManager::I().CurDIYBId = -1;
    if (sequence) sequence->Kill(false);
    sequence.reset();
  }
  UIPanel::OnHide();
}

DiyUIExecutor::DiyUIExecutor() = default;
DiyUIExecutor::~DiyUIExecutor() = default;
const sys::TypeInfo& DiyUIExecutor::PanelType() const { return sys::TypeOf<DiyPanel>(); }

bool DiyUIExecutor::Escape() {
  if (!TutorialRuns(ThisScope())) Invoke(static_cast<int32_t>(DiyUIMsg::SetSailHideDiyPanel), {});
  return true;
}

}  // namespace Marovia
