/*
 * Drives the button row that follows a draw: two ways to draw again, and a confirm that starts the
 * voyage. A re-draw checks its allowance, takes its price as a watched advert or diamonds, and
 * hands the refreshed list to StartDraw. Confirming may first ask about empty places, then
 * rebuilds the passenger list, checks the fuel, plays the leaving animation and only then pays and
 * departs. The display pointer, the button animation flag and the fuel amount are shared between
 * these steps, so their order matters.
 */
#include "ui/voyage/AssuresPanel.h"
#include "framework/scope/Send.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "ui/voyage/AssuresPanelParts.h"

#include <algorithm>
#include <utility>

#include "common/ads/ADManager.h"
#include "common/audio/AudioManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/storage/StorageSystem.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "store/shop/NotEnoughType.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/voyage/AssuresContent.h"
#include "ui/voyage/AssuresDesItem.h"
#include "ui/voyage/AssuresItem.h"
#include "ui/voyage/AssuresRewardRoleView.h"
#include "ui/voyage/AssuresTipPopUIExecutor.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "framework/scope/ILifeScope.h"
#include "engine/tween/Sequence.h"
#include "voyage/recruit/SolicitingDisplay.h"

namespace Marovia {

void AssuresPanel::SetBeContentBtn(bool show) {
  engine::Button* buttons[] = {DiamondAssuresBtn.Get(), ConfirmBtn.Get(), AdAssuresBtn.Get()};
  // A call during the entrance animation hides the row and keeps the mask up, whatever was asked
  // for, and starts no second animation.
  if (isBtnAnima) {
    for (engine::Button* b : buttons) SetActive(b, false);
    SetActive(AssuresPanelMask.Get(), true);
    return;
  }
  for (engine::Button* b : buttons) SetActive(b, show);
  SetAssuresBtnState();
  // The mask is the opposite of the row: it blocks taps while the buttons are hidden and clears
  // once they may be used.
  SetActive(AssuresPanelMask.Get(), !show);
  if (!show) return;
  if (auto* tutorial = ITutorialGuide::In(ThisScope)) {
    engine::Ref<AssuresPanel> self(this);
    // The guide decides when this runs, so the panel and its recruits are checked again inside.
    // The first recruit of the draw fills the card, which also receives the confirm button's
    // rectangle.
    tutorial->RecruitStep8([self] {
      AssuresPanel* p = self.Get();
      if (!p || !p->_solicitingDisplay || p->_solicitingDisplay->Infos.empty()) return;
      if (AssuresDesItem* des = p->_assuresDesItem.Get()) {
        des->gameObject()->SetActive(true);
        p->BindParts();
        des->Init(p->_solicitingDisplay->Infos[0], RectOf(p->ConfirmBtn.Get()), true);
      }
    });
  }
  // The buttons are active by now, so they are shrunk to nothing before the tweens start;
  // otherwise they would flash at full size during the first 0.1 seconds.
  for (engine::Button* b : buttons)
    if (b) b->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  isBtnAnima = true;
  if (_btnSeq) _btnSeq->Kill();
  _btnSeq = engine::Tweens::Sequence();
  engine::Ref<AssuresPanel> self(this);
  constexpr float wait = 0.1f, grow = 0.4f;
  // The buttons grow in a staggered row, each for 0.4 seconds: diamonds from 0.1 to 0.5, the
  // advert from 0.25 to 0.65, confirm from 0.45 to 0.85.
  if (engine::Button* b = DiamondAssuresBtn.Get()) _btnSeq->Insert(wait, engine::TweenScale(b->transform(), 1.0f, grow)->SetEase(scrollViewCurve));
  if (engine::Button* b = AdAssuresBtn.Get()) {
    _btnSeq->Insert(wait + 0.15f, engine::TweenScale(b->transform(), 1.0f, grow)->SetEase(scrollViewCurve)->OnComplete([self] {
      AssuresPanel* p = self.Get();
      if (!p) return;
      // The flag falls when the advert button lands, 0.65 seconds in. Its inner layout is rebuilt
      // at that point because it was scaled down until then.
      p->isBtnAnima = false;
      Rebuild(p->AdAssuresBtnAD.Get());
    }));
  } else {
    // Without an advert button no tween would clear the flag, and later calls would go on hiding
    // the row.
    isBtnAnima = false;
  }
  if (engine::Button* b = ConfirmBtn.Get()) _btnSeq->Insert(wait + 0.35f, engine::TweenScale(b->transform(), 1.0f, grow)->SetEase(scrollViewCurve));
}

// This changes only the look. A black button can still be tapped, and AssuresBtnOnClick answers
// such a tap with a toast.
void AssuresPanel::SetAssuresBtnState() {
  auto* assets = Service<AssetsManager>();
  const bool diamond = _solicitingDisplay && _solicitingDisplay->DiamondSolicitingEnable;
  if (engine::Image* img = diamondAssuresBtnImage.Get(); img && assets)
    img->SetSprite(assets->GetCommonSprite(diamond ? "btn_yellow" : "btn_black"));
  SetAdBtnState();
}

void AssuresPanel::SetAdBtnState() {
  // Normally an advert must be loaded and the display must still allow an advert draw. Before the
  // tutorial is done the button always looks available, as that draw needs no advert.
  const bool available = (_adReady && _solicitingDisplay && _solicitingDisplay->ADSolicitingEnable) || !RecruitTutorialDone();
  if (auto* assets = Service<AssetsManager>(); assets && adAssuresBtnImage.Get())
    adAssuresBtnImage->SetSprite(assets->GetCommonSprite(available ? "btn_yellow" : "btn_black"));
  if (engine::GameObject* shine = AdAssuresBtnShiny.Get()) shine->SetActive(available);
}

void AssuresPanel::UpdateBtn(bool ready) {
  // During the tutorial the readiness is neither stored nor reported, so the button keeps its
  // tutorial look.
  if (!RecruitTutorialDone()) return;
  _adReady = ready;
  SetAdBtnState();
  if (auto* track = IAnalytics::In(ThisScope)) track->ADBtnShow(AdPlacement, ready);
}

void AssuresPanel::AssuresBtnOnClick(bool isAd) {
  auto* soliciting = Service<SolicitingManager>();
  // Both are checked before any payment, so diamonds are not taken when no draw could follow.
  if (!soliciting || !_solicitingDisplay) return;
  if (!RecruitTutorialDone()) {
    SetActive(ADIcon.Get(), true);
    // The tutorial draw uses the advert pool whichever button was tapped, with no video and no
    // diamonds, and returns before the allowance checks.
    SolicitingDisplay& display = soliciting->RefreshSolicitListAgain(RecruitPoolID::AD);
    if (auto* tutorial = ITutorialGuide::In(ThisScope)) tutorial->RecruitStep7();
    if (engine::Text* t = AdAssuresBtnText.Get()) t->SetText(HudText::Get("Solicit_button_again"));
    StartDraw(display, true);
    return;
  }
  const bool enabled = isAd ? _solicitingDisplay->ADSolicitingEnable : _solicitingDisplay->DiamondSolicitingEnable;
  if (!enabled) {
    if (auto* toast = Service<ToastUIExecutor>()) toast->Show(sys::MakeArgs(HudText::Get("Solicit_des_nonumber")));
    return;
  }
  if (isAd) {
    auto* ads = Service<ADManager>();
    if (!ads) return;
    engine::Ref<AssuresPanel> self(this);
    // The video ends much later, so the panel and the manager are looked up again. Without a
    // reward nothing changes, and the player may try again.
    ads->ShowIncentiveVideo(AdPlacement, [self](bool rewarded) {
      AssuresPanel* p = self.Get();
      auto* s = p ? p->Service<SolicitingManager>() : nullptr;
      if (!rewarded || !s) return;
      SetActive(p->BeContent.Get(), true);
      SetActive(p->NoContent.Get(), false);
      p->ListenAd();
      p->StartDraw(s->RefreshSolicitListAgain(RecruitPoolID::AD), false);
    });
    return;
  }
  auto* save = Service<MaroviaSaveModel>();
  if (!save) return;
  // Holding exactly the price is enough: at the default of 10, a player with 10 diamonds draws and
  // is left with 0, while one with 9 is turned away.
  if (save->GetDiamond() < diamondAssures) {
    // Shut while a guide holds the screen: the shortage pop-up and its shop would open under it.
    if (ITutorialGuide::Runs(ThisScope)) return;
    // The pop-up is given the full price, not the missing part, unlike the fuel shortage below.
    if (auto* shortage = Service<NotEnoughDiamondExecutor>()) shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, diamondAssures));
    return;
  }
  // The diamonds are taken before the new list is drawn, so a draw on this path is already paid
  // for when it appears.
  save->ReduceDiamond(diamondAssures);
  if (auto* track = IAnalytics::In(ThisScope)) {
    track->AssuresCount();
    track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::other_passenger, diamondAssures, 0, 0);
  }
  StartDraw(soliciting->RefreshSolicitListAgain(RecruitPoolID::Diamond), false);
}

void AssuresPanel::OnConfirmClick() {
  // One room with a free place is enough to ask first: 1 of 2 taken asks, while rooms that are all
  // full confirm at once. If the pop-up's executor is missing, the question is skipped as well.
  const bool roomLeft = _solicitingDisplay && std::any_of(_solicitingDisplay->VacantRoomInfos.begin(), _solicitingDisplay->VacantRoomInfos.end(),
                                                          [](const VacantRoomInfo& r) { return r.CurNum < r.Capacity; });
  auto* tip = roomLeft ? Service<AssuresTipPopUIExecutor>() : nullptr;
  if (!tip) {
    ConfirmAction();
    return;
  }
  engine::Ref<AssuresPanel> self(this);
  sys::Action<> confirm = [self] {
    if (AssuresPanel* p = self.Get()) p->ConfirmAction();
  };
  // The pop-up receives its own copy of the display in shared ownership, so it does not depend on
  // the panel's raw pointer while it waits for an answer.
  tip->Show(sys::MakeArgs(std::make_shared<SolicitingDisplay>(*_solicitingDisplay), confirm));
}

void AssuresPanel::ConfirmAction() {
  for (engine::Button* b : {ConfirmBtn.Get(), DiamondAssuresBtn.Get(), AdAssuresBtn.Get()}) SetActive(b, false);
  // The old cards are returned before SetVisitorItem lays out the new ones, so the lists do not
  // show both sets.
  SetObjPool();
  if (auto* soliciting = Service<SolicitingManager>()) {
    SolicitingDisplay& display = soliciting->GetNewSolicitingDisplay();
    if (AssuresRewardRoleView* strip = rewardRoleView.Get()) strip->Init(&display);
    SetVisitorItem(display);
  }
  if (AssuresContent* overlay = _assuresContent.Get()) overlay->HidePanel();
  // The scroll content is measured again only after the strip and the cards are in place, since
  // both can change its height.
  Rebuild(ScrollViewContent.Get());
  ConfirmBtnOnClick();
  if (auto* tutorial = ITutorialGuide::In(ThisScope)) tutorial->RecruitEnd();
}

void AssuresPanel::ConfirmBtnOnClick() {
  // A second tap during the leaving animation stops here, so the fuel is paid once.
  if (isClickBtn) return;
  auto* save = Service<MaroviaSaveModel>();
  auto* stamina = Service<StaminaManager>();
  if (!save || !save->SailingSaveData) return;
  // One amount is checked, spent and kept for the settlement: the cost at this tap.
  if (stamina) oilNum = stamina->CalcSailCost(save->SailingSaveData->EndPort);
  // Without a stamina manager the amount kept from earlier is used, so the saved cost and the
  // amount spent later still agree.
  save->SailingSaveData->OilCost = oilNum;
  const int32_t held = save->GetOil();
  // Exactly enough fuel passes. With 30 held and a cost of 45, the pop-up is asked for the missing
  // 15.
  if (held < oilNum) {
    Send(Service<MainUIExecutor>(), MainPanelMsg::ShowAllMainUI, false);
    if (auto* shortage = Service<AllNotEnoughUIExecutor>()) {
      shortage->Show(sys::MakeArgs(mc::GoodsType::Oil, oilNum - held));
      // The callback keeps the scope rather than the panel, because bringing the main interface
      // back does not need this panel to be alive.
      Vosk::ILifeScope* scope = ThisScope;
      sys::Action<> restore = [scope] {
        if (auto* hud = scope ? scope->Get<MainUIExecutor>(false) : nullptr)
          Send(hud, MainPanelMsg::ShowAllMainUI, true);
      };
      Send(shortage, AllNotEnoughPanelMsg::TweenAction, restore);
    }
    return;
  }
  // Set only once the fuel suffices, so a player who was short can tap again after refuelling.
  isClickBtn = true;
  if (engine::Text* gas = gasAnimaText.Get()) {
    engine::RectTransform* rt = gas->rectTransform();
    gas->gameObject()->SetActive(true);
    // The resting place is noted before the rise so that it can be put back: a text at height 50
    // climbs to 250, is hidden, and returns to 50 for the next use.
    const engine::Vector2 at = rt->anchoredPosition();
    if (_gasSeq) _gasSeq->Kill();
    _gasSeq = engine::Tweens::Sequence();
    _gasSeq->Append(engine::TweenAnchorPosY(rt, at.y + GasRise, showAnimDua));
    engine::Ref<engine::Text> ref(gas);
    _gasSeq->OnComplete([ref, at] {
      if (engine::Text* t = ref.Get()) {
        t->gameObject()->SetActive(false);
        t->rectTransform()->SetAnchoredPosition(at);
      }
    });
  }
  engine::Ref<AssuresPanel> self(this);
  ShowAnim(false, [self] {
    AssuresPanel* p = self.Get();
    if (!p) return;
    PopupCamera::Pause(p->ThisScope, false, p->gameObject()->name(), false);
    // The fuel is paid, and on the disk, before the departure saves the voyage: a kill between
    // the two writes must not give a voyage whose fuel was never paid.
    const int32_t cost = p->oilNum;
    if (auto* track = IAnalytics::In(p->ThisScope)) track->ResUse(mc::PropertyType::Oil, mc::UsePropertyType::start, cost, 0, 0);
    if (auto* s = p->Service<MaroviaSaveModel>()) {
      // The amount fixed at the tap is spent here, after the animation, and the same figure goes
      // to the statistics, so the two cannot drift apart.
      s->ReduceOil(cost);
      s->StatisticalOilCost(cost);
    }
    Vosk::StorageSystem::FlushAllWrites();
    Send(p->Service<MainUIExecutor>(), MainPanelMsg::BeginSail);
    // Hiding comes last because it destroys the panel, and the steps above still read from it.
    p->HideSelf(true, true);
  });
}

}  // namespace Marovia
