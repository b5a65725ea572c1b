/*
 * Runs a skin-pack shop from opening to closing. Show looks up the services, lets FindPack choose
 * the pack, fills the labels and starts the slide-in; SlideOut plays that same sequence backwards
 * and then hides the panel, which leads to OnHide. A concrete shop supplies Info and
 * AfterPurchase. One sequence serves both directions, so it has to stay alive between them, while
 * closing_ lets one close through per showing and cameraPaused_ pairs the camera's pause with its
 * release.
 */
#include "store/shop/SkinPackShopPanel.h"

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/skin/MaroviaSkinManager.h"
#include "online/track/TrackManager.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/text/Formatter.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/skin/MaroviaSkinPanelMsg.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

SkinPackShopPanel::~SkinPackShopPanel() = default;

void SkinPackShopPanel::DeclareFields(engine::FieldList<SkinPackShopPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("priceText", &SkinPackShopPanel::priceText);
  f.Link("payBtn", &SkinPackShopPanel::payBtn);
  f.Link("closeBtn", &SkinPackShopPanel::closeBtn);
  f.Link("diamondTran", &SkinPackShopPanel::diamondTran);
  f.Link("shipImg", &SkinPackShopPanel::shipImg);
  f.Value("showAnimDua", &SkinPackShopPanel::showAnimDua);
  // A curve that cannot be parsed raises a field warning instead of stopping the load; an absent
  // field leaves a default curve.
  f.Parsed("showCurve", &SkinPackShopPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& n) {
    engine::AnimationCurve curve;
    std::string error;
    if (const sys::Json* raw = fields.Raw(n); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error))
      fields.Warn(n, error);
    return curve;
  });
}

// A key without a translation is shown as it is.
std::string SkinPackShopPanel::Text(const std::string& key) {
  return StagioSDK::I18n::Instance().GetText(key).value_or(key);
}

void SkinPackShopPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // Without this reset a panel shown a second time could not be closed, as SlideOut returns at
  // once while the flag is set.
  closing_ = false;
  Vosk::ILifeScope* scope = ThisScope;
  _assetsManager = scope ? scope->Get<AssetsManager>(false) : nullptr;
  _skinManager = scope ? scope->Get<MaroviaSkinManager>(false) : nullptr;
  _saveModel = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  _track = scope ? scope->Get<TrackManager>(false) : nullptr;
  // Loaded here because the preview sprite is requested further down in this same call.
  if (_assetsManager) _assetsManager->LoadSkinPreviewAtlasSync();
  // The camera waits under the panel's name; the game itself runs on.
  PopupCamera::Pause(scope, true, gameObject()->name());
  cameraPaused_ = true;
  engine::Ref<SkinPackShopPanel> self(this);
  Utils::OnClick(payBtn.Get(), [self] {
    if (SkinPackShopPanel* p = self.Get()) p->OnPayClick();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (SkinPackShopPanel* p = self.Get()) p->SlideOut(nullptr);
  });

  // Must come before the goods, the tracking call and the price, which all read the pack or the id
  // it sets.
  FindPack();
  if (_giftConfig)
    for (const GiftInfo& goods : _giftConfig->Infos) ShowGoods(goods);
  if (_track) _track->Pay_BtnShow(_skinID);
  // A StaminaDeratePer of 15 puts " -15%" after the translated text. A missing skin row leaves the
  // template's label untouched.
  if (const MaroviaSkinConfig* skin = _assetsManager ? _assetsManager->GetSkinConfig(Info().skin) : nullptr)
    if (engine::Text* t = staminaDeratePerText.Get())
      t->SetText(Text("Hull_des_consume") + sys::Format(" -{0}%", skin->StaminaDeratePer));
  if (engine::Text* t = priceText.Get()) {
    const ProductData* product = _skinID.empty() ? nullptr : StoreIAPManager::I().GetProductData(_skinID);
    t->SetText(product ? product->Price : std::string("Buy"));
  }
  if (engine::Image* img = shipImg.Get(); img && _assetsManager) img->SetSprite(_assetsManager->GetSkinPreview(Info().shipImgName));
  SlideIn();
}

// Clears the earlier result first, so a repeated showing cannot keep a stale pack. With two packs
// A and B of the type in table order, lastPackWins false stops at A, while true runs on and ends
// with B. The config pointer is borrowed from the offer table, which keeps ownership.
void SkinPackShopPanel::FindPack() {
  _giftConfig = nullptr;
  _skinID.clear();
  if (!_assetsManager) return;
  for (const auto& [key, row] : _assetsManager->Offers()._giftConfig) {
    if (!row || row->Type != Info().giftType) continue;
    _giftConfig = row.get();
    _skinID = key;
    if (!Info().lastPackWins) break;
  }
  // The bundled table holds one pack of each kind; without it the shop shows its template.
  if (!_giftConfig)
    engine::Debug::LogWarning(sys::Format("{0}: the gift table holds no pack of type {1}", gameObject()->name(),
                                          static_cast<int32_t>(Info().giftType)));
}

// Goods other than diamonds are skipped here; a value of 500 is shown as "+500".
void SkinPackShopPanel::ShowGoods(const GiftInfo& goods) {
  if (goods.GoodsType != mc::GoodsType::diamond) return;
  if (engine::Text* t = diamondText.Get()) t->SetText("+" + std::to_string(goods.GoodsValue));
}

void SkinPackShopPanel::SlideIn() {
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  isTweenEnd = false;
  engine::RectTransform* body = TweenTarget.Get();
  if (!body) {
    // With no body to move the flag is raised at once, and the empty _showSeq later makes SlideOut
    // finish without an animation.
    isTweenEnd = true;
    return;
  }
  const float panelHeight = rectTransform ? rectTransform->rect().height : 0.0f;
  // Half of both heights puts the body just below the panel when anchor and pivot are centred: a
  // panel of 1920 and a body of 1000 start at -1460, so the body's top is at -960, the panel's
  // lower edge.
  body->SetAnchoredPosition({0.0f, -(panelHeight + body->rect().height) / 2.0f});
  engine::Ref<SkinPackShopPanel> self(this);
  _showSeq = engine::Tweens::Sequence();
  _showSeq->Append(engine::TweenAnchorPosY(body, 0.0f, showAnimDua)->SetEase(showCurve));
  // Auto-kill is off so that the finished sequence survives for SlideOut to play backwards; the
  // link ends it together with the game object.
  _showSeq->SetAutoKill(false)->SetLink(gameObject())->OnComplete([self] {
    if (SkinPackShopPanel* p = self.Get()) p->isTweenEnd = true;
  });
}

// The pack's key in the offer table doubles as the store's product id, both here and for the price
// label.
void SkinPackShopPanel::OnPayClick() {
  if (_skinID.empty()) {
    engine::Debug::LogWarning(gameObject()->name() + ": no pack to buy");
    return;
  }
  StoreIAPManager::I().OnPurchaseClicked(_skinID, diamondTran);
}

void SkinPackShopPanel::SlideOut(std::function<void()> then) {
  if (closing_) return;
  closing_ = true;
  engine::Ref<SkinPackShopPanel> self(this);
  // Runs once the slide is over. If the panel has gone by then, neither the hide nor the callback
  // happens.
  auto finish = [self, then = std::move(then)] {
    SkinPackShopPanel* p = self.Get();
    if (!p) return;
    if (p->uiSystem && p->Executor) {
      p->uiSystem->HidePanel(p->Executor, true, true);
    } else {
      // A panel without a UI system or executor is hidden directly, so the camera and the pop-up
      // queue are still served.
      p->OnHide();
    }
    if (then) then();
  };
  // Only a sequence that has moved can be rewound; at its start no rewind callback can be relied
  // on, so finish is called directly. Closing 0.1 seconds into a 0.3 second slide-in takes 0.1
  // seconds back.
  if (_showSeq && _showSeq->IsActive() && _showSeq->Elapsed(false) > 0.0f) {
    _showSeq->OnRewind(std::move(finish));
    _showSeq->PlayBackwards();
  } else {
    finish();
  }
}

void SkinPackShopPanel::HideAfterPurchase() {
  // The scope is taken before the slide and handed on, so AfterPurchase does not depend on the
  // hidden panel still having one.
  Vosk::ILifeScope* scope = ThisScope;
  engine::Ref<SkinPackShopPanel> self(this);
  SlideOut([self, scope] {
    if (SkinPackShopPanel* p = self.Get()) p->AfterPurchase(scope);
  });
}

// The next pop-up is requested last, when this panel has released the camera and finished its own
// hide.
void SkinPackShopPanel::OnHide() {
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  // The flag keeps the release to one per pause, even if the panel is hidden twice.
  if (cameraPaused_) {
    cameraPaused_ = false;
    PopupCamera::Pause(ThisScope, false, gameObject()->name());
  }
  UIPanel::OnHide();
  AutoPopLayerManger::I().PopNextUIExecutor();
}

void SkinPackShopPanel::OnDestroy() {
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  UIPanel::OnDestroy();
}

// A missing scope, list or panel ends this quietly, as does a hidden list.
void SkinPackShopRefreshOpenList(Vosk::ILifeScope* scope) {
  auto* list = scope ? scope->Get<MaroviaSkinUIExecutor>(false) : nullptr;
  Vosk::UIPanel* panel = list ? list->GetPanel() : nullptr;
  if (panel && !panel->isHide) Vosk::Send(list, MaroviaSkinPanelMsg::RefreshSkin);
}

}  // namespace Marovia
