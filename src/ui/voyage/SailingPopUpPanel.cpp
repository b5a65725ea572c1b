/*
 * Plays a titled banner that slides in, stays for a while, slides out and then asks the UI system
 * to hide its panel. Show builds the entry in _seq, whose completion calls HideAnim to build the
 * exit in _hideSeq. Both use _hideY as the off-screen height, so Show must have computed it first.
 */
#include "ui/voyage/SailingPopUpPanel.h"

#include "runtime/json/JsonConvert.h"
#include "ui/hud/common/HudText.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "ui/voyage/SailingPopUpExecutor.h"

namespace Marovia {

SailingPopUpPanel::~SailingPopUpPanel() { KillSeqs(); }

void SailingPopUpPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("bgImg", bgImg);
  f.Reference("sailCon", sailCon);
  f.Reference("titleText", titleText);
  // A curve that is absent is skipped, and one that cannot be parsed is reported as a warning, so
  // neither stops the panel from loading.
  if (const sys::Json* curve = f.Raw("moveCurve")) {
    std::string error;
    if (!engine::AnimationCurve::TryFromJson(*curve, moveCurve, &error)) f.Warn("moveCurve", error);
  }
}

void SailingPopUpPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  const std::string key = args.empty() ? std::string() : sys::ArgAt<std::string>(args, 0);
  if (engine::Text* title = titleText.Get()) title->SetText(HudText::Get(key));
  engine::RectTransform* banner = sailCon.Get();
  engine::RectTransform* self = RectTransform();
  const float panelH = self ? self->rect().height : 0.0f;
  const float bannerH = banner ? banner->rect().height : 0.0f;
  // Half of both heights puts a centred banner just above the panel: 1080 and 200 give 640, with
  // its lower edge at 540.
  _hideY = (panelH + bannerH) * 0.5f;
  // Ends a run still in progress when the banner is shown again; an old exit sequence would
  // otherwise hide the new banner early.
  KillSeqs();
  _seq = engine::Tweens::Sequence();
  if (engine::Image* bg = bgImg.Get()) {
    engine::Color c = bg->color();
    // Turns the background into fully transparent black, from which the fade raises only the
    // opacity to BgAlpha.
    bg->SetColor({c.r * 0.0f, c.g * 0.0f, c.b * 0.0f, c.a * 0.0f});
    _seq->Join(engine::TweenFade(bg, BgAlpha, animBgDua));
  }
  if (banner) {
    banner->SetAnchoredPosition({banner->anchoredPosition().x, _hideY});
    _seq->Join(engine::TweenAnchorPosY(banner, 0.0f, MoveInDua)->SetEase(moveCurve));
  }
  engine::Ref<SailingPopUpPanel> ref(this);
  _seq->OnComplete([ref] {
    if (SailingPopUpPanel* p = ref.Get()) p->HideAnim();
  });
}

void SailingPopUpPanel::HideAnim() {
  if (_hideSeq) _hideSeq->Kill();
  _hideSeq = engine::Tweens::Sequence();
  _hideSeq->AppendInterval(StayDua);
  if (engine::RectTransform* banner = sailCon.Get()) _hideSeq->Append(engine::TweenAnchorPosY(banner, _hideY, MoveOutDua)->SetEase(engine::Ease::Linear));
  // Joined to the banner's move, so that both run together after the stay.
  if (engine::Image* bg = bgImg.Get()) _hideSeq->Join(engine::TweenFade(bg, 0.0f, MoveOutDua));
  engine::Ref<SailingPopUpPanel> ref(this);
  _hideSeq->OnComplete([ref] {
    SailingPopUpPanel* p = ref.Get();
    // Needs both the UI system and the executor; without either, the panel is not asked to hide.
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  });
}

void SailingPopUpPanel::KillSeqs() {
  if (_seq) _seq->Kill();
  if (_hideSeq) _hideSeq->Kill();
  _seq.reset();
  _hideSeq.reset();
}

// The sequences are killed before the base class acts, so that no callback of theirs fires on a
// hidden panel.
void SailingPopUpPanel::OnHide() {
  KillSeqs();
  UIPanel::OnHide();
}

void SailingPopUpPanel::OnDestroy() {
  KillSeqs();
  UIPanel::OnDestroy();
}

ENGINE_TEMPLATE_COMPONENT(SailingPopUpPanel, "SailingPopUpPanel");

SailingPopUpExecutor::~SailingPopUpExecutor() = default;
const sys::TypeInfo& SailingPopUpExecutor::PanelType() const { return sys::TypeOf<SailingPopUpPanel>(); }

}  // namespace Marovia
