/*
 * Runs the life of a card panel from binding its buttons to hiding it. BeginShow has to come
 * before PlayOpening, because it sets the `left` inset that the layout moves towards and lets
 * Close work again. PlayOpening drives `_progress` from 0 to 1, and EndOpening settles the row.
 * Close, OnHide and OnDestroy each kill the sequence, and its callbacks hold a Ref they check
 * before touching the panel.
 */
#include "ui/ports/PortCardPanel.h"

#include <cmath>

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UISystem.h"
#include "ui/ports/PortCardRow.h"

namespace Marovia {

PortCardPanel::~PortCardPanel() = default;

void PortCardPanel::DeclareFields(engine::FieldList<PortCardPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &PortCardPanel::closeBtn);
  f.Link("maskBtn", &PortCardPanel::maskBtn);
  f.Link("bgImg", &PortCardPanel::bgImg);
  f.Link("_contentSize", &PortCardPanel::_contentSize);
  f.Value("showAnimDua", &PortCardPanel::showAnimDua);
}

void PortCardPanel::BeginShow(int32_t margin) {
  _closing = false;
  engine::Ref<PortCardPanel> self(this);
  for (engine::Button* b : {closeBtn.Get(), maskBtn.Get()}) {
    if (!b) continue;
    // Clears the last showing's listeners, so a panel shown again does not call Close twice per
    // tap.
    b->onClick().RemoveAllListeners();
    Utils::OnClick(b, [self] {
      if (PortCardPanel* p = self.Get()) p->Close();
    });
  }
  safeLeft = uiSystem ? uiSystem->GetSafeAreaLeft() : 0.0f;
  // An inset of 43.2 with a margin of 20 gives 44 + 20 = 64.
  left = static_cast<int32_t>(std::ceil(safeLeft)) + margin;
}

void PortCardPanel::SetLayout(float e) { PortCardRow::Layout(_contentSize.Get(), left, e, &_curLeft, &_curSpacing); }

void PortCardPanel::PlayOpening() {
  _orders = PortCardRow::Lift(CardObjects());
  StopOpening();
  SetLayout(0.0f);
  _animating = true;
  _progress = 0.0f;
  engine::Ref<PortCardPanel> self(this);
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::Tweens::To([self] { return self.Get() ? self->_progress : 1.0f; },
                                 [self](float v) {
                                   PortCardPanel* p = self.Get();
                                   if (!p) return;
                                   p->_progress = v;
                                   // An empty curve falls back to linear progress.
                                   p->SetLayout(p->showCurve.length() > 0 ? p->showCurve.Evaluate(v) : v);
                                 },
                                 1.0f, showAnimDua));
  if (engine::Image* bg = bgImg.Get()) {
    engine::Color c = bg->color();
    c.a = 0.0f;
    bg->SetColor(c);
    seq->Join(engine::TweenFade(bg, 0.7f, showAnimDua));
  }
  seq->OnComplete([self] {
    if (PortCardPanel* p = self.Get()) p->EndOpening();
  });
  _showSeq = seq;
}

void PortCardPanel::EndOpening() {
  _animating = false;
  // Lands the row exactly on its final inset and spacing, even if the curve does not end at 1.
  SetLayout(1.0f);
  PortCardRow::Settle(CardObjects());
  OpeningEnded();
}

void PortCardPanel::StopOpening() {
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
}

void PortCardPanel::Close() {
  if (_closing) return;
  // Set before BeforeClose, so a hook that calls Close again returns at once; it stays set until
  // the next BeginShow.
  _closing = true;
  BeforeClose();
  StopOpening();
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
  } else {
    OnHide();
  }
}

void PortCardPanel::OnHide() {
  StopOpening();
  UIPanel::OnHide();
}

void PortCardPanel::OnDestroy() {
  StopOpening();
  UIPanel::OnDestroy();
}

}  // namespace Marovia
