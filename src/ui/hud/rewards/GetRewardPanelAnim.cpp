/*
 * Runs the timed stages of the pop-up: entrance, collection and closing. ShowAnim leads to
 * ShowReward, then to the optional shred steps and AllAnimEnd, which sets _canClose and so lets
 * taps through. Collecting clears that flag, pops the cards, sends goods towards their counters,
 * and ends in ContinueSeqEnd, which fades the content and hides the panel. Callbacks hold Ref
 * handles and test them, because a panel or card may be gone when a tween reaches them.
 */
#include "ui/hud/rewards/GetRewardPanel.h"
#include "framework/scope/Send.h"
#include "runtime/core/BoxRead.h"
#include "store/shop/ShopPanelMsg.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/rewards/GetRewardPanelParts.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"
#include "ui/hud/MainPanelMsg.h"
#include "common/ads/ADManager.h"
#include "common/audio/AudioManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "store/offers/GiftManager.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/rewards/GetRewardItem.h"
#include "ui/hud/levelup/LevelUpdateUIExecutor.h"
#include "engine/math/Color.h"
#include "framework/scope/RoleInterfaces.h"
#include "framework/scope/ILifeScope.h"
#include "engine/tween/Sequence.h"
#include "engine/core/Transform.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UIPanel.h"
#include "engine/math/Vector2.h"
#include "ui/staff/EmployeeInfoPanelMsg.h"

namespace Marovia {

namespace {

// A missing executor, a panel not yet created and an inactive panel all count as closed.
bool IsOpen(Vosk::UIExecutor* executor) {
  Vosk::UIPanel* panel = executor ? executor->GetPanel() : nullptr;
  return panel && panel->gameObject()->activeInHierarchy();
}

// Asks another panel's executor for a transform by message, and gives null when the reply holds no
// TransformRef.
template <class Query>
engine::Transform* Target(Vosk::IExecutor* executor, Query id) {
  return sys::UnboxOr<TransformRef>(SendReturn(executor, id), nullptr).Get();
}

}  // namespace

void GetRewardPanel::ShowAnim() {
  engine::Ref<GetRewardPanel> self(this);
  const float panelH = transform() ? static_cast<engine::RectTransform*>(transform())->rect().height : 0.0f;
  for (GetRewardItem* item : _items) {
    auto* rect = static_cast<engine::RectTransform*>(item->transform());
    // Starts the card below the panel while keeping its x. With a panel height of 1080 and a card
    // height of 300, y is -(1380 / 2) - 35 = -725; with a centred pivot its top edge is then at
    // -575, 35 under the half height of 540.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -(panelH + rect->rect().height) / 2.0f - 35.0f});
  }
  engine::CanvasGroup* title = titleCanvasGroup.Get();
  engine::RectTransform* titleSize = titleRect.Get();
  // The full size is read before the title is halved, because it is the target of the widening
  // tween.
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
  // Join runs the widening alongside the fade, so both finish at 0.25 + 0.2 = 0.45 seconds and the
  // cards begin to rise then.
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
    // Starts are staggered by 0.1 seconds. Three cards start at 0, 0.1 and 0.2 and the last lands
    // at 0.6; OutBack carries each slightly past its place before it settles.
    _showReward->Insert(0.1f * static_cast<float>(i),
                        engine::TweenAnchorPosY(rect, 0.0f, 0.4f)->SetEase(engine::Ease::OutBack));
    const auto& info = _items[i]->Info;
    if (info && info->Type == mc::GoodsType::RoleShred) {
      // One card of each shred kind is kept; if several match, the last in the row is the one
      // animated.
      if (info->RewardShredType == mc::RewardShredType::Progress) progress = _items[i];
      if (info->RewardShredType == mc::RewardShredType::Conversion) conversion = _items[i];
    }
  }
  engine::Ref<GetRewardItem> prog(progress);
  engine::Ref<GetRewardItem> conv(conversion);
  // Appended after the last landing, so shred steps never overlap the rise. A missing card skips
  // its step, and the chain still reaches AllAnimEnd.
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

// The end of the entrance: from here on collect, double and Escape are accepted.
void GetRewardPanel::AllAnimEnd() {
  SetActive(BtnContent, true);
  _canClose = true;
}

void GetRewardPanel::OnClickGetRewardBtn() {
  if (!_canClose) return;
  // Cleared at once so that a second tap cannot start another closing sequence.
  _canClose = false;
  // A settlement skips the popping cards and the coin flight here, and goes straight to the fade
  // after requesting an interstitial.
  if (_getRewardInfo->Type != mc::GetRewardPanelType::Settlement) {
    PlayRewardAnim();
    return;
  }
  if (auto* ads = Service<ADManager>(ThisScope)) ads->ShowInterstitial("int_voyageend");
  if (_continueSeq) _continueSeq->Kill();
  _continueSeq = engine::Tweens::Sequence();
  // Needs the fresh _continueSeq created just above, because it only appends to it.
  ContinueSeqEnd();
  SavingGiftAnima(GetRewardBtn ? GetRewardBtn->transform() : nullptr);
}

void GetRewardPanel::PlayRewardAnim() {
  engine::Ref<GetRewardPanel> self(this);
  // An earlier closing sequence is stopped so that two of them cannot both hide the panel.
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

// Purely visual: no balance changes here. The target is the counter on whichever panel is open,
// and goods without a visible target vanish without a flight.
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
      // The DIY counter is used only while the shop is closed; with the shop open, coins fly to
      // the main panel's icon.
      target = IsOpen(diy) && !IsOpen(shop) ? Target(diy, DiyUIMsg::GetCoinIcon) : Target(main, MainPanelQuery::GetCoinIcon);
      break;
    case mc::GoodsType::diamond:
      // The order matters when both panels are open: the shop's diamond icon wins over the DIY
      // one, and the main panel is the fallback.
      target = IsOpen(shop)  ? Target(shop, ShopPanelQuery::GetDiamondIcon)
               : IsOpen(diy) ? Target(diy, DiyUIMsg::GetDiamondIcon)
                             : Target(main, MainPanelQuery::GetDiamondIcon);
      break;
    case mc::GoodsType::Oil: target = Target(main, MainPanelQuery::GetOilRect); break;
    case mc::GoodsType::Exp: target = Target(main, MainPanelQuery::GetExpIcon); break;
    case mc::GoodsType::EmployeeCertificate:
      if (staff && staff->GetPanel()) {
        engine::Transform* icon = Target(staff, EmployeeInfoPanelQuery::GetEmpIcon);
        // The icon's parent must be active in the hierarchy, otherwise the certificate would fly
        // to a spot the player cannot see.
        if (icon && icon->parent() && icon->parent()->gameObject()->activeInHierarchy()) target = icon;
      }
      break;
    default: break;
  }
  if (!target) return;
  coins->Show(sys::MakeArgs(item->transform()->position(), TransformRef(target), type));
}

// Expects a live _continueSeq and adds the common ending, after whatever the caller has already
// placed in it.
void GetRewardPanel::ContinueSeqEnd() {
  engine::Ref<GetRewardPanel> self(this);
  if (engine::CanvasGroup* all = allConCanvasGroup.Get()) _continueSeq->Append(engine::TweenFade(all, 0.0f, 0.25f));
  else _continueSeq->AppendInterval(0.25f);
  _continueSeq->AppendCallback([self] {
    GetRewardPanel* p = self.Get();
    if (!p) return;
    // The level-up panel is queued ahead of other pop-ups before this one hides, because the
    // settlement follow-up takes the next entry from that queue.
    if (p->_getRewardInfo->ShowLvUp) {
      if (auto* levelUp = Service<LevelUpdateUIExecutor>(p->ThisScope))
        AutoPopLayerManger::I().InsertPopDataAtFirst(levelUp, {}, true, false);
    }
    if (p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  });
}

// Does nothing without a start point or with less than 1 saved diamond. The saving data is stored
// before the target lookup, so it does not depend on the flight being shown.
void GetRewardPanel::SavingGiftAnima(engine::Transform* tran) {
  if (!tran || GiftManager::I().SavingGiftDiamond < 1) return;
  GiftManager::I().SaveStartSavingGiftData();
  auto* coins = Service<CoinAnimUIExecutor>(ThisScope);
  engine::Transform* target =
      Target(Service<MainUIExecutor>(ThisScope), MainPanelQuery::GetSavingDiamondBtn);
  if (coins && target) coins->Show(sys::MakeArgs(tran->position(), TransformRef(target), mc::GoodsType::diamond));
}

}  // namespace Marovia
