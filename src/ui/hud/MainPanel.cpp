#include "ui/hud/MainPanel.h"

#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "framework/scope/ILifeScope.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/ports/PortCollectionManager.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(MainPanel, "MainPanel");

MainPanel::~MainPanel() = default;

std::unique_ptr<engine::Component> MainPanel::Clone() const { return std::make_unique<MainPanel>(); }

MaroviaSaveModel* MainPanel::Save() const { return ThisScope ? ThisScope->Get<MaroviaSaveModel>() : nullptr; }

int32_t MainPanel::PortBuildUnlockLv(const sys::Dictionary<int32_t, std::shared_ptr<const MaroviaLvInfo>>& rows) {
  for (const auto& [lv, row] : rows) {
    if (row && row->PortUPUnlock) return row->Level;
  }
  return 0;
}

void MainPanel::ShowLeftCon() {
  auto* save = Save();
  if (leftCon) leftCon->gameObject()->SetActive(save && save->TutorialData && save->TutorialData->MissionReward);
}

void MainPanel::ShowShipSkinBtn() {
  auto* save = Save();
  if (!skinBtn || !save) return;
  const bool bought = save->MaroviaSkinSaveData && save->MaroviaSkinSaveData->HadBuySkin();
  skinBtn->SetActive(save->GetLv() > 9 || bought);
}

void MainPanel::ShowSocialMediaBtn() {
  if (socialMediaBtn) socialMediaBtn->SetActive(false);
}

void MainPanel::ShowAssistBtnsCon(bool show) {
  auto* save = Save();
  const bool done = save && save->TutorialData && save->TutorialData->ManualOperation;
  if (assistBtnsCon) assistBtnsCon->gameObject()->SetActive(show && done);
}

void MainPanel::RefreshPortBuildBtn(bool isShow) {
  auto* save = Save();
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>() : nullptr;
  if (!PortBuildBtn || !save) return;
  const int32_t unlockLv = assets ? PortBuildUnlockLv(assets->GetMaroviaLvInfos()) : 0;
  PortBuildBtn->SetActive(save->GetLv() >= unlockLv && isShow);
}

void MainPanel::RefreshCapacityUI() {
  if (!capacityText) return;
  const int32_t onBoard = static_cast<int32_t>(VisitorManager::I().AllVisitors.Count());
  capacityText->SetText(std::to_string(onBoard) + "/" + std::to_string(MaroviaManager::I().GetTotalCapacity()));
}

void MainPanel::RefreshBuildEngineerText() {
  auto* save = Save();
  auto& buildings = BuildingManager::I();
  const int32_t owned = save && save->PropertySaveData ? save->PropertySaveData->BuildEnengineer : 0;
  const bool atMax = buildings.IsBuildEnengineerMax();
  if (buildEngineerText) {
    buildEngineerText->SetText(std::to_string(buildings.BusyBuildEngineer) + "/" + std::to_string(owned));
    auto* rect = buildEngineerText->rectTransform();
    auto pos = rect->anchoredPosition();
    pos.x = atMax ? 22.2f : -3.6f;
    rect->SetAnchoredPosition(pos);
  }
  if (buildEngineerAdd) buildEngineerAdd->SetActive(!atMax);
}

void MainPanel::Slide(engine::RectTransform* rect, bool horizontal, float to) {
  if (!rect) return;
  engine::TweenKill(rect);
  auto tween = horizontal ? engine::TweenAnchorPosX(rect, to, UIShowAnimDua) : engine::TweenAnchorPosY(rect, to, UIShowAnimDua);
  tween->SetEase(engine::Ease::OutSine);
}

void MainPanel::ShowCapacityCon(bool isShow) {
  if (capacityCon) Slide(capacityCon.Get(), false, isShow ? 0.0f : capacityCon->rect().height);
}

void MainPanel::StatusBarAnim(bool isShow) {
  _isStatusBarShow = isShow;
  isShowAllUI = isShow;
  ShowLeftCon();
  if (topCon) Slide(topCon.Get(), false, isShow ? 0.0f : topCon->rect().height);
  ShowCapacityCon(isShow);
  if (leftCon) Slide(leftCon.Get(), true, isShow ? 0.0f : -leftCon->rect().width);
  if (rightCon) Slide(rightCon.Get(), true, isShow ? 0.0f : rightCon->rect().width);
  if (assistBtnsCon) Slide(assistBtnsCon.Get(), false, isShow ? 20.0f : -25.0f - assistBtnsCon->rect().height);
  if (isShow) ShowAssistBtnsCon(true);
  if (feedBackBtn) Slide(feedBackBtn.Get(), false, isShow ? 0.0f : -20.0f - feedBackBtn->rect().height);
  RefreshPortBuildBtn(isShow);
}

}  // namespace Marovia

namespace Marovia {

void MainPanel::OnApplicationFocus(bool hasFocus) {
  if (_firstFocus) {
    _firstFocus = false;
    return;
  }
  if (hasFocus) {
    if (auto* user = ThisScope ? ThisScope->Get<UserManager>() : nullptr) user->CalcOfflineTime(false);
    PopOfflineList();
  }
}

void MainPanel::PopOfflineList() {
  auto* user = ThisScope ? ThisScope->Get<UserManager>() : nullptr;
  if (!user || !user->UserData || !user->UserData->ExitGameDate) return;
  const double away = (TimeSystem::GetLocalTime() - user->UserData->ExitGameDate->DateTime()).TotalSeconds();
  if (away <= UserManager::MinOfflineSeconds) return;
  user->SetExitGameDate();
  AutoPopLayerManger::I().PopOfflineList();
}

}  // namespace Marovia

namespace Marovia {

namespace {

// A missing optional flag counts as false.
bool FlagAt(const sys::Args& args, size_t i) { return sys::HasArg(args, i) && sys::ArgAt<bool>(args, i); }

}  // namespace

void MainPanel::Invoke(int32_t msgID, const sys::Args& args) {
  UIPanel::Invoke(msgID, args);
  using M = MainPanelMsg;
  switch (static_cast<M>(msgID)) {
    case M::ShowStatusBar: StatusBarAnim(FlagAt(args, 0)); break;
    case M::RefreshCapacity: RefreshCapacityUI(); break;
    case M::ShowCapacityConUI: ShowCapacityCon(FlagAt(args, 0)); break;
    case M::RefreshBuildEngineerUI: RefreshBuildEngineerText(); break;
    case M::ShowSocialMediaBtnUI: ShowSocialMediaBtn(); break;
    case M::ShowPortBuildingBtnUI:
      if (PortBuildBtn) PortBuildBtn->SetActive(FlagAt(args, 0));
      break;
    case M::RefreshShowShipSkinBtn: ShowShipSkinBtn(); break;
    case M::RefreshLeftCon: ShowLeftCon(); break;
    default: break;
  }
}

std::any MainPanel::InvokeReturn(int32_t msgID, const sys::Args& args) {
  UIPanel::InvokeReturn(msgID, args);
  return {};
}

void MainPanel::Show(const sys::Args& args) {
  Vosk::UIPanel::Show(args);
  if (firstShown_ || !ThisScope) return;
  firstShown_ = true;
  OfflineIAPManager::I().InitManager(ThisScope);
  if (auto* ports = ThisScope->Get<PortCollectionManager>(false)) ports->InitPortInfo();
}

}  // namespace Marovia
