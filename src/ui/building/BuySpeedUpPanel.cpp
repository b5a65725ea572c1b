/*
 * Offers a speed-up for free, for diamonds or for an advert, and carries out the choice. Show
 * picks the layout from the saved purchase count and hides the main HUD. A successful choice of
 * any kind ends in HandleBuy, which saves the purchase, tells the HUD and closes. OnHide then
 * undoes what Show set up: the slide tween, the advert listener, the camera pause and the hidden
 * HUD.
 */
#include "ui/building/BuySpeedUpPanel.h"
#include "framework/scope/Send.h"
#include "ui/building/BuySpeedUpPanelMsg.h"

#include <cmath>
#include <string>

#include "common/ads/ADManager.h"
#include "common/enums/GameEnums.h"
#include "common/utils/Utils.h"
#include "data/records/CounterRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/templates/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "ui/UiShown.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {
// Names this panel to both the camera pause and the advert listener, so the calls that undo them
// must use it too.
constexpr const char* BuySpeedUpPanelName = "BuySpeedUpPanel";

const GlobalSettings* SpeedUpSettings(Vosk::ILifeScope* scope) {
  // The save model's own settings, so the text shows what a purchase gives.
  auto* model = Service<MaroviaGlobalSettingsModel>(scope);
  // Null until the model has loaded; Show then falls back to zero figures and a diamond purchase
  // is refused.
  return model && model->Loaded ? model->Settings.get() : nullptr;
}
}  // namespace

BuySpeedUpPanel::~BuySpeedUpPanel() = default;

ENGINE_COMPONENT_FIELDS(BuySpeedUpPanel, "BuySpeedUpPanel", [](engine::FieldList<BuySpeedUpPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("diamondBtn", &BuySpeedUpPanel::diamondBtn);
  f.Link("freeBtn", &BuySpeedUpPanel::freeBtn);
  f.Link("adBuyBtn", &BuySpeedUpPanel::adBuyBtn);
  f.Link("closeBtn", &BuySpeedUpPanel::closeBtn);
  f.Link("costDiamondText", &BuySpeedUpPanel::costDiamondText);
  f.Link("adLimintText", &BuySpeedUpPanel::adLimintText);
  f.Link("descrText", &BuySpeedUpPanel::descrText);
  f.Link("adBuyBtnBgImg", &BuySpeedUpPanel::adBuyBtnBgImg);
  f.Link("diamondShiny", &BuySpeedUpPanel::diamondShiny);
  f.Link("freeShiny", &BuySpeedUpPanel::freeShiny);
  f.Link("adShiny", &BuySpeedUpPanel::adShiny);
  f.Link("diamondCon", &BuySpeedUpPanel::diamondCon);
  f.Link("adBuyBtnCon", &BuySpeedUpPanel::adBuyBtnCon);
  f.Link("adTipIcon", &BuySpeedUpPanel::adTipIcon);
  f.Value("enableBgSp", &BuySpeedUpPanel::enableBgSp);
  f.Value("unEnableBgSp", &BuySpeedUpPanel::unEnableBgSp);
});

int32_t BuySpeedUpPanel::SpeedPercent(float gameSpeedUp) {
  // The default rounding mode rounds halves to even.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(gameSpeedUp) * 100.0));
}

void BuySpeedUpPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<BuySpeedUpPanel> self(this);
  const auto bind = [&self](engine::Button* btn, void (BuySpeedUpPanel::*handler)()) {
    Utils::OnClick(btn, [self, handler] {
      if (BuySpeedUpPanel* p = self.Get()) (p->*handler)();
    });
  };
  bind(freeBtn.Get(), &BuySpeedUpPanel::OnFreeBtnClick);
  bind(diamondBtn.Get(), &BuySpeedUpPanel::OnDiamondBtnClick);
  bind(closeBtn.Get(), &BuySpeedUpPanel::OnCloseBtnClick);
  bind(adBuyBtn.Get(), &BuySpeedUpPanel::OnAdBtnClick);
}

void BuySpeedUpPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);  // the arguments are not read
  // Reopens the guard, so a panel shown again after a close takes taps once more.
  _clickClose = false;
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const GlobalSettings* settings = SpeedUpSettings(ThisScope);
  // Comes before the allowance and ADCount are read below, so both reflect the reset.
  if (save) save->ResetADSpeedUp();
  if (settings) {
    SetText(descrText.Get(), HudText::Format(
                                 "Accelerate_des_full", sys::MakeArgs(SpeedPercent(settings->GameSpeedUp), settings->SpeedUpDua)));
  }

  PopupCamera::Pause(ThisScope, true, BuySpeedUpPanelName);
  ShowAnim(true, nullptr, true);
  if (engine::RectTransform* con = diamondCon.Get()) {
    _diamondWidth = static_cast<float>(con->rect().width);
    engine::Vector2 at = con->anchoredPosition();
    // The diamond block starts one width off and slides to 0: a block 300 wide starts at x = 300
    // and arrives after 0.3 seconds, with a small overshoot from OutBack.
    at.x = _diamondWidth;
    con->SetAnchoredPosition(at);
    // A slide left from an earlier Show is stopped first, so two sequences do not pull on the same
    // x.
    if (_diamondConSeq) _diamondConSeq->Kill();
    _diamondConSeq = engine::Tweens::Sequence();
    _diamondConSeq->Append(engine::TweenAnchorPosX(con, 0.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  }

  // A missing save model also selects the free layout, which is why the else branch can use save
  // without a null check.
  const bool first = !save || save->SpeedUpSaveData->SpeedUpCount == 0;
  if (first) {
    SetActive(diamondBtn.Get(), false);
    SetActive(adBuyBtn.Get(), false);
    SetActive(freeBtn.Get(), true);
    SetActive(freeShiny.Get(), true);
  } else {
    const bool adAllowed = save->CanWatchSpeedUpAD();
    const int32_t limit = settings ? settings->SpeedUpADLimit : 0;
    const int32_t cost = settings ? settings->SpeedUpDiamondCost : 0;
    if (adAllowed) {
      if (auto* ads = Service<ADManager>(ThisScope)) {
        engine::Ref<BuySpeedUpPanel> self(this);
        // Lets OnHide remove the listener only when one was added.
        _adListening = true;
        ads->AddIncentiveListener({this, BuySpeedUpPanelName}, [self](bool ready) {
          if (BuySpeedUpPanel* p = self.Get()) p->UpdateADBtn(ready);
        });
      }
      const std::string surplus = HudText::Get("Accelerate_title_surplus");
      // Counts what is left, not what was used: a limit of 5 with 2 adverts watched ends in "3/5".
      SetText(adLimintText.Get(), surplus + std::to_string(limit - save->SpeedUpSaveData->ADCount) + "/" + std::to_string(limit));
    } else if (engine::Button* d = diamondBtn.Get()) {
      if (auto* rt = d->gameObject()->GetComponent<engine::RectTransform>()) {
        // With no advert button beside it, the diamond button moves to the bottom middle and
        // widens to DiamondBtnLongW, keeping its height and y.
        rt->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rt->SetAnchoredPosition({0.0f, rt->anchoredPosition().y});
        rt->SetSizeDelta({DiamondBtnLongW, rt->sizeDelta().y});
      }
    }
    SetText(costDiamondText.Get(), std::to_string(cost));
    // Uses the same comparison as the purchase, so a balance equal to the price shines and can
    // buy.
    SetActive(diamondShiny.Get(), save->GetDiamond() >= cost);
    SetActive(adBuyBtn.Get(), adAllowed);
    SetActive(diamondBtn.Get(), true);
    SetActive(freeBtn.Get(), false);
    SetActive(freeShiny.Get(), false);
  }
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowAllMainUI, false);
}

void BuySpeedUpPanel::Invoke(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<BuySpeedUpPanelMsg>(msgID);
  if (msg == BuySpeedUpPanelMsg::InvokeHidePanel) OnCloseBtnClick();
}

void BuySpeedUpPanel::UpdateADBtn(bool ready) {
  // Only the look follows readiness; a tap goes on to ShowIncentiveVideo either way.
  if (engine::Image* bg = adBuyBtnBgImg.Get()) bg->SetSprite(ready ? enableBgSp : unEnableBgSp);
  SetActive(adShiny.Get(), ready);
  SetActive(adTipIcon.Get(), ready);
}

void BuySpeedUpPanel::OnFreeBtnClick() {
  if (_clickClose) return;
  HandleBuy(false);
}

void BuySpeedUpPanel::OnDiamondBtnClick() {
  if (_clickClose) return;
  // Balance and price are read again at the tap, not kept from Show, so changes made while the
  // pop-up is open count.
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const GlobalSettings* settings = SpeedUpSettings(ThisScope);
  if (!save || !settings) return;
  const int32_t cost = settings->SpeedUpDiamondCost;
  if (save->GetDiamond() >= cost) {
    save->ReduceDiamond(cost);
    if (auto* track = IAnalytics::In(ThisScope))
      track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::speedup, cost, 0, 0);
    // This ends by setting _clickClose, so a second tap during the closing animation is not
    // charged.
    HandleBuy(false);
    return;
  }
  // Passes the full price, not the missing part: with 30 diamonds against a price of 50, it gets
  // 50.
  if (auto* shortage = Service<NotEnoughDiamondExecutor>(ThisScope)) shortage->Show(sys::MakeArgs(int32_t{2}, cost));
  OnCloseBtnClick();
}

void BuySpeedUpPanel::OnAdBtnClick() {
  // Taps after closing has begun are ignored, as the other purchases ignore them.
  if (_clickClose) return;
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  engine::Ref<BuySpeedUpPanel> self(this);
  ads->ShowIncentiveVideo(AdPlacement, [self](bool rewarded) {
    // A watched advert always buys, even when closing began meanwhile: the purchase replaces
    // the timer, so a late reward costs nothing, and closing twice is ignored.
    BuySpeedUpPanel* p = self.Get();
    if (p && rewarded) p->HandleBuy(true);
  });
}

void BuySpeedUpPanel::HandleBuy(bool isAD) {
  // Saved before the HUD is told, so RefreshSpeeding is handled with the purchase already in
  // place.
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->BuySpeedUp(isAD);
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::RefreshSpeeding);
  OnCloseBtnClick();
}

void BuySpeedUpPanel::OnCloseBtnClick() {
  if (_clickClose) return;
  _clickClose = true;
  engine::Ref<BuySpeedUpPanel> self(this);
  // Hiding waits for the animation's end, and the panel is looked up again then because it may be
  // gone.
  ShowAnim(false, [self] {
    BuySpeedUpPanel* p = self.Get();
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  }, true);
}

void BuySpeedUpPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  if (_diamondConSeq) _diamondConSeq->Kill();
  _diamondConSeq.reset();
  if (_adListening) {
    if (auto* ads = Service<ADManager>(ThisScope)) ads->RemoveIncentiveListener({this, BuySpeedUpPanelName});
    _adListening = false;
  }
  PopupCamera::Pause(ThisScope, false, BuySpeedUpPanelName);
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowAllMainUI, true);
  // Requested separately from the rest of the HUD, and skipped while IsAtWharfMark holds.
  if (!MaroviaManager::I().IsAtWharfMark()) Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowSpeedUp, true);
}

}  // namespace Marovia
