/*
 * Adapts the shared skin-pack shop to the aurora pack and adds a pulsing badge. Show starts the
 * offer, lets the base fill and slide the panel, then builds the pulse; Invoke maps the two
 * messages onto the base's two ways of closing. The pulse is a separate sequence from the slide,
 * so it needs its own stop on hide.
 */
#include "store/shop/SkinShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "game/skin/MaroviaSkinManager.h"
#include "store/shop/SkinShopPanelMsg.h"
#include "ui/hud/skin/MaroviaSkinPanelMsg.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"

namespace Marovia {

SkinShopPanel::~SkinShopPanel() = default;

void SkinShopPanel::DeclareFields(engine::FieldList<SkinShopPanel>& f) {
  f.Base(&SkinPackShopPanel::DeclareFields);
  // The two labels are base members, linked here because their template names differ from shop to
  // shop.
  f.Link("diamondText3", &SkinShopPanel::diamondText);
  f.Link("StaminaDeratePerText2", &SkinShopPanel::staminaDeratePerText);
  f.Link("img_christmas_countdown_big", &SkinShopPanel::img_christmas_countdown_big);
}

ENGINE_COMPONENT_FIELDS(SkinShopPanel, "SkinShopPanel", &SkinShopPanel::DeclareFields);

const SkinPackShopPanel::Member& SkinShopPanel::Info() const {
  // Static, because callers receive a reference to it.
  static const Member member{GiftType::Aurora_Skin, MaroviaCommon::MaroviaSkinType::BreakIce, ShipImgName, true};
  return member;
}

void SkinShopPanel::Show(const sys::Args& args) {
  // An opener that passes nothing counts as false; the empty check must precede the read.
  fromList_ = !args.empty() && sys::ArgAt<bool>(args, 0);
  // The offer runs from its first showing; the base then finds its pack.
  if (auto* skins = ThisScope ? ThisScope->Get<MaroviaSkinManager>(false) : nullptr) skins->StartAuroraSkin();
  SkinPackShopPanel::Show(args);
  // A leftover pulse would drive the same scale as the new one.
  if (sequence) sequence->Kill();
  sequence.reset();
  engine::Transform* badge = img_christmas_countdown_big.Get();
  if (!badge) return;
  // The badge starts at the scale each loop ends on, so repeats do not jump. With the default 0.3
  // second duration one round takes 4.6 seconds: 4 waiting, 0.3 growing, 0.3 shrinking.
  badge->SetLocalScale({0.95f, 0.95f, 0.95f});
  sequence = engine::Tweens::Sequence();
  sequence->AppendInterval(4.0f);
  sequence->Append(engine::TweenScale(badge, 1.0f, showAnimDua)->SetEase(showCurve));
  sequence->Append(engine::TweenScale(badge, 0.95f, showAnimDua)->SetEase(showCurve));
  sequence->SetLoops(-1)->SetLink(gameObject());
}

void SkinShopPanel::Invoke(int32_t msgID, const sys::Args&) {
  switch (static_cast<SkinShopPanelMsg>(msgID)) {
    case SkinShopPanelMsg::HideShipShopPanel: HideAfterPurchase(); break;
    case SkinShopPanelMsg::InvokeHidePanel: SlideOut(nullptr); break;
    default: break;
  }
}

void SkinShopPanel::AfterPurchase(Vosk::ILifeScope* scope) {
  auto* list = scope ? scope->Get<MaroviaSkinUIExecutor>(false) : nullptr;
  if (!list) return;
  Vosk::UIPanel* panel = list->GetPanel();
  // A list whose panel does not exist yet is treated like a hidden one and opened.
  if (panel && !panel->isHide) {
    Vosk::Send(list, MaroviaSkinPanelMsg::RefreshSkin);
  } else {
    list->Show();
  }
}

void SkinShopPanel::OnHide() {
  // The pulse loops without end, so nothing but a kill stops it while the object lives.
  if (sequence) sequence->Kill();
  sequence.reset();
  SkinPackShopPanel::OnHide();
}

}  // namespace Marovia
