#include "ui/voyage/AssuresPanel.h"

#include <algorithm>
#include <utility>

#include "common/ads/ADManager.h"
#include "common/audio/AudioManager.h"
#include "common/i18n/SystemLanguageExtend.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "runtime/text/Formatter.h"
#include "store/shop/NotEnoughType.h"
#include "store/shop/ShopExecutors.h"
#include "tutorial/TutorialManager.h"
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
#include "ui/voyage/AssuresUIExecutor.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void Rebuild(engine::RectTransform* rt) {
  if (rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}
engine::RectTransform* RectOf(engine::Button* b) { return b ? b->rectTransform() : nullptr; }

bool ReadCurve(const engine::ComponentFields& fields, const std::string& name, engine::AnimationCurve& curve) {
  const sys::Json* raw = fields.Raw(name);
  if (!raw) return false;
  std::string error;
  if (engine::AnimationCurve::TryFromJson(*raw, curve, &error)) return true;
  fields.Warn(name, error);
  return false;
}

}  // namespace

template <class T>
T* AssuresPanel::Service() const {
  return ThisScope ? ThisScope->Get<T>(false) : nullptr;
}

AssuresPanel::AssuresPanel()
    : showCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      scrollViewCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}

AssuresPanel::~AssuresPanel() = default;

bool AssuresPanel::RecruitTutorialDone() const {
  auto* save = Service<MaroviaSaveModel>();
  return save && save->TutorialData && save->TutorialData->Recruit;
}

void AssuresPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  AudioManager::PlayOnce("Se_PopUp");
  if (!args.empty()) _openpath = sys::ArgAt<mc::OPENPATH>(args, 0);
  const std::string owner = gameObject()->name();
  PopupCamera::Pause(ThisScope, true, owner, false);
  MaroviaManager::I().Pause(owner);
  SetActive(ADIcon.Get(), RecruitTutorialDone());
  auto* tutorial = Service<TutorialManager>();
  isTutorial = tutorial && tutorial->CurMode != mc::TutMode::None;
  engine::Ref<AssuresPanel> self(this);
  ShowAnim(true, [self] {
    AssuresPanel* p = self.Get();
    if (!p) return;
    if (auto* t = p->Service<TutorialManager>()) t->RecruitStep3(RectOf(p->NoAssuresBtn.Get()));
  });
}

void AssuresPanel::UpdatePanel() {
  engine::Input::SetMultiTouchEnabled(false);
  SetActive(AssuresPanelMask.Get(), false);
  isClickBtn = false;
  isBtnAnima = false;
  BindParts();
  if (AssuresContent* content = _assuresContent.Get()) {
    engine::Ref<AssuresPanel> self(this);
    content->Init([self] {
      if (AssuresPanel* p = self.Get()) p->ShowDesView();
    }, scrollViewCurve);
  }
  if (!_newObjPool) {
    engine::GameObject* card = assuresItem.Get() ? assuresItem->gameObject() : nullptr;
    _newObjPool = std::make_unique<ObjPool<AssuresItem>>(card);
    _objPool = std::make_unique<ObjPool<AssuresItem>>(card);
  }
  if (engine::Text* t = diamondText.Get()) t->SetText(std::to_string(diamondAssures));
  if (engine::Text* t = AdAssuresBtnText.Get()) t->SetText(HudText::Get("Solicit_button_again"));
  if (auto* soliciting = Service<SolicitingManager>()) {
    SolicitingDisplay& display = soliciting->GetNewSolicitingDisplay();
    SetVisitorItem(display);
    if (AssuresRewardRoleView* strip = rewardRoleView.Get()) {
      strip->gameObject()->SetActive(display.ShowRewardRoleView);
      strip->Init(&display);
      if (!display.ShowRewardRoleView) strip->gameObject()->SetActive(false);
    }
  }
  ListenAd();
  Rebuild(newItemContent.Get());
  Rebuild(passItemContent.Get());
}

void AssuresPanel::BindParts() {
  // A part that wakes when first shown binds the scope alive then, which may be none: the
  // panel's own scope is handed to it again after every activation.
  for (Vosk::MonoBase* part : std::initializer_list<Vosk::MonoBase*>{_assuresContent.Get(), rewardRoleView.Get(), _assuresDesItem.Get()})
    if (part) part->SetLifeScope(ThisScope);
  if (AssuresContent* content = _assuresContent.Get())
    if (AssuresRewardRoleView* strip = content->rewardRoleView.Get()) strip->SetLifeScope(ThisScope);
}

void AssuresPanel::ListenAd() {
  auto* ads = Service<ADManager>();
  if (!ads) return;
  const sys::EventKey key{this, "AssuresPanel.UpdateBtn"};
  ads->RemoveIncentiveListener(key);
  engine::Ref<AssuresPanel> self(this);
  ads->AddIncentiveListener(key, [self](bool ready) {
    if (AssuresPanel* p = self.Get()) p->UpdateBtn(ready);
  });
}

void AssuresPanel::OnStart() {
  engine::Ref<AssuresPanel> self(this);
  auto bind = [self](engine::Button* btn, void (AssuresPanel::*method)()) {
    Utils::OnClick(btn, [self, method] {
      if (AssuresPanel* p = self.Get()) (p->*method)();
    });
  };
  bind(NoAssuresBtn.Get(), &AssuresPanel::NoAssuresBtnOnClick);
  Utils::OnClick(DiamondAssuresBtn.Get(), [self] {
    if (AssuresPanel* p = self.Get()) p->AssuresBtnOnClick(false);
  });
  Utils::OnClick(AdAssuresBtn.Get(), [self] {
    if (AssuresPanel* p = self.Get()) p->AssuresBtnOnClick(true);
  });
  bind(startSailingBtn.Get(), &AssuresPanel::ConfirmBtnOnClick);
  bind(ConfirmBtn.Get(), &AssuresPanel::OnConfirmClick);
  bind(closeBtn.Get(), &AssuresPanel::HidePanel);
  bind(desBtn.Get(), &AssuresPanel::ShowDesView);
  if (FuelOilBtn* fuel = fuelOilBtn.Get()) {
    fuel->SetLifeScope(ThisScope);
    fuel->Init(false, [self] {
      AssuresPanel* p = self.Get();
      if (auto* shop = p ? p->Service<ShopPanelUIExecutor>() : nullptr)
        shop->Show({static_cast<int32_t>(MaroviaCommon::GoodsType::Oil)});
    }, false);
    fuel->HideTimeBg();
  }
  if (engine::RectTransform* counters = oilAndStaCon.Get(); counters && uiSystem) {
    const engine::Vector2 at = counters->anchoredPosition();
    counters->SetAnchoredPosition({at.x + uiSystem->GetSafeAreaLeft(), at.y});
  }
}

void AssuresPanel::Invoke(int32_t msgID, const sys::Args& /*args*/) {
  if (msgID != InvokeHidePanel || isTutorial) return;
  if (AssuresDesItem* des = _assuresDesItem.Get(); des && des->gameObject()->activeSelf()) {
    des->gameObject()->SetActive(false);
    return;
  }
  AssuresContent* overlay = _assuresContent.Get();
  if (overlay && overlay->gameObject()->activeSelf()) return;
  HidePanel();
}

void AssuresPanel::ShowAnim(bool show, std::function<void()> done) {
  engine::RectTransform* target = TweenTarget.Get();
  if (!show) {
    if (!_showSeq || !target) {
      if (done) done();
      return;
    }
    _showSeq->OnRewind([done = std::move(done)] {
      if (done) done();
    });
    _showSeq->PlayBackwards();
    return;
  }
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  engine::Ref<AssuresPanel> self(this);
  if (!target) {
    isTweenEnd = true;
    if (done) done();
    return;
  }
  const float panelHeight = RectTransform() ? RectTransform()->rect().height : 0.0f;
  const engine::Vector2 at = target->anchoredPosition();
  target->SetAnchoredPosition({at.x, -(panelHeight + target->rect().height) / 2.0f});
  _showSeq = engine::Tweens::Sequence();
  _showSeq->SetAutoKill(false);
  _showSeq->Append(engine::TweenAnchorPosY(target, 0.0f, showAnimDua)->SetEase(showCurve));
  if (engine::Image* bg = bgImg.Get()) {
    Utils::SetAlpha(bg, 0.0f);
    _showSeq->Join(engine::TweenFade(bg, BgAlpha, showAnimDua));
  }
  _showSeq->AppendInterval(0.1f);
  _showSeq->AppendCallback([self] {
    if (AssuresPanel* p = self.Get()) {
      Rebuild(p->NoAssuresBtnObj.Get());
      Rebuild(p->ScrollViewContent.Get());
    }
  });
  _showSeq->OnComplete([self, done = std::move(done)] {
    if (AssuresPanel* p = self.Get()) p->isTweenEnd = true;
    if (done) done();
  });
}

void AssuresPanel::SetBtnState(SolicitingDisplayType type) {
  using T = SolicitingDisplayType;
  const bool confirmed = type == T::SolicitedNotFull || type == T::Full;
  SetActive(startSailingBtn.Get(), confirmed);
  SetActive(NoAssuresBtn.Get(), !confirmed);
  SetActive(passItemContentObj.Get(), type != T::Empty);
  auto* assets = Service<AssetsManager>();
  if (engine::Image* tip = NoEarningsTipImage.Get(); tip && assets) {
    std::string sprite = "ic_tourists_recruit";
    if (confirmed) {
      auto* save = Service<MaroviaSaveModel>();
      const bool chinese = save && save->UserSettings &&
                           save->UserSettings->LanguageFlag == StagioSDK::SystemLanguageExtend::ChineseSimplified().Flag();
      sprite = chinese ? "ic_tourists_recruit_max_cn" : "ic_tourists_recruit_max_en";
    }
    tip->SetSprite(assets->GetAssuresUISprite(sprite));
    tip->SetNativeSize();
  }
  if (engine::Text* t = NoEarningsTipText.Get()) t->SetText(HudText::Get(type == T::Full ? "Solicit_des_alreadyfull" : "Solicit_des_vacancy"));
  SetActive(NoEarningsTip.Get(), false);
  auto* save = Service<MaroviaSaveModel>();
  if (save && save->SailingSaveData && save->SailingSaveData->EndPort != PortType::None) SetOilText();
  if (engine::Text* gas = gasText.Get()) Rebuild(gas->rectTransform());
}

void AssuresPanel::SetOilText() {
  auto* save = Service<MaroviaSaveModel>();
  auto* stamina = Service<StaminaManager>();
  if (!save || !save->SailingSaveData || !stamina) return;
  oilNum = stamina->CalcSailCost(save->SailingSaveData->EndPort);
  const std::string text = sys::Format("-{0}", oilNum);
  if (engine::Text* t = gasText.Get()) t->SetText(text);
  if (engine::Text* t = gasAnimaText.Get()) t->SetText(text);
}

void AssuresPanel::SetVisitorItem(SolicitingDisplay& display) {
  _solicitingDisplay = &display;
  SetBtnState(display.DisplayType);
  if (engine::Text* t = peopleNumText.Get())
    t->SetText(std::to_string(display.CurVisitorNum) + "/" + std::to_string(display.TotalVisitorNum));
  auto* assets = Service<AssetsManager>();
  auto place = [&](ObjPool<AssuresItem>* pool, engine::RectTransform* parent, std::vector<engine::Ref<AssuresItem>>& inUse,
                   const std::vector<std::shared_ptr<SolicitingVisitorInfo>>& infos, bool stay) {
    if (!pool || !parent) return;
    for (size_t i = 0; i < infos.size(); ++i) {
      AssuresItem* card = pool->Pop();
      if (!card) continue;
      card->SetLifeScope(ThisScope);
      card->transform()->SetParent(parent, false);
      card->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      card->gameObject()->SetActive(true);
      card->Init(infos[i], assets, static_cast<int32_t>(i), nullptr, scrollViewCurve);
      card->ShowMark(nullptr);
      if (stay) card->HideMark();
      inUse.emplace_back(card);
    }
  };
  place(_newObjPool.get(), newItemContent.Get(), _newInUse, display.Infos, false);
  place(_objPool.get(), passItemContent.Get(), _passInUse, display.StayInfos, true);
  SetActive(passItemContentObj.Get(), !display.StayInfos.empty());
  if (engine::VerticalLayoutGroup* g = beContentGroup.Get()) g->SetSpacing(15.0f);
  if (engine::VerticalLayoutGroup* g = itemContentGroup.Get()) g->SetSpacing(24.0f);
  SetActive(newItemContent.Get(), true);
  engine::RectTransform* tip = NoEarningsTip.Get();
  switch (display.DisplayType) {
    case SolicitingDisplayType::Empty:
      if (tip && NoContent.Get()) {
        tip->SetParent(NoContent.Get(), false);
        tip->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        tip->SetLocalPosition({0.0f, 80.0f, 0.0f});
        tip->gameObject()->SetActive(true);
      }
      break;
    case SolicitingDisplayType::NotFull:
      if (tip && ItemContent.Get()) {
        tip->SetParent(ItemContent.Get(), false);
        tip->gameObject()->SetActive(true);
      }
      if (engine::VerticalLayoutGroup* g = beContentGroup.Get()) g->SetSpacing(60.0f);
      if (engine::VerticalLayoutGroup* g = itemContentGroup.Get()) g->SetSpacing(60.0f);
      SetActive(newItemContent.Get(), false);
      break;
    case SolicitingDisplayType::SolicitedNotFull:
      break;
    case SolicitingDisplayType::Full:
      if (auto* sailing = Service<SailingManager>()) sailing->SetRandomEndPort();
      SetOilText();
      if (tip && ItemContent.Get()) {
        tip->SetParent(ItemContent.Get(), false);
        tip->gameObject()->SetActive(true);
      }
      break;
  }
}

void AssuresPanel::SetObjPool() {
  for (engine::RectTransform* parent : {newItemContent.Get(), passItemContent.Get()}) {
    if (!parent) continue;
    for (int32_t i = 0; i < parent->childCount(); ++i)
      if (parent->GetChild(i)->gameObject()->GetComponent<AssuresItem>()) parent->GetChild(i)->gameObject()->SetActive(false);
  }
  for (auto& card : _newInUse)
    if (AssuresItem* c = card.Get(); c && _newObjPool) _newObjPool->Push(c);
  for (auto& card : _passInUse)
    if (AssuresItem* c = card.Get(); c && _objPool) _objPool->Push(c);
  _newInUse.clear();
  _passInUse.clear();
}

void AssuresPanel::StartDraw(SolicitingDisplay& display, bool isFirst) {
  SetBeContentBtn(false);
  _solicitingDisplay = &display;
  AssuresContent* overlay = _assuresContent.Get();
  if (!overlay) return;
  engine::Ref<AssuresPanel> self(this);
  overlay->SetContentInfo(&display, [self](bool show) {
    AssuresPanel* p = self.Get();
    if (!p) return;
    p->SetBeContentBtn(show);
    if (p->gameObject()->activeInHierarchy()) p->StartCoroutine(p->TutRecruitStep5());
  }, isFirst);
}

void AssuresPanel::NoAssuresBtnOnClick() {
  SetActive(BeContent.Get(), true);
  SetActive(NoContent.Get(), false);
  ListenAd();
  auto* soliciting = Service<SolicitingManager>();
  if (!soliciting) return;
  SolicitingDisplay& display = soliciting->GetSolicitList();
  SetObjPool();
  SetBeContentBtn(false);
  if (AssuresContent* overlay = _assuresContent.Get()) {
    overlay->gameObject()->SetActive(true);
    BindParts();
    if (engine::RectTransform* des = overlay->GetDesBtn(); des && uiSystem) {
      const engine::Vector2 at = des->anchoredPosition();
      des->SetAnchoredPosition({at.x + uiSystem->GetSafeAreaLeft(), at.y});
    }
  }
  if (auto* tutorial = Service<TutorialManager>()) tutorial->RecruitStep4();
  StartDraw(display, true);
}

engine::Routine AssuresPanel::TutRecruitStep5() {
  co_await engine::WaitForEndOfFrame{};
  if (auto* tutorial = Service<TutorialManager>()) tutorial->RecruitStep5(RectOf(AdAssuresBtn.Get()));
}

void AssuresPanel::SetBeContentBtn(bool show) {
  engine::Button* buttons[] = {DiamondAssuresBtn.Get(), ConfirmBtn.Get(), AdAssuresBtn.Get()};
  if (isBtnAnima) {
    for (engine::Button* b : buttons) SetActive(b, false);
    SetActive(AssuresPanelMask.Get(), true);
    return;
  }
  for (engine::Button* b : buttons) SetActive(b, show);
  SetAssuresBtnState();
  SetActive(AssuresPanelMask.Get(), !show);
  if (!show) return;
  if (auto* tutorial = Service<TutorialManager>()) {
    engine::Ref<AssuresPanel> self(this);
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
  for (engine::Button* b : buttons)
    if (b) b->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  isBtnAnima = true;
  if (_btnSeq) _btnSeq->Kill();
  _btnSeq = engine::Tweens::Sequence();
  engine::Ref<AssuresPanel> self(this);
  constexpr float wait = 0.1f, grow = 0.4f;
  if (engine::Button* b = DiamondAssuresBtn.Get()) _btnSeq->Insert(wait, engine::TweenScale(b->transform(), 1.0f, grow)->SetEase(scrollViewCurve));
  if (engine::Button* b = AdAssuresBtn.Get()) {
    _btnSeq->Insert(wait + 0.15f, engine::TweenScale(b->transform(), 1.0f, grow)->SetEase(scrollViewCurve)->OnComplete([self] {
      AssuresPanel* p = self.Get();
      if (!p) return;
      p->isBtnAnima = false;
      Rebuild(p->AdAssuresBtnAD.Get());
    }));
  } else {
    isBtnAnima = false;
  }
  if (engine::Button* b = ConfirmBtn.Get()) _btnSeq->Insert(wait + 0.35f, engine::TweenScale(b->transform(), 1.0f, grow)->SetEase(scrollViewCurve));
}

void AssuresPanel::SetAssuresBtnState() {
  auto* assets = Service<AssetsManager>();
  const bool diamond = _solicitingDisplay && _solicitingDisplay->DiamondSolicitingEnable;
  if (engine::Image* img = diamondAssuresBtnImage.Get(); img && assets)
    img->SetSprite(assets->GetCommonSprite(diamond ? "btn_yellow" : "btn_black"));
  SetAdBtnState();
}

void AssuresPanel::SetAdBtnState() {
  const bool available = (_adReady && _solicitingDisplay && _solicitingDisplay->ADSolicitingEnable) || !RecruitTutorialDone();
  if (auto* assets = Service<AssetsManager>(); assets && adAssuresBtnImage.Get())
    adAssuresBtnImage->SetSprite(assets->GetCommonSprite(available ? "btn_yellow" : "btn_black"));
  if (engine::GameObject* shine = AdAssuresBtnShiny.Get()) shine->SetActive(available);
}

void AssuresPanel::UpdateBtn(bool ready) {
  if (!RecruitTutorialDone()) return;
  _adReady = ready;
  SetAdBtnState();
  if (auto* track = Service<TrackManager>()) track->ADBtnShow(AdPlacement, ready);
}

void AssuresPanel::AssuresBtnOnClick(bool isAd) {
  auto* soliciting = Service<SolicitingManager>();
  if (!soliciting || !_solicitingDisplay) return;
  if (!RecruitTutorialDone()) {
    SetActive(ADIcon.Get(), true);
    SolicitingDisplay& display = soliciting->RefreshSolicitListAgain(RecruitPoolID::AD);
    if (auto* tutorial = Service<TutorialManager>()) tutorial->RecruitStep7();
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
  if (save->GetDiamond() < diamondAssures) {
    if (auto* shortage = Service<NotEnoughDiamondExecutor>()) shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, diamondAssures));
    return;
  }
  save->ReduceDiamond(diamondAssures);
  if (auto* track = Service<TrackManager>()) {
    track->AssuresCount();
    track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::other_passenger, diamondAssures, 0, 0);
  }
  StartDraw(soliciting->RefreshSolicitListAgain(RecruitPoolID::Diamond), false);
}

void AssuresPanel::OnConfirmClick() {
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
  tip->Show(sys::MakeArgs(std::make_shared<SolicitingDisplay>(*_solicitingDisplay), confirm));
}

void AssuresPanel::ConfirmAction() {
  for (engine::Button* b : {ConfirmBtn.Get(), DiamondAssuresBtn.Get(), AdAssuresBtn.Get()}) SetActive(b, false);
  SetObjPool();
  if (auto* soliciting = Service<SolicitingManager>()) {
    SolicitingDisplay& display = soliciting->GetNewSolicitingDisplay();
    if (AssuresRewardRoleView* strip = rewardRoleView.Get()) strip->Init(&display);
    SetVisitorItem(display);
  }
  if (AssuresContent* overlay = _assuresContent.Get()) overlay->HidePanel();
  Rebuild(ScrollViewContent.Get());
  ConfirmBtnOnClick();
  if (auto* tutorial = Service<TutorialManager>()) tutorial->RecruitEnd();
}

void AssuresPanel::ConfirmBtnOnClick() {
  if (isClickBtn) return;
  auto* save = Service<MaroviaSaveModel>();
  auto* stamina = Service<StaminaManager>();
  if (!save || !save->SailingSaveData) return;
  // One amount is checked, spent and kept for the settlement: the cost at this tap.
  if (stamina) oilNum = stamina->CalcSailCost(save->SailingSaveData->EndPort);
  save->SailingSaveData->OilCost = oilNum;
  const int32_t held = save->GetOil();
  if (held < oilNum) {
    if (auto* hud = Service<MainUIExecutor>()) hud->Invoke(static_cast<int32_t>(MainPanelMsg::ShowAllMainUI), sys::MakeArgs(false));
    if (auto* shortage = Service<AllNotEnoughUIExecutor>()) {
      shortage->Show(sys::MakeArgs(mc::GoodsType::Oil, oilNum - held));
      Vosk::ILifeScope* scope = ThisScope;
      sys::Action<> restore = [scope] {
        if (auto* hud = scope ? scope->Get<MainUIExecutor>(false) : nullptr)
          hud->Invoke(static_cast<int32_t>(MainPanelMsg::ShowAllMainUI), sys::MakeArgs(true));
      };
      shortage->Invoke(3, sys::MakeArgs(restore));
    }
    return;
  }
  isClickBtn = true;
  if (engine::Text* gas = gasAnimaText.Get()) {
    engine::RectTransform* rt = gas->rectTransform();
    gas->gameObject()->SetActive(true);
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
    if (auto* hud = p->Service<MainUIExecutor>()) hud->Invoke(static_cast<int32_t>(MainPanelMsg::BeginSail), {});
    const int32_t cost = p->oilNum;
    if (auto* track = p->Service<TrackManager>()) track->ResUse(mc::PropertyType::Oil, mc::UsePropertyType::start, cost, 0, 0);
    if (auto* s = p->Service<MaroviaSaveModel>()) {
      s->ReduceOil(cost);
      s->StatisticalOilCost(cost);
    }
    p->HideSelf(true, true);
  });
}

void AssuresPanel::HidePanel() {
  if (auto* hud = Service<MainUIExecutor>()) hud->Invoke(static_cast<int32_t>(MainPanelMsg::SailingBtnHandTip), sys::MakeArgs(true));
  SetActive(AssuresPanelMask.Get(), true);
  engine::Ref<AssuresPanel> self(this);
  ShowAnim(false, [self] {
    AssuresPanel* p = self.Get();
    if (!p) return;
    SetActive(p->AssuresPanelMask.Get(), false);
    PopupCamera::Pause(p->ThisScope, false, p->gameObject()->name(), false);
    p->HideSelf(false, false);
  });
}

void AssuresPanel::HideSelf(bool destroy, bool hard) {
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, destroy, hard);
    return;
  }
  // A panel shown without the UI system hides in place.
  Hide(true);
  if (destroy) engine::Component::Destroy(gameObject());
}

void AssuresPanel::OnHide() {
  SetObjPool();
  PopupCamera::Pause(ThisScope, false, gameObject()->name(), true);
  MaroviaManager::I().ForceResume();
  engine::Input::SetMultiTouchEnabled(true);
  KillSeqs();
  if (auto* ads = Service<ADManager>()) ads->RemoveIncentiveListener({this, "AssuresPanel.UpdateBtn"});
  UIPanel::OnHide();
}

void AssuresPanel::KillSeqs() {
  for (auto* seq : {&_showSeq, &_btnSeq, &_gasSeq}) {
    if (*seq) (*seq)->Kill();
    seq->reset();
  }
}

void AssuresPanel::OnDestroy() {
  KillSeqs();
  UIPanel::OnDestroy();
}

void AssuresPanel::ShowDesView() {
  if (AssuresDesItem* des = _assuresDesItem.Get()) {
    des->gameObject()->SetActive(true);
    BindParts();
    des->Init(nullptr, nullptr, false);
  }
}

ENGINE_COMPONENT_FIELDS(AssuresPanel, "AssuresPanel", [](engine::FieldList<AssuresPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("NoAssuresBtn", &AssuresPanel::NoAssuresBtn);
  f.Link("DiamondAssuresBtn", &AssuresPanel::DiamondAssuresBtn);
  f.Link("AdAssuresBtn", &AssuresPanel::AdAssuresBtn);
  f.Link("ConfirmBtn", &AssuresPanel::ConfirmBtn);
  f.Link("startSailingBtn", &AssuresPanel::startSailingBtn);
  f.Link("closeBtn", &AssuresPanel::closeBtn);
  f.Link("desBtn", &AssuresPanel::desBtn);
  f.Link("bgImg", &AssuresPanel::bgImg);
  f.Link("adAssuresBtnImage", &AssuresPanel::adAssuresBtnImage);
  f.Link("diamondAssuresBtnImage", &AssuresPanel::diamondAssuresBtnImage);
  f.Link("NoEarningsTipImage", &AssuresPanel::NoEarningsTipImage);
  f.Link("peopleNumText", &AssuresPanel::peopleNumText);
  f.Link("gasText", &AssuresPanel::gasText);
  f.Link("gasAnimaText", &AssuresPanel::gasAnimaText);
  f.Link("NoEarningsTipText", &AssuresPanel::NoEarningsTipText);
  f.Link("AdAssuresBtnText", &AssuresPanel::AdAssuresBtnText);
  f.Link("diamondText", &AssuresPanel::diamondText);
  f.Parsed("showCurve", &AssuresPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& name) {
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    ReadCurve(fields, name, curve);
    return curve;
  });
  f.Parsed("scrollViewCurve", &AssuresPanel::scrollViewCurve, [](const engine::ComponentFields& fields, const std::string& name) {
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    ReadCurve(fields, name, curve);
    return curve;
  });
  f.Value("showAnimDua", &AssuresPanel::showAnimDua);
  f.Link("NoAssuresBtnObj", &AssuresPanel::NoAssuresBtnObj);
  f.Link("NoContent", &AssuresPanel::NoContent);
  f.Link("ItemContent", &AssuresPanel::ItemContent);
  f.Link("NoEarningsTip", &AssuresPanel::NoEarningsTip);
  f.Link("newItemContent", &AssuresPanel::newItemContent);
  f.Link("passItemContent", &AssuresPanel::passItemContent);
  f.Link("passItemContentObj", &AssuresPanel::passItemContentObj);
  f.Link("ScrollViewContent", &AssuresPanel::ScrollViewContent);
  f.Link("BeContent", &AssuresPanel::BeContent);
  f.Link("AssuresPanelMask", &AssuresPanel::AssuresPanelMask);
  f.Link("ADIcon", &AssuresPanel::ADIcon);
  f.Link("AdAssuresBtnAD", &AssuresPanel::AdAssuresBtnAD);
  f.Link("oilAndStaCon", &AssuresPanel::oilAndStaCon);
  f.Link("fuelOilBtn", &AssuresPanel::fuelOilBtn);
  f.Link("AssuresItem", &AssuresPanel::assuresItem);
  f.Link("AdAssuresBtnShiny", &AssuresPanel::AdAssuresBtnShiny);
  f.Link("beContentGroup", &AssuresPanel::beContentGroup);
  f.Link("itemContentGroup", &AssuresPanel::itemContentGroup);
  f.Link("passItemContentGroup", &AssuresPanel::passItemContentGroup);
  f.Link("rewardRoleView", &AssuresPanel::rewardRoleView);
  f.Link("_assuresContent", &AssuresPanel::_assuresContent);
  f.Link("_assuresDesItem", &AssuresPanel::_assuresDesItem);
});

AssuresUIExecutor::~AssuresUIExecutor() = default;
const sys::TypeInfo& AssuresUIExecutor::PanelType() const { return sys::TypeOf<AssuresPanel>(); }

bool AssuresUIExecutor::Escape() {
  if (!PopupCamera::TutorialRuns(ThisScope())) Invoke(AssuresPanel::InvokeHidePanel, {});
  return true;
}

}  // namespace Marovia
