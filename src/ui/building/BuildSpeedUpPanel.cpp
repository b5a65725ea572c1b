/*
 * Ends a construction or upgrade early in exchange for diamonds or a watched advert. Show stores
 * the target building and its price and sets up the buttons; both ways of paying lead to
 * FinishBuilding, normally through Finish, which also starts the closing animation. The first
 * close sets _clickClose, which turns later taps away, and the animation ends in the UI system's
 * HidePanel or directly in OnHide. OnHide undoes what Show started: the slide, the advert listener
 * and the camera pause.
 */
#include "ui/building/BuildSpeedUpPanel.h"
#include "framework/scope/Send.h"
#include "ui/building/BuildSpeedUpPanelMsg.h"

#include <string>

#include "common/ads/ADManager.h"
#include "common/utils/Utils.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UISystem.h"
#include "data/services/IAnalytics.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughType.h"
#include "ui/UiShown.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {
constexpr const char* BuildSpeedUpPanelName = "BuildSpeedUpPanel";
constexpr float SlideTime = 0.3f;
// The attribution event of the first construction finished with diamonds (sent once per player
// by the analytics).
constexpr const char* DiamondSpeedUpEvent = "build_speedup_diamond";

}  // namespace

BuildSpeedUpPanel::~BuildSpeedUpPanel() = default;

void BuildSpeedUpPanel::DeclareFields(engine::FieldList<BuildSpeedUpPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("diamondBuyBtn", &BuildSpeedUpPanel::diamondBuyBtn);
  f.Link("adBuyBtn", &BuildSpeedUpPanel::adBuyBtn);
  f.Link("closeBtn", &BuildSpeedUpPanel::closeBtn);
  f.Link("costDiamondText", &BuildSpeedUpPanel::costDiamondText);
  f.Link("TitleText", &BuildSpeedUpPanel::TitleText);
  f.Link("DescrText", &BuildSpeedUpPanel::DescrText);
  f.Link("adBuyBtnBgImg", &BuildSpeedUpPanel::adBuyBtnBgImg);
  // The two sprites are shared assets held by shared_ptr and so go through Value, while objects
  // held by Ref go through Link.
  f.Value("adEnableBgSp", &BuildSpeedUpPanel::adEnableBgSp);
  f.Value("unEnableBgSp", &BuildSpeedUpPanel::unEnableBgSp);
  f.Link("diamondShiny", &BuildSpeedUpPanel::diamondShiny);
  f.Link("adShiny", &BuildSpeedUpPanel::adShiny);
  f.Link("diamondCon", &BuildSpeedUpPanel::diamondCon);
  f.Link("adTipIcon", &BuildSpeedUpPanel::adTipIcon);
}

ENGINE_COMPONENT_FIELDS(BuildSpeedUpPanel, "BuildSpeedUpPanel", &BuildSpeedUpPanel::DeclareFields);

void BuildSpeedUpPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // UpdatePanel may run again on the same panel, so _bound limits the attaching of click handlers
  // to the first run.
  if (_bound) return;
  _bound = true;
  // The handlers capture a Ref and resolve it on each click, so a click that outlives the panel
  // finds null and does nothing.
  engine::Ref<BuildSpeedUpPanel> self(this);
  Utils::OnClick(diamondBuyBtn.Get(), [self] {
    if (BuildSpeedUpPanel* p = self.Get()) p->OnDiamondBuyBtnClick();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (BuildSpeedUpPanel* p = self.Get()) p->OnCloseBtnClick();
  });
  Utils::OnClick(adBuyBtn.Get(), [self] {
    if (BuildSpeedUpPanel* p = self.Get()) p->OnAdBtnClick();
  });
}

void BuildSpeedUpPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // Without a first argument the target is an empty Ref, and FinishBuilding later returns at once
  // on it.
  _building = sys::HasArg(args, 0) ? sys::ArgAt<engine::Ref<Building>>(args, 0) : engine::Ref<Building>();
  // Only the number of arguments counts. The second one's value is not read, so passing false
  // there would select the all-busy texts too.
  const bool allBusy = args.size() > 1;
  if (engine::Text* t = TitleText.Get()) t->SetText(HudText::Get(allBusy ? "Main_title_boatman2" : "Build_des_construction"));
  if (engine::Text* t = DescrText.Get()) t->SetText(HudText::Get(allBusy ? "Main_des_boatman2" : "Build_des_advertisement"));
  // The pause is made under the panel's name, and OnHide lifts it under the same name, so the two
  // calls must stay paired.
  PopupCamera::Pause(ThisScope, true, BuildSpeedUpPanelName);
  ShowAnim(true, nullptr, true);
  SlideDiamondCon(true);

  auto& buildings = BuildingManager::I();
  const bool adAllowed = buildings.CanWatchAdSpeedUp(_building.Get());
  // The stored figure serves the label, the balance test and the charge alike, so the player pays
  // the amount that was displayed.
  _costDiamond = buildings.DiamondSpeedUpCost(_building.Get());
  auto* save = ThisScope ? ThisScope->Get<MaroviaSaveModel>(false) : nullptr;
  // Without a save model this is false: the price is drawn in the warning colour and the diamond
  // handler returns without buying.
  const bool enough = save && save->GetDiamond() >= _costDiamond;
  if (engine::Text* t = costDiamondText.Get()) {
    const std::string price = std::to_string(_costDiamond);
    // At a price of 120, a balance of 120 shows plain "120", while a balance of 119 wraps it in
    // the colour tag.
    t->SetText(enough ? price : "<color=#FF6262>" + price + "</color>");
  }
  SetActive(diamondShiny.Get(), enough);
  SetActive(adBuyBtn.Get(), adAllowed);
  if (adAllowed) {
    if (auto* ads = ThisScope ? ThisScope->Get<ADManager>(false) : nullptr) {
      engine::Ref<BuildSpeedUpPanel> self(this);
      // Each readiness report restyles the advert button. The key of panel and name must match the
      // one OnHide removes, and _listening records that there is something to remove.
      ads->AddIncentiveListener({this, BuildSpeedUpPanelName}, [self](bool ready) {
        if (BuildSpeedUpPanel* p = self.Get()) p->UpdateBtn(ready);
      });
      _listening = true;
    }
  } else if (engine::Button* btn = diamondBuyBtn.Get()) {
    // Alone, the diamond button stands centred and wide.
    auto* rect = btn->GetComponent<engine::RectTransform>();
    if (rect) {
      // Anchors are set before the position because the anchored position is measured from them.
      // With both at x = 0.5, an x of 0 lies on the parent's middle line; y is kept.
      rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
      rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
      rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, DiamondBtnLongW);
    }
  }
}

// Slides the diamond container between x = 0, its resting place, and x = its own width. At a width
// of 300, opening jumps to 300 and glides to 0 in 0.3 seconds, while closing glides to 300 from
// wherever the container stands.
void BuildSpeedUpPanel::SlideDiamondCon(bool in) {
  engine::RectTransform* con = diamondCon.Get();
  if (!con) return;
  // A close during the opening slide would otherwise leave two tweens writing the same position.
  engine::TweenKill(con);
  const float width = con->rect().width;
  if (in) con->SetAnchoredPosition({width, con->anchoredPosition().y});
  engine::TweenAnchorPosX(con, in ? 0.0f : width, SlideTime)->SetEase(engine::Ease::OutBack);
}

// Changes only the looks of the advert button and reports its state to the analytics. The button
// is not disabled here, so OnAdBtnClick may also run while no advert is ready.
void BuildSpeedUpPanel::UpdateBtn(bool ready) {
  if (engine::Image* bg = adBuyBtnBgImg.Get()) bg->SetSprite(ready ? adEnableBgSp : unEnableBgSp);
  SetActive(adShiny.Get(), ready);
  SetActive(adTipIcon.Get(), ready);
  if (auto* track = ThisScope ? IAnalytics::In(ThisScope, false) : nullptr) track->ADBtnShow(AdPlacement, ready);
}

void BuildSpeedUpPanel::Invoke(int32_t msgID, const sys::Args& /*args*/) {
  const auto msg = static_cast<BuildSpeedUpPanelMsg>(msgID);
  // The executor's Escape sends this message, so the back key takes the same path as the close
  // button.
  if (msg == BuildSpeedUpPanelMsg::InvokeHidePanel) OnCloseBtnClick();
}

void BuildSpeedUpPanel::OnDiamondBuyBtnClick() {
  if (_clickClose) return;
  auto* save = ThisScope ? ThisScope->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save) return;
  // The balance is read again at the tap because it may have changed since Show. A balance equal
  // to the price is enough; a smaller one opens the shortage pop-up and closes this one without a
  // charge.
  if (save->GetDiamond() < _costDiamond) {
    if (auto* shortage = ThisScope->Get<NotEnoughDiamondExecutor>(false)) {
      shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, _costDiamond));
    }
    OnCloseBtnClick();
    return;
  }
  save->ReduceDiamond(_costDiamond);
  // Analytics is optional: the purchase goes through whether or not the service is found.
  if (auto* track = IAnalytics::In(ThisScope, false)) {
    track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::DiamondsBuild, _costDiamond, -1, -1);
    track->AdjustUserEvent_CN(DiamondSpeedUpEvent);
  }
  Finish();
}

void BuildSpeedUpPanel::OnAdBtnClick() {
  if (_clickClose) return;
  auto* ads = ThisScope ? ThisScope->Get<ADManager>(false) : nullptr;
  if (!ads) return;
  engine::Ref<BuildSpeedUpPanel> self(this);
  // The building is captured separately because _building may point to another one by the time the
  // advert ends.
  engine::Ref<Building> target = _building;
  // The reward is owed even when the pop-up was closed, or is gone, before the advert ended.
  ads->ShowIncentiveVideo(AdPlacement, [self, target](bool rewarded) {
    if (!rewarded) return;
    // If the panel has moved on to another building, it stays open and only the captured one is
    // completed. If it is already closing, Finish skips the second close but still completes the
    // building.
    if (BuildSpeedUpPanel* p = self.Get(); p && p->_building == target) {
      p->Finish();
      return;
    }
    FinishBuilding(target.Get());
  });
}

void BuildSpeedUpPanel::Finish() {
  // The pop-up goes first: a finished construction hides it anyway.
  engine::Ref<Building> target = _building;
  OnCloseBtnClick();
  FinishBuilding(target.Get());
}

void BuildSpeedUpPanel::FinishBuilding(Building* b) {
  // The state is checked at this moment, so a building that became idle while the advert played is
  // left alone.
  if (!b || !b->Data) return;
  if (b->Data->BuildingState == BuildingState::Upgrading) {
    b->CompleteUpgrade();
  } else if (b->Data->BuildingState == BuildingState::Building) {
    b->CompleteBuild();
  }
}

void BuildSpeedUpPanel::OnCloseBtnClick() {
  if (_clickClose) return;
  // Set before the animation starts, so that taps during the animation are already turned away.
  _clickClose = true;
  SlideDiamondCon(false);
  engine::Ref<BuildSpeedUpPanel> self(this);
  ShowAnim(false, [self] {
    BuildSpeedUpPanel* p = self.Get();
    if (!p) return;
    // A pop-up made without the UI system closes itself.
    if (p->uiSystem && p->Executor) {
      p->uiSystem->HidePanel(p->Executor, true, true);
    } else {
      p->OnHide();
    }
  }, true);
}

void BuildSpeedUpPanel::OnHide() {
  // The slide may still be running when the panel is hidden, so it is stopped here.
  if (engine::RectTransform* con = diamondCon.Get()) engine::TweenKill(con);
  if (_listening) {
    if (auto* ads = ThisScope ? ThisScope->Get<ADManager>(false) : nullptr) ads->RemoveIncentiveListener({this, BuildSpeedUpPanelName});
    _listening = false;
  }
  PopupCamera::Pause(ThisScope, false, BuildSpeedUpPanelName);
  CommonPopUpPanel::OnHide();
}

BuildSpeedUpUIExecutor::BuildSpeedUpUIExecutor() = default;
BuildSpeedUpUIExecutor::~BuildSpeedUpUIExecutor() = default;
const sys::TypeInfo& BuildSpeedUpUIExecutor::PanelType() const { return sys::TypeOf<BuildSpeedUpPanel>(); }

bool BuildSpeedUpUIExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, BuildSpeedUpPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
