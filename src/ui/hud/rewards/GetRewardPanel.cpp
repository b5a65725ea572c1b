#include "ui/hud/rewards/GetRewardPanel.h"

#include <algorithm>
#include <cmath>

#include "common/ads/ADManager.h"
#include "common/audio/AudioManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "progression/ProgressionManagers.h"
#include "progression/ProgressionExecutors.h"
#include "seasonal/SeasonalExecutors.h"
#include "store/offers/GiftManager.h"
#include "store/offers/OfferExecutors.h"
#include "store/shop/ShopExecutors.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/rewards/GetRewardItem.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/levelup/LevelUpdateUIExecutor.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {

void SetShown(const engine::Ref<engine::RectTransform>& node, bool shown) {
  if (engine::RectTransform* r = node.Get()) r->gameObject()->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

bool IsOpen(Vosk::UIExecutor* executor) {
  Vosk::UIPanel* panel = executor ? executor->GetPanel() : nullptr;
  return panel && panel->gameObject()->activeInHierarchy();
}

engine::Transform* Target(Vosk::IExecutor* executor, int32_t id) {
  if (!executor) return nullptr;
  std::any answer = executor->InvokeReturn(id, {});
  if (const auto* ref = std::any_cast<TransformRef>(&answer)) return ref->Get();
  return nullptr;
}

}  // namespace

GetRewardPanel::~GetRewardPanel() { KillSequences(); }

bool GetRewardPanel::SettleByDiamond(int32_t e, int32_t g, bool advertReady) {
  if (static_cast<int64_t>(e) > 3 * static_cast<int64_t>(g)) return true;
  return !advertReady;
}

int32_t GetRewardPanel::SettlementDiamondPrice(int32_t e, int32_t g) {
  // An empty grade reward would make the quotient infinite; it is priced at the floor of the range.
  if (g == 0) return 1;
  const float quotient = std::floor(static_cast<float>(e) / (3.0f * static_cast<float>(g)));
  if (!(quotient >= 0.0f)) return 1;
  return std::clamp(static_cast<int32_t>(std::min(quotient * 10.0f, 200.0f)), 1, 200);
}

void GetRewardPanel::SortRewardInfo(std::vector<std::shared_ptr<RewardInfo>>& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (a->Type != b->Type) return static_cast<int32_t>(a->Type) < static_cast<int32_t>(b->Type);
    if (a->Type == mc::GoodsType::RoleShred)
      return static_cast<int32_t>(a->RewardShredType) < static_cast<int32_t>(b->RewardShredType);
    return false;
  });
}

void GetRewardPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  engine::Ref<GetRewardPanel> self(this);
  auto bind = [self](engine::Button* b, void (GetRewardPanel::*handler)()) {
    if (!b) return;
    b->onClick().RemoveAllListeners();
    b->onClick().AddListener([self, handler] {
      if (GetRewardPanel* p = self.Get()) (p->*handler)();
    });
  };
  bind(GetRewardBtn.Get(), &GetRewardPanel::OnClickGetRewardBtn);
  bind(bgBtn.Get(), &GetRewardPanel::OnClickGetRewardBtn);
  bind(GetDoubleRewardBtn.Get(), &GetRewardPanel::OnClickGetDoubleRewardBtn);
  SetShown(GetRewardBtn, false);
  SetShown(GetDoubleRewardBtn, false);
  if (engine::Button* b = bgBtn.Get()) b->SetEnabled(true);
  SetShown(GetRewardText, true);
}

void GetRewardPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _getRewardInfo = args.empty() ? nullptr : sys::ArgAt<std::shared_ptr<GetRewardInfo>>(args, 0);
  if (!_getRewardInfo) _getRewardInfo = std::make_shared<GetRewardInfo>();
  GetRewardInfo& info = *_getRewardInfo;
  auto* ads = Service<ADManager>(ThisScope);
  float rowY = NormalTypeItemContentY;
  if (info.Type == mc::GetRewardPanelType::SignDay) {
    _addPropertyType = mc::AddPropertyType::SignDay;
    _adId = "ad_sign";
    rowY = ButtonTypeItemContentY;
  } else if (info.Type == mc::GetRewardPanelType::Settlement) {
    _addPropertyType = mc::AddPropertyType::Settlement_bill_double;
    _adId = "ad_morereward";
    auto* assets = Service<AssetsManager>(ThisScope);
    auto* save = Service<MaroviaSaveModel>(ThisScope);
    gradeReward = assets && save ? assets->GetMaroviaLvGradeReward(save->GetLv()) : 0;
    earning = info.RewardInfos.empty() || !info.RewardInfos.front() ? 0 : info.RewardInfos.front()->Value();
    settlmentIsDiamondPay = SettleByDiamond(earning, gradeReward, ads && ads->HasIncentiveVideo());
    gasDiamind = settlmentIsDiamondPay ? SettlementDiamondPrice(earning, gradeReward) : 0;
    if (engine::Text* t = DiamondGetRewardText.Get()) t->SetText(std::to_string(gasDiamind));
    rowY = ButtonTypeItemContentY;
    RefreshSettleBtn();
  }
  if (engine::RectTransform* row = itemContent.Get()) row->SetAnchoredPosition({row->anchoredPosition().x, rowY});
  if (info.CanWatchAD && ads) {
    _listening = true;
    engine::Ref<GetRewardPanel> self(this);
    ads->AddIncentiveListener({this, PanelName}, [self](bool ready) {
      if (GetRewardPanel* p = self.Get()) p->UpdateBtn(ready);
    });
  }
  info.RewardInfos.erase(std::remove(info.RewardInfos.begin(), info.RewardInfos.end(), nullptr), info.RewardInfos.end());
  SortRewardInfo(info.RewardInfos);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, PanelName, false);
  MaroviaManager::I().Pause(PanelName);

  const size_t n = info.RewardInfos.size();
  if (engine::RectTransform* row = itemContent.Get()) {
    const float width = n == 0 ? 0.0f : static_cast<float>(n) * ItemWidth + static_cast<float>(n - 1) * ItemPadding;
    row->SetSizeDelta({width, row->sizeDelta().y});
  }
  engine::RectTransform* templ = rewardItemObj.Get();
  if (templ) templ->gameObject()->SetActive(false);
  for (size_t i = 0; i < n && templ && itemContent; ++i) {
    engine::GameObject* go = engine::Instantiate(templ->gameObject(), itemContent.Get());
    go->SetActive(true);
    auto* item = go->GetComponent<GetRewardItem>();
    if (!item) continue;
    item->Init(info.RewardInfos[i], info.diyShinId, info.BuildingType);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->SetAnchoredPosition({ItemWidth / 2.0f + (ItemWidth + ItemPadding) * static_cast<float>(i), 0.0f});
    _items.push_back(item);
  }
  SetShown(BtnContent, false);
  ShowAnim();
}

void GetRewardPanel::RefreshSettleBtn() {
  if (engine::Button* b = bgBtn.Get()) b->SetEnabled(false);
  SetShown(GetRewardText, false);
  SetShown(GetRewardBtn, true);
  SetShown(GetDoubleRewardBtn, true);
  SetShown(GetDoubleReward, !settlmentIsDiamondPay);
  SetShown(DiamondGetReward, settlmentIsDiamondPay);
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const int32_t d = save ? save->GetDiamond() : 0;
  SetShown(describeCon, d >= gasDiamind);
  SetShown(adDataMono, d >= gasDiamind);
  if (d < gasDiamind) {
    if (engine::Image* img = adBtnImg.Get()) img->SetSprite(graySp);
    SetShown(GetDoubleRewardBtn, false);
    return;
  }
  if (engine::Image* img = adBtnImg.Get()) img->SetSprite(yellowSp);
  int32_t c = 0;
  if (auto* assets = Service<AssetsManager>(ThisScope)) {
    if (const auto* rows = assets->GetGoodsConfigs(mc::GoodsType::coin)) {
      for (const auto& row : *rows) {
        if (row && row->CostType == mc::CostType::Ad) {
          c = BuildingManager::I().ShopRewardCoin(row->Value);
          break;
        }
      }
    }
  }
  // The shop's advert coin pack already pays as much: no doubling offered.
  SetShown(GetDoubleRewardBtn, c < earning);
  if (!settlmentIsDiamondPay) {
    if (auto* track = Service<TrackManager>(ThisScope)) track->ADBtnShow(_adId, true);
  }
}

void GetRewardPanel::UpdateBtn(bool ready) {
  const bool v = _getRewardInfo && _getRewardInfo->CanWatchAD && ready;
  SetShown(GetRewardBtn, v);
  SetShown(GetDoubleRewardBtn, v);
  SetShown(describeCon, v);
  if (engine::Button* b = bgBtn.Get()) b->SetEnabled(!v);
  SetShown(GetRewardText, !v);
  if (auto* track = Service<TrackManager>(ThisScope)) track->ADBtnShow(_adId, ready);
}

void GetRewardPanel::ShowAnim() {
  engine::Ref<GetRewardPanel> self(this);
  const float panelH = transform() ? static_cast<engine::RectTransform*>(transform())->rect().height : 0.0f;
  for (GetRewardItem* item : _items) {
    auto* rect = static_cast<engine::RectTransform*>(item->transform());
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -(panelH + rect->rect().height) / 2.0f - 35.0f});
  }
  engine::CanvasGroup* title = titleCanvasGroup.Get();
  engine::RectTransform* titleSize = titleRect.Get();
  const engine::Vector2 fullTitle = titleSize ? titleSize->sizeDelta() : engine::Vector2{};
  if (engine::Image* bg = bgImg.Get()) bg->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  if (titleSize) titleSize->SetSizeDelta({fullTitle.x / 2.0f, fullTitle.y});
  if (title) {
    title->SetAlpha(0.5f);
    title->gameObject()->SetActive(false);
  }
  _seq = engine::Tweens::Sequence();
  if (engine::Image* bg = bgImg.Get()) _seq->Append(engine::TweenColor(bg, engine::Color(0.0f, 0.0f, 0.0f, 0.7f), 0.25f));
  else _seq->AppendInterval(0.25f);
  engine::Ref<engine::CanvasGroup> titleRef(title);
  _seq->AppendCallback([titleRef] {
    if (engine::CanvasGroup* t = titleRef.Get()) t->gameObject()->SetActive(true);
  });
  if (title) _seq->Append(engine::TweenFade(title, 1.0f, 0.2f));
  else _seq->AppendInterval(0.2f);
  if (titleSize) _seq->Join(engine::TweenSizeDelta(titleSize, fullTitle, 0.2f));
  _seq->AppendCallback([self] {
    if (GetRewardPanel* p = self.Get()) p->ShowReward();
  });
}

void GetRewardPanel::ShowReward() {
  AudioManager::PlayOnce("se_Reward");
  engine::Ref<GetRewardPanel> self(this);
  _showReward = engine::Tweens::Sequence();
  GetRewardItem* progress = nullptr;
  GetRewardItem* conversion = nullptr;
  for (size_t i = 0; i < _items.size(); ++i) {
    auto* rect = static_cast<engine::RectTransform*>(_items[i]->transform());
    _showReward->Insert(0.1f * static_cast<float>(i),
                        engine::TweenAnchorPosY(rect, 0.0f, 0.4f)->SetEase(engine::Ease::OutBack));
    const auto& info = _items[i]->Info;
    if (info && info->Type == mc::GoodsType::RoleShred) {
      if (info->RewardShredType == mc::RewardShredType::Progress) progress = _items[i];
      if (info->RewardShredType == mc::RewardShredType::Conversion) conversion = _items[i];
    }
  }
  engine::Ref<GetRewardItem> prog(progress);
  engine::Ref<GetRewardItem> conv(conversion);
  _showReward->AppendCallback([self, prog, conv] {
    auto end = [self] {
      if (GetRewardPanel* p = self.Get()) p->AllAnimEnd();
    };
    auto convert = [conv, end] {
      if (GetRewardItem* c = conv.Get()) c->PlayShredConversionAnim(end);
      else end();
    };
    if (GetRewardItem* p = prog.Get()) p->PlayShredProgressAnim(convert);
    else convert();
  });
}

void GetRewardPanel::AllAnimEnd() {
  SetShown(BtnContent, true);
  _canClose = true;
}

void GetRewardPanel::OnClickGetRewardBtn() {
  if (!_canClose) return;
  _canClose = false;
  if (_getRewardInfo->Type != mc::GetRewardPanelType::Settlement) {
    PlayRewardAnim();
    return;
  }
  if (auto* ads = Service<ADManager>(ThisScope)) ads->ShowInterstitial("int_voyageend");
  if (_continueSeq) _continueSeq->Kill();
  _continueSeq = engine::Tweens::Sequence();
  ContinueSeqEnd();
  SavingGiftAnima(GetRewardBtn ? GetRewardBtn->transform() : nullptr);
}

void GetRewardPanel::PlayRewardAnim() {
  engine::Ref<GetRewardPanel> self(this);
  if (_continueSeq) _continueSeq->Kill();
  _continueSeq = engine::Tweens::Sequence();
  for (size_t i = 0; i < _items.size(); ++i) {
    const float t = 0.1f * static_cast<float>(i);
    engine::Transform* tr = _items[i]->transform();
    engine::Ref<GetRewardItem> item(_items[i]);
    _continueSeq->Insert(t, engine::TweenScale(tr, 1.1f, 0.1f));
    _continueSeq->InsertCallback(t + 0.05f, [self, item] {
      GetRewardPanel* p = self.Get();
      if (p && item) p->Fly(item.Get());
    });
    _continueSeq->Insert(t + 0.1f, engine::TweenScale(tr, 0.0f, 0.2f));
  }
  ContinueSeqEnd();
}

void GetRewardPanel::Fly(GetRewardItem* item) {
  Vosk::ILifeScope* scope = ThisScope;
  auto* coins = Service<CoinAnimUIExecutor>(scope);
  if (!coins) return;
  auto* main = Service<MainUIExecutor>(scope);
  auto* diy = Service<DiyUIExecutor>(scope);
  auto* shop = Service<ShopPanelUIExecutor>(scope);
  auto* staff = Service<EmployeeInfoExecutor>(scope);
  engine::Transform* target = nullptr;
  const mc::GoodsType type = item->GetItemType();
  switch (type) {
    case mc::GoodsType::coin:
      target = IsOpen(diy) && !IsOpen(shop) ? Target(diy, 10) : Target(main, static_cast<int32_t>(MainPanelQuery::GetCoinIcon));
      break;
    case mc::GoodsType::diamond:
      target = IsOpen(shop)  ? Target(shop, 6)
               : IsOpen(diy) ? Target(diy, 11)
                             : Target(main, static_cast<int32_t>(MainPanelQuery::GetDiamondIcon));
      break;
    case mc::GoodsType::Oil: target = Target(main, static_cast<int32_t>(MainPanelQuery::GetOilRect)); break;
    case mc::GoodsType::Exp: target = Target(main, static_cast<int32_t>(MainPanelQuery::GetExpIcon)); break;
    case mc::GoodsType::EmployeeCertificate:
      if (staff && staff->GetPanel()) {
        engine::Transform* icon = Target(staff, 2);
        if (icon && icon->parent() && icon->parent()->gameObject()->activeInHierarchy()) target = icon;
      }
      break;
    default: break;
  }
  if (!target) return;
  coins->Show(sys::MakeArgs(item->transform()->position(), TransformRef(target), type));
}

void GetRewardPanel::ContinueSeqEnd() {
  engine::Ref<GetRewardPanel> self(this);
  if (engine::CanvasGroup* all = allConCanvasGroup.Get()) _continueSeq->Append(engine::TweenFade(all, 0.0f, 0.25f));
  else _continueSeq->AppendInterval(0.25f);
  _continueSeq->AppendCallback([self] {
    GetRewardPanel* p = self.Get();
    if (!p) return;
    if (p->_getRewardInfo->ShowLvUp) {
      if (auto* levelUp = Service<LevelUpdateUIExecutor>(p->ThisScope))
        AutoPopLayerManger::I().InsertPopDataAtFirst(levelUp, {}, true, false);
    }
    if (p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  });
}

void GetRewardPanel::SavingGiftAnima(engine::Transform* tran) {
  if (!tran || GiftManager::I().SavingGiftDiamond < 1) return;
  GiftManager::I().SaveStartSavingGiftData();
  auto* coins = Service<CoinAnimUIExecutor>(ThisScope);
  engine::Transform* target =
      Target(Service<MainUIExecutor>(ThisScope), static_cast<int32_t>(MainPanelQuery::GetSavingDiamondBtn));
  if (coins && target) coins->Show(sys::MakeArgs(tran->position(), TransformRef(target), mc::GoodsType::diamond));
}

void GetRewardPanel::OnClickGetDoubleRewardBtn() {
  if (!_canClose) return;
  if (_getRewardInfo->Type == mc::GetRewardPanelType::SignDay) {
    ShowSignAd();
  } else if (_getRewardInfo->Type == mc::GetRewardPanelType::Settlement) {
    if (!settlmentIsDiamondPay) {
      ShowSettlementAd();
      return;
    }
    auto* save = Service<MaroviaSaveModel>(ThisScope);
    if (!save || save->GetDiamond() < gasDiamind) return;
    _canClose = false;
    save->ReduceDiamond(gasDiamind);
    save->AddCoin(earning, _addPropertyType, false, "");
    if (auto* track = Service<TrackManager>(ThisScope)) {
      track->SettlementCount();
      track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::bill_double, gasDiamind, 0, 0);
    }
    PlayRewardAnim();
    SavingGiftAnima(GetDoubleRewardBtn ? GetDoubleRewardBtn->transform() : nullptr);
  }
}

void GetRewardPanel::ShowSignAd() {
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  _canClose = false;
  engine::Ref<GetRewardPanel> self(this);
  ads->ShowIncentiveVideo(_adId, [self](bool rewarded) {
    GetRewardPanel* p = self.Get();
    if (!p) return;
    if (!rewarded) {
      p->_canClose = true;
      return;
    }
    auto* save = Service<MaroviaSaveModel>(p->ThisScope);
    for (GetRewardItem* item : p->_items) {
      const auto& info = item->Info;
      if (!info) continue;
      const int32_t a = info->Value();
      info->SetValue(2 * a);
      item->OnRefreshText(2 * a);
      if (!save) continue;
      const auto why = mc::AddPropertyType::SignDay;
      switch (info->Type) {
        case mc::GoodsType::coin: save->AddCoin(a, why, false, ""); break;
        case mc::GoodsType::diamond: save->AddDiamond(a, why, false, ""); break;
        case mc::GoodsType::Oil: save->AddOil(a, why, true, "", false); break;
        case mc::GoodsType::EmployeeCertificate: save->AddEmployeeCertificate(a, why, ""); break;
        case mc::GoodsType::MergeUnlockKey: save->AddMergeUnlockKey(a, why); break;
        default: break;  // shown doubled only
      }
    }
    p->PlayRewardAnim();
  });
}

void GetRewardPanel::ShowSettlementAd() {
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  _canClose = false;
  engine::Ref<GetRewardPanel> self(this);
  ads->ShowIncentiveVideo(_adId, [self](bool rewarded) {
    GetRewardPanel* p = self.Get();
    if (!p) return;
    if (!rewarded) {
      p->_canClose = true;
      return;
    }
    if (auto* save = Service<MaroviaSaveModel>(p->ThisScope)) save->AddCoin(p->earning, p->_addPropertyType, false, "");
    p->SavingGiftAnima(p->GetDoubleRewardBtn ? p->GetDoubleRewardBtn->transform() : nullptr);
    p->PlayRewardAnim();
  });
}

void GetRewardPanel::KillSequences() {
  for (auto* s : {&_seq, &_showReward, &_continueSeq})
    if (*s) (*s)->Kill();
}

void GetRewardPanel::OnHide() {
  KillSequences();
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, PanelName, false);
  MaroviaManager::I().Resume(PanelName);
  AudioManager::StopSound();
  if (_getRewardInfo && _getRewardInfo->OnComplete) _getRewardInfo->OnComplete();
  if (auto* tutorial = Service<TutorialManager>(ThisScope)) tutorial->MissionRewardStep6();
  if (_listening) {
    if (auto* ads = Service<ADManager>(ThisScope)) ads->RemoveIncentiveListener({this, PanelName});
    _listening = false;
  }
  if (_getRewardInfo) FollowUps(*_getRewardInfo);
  UIPanel::OnHide();
}

void GetRewardPanel::FollowUps(const GetRewardInfo& info) {
  auto* tutorial = Service<TutorialManager>(ThisScope);
  const bool noTutorial = !tutorial || tutorial->CurMode == mc::TutMode::None;
  switch (info.Type) {
    case mc::GetRewardPanelType::Settlement: {
      if (tutorial) {
        tutorial->SetPort();
        tutorial->Rate();
      }
      auto& piggy = GiftManager::I().giftSaveData;
      if (piggy.giftState == 1 && !piggy.isFirstShow) {
        piggy.isFirstShow = true;
        GiftManager::I().SaveSavingGiftData();
        if (auto* bank = Service<SavingGiftExecutor>(ThisScope); bank && noTutorial) bank->Show({});
      }
      AutoPopLayerManger::I().PopNextUIExecutor();
      break;
    }
    case mc::GetRewardPanelType::Mission:
      if (!noTutorial || info.ShowLvUp || info.ShowReplenishRoleType != mc::RoleType::None) break;
      if (tutorial && (tutorial->RecruitEmployee() || tutorial->DIY())) break;
      if (auto* mission = Service<MissionUIExecutor>(ThisScope)) mission->Show(sys::MakeArgs(info.AddPassCardExp));
      break;
    case mc::GetRewardPanelType::TaskCard:
      if (auto* missions = Service<MissionManager>(ThisScope)) missions->GetCurMissionFirstId();
      break;
    case mc::GetRewardPanelType::FindGoods:
      if (tutorial) tutorial->FindGoods10();
      break;
    case mc::GetRewardPanelType::EndlessGift:
      if (auto* endless = Service<EndlessGiftExecutor>(ThisScope); endless && noTutorial) endless->Show(sys::MakeArgs(true));
      break;
    case mc::GetRewardPanelType::ChristmasScoreRewardPanel:
      if (auto* trophy = Service<ChristmasScoreRewardExecutor>(ThisScope)) trophy->Invoke(ShowTrophyDesViewInvoke, {});
      break;
    default: break;
  }
  if (info.ShowReplenishRoleType != mc::RoleType::None) {
    if (auto* roles = Service<NewRolePanelExecutor>(ThisScope)) {
      auto list = std::make_shared<NewRoleInfoList>();
      list->push_back(std::make_shared<NewRoleInfo>(info.ShowReplenishRoleType, false, 0));
      roles->Show(sys::MakeArgs(list));
    }
  }
}

void GetRewardPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("GetRewardBtn", GetRewardBtn);
  f.Reference("GetDoubleRewardBtn", GetDoubleRewardBtn);
  f.Reference("bgBtn", bgBtn);
  f.Reference("BtnContent", BtnContent);
  f.Reference("GetDoubleReward", GetDoubleReward);
  f.Reference("DiamondGetReward", DiamondGetReward);
  f.Reference("describeCon", describeCon);
  f.Reference("itemContent", itemContent);
  f.Reference("titleCanvasGroup", titleCanvasGroup);
  f.Reference("allConCanvasGroup", allConCanvasGroup);
  f.Reference("rewardItemObj", rewardItemObj);
  f.Reference("GetRewardText", GetRewardText);
  f.Reference("DiamondGetRewardText", DiamondGetRewardText);
  f.Reference("adBtnImg", adBtnImg);
  f.Reference("adDataMono", adDataMono);
  f.Reference("bgImg", bgImg);
  f.Reference("titleRect", titleRect);
  yellowSp = f.GetSprite("yellowSp");
  graySp = f.GetSprite("graySp");
}

ENGINE_TEMPLATE_COMPONENT(GetRewardPanel, "GetRewardPanel");

GetRewardUIExecutor::GetRewardUIExecutor() = default;
GetRewardUIExecutor::~GetRewardUIExecutor() = default;
const sys::TypeInfo& GetRewardUIExecutor::PanelType() const { return sys::TypeOf<GetRewardPanel>(); }

}  // namespace Marovia
