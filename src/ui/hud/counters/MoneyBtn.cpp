/*
 * Shows the save's coins twice, as BigNum text on the counter and as a whole count in a bubble.
 * Init stores the tap settings, subscribes to coin changes and draws both without animation. An
 * animated change goes through RefreshUI to CoinConAnimation, which pops the counter text and, on
 * the main panel, also runs CoinNumAnima. The bubble is lifted out of its parent while open, so
 * Init must record its position in pos before CoinNumAnima uses it.
 */
#include "ui/hud/counters/MoneyBtn.h"

#include "common/managers/PropertyAnimaManager.h"
#include "common/utils/Utils.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/math/Math.h"
#include "runtime/text/NumberFormat.h"
#include "store/shop/ShopPanelUIExecutor.h"

namespace Marovia {

MoneyBtn::~MoneyBtn() = default;

std::type_index MoneyBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

namespace {

// The whole-coin count the counter shows, held at the largest count it can show: a save past it
// must not stop the HUD from drawing.
uint64_t CoinCount(const BigNum& coins) {
  constexpr double most = 18446744073709549568.0;  // the largest double below 2^64
  const double value = coins.ToDouble();
  // Written as a negated test so that NaN takes this branch as well as counts too large for 64
  // bits. The limit is the largest double below 2^64 because 2^64 itself does not fit a uint64_t.
  if (!(value < most)) return static_cast<uint64_t>(most);
  if (!(value > 0.0)) return 0;
  return coins.ToUInt64();
}

}  // namespace

BigNum MoneyBtn::Coins() const { return _saveModel ? _saveModel->GetCoin() : BigNum(); }

void MoneyBtn::OpenShop() {
  // The caller's action runs before the shop opens, and also when the scope has no shop panel.
  if (action_) action_();
  if (auto* shop = ThisScope() ? ThisScope()->Get<ShopPanelUIExecutor>(false) : nullptr)
    shop->Show({static_cast<int32_t>(MaroviaCommon::GoodsType::coin)});
}

void MoneyBtn::Init(std::function<void()> action, bool isClick, bool isMainPanel) {
  if (!_saveModel && BindScope()) _saveModel = ThisScope()->Get<MaroviaSaveModel>(false);
  action_ = std::move(action);
  isClick_ = isClick;
  _isMainPanel = isMainPanel;
  const sys::EventKey key{this, "MoneyBtn.RefreshUI"};
  engine::Ref<MoneyBtn> self(this);
  PropertyAnimaManager::I().RemoveCoinPropertyChanged(key);
  PropertyAnimaManager::I().ListenCoinPropertyChanged(key, [self](MaroviaCommon::PropertyChange c, bool anim) {
    if (MoneyBtn* b = self.Get()) b->RefreshUI(c, anim);
  });
  RefreshUI(MaroviaCommon::PropertyChange::None, false);
  if (engine::RectTransform* bubble = coinNumCon.Get()) {
    // Must be taken while the bubble still sits in its own parent, as CoinNumAnima later puts it
    // at this place under another one.
    pos = bubble->position();
    bubble->gameObject()->SetActive(false);
  }
  Utils::OnClick(addBtn.Get(), [self] {
    if (MoneyBtn* b = self.Get(); b && b->isClick_) b->OpenShop();
  });
  Utils::OnClick(coinBtn.Get(), [self] {
    MoneyBtn* b = self.Get();
    if (!b || !b->isClick_) return;
    if (b->_isMainPanel)
      b->CoinNumAnima(false);
    else
      b->OpenShop();
  });
}

void MoneyBtn::RefreshUI(MaroviaCommon::PropertyChange, bool anim) {
  if (anim) {
    CoinConAnimation();
    return;
  }
  InitCoinNum = Coins();
  if (engine::Text* t = coinText.Get()) t->SetText(InitCoinNum.ToString());
  initCoinNum = CoinCount(InitCoinNum);
  if (engine::Text* t = coinNumText.Get()) t->SetText(std::to_string(initCoinNum));
}

void MoneyBtn::CoinConAnimation() {
  if (coinSeq_) coinSeq_->Kill();
  coinSeq_.reset();
  if (engine::Text* text = coinText.Get()) {
    engine::Transform* t = text->transform();
    // The text grows from nothing to 1.2 in 0.2 s, changes its number at that peak, then settles
    // to 1.0 in another 0.2 s, so the old amount is what grows and the new one is what settles.
    t->SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Ref<MoneyBtn> self(this);
    coinSeq_ = engine::Tweens::Sequence();
    coinSeq_->Append(engine::TweenScale(t, 1.2f, PopDua));
    coinSeq_->AppendCallback([self] {
      MoneyBtn* b = self.Get();
      if (!b) return;
      b->InitCoinNum = b->Coins();
      if (engine::Text* ct = b->coinText.Get()) ct->SetText(b->InitCoinNum.ToString());
    });
    coinSeq_->Append(engine::TweenScale(t, 1.0f, PopDua));
    coinSeq_->SetUpdate(true);
  }
  if (_isMainPanel) CoinNumAnima(true);
}

void MoneyBtn::CoinNumAnima(bool anim) {
  engine::Text* numText = coinNumText.Get();
  engine::RectTransform* bubble = coinNumCon.Get();
  if (!numText || !bubble) return;
  // Kept in a field because the completion step turns it into the next starting count; initCoinNum
  // stays at the last finished count until then.
  endCoinNum = CoinCount(Coins());
  bubble->gameObject()->SetActive(true);
  if (coinNumConParent) bubble->SetParent(coinNumConParent.Get());
  // Above the bar: under the counter's third ancestor.
  engine::Transform* top = transform();
  for (int i = 0; i < 3 && top && top->parent(); ++i) top = top->parent();
  if (top) bubble->SetParent(top);
  bubble->SetPosition(pos);
  const engine::Vector3 s = bubble->localScale();
  // A bubble already open at full size is left as it is; at any other scale it pops up again from
  // zero.
  if (!(s.x == 1.0f && s.y == 1.0f && s.z == 1.0f)) bubble->SetLocalScale({0.0f, 0.0f, 0.0f});
  // Left running, the earlier sequence would reach its hide step and close the bubble that is
  // being shown now.
  if (animaCoinNum) animaCoinNum->Kill();
  engine::Ref<MoneyBtn> self(this);
  // The count runs in float, which holds every whole number only up to 16777216; 16777217 becomes
  // 16777216. Steps on the way may therefore be rounded, and the completion step writes the exact
  // integer.
  auto shown = std::make_shared<float>(static_cast<float>(initCoinNum));
  auto write = [self](uint64_t v) {
    if (MoneyBtn* b = self.Get())
      if (engine::Text* t = b->coinNumText.Get()) t->SetText(sys::ToString(v, "N0"));
  };
  animaCoinNum = engine::Tweens::Sequence();
  animaCoinNum->Append(engine::TweenScale(bubble, 1.0f, PopDua)->SetEase(engine::Ease::OutBack));
  auto count = engine::Tweens::To([shown] { return *shown; }, [shown](float v) { *shown = v; },
                                  static_cast<float>(endCoinNum), anim ? PopDua : 0.0f);
  // The cast has to saturate, because the largest count rounds up to 2^64 as a float.
  count->OnUpdate([shown, write] { write(sys::SaturatingCast<uint64_t>(*shown)); });
  count->OnComplete([self, write] {
    MoneyBtn* b = self.Get();
    if (!b) return;
    b->initCoinNum = b->endCoinNum;
    write(b->endCoinNum);
    if (engine::RectTransform* c = b->coinNumCon.Get()) Utils::ForceRebuildLayoutImmediate(c);
  });
  animaCoinNum->Join(count);
  animaCoinNum->AppendInterval(BubbleStay);
  animaCoinNum->AppendCallback([self] {
    MoneyBtn* b = self.Get();
    engine::RectTransform* c = b ? b->coinNumCon.Get() : nullptr;
    if (!c) return;
    c->gameObject()->SetActive(false);
    // Zero scale makes the next opening pop, and the parent is restored before the anchored
    // position, which is measured against the parent.
    c->SetLocalScale({0.0f, 0.0f, 0.0f});
    if (b->coinNumConParent) c->SetParent(b->coinNumConParent.Get());
    c->SetAnchoredPosition({0.0f, -8.0f});
  });
  animaCoinNum->SetUpdate(true);
}

void MoneyBtn::OnDisable() { PropertyAnimaManager::I().RemoveCoinPropertyChanged({this, "MoneyBtn.RefreshUI"}); }

void MoneyBtn::OnDestroy() {
  if (coinSeq_) coinSeq_->Kill();
  if (animaCoinNum) animaCoinNum->Kill();
}

void MoneyBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("coinText", coinText);
  f.Reference("coinNumText", coinNumText);
  f.Reference("addBtn", addBtn);
  f.Reference("coinBtn", coinBtn);
  f.Reference("GasIconTween", GasIconTween);
  f.Reference("coinNumCon", coinNumCon);
  f.Reference("coinNumConParent", coinNumConParent);
}

ENGINE_TEMPLATE_COMPONENT(MoneyBtn, "MoneyBtn");

}  // namespace Marovia
