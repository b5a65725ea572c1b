#include "ui/hud/levelup/LevelUpdatePanel.h"

#include <algorithm>

#include "common/audio/AudioManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/save/LevelUpGrantMark.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/skin/MaroviaSkinManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/OfferExecutors.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/levelup/LevelUpItem.h"
#include "ui/hud/levelup/LevelUpProgressBar.h"
#include "ui/hud/levelup/LevelUpdateUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/ports/LevelUpPopupExecutors.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using T = mc::LevelUpItemType;

namespace {

template <class S>
S* Service(Vosk::ILifeScope* scope) {
  return scope ? scope->Get<S>(false) : nullptr;
}

engine::RectTransform* RectOf(engine::Component* c) {
  return c ? static_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

engine::Transform* HudTarget(MainUIExecutor* hud, MainPanelQuery query) {
  if (!hud) return nullptr;
  std::any answer = hud->InvokeReturn(static_cast<int32_t>(query), {});
  if (const auto* ref = std::any_cast<TransformRef>(&answer)) return ref->Get();
  return nullptr;
}

}  // namespace

LevelUpdatePanel::~LevelUpdatePanel() { KillSequences(); }

void LevelUpdatePanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  _saveModel = Service<MaroviaSaveModel>(ThisScope);
  _sceneViewCtrl = Service<SceneViewCtrl>(ThisScope);
  _assetsManager = Service<AssetsManager>(ThisScope);
  _tutorialManager = Service<TutorialManager>(ThisScope);
  _mainUI = Service<MainUIExecutor>(ThisScope);
  // The camera stops taking input; the game goes on.
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(true, PanelName, false);
  engine::Ref<LevelUpdatePanel> self(this);
  Utils::OnClick(continueBtn.Get(), [self] {
    if (LevelUpdatePanel* p = self.Get()) p->OnContinueBtnClick();
  });
  if (_assetsManager) _assetsManager->LoadLevelUpAtlas();
  _animBgDua = UICommon::UISpeedUp(0.25f);
  _animTitleDua = UICommon::UISpeedUp(0.2f);
  _animContinueTextDua = UICommon::UISpeedUp(0.25f);
  _animDismissTextDua = UICommon::UISpeedUp(0.25f);
}

void LevelUpdatePanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _levelUpState = LevelUpState::None;
  const int32_t lv = _saveModel ? _saveModel->GetLv() : 1;
  if (engine::Text* t = lvText.Get()) t->SetText(std::to_string(lv));
  _lvInfo = _assetsManager ? _assetsManager->GetMaroviaLvInfo(lv) : nullptr;
  if (LevelUpProgressBar* bar = progressBar.Get()) {
    bar->_assetsManager = _assetsManager;
    bar->_saveModel = _saveModel;
    bar->Init();
  }
  AddRes();
  InitItems();
  StartAnim();
}

void LevelUpdatePanel::AddRes() {
  _oil = _certificate = _invest = 0;
  if (!_saveModel) return;
  const int32_t lv = _saveModel->GetLv();
  const int32_t from = LevelUpGrantMark::FirstUngranted(lv);
  for (int32_t l = from; l <= lv && _assetsManager; ++l) {
    const MaroviaLvInfo* row = _assetsManager->GetMaroviaLvInfo(l);
    if (!row) continue;
    _oil += std::max(row->LvUpOliReward, 0);
    _certificate += std::max(row->LvUpcertificate, 0);
    _invest += std::max(row->LvUpinvest, 0);
  }
  if (from > lv) return;  // this level was granted already
  LevelUpGrantMark::Set(lv);
  if (_certificate > 0) _saveModel->AddEmployeeCertificate(_certificate, mc::AddPropertyType::LvUp, "");
  if (_oil > 0) _saveModel->AddOil(_oil, mc::AddPropertyType::LvUp, true, "", true);
  if (_invest > 0) _saveModel->AddInvest(_invest, mc::AddPropertyType::lvup, "");
  _saveModel->SaveProperty();
}

void LevelUpdatePanel::InitItems() {
  const int32_t lv = _saveModel ? _saveModel->GetLv() : 1;
  if (_lvInfo) {
    for (T type : _lvInfo->UnlockTypes()) CreateLevelUpItem(type, 0, PortType::None);
    GiftManager& gifts = GiftManager::I();
    if (_lvInfo->EndlessUnlock) gifts.InitEndlessGift();
    if (_lvInfo->LimitedtimeUnlock) gifts.InitSailingStarGift();
    if (_lvInfo->RechargeUnlock) gifts.AddFirstGiftShowBtn();
    if (_lvInfo->InterstitialUnlock) gifts.AddInterstitialGiftShowBtn();
  }
  if (_assetsManager) {
    for (const auto& [id, row] : _assetsManager->GetPortDic()) {
      if (!row || row->UnlockLevel != lv) continue;
      if (id != PortType::None) CreateLevelUpItem(T::Port, 0, id);
      break;
    }
  }
  if (_oil > 0) CreateLevelUpItem(T::Oil, _oil, PortType::None);
  if (_certificate > 0) CreateLevelUpItem(T::Certificate, _certificate, PortType::None);
  if (_invest > 0) CreateLevelUpItem(T::Invest, _invest, PortType::None);

  const size_t n = _levelUpItems.size();
  if (engine::RectTransform* row = rewardCon.Get()) {
    const float width = n == 0 ? 0.0f : static_cast<float>(n) * UnlockItemW + static_cast<float>(n - 1) * UnlockItemPadding;
    row->SetSizeDelta({width, row->sizeDelta().y});
  }
  const float centerH = centerCon ? centerCon->rect().height : 0.0f;
  for (size_t i = 0; i < n; ++i) {
    engine::RectTransform* rect = RectOf(_levelUpItems[i]);
    rect->SetAnchoredPosition({UnlockItemW / 2.0f + (UnlockItemW + UnlockItemPadding) * static_cast<float>(i),
                               -centerH / 2.0f - 35.0f});
    if (engine::CanvasGroup* g = _levelUpItems[i]->canvasGroup.Get()) g->SetAlpha(0.0f);
  }
}

void LevelUpdatePanel::CreateLevelUpItem(T itemType, int32_t value, PortType portType) {
  engine::RectTransform* templ = levelUpItemObj.Get();
  if (!templ || !rewardCon) return;
  templ->gameObject()->SetActive(false);
  engine::GameObject* go = engine::Instantiate(templ->gameObject(), rewardCon.Get());
  go->SetActive(true);
  go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  auto* item = go->GetComponent<LevelUpItem>();
  if (!item) return;
  item->_assetsManager = _assetsManager;
  item->Init(itemType, value, portType);
  _levelUpItems.push_back(item);
  if (itemType == T::Oil) _oilItem = item;
  if (_mainPanelSystemItem == MainPanelSystemItem::None) {
    switch (itemType) {
      case T::Signin: _mainPanelSystemItem = MainPanelSystemItem::SignDay; break;
      case T::Turntable: _mainPanelSystemItem = MainPanelSystemItem::RewardWheel; break;
      case T::DrawUnlock: _mainPanelSystemItem = MainPanelSystemItem::GuestLottery; break;
      default: break;
    }
  }
}

LevelUpItem* LevelUpdatePanel::FindLevelUpItem(T itemType) const {
  for (LevelUpItem* item : _levelUpItems)
    if (item->ItemType() == itemType) return item;
  return nullptr;
}

void LevelUpdatePanel::StartAnim() {
  SetShown(centerCon.Get(), false);
  if (engine::Image* bg = bgImg.Get()) bg->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  if (engine::CanvasGroup* hint = continueText.Get()) hint->SetAlpha(0.0f);
  if (engine::RectTransform* badge = levelCon.Get()) badge->SetLocalScale({0.0f, 0.0f, 0.0f});
  if (engine::RectTransform* stars = starCon.Get()) {
    stars->SetLocalScale({0.2f, 0.2f, 0.2f});
    stars->gameObject()->SetActive(false);
  }
  engine::CanvasGroup* title = titleCanvasGroup.Get();
  engine::RectTransform* titleRect = RectOf(title);
  if (title) {
    _titleWidth = titleRect->sizeDelta().x;
    titleRect->SetSizeDelta({_titleWidth / 2.0f, titleRect->sizeDelta().y});
    title->SetAlpha(0.5f);
    title->gameObject()->SetActive(false);
  }
  engine::Ref<LevelUpdatePanel> self(this);
  _startSeq = engine::Tweens::Sequence();
  if (engine::Image* bg = bgImg.Get()) _startSeq->Append(engine::TweenFade(bg, 0.7f, _animBgDua));
  else _startSeq->AppendInterval(_animBgDua);
  _startSeq->AppendCallback([self] {
    LevelUpdatePanel* p = self.Get();
    if (engine::CanvasGroup* t = p ? p->titleCanvasGroup.Get() : nullptr) t->gameObject()->SetActive(true);
  });
  if (title) {
    _startSeq->Append(engine::TweenFade(title, 1.0f, _animTitleDua));
    _startSeq->Join(engine::TweenSizeDelta(titleRect, {_titleWidth, titleRect->sizeDelta().y}, _animTitleDua));
  } else {
    _startSeq->AppendInterval(_animTitleDua);
  }
  _startSeq->AppendCallback([self] {
    if (LevelUpdatePanel* p = self.Get()) p->ShowLevel();
  });
}

void LevelUpdatePanel::ShowLevel() {
  AudioManager::PlayOnce("se_LevelUp");
  engine::Ref<LevelUpdatePanel> self(this);
  _lvUpSeq = engine::Tweens::Sequence();
  if (engine::RectTransform* badge = levelCon.Get())
    _lvUpSeq->Append(engine::TweenScale(badge, 1.0f, 0.35f)->SetEase(levelScaleCurve));
  else
    _lvUpSeq->AppendInterval(0.35f);
  _lvUpSeq->AppendCallback([self] {
    LevelUpdatePanel* p = self.Get();
    if (engine::RectTransform* stars = p ? p->starCon.Get() : nullptr) stars->gameObject()->SetActive(true);
  });
  if (engine::RectTransform* stars = starCon.Get())
    _lvUpSeq->Append(engine::TweenScale(stars, 1.0f, 0.35f)->SetEase(levelScaleCurve));
  else
    _lvUpSeq->AppendInterval(0.35f);
  if (engine::CanvasGroup* hint = continueText.Get()) _lvUpSeq->Append(engine::TweenFade(hint, 1.0f, _animContinueTextDua));
  else _lvUpSeq->AppendInterval(_animContinueTextDua);
  _lvUpSeq->AppendCallback([self] {
    if (LevelUpdatePanel* p = self.Get()) p->_levelUpState = LevelUpState::LvUpEnd;
  });
}

void LevelUpdatePanel::OnContinueBtnClick() {
  if (_levelUpState == LevelUpState::LvUpEnd) {
    _levelUpState = LevelUpState::WaitRewardsEnd;
    PlayLevelDismissAnim();
    return;
  }
  if (_levelUpState != LevelUpState::ShowRewardsEnd) return;
  _levelUpState = LevelUpState::End;

  auto* coins = Service<CoinAnimUIExecutor>(ThisScope);
  if (_oilItem && coins) {
    if (engine::Transform* target = HudTarget(_mainUI, MainPanelQuery::GetOilRect))
      coins->Show(sys::MakeArgs(_oilItem->transform()->position(), TransformRef(target), mc::GoodsType::Oil));
  }
  engine::Ref<LevelUpdatePanel> self(this);
  _hideSeq = engine::Tweens::Sequence();
  if (engine::CanvasGroup* all = allConCanvasGroup.Get()) _hideSeq->Append(engine::TweenFade(all, 0.0f, 0.25f));
  else _hideSeq->AppendInterval(0.25f);
  LevelUpItem* card = nullptr;
  MainPanelQuery query = MainPanelQuery::GetSignDay;
  switch (_mainPanelSystemItem) {
    case MainPanelSystemItem::SignDay: card = FindLevelUpItem(T::Signin); query = MainPanelQuery::GetSignDay; break;
    case MainPanelSystemItem::RewardWheel: card = FindLevelUpItem(T::Turntable); query = MainPanelQuery::GetTurnTable; break;
    case MainPanelSystemItem::GuestLottery:
      card = FindLevelUpItem(T::DrawUnlock);
      query = MainPanelQuery::GetGuestLotteryBtnRect;
      break;
    default: break;
  }
  engine::RectTransform* icon = card ? card->RewardIconRect() : nullptr;
  if (icon) {
    // Out of the fading content, so it stays seen on its way to the HUD.
    icon->SetParent(transform(), true);
    engine::Transform* target = HudTarget(_mainUI, query);
    const engine::Vector3 to = target ? target->position() : icon->position();
    _hideSeq->Join(engine::TweenMove(icon, to, 1.4f));
    engine::Ref<engine::RectTransform> iconRef(icon);
    _hideSeq->Join(engine::TweenSizeDelta(icon, {100.0f, 100.0f}, 1.4f)->OnComplete([self, iconRef] {
      if (engine::RectTransform* i = iconRef.Get()) i->gameObject()->SetActive(false);
      LevelUpdatePanel* p = self.Get();
      if (p && p->_mainUI) p->_mainUI->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshLimitBtn), {});
    }));
    _hideSeq->AppendInterval(0.5f);
  }
  _hideSeq->AppendCallback([self] {
    LevelUpdatePanel* p = self.Get();
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  });
}

void LevelUpdatePanel::PlayLevelDismissAnim() {
  engine::Ref<LevelUpdatePanel> self(this);
  _levelDismissSeq = engine::Tweens::Sequence();
  engine::RectTransform* badge = levelCon.Get();
  if (badge) _levelDismissSeq->Append(engine::TweenScale(badge, 1.2f, 0.2f));
  else _levelDismissSeq->AppendInterval(0.2f);
  if (engine::CanvasGroup* hint = continueText.Get()) _levelDismissSeq->Join(engine::TweenFade(hint, 0.0f, 0.2f));
  if (badge) _levelDismissSeq->Append(engine::TweenScale(badge, 0.0f, 0.35f));
  else _levelDismissSeq->AppendInterval(0.35f);
  _levelDismissSeq->AppendCallback([self] {
    if (LevelUpdatePanel* p = self.Get()) p->PlayGetRewardAnim();
  });
}

void LevelUpdatePanel::PlayGetRewardAnim() {
  if (engine::CanvasGroup* strip = progressBarCanvasGroup.Get()) {
    engine::RectTransform* rect = RectOf(strip);
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -rect->rect().height});
    strip->SetAlpha(0.0f);
  }
  SetShown(centerCon.Get(), true);
  engine::Ref<LevelUpdatePanel> self(this);
  _showRewardItemSeq = engine::Tweens::Sequence();
  for (size_t i = 0; i < _levelUpItems.size(); ++i) {
    const float at = 0.1f * static_cast<float>(i);
    _showRewardItemSeq->Insert(at, engine::TweenAnchorPosY(RectOf(_levelUpItems[i]), 0.0f, 0.55f)->SetEase(engine::Ease::OutBack));
    if (engine::CanvasGroup* g = _levelUpItems[i]->canvasGroup.Get()) _showRewardItemSeq->Insert(at, engine::TweenFade(g, 1.0f, 0.55f));
  }
  _showRewardItemSeq->AppendCallback([self] {
    if (LevelUpdatePanel* p = self.Get()) p->PlayProgressBarAnim();
  });
}

void LevelUpdatePanel::PlayProgressBarAnim() {
  engine::Ref<LevelUpdatePanel> self(this);
  _playProgressBarSeq = engine::Tweens::Sequence();
  if (engine::CanvasGroup* strip = progressBarCanvasGroup.Get()) {
    _playProgressBarSeq->Append(engine::TweenAnchorPosY(RectOf(strip), 0.0f, 0.5f)->SetEase(engine::Ease::OutBack));
    _playProgressBarSeq->Join(engine::TweenFade(strip, 1.0f, 0.5f));
  } else {
    _playProgressBarSeq->AppendInterval(0.5f);
  }
  _playProgressBarSeq->AppendCallback([self] {
    LevelUpdatePanel* p = self.Get();
    if (!p) return;
    auto shown = [self] {
      LevelUpdatePanel* q = self.Get();
      if (!q) return;
      auto end = [self] {
        LevelUpdatePanel* r = self.Get();
        if (!r) return;
        r->_levelUpState = LevelUpState::ShowRewardsEnd;
        if (r->_mainUI)
          r->_mainUI->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshSystemItemWithoutCon),
                             sys::MakeArgs(r->_mainPanelSystemItem));
      };
      if (engine::CanvasGroup* hint = q->continueText.Get()) {
        engine::TweenFade(hint, 1.0f, q->_animContinueTextDua)->OnComplete(end);
      } else {
        end();
      }
    };
    if (LevelUpProgressBar* bar = p->progressBar.Get()) bar->PlayAnim(shown);
    else shown();
  });
}

void LevelUpdatePanel::KillSequences() {
  for (auto* s : {&_startSeq, &_lvUpSeq, &_showRewardItemSeq, &_levelDismissSeq, &_playProgressBarSeq, &_hideSeq})
    if (*s) (*s)->Kill();
}

void LevelUpdatePanel::OnHide() {
  KillSequences();
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(false, PanelName, false);
  AutoPopLayerManger& queue = AutoPopLayerManger::I();
  auto* skins = Service<MaroviaSkinManager>(ThisScope);
  const bool hullCeremony = skins && skins->IsShowShipLvUp();
  if (hullCeremony) {
    queue.Clear();
  } else if (_tutorialManager) {
    _tutorialManager->ClearAreaStep();
    _tutorialManager->RecruitEmployee();
    _tutorialManager->DIY();
  }
  GiftManager& gifts = GiftManager::I();
  auto queuePack = [&](const char* id) {
    if (gifts.GetProgressGiftId(id)) return;
    gifts.AddProgressGiftId(id, 0);
    if (auto* pack = Service<ProgressGiftExecutor>(ThisScope)) queue.AddPopData(pack, sys::MakeArgs(std::string(id)), false);
  };
  if (_lvInfo && _lvInfo->NavigationUnlock) queuePack(GiftManager::gift_navigation_b);
  if (_lvInfo && _lvInfo->LimitedtimeUnlock) {
    if (auto* star = Service<SailingStarGiftExecutor>(ThisScope)) queue.AddPopData(star, {}, false);
  }
  if (_lvInfo && _lvInfo->LuxuriousUnlock) queuePack(GiftManager::gift_luxurious_b);
  if (_mainUI) _mainUI->Invoke(static_cast<int32_t>(MainPanelMsg::CheckFloorUnlock), {});
  if (hullCeremony) {
    if (auto* hull = Service<ShipBodyLevelUpUIExecutor>(ThisScope)) queue.InsertPopDataAtFirst(hull, {}, true, false);
  } else {
    queue.StartPopList(false, false);
  }
  UIPanel::OnHide();
  if (_assetsManager) _assetsManager->ReleaseLevelUpAtlas();
  if (_mainUI) _mainUI->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshLimitBtn), {});
}

void LevelUpdatePanel::OnDestroy() {
  KillSequences();
  UIPanel::OnDestroy();
}

ENGINE_COMPONENT_FIELDS(LevelUpdatePanel, "LevelUpdatePanel", [](engine::FieldList<LevelUpdatePanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("continueBtn", &LevelUpdatePanel::continueBtn);
  f.Link("bgImg", &LevelUpdatePanel::bgImg);
  f.Link("titleCanvasGroup", &LevelUpdatePanel::titleCanvasGroup);
  f.Link("allConCanvasGroup", &LevelUpdatePanel::allConCanvasGroup);
  f.Link("progressBarCanvasGroup", &LevelUpdatePanel::progressBarCanvasGroup);
  f.Link("continueText", &LevelUpdatePanel::continueText);
  f.Link("lvText", &LevelUpdatePanel::lvText);
  f.Link("levelCon", &LevelUpdatePanel::levelCon);
  f.Link("starCon", &LevelUpdatePanel::starCon);
  f.Link("centerCon", &LevelUpdatePanel::centerCon);
  f.Link("rewardCon", &LevelUpdatePanel::rewardCon);
  f.Parsed("levelScaleCurve", &LevelUpdatePanel::levelScaleCurve, [](const engine::ComponentFields& fields, const std::string& n) {
    engine::AnimationCurve curve;
    std::string error;
    if (const sys::Json* raw = fields.Raw(n); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error))
      fields.Warn(n, error);
    return curve;
  });
  f.Link("levelUpItemObj", &LevelUpdatePanel::levelUpItemObj);
  f.Link("progressBar", &LevelUpdatePanel::progressBar);
});

LevelUpdateUIExecutor::~LevelUpdateUIExecutor() = default;
const sys::TypeInfo& LevelUpdateUIExecutor::PanelType() const { return sys::TypeOf<LevelUpdatePanel>(); }

}  // namespace Marovia
