// The fund panel's opening and closing (the top bar, the middle content and the right panel slide
// in, played back to close) and its fit to the screen's safe area and to tablets.
#include <cmath>

#include "common/widgets/Shown.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UISystem.h"
#include "seasonal/pass/PassCardPanel.h"

namespace Marovia {

namespace {

void FundShowWiden(engine::RectTransform* rt, float by) {
  if (!rt) return;
  const engine::Vector2 size = rt->sizeDelta();
  rt->SetSizeDelta(engine::Vector2(size.x + by, size.y));
}

}  // namespace

void PassCardPanel::BuildShowSeq() {
  if (_showSeq) return;
  _showSeq = engine::Tweens::Sequence();
  _showSeq->SetAutoKill(false);
  _showSeq->Pause();
  // Each part waits outside its edge: the top bar above, the middle content on the left, the
  // right panel below; then they come back in turn.
  auto slide = [this](engine::RectTransform* part, float at, engine::Vector2 away, bool vertical) {
    if (!part) return;
    const engine::Vector2 rest = part->anchoredPosition();
    part->SetAnchoredPosition(away);
    auto move = vertical ? engine::TweenAnchorPosY(part, rest.y, showAnimDua) : engine::TweenAnchorPosX(part, rest.x, showAnimDua);
    move->SetEase(engine::Ease::OutBack);
    _showSeq->Insert(at, move);
  };
  if (engine::RectTransform* top = topBar.Get()) {
    const engine::Vector2 rest = top->anchoredPosition();
    slide(top, 0.0f, engine::Vector2(0.0f, rest.y + top->rect().height), true);
  }
  if (engine::RectTransform* middle = middleContent.Get()) {
    const engine::Vector2 rest = middle->anchoredPosition();
    slide(middle, MiddleOffsetSeconds, engine::Vector2(rest.x - middle->rect().width, rest.y), false);
  }
  if (engine::RectTransform* right = rightPanel.Get()) {
    const engine::Vector2 rest = right->anchoredPosition();
    slide(right, RightOffsetSeconds, engine::Vector2(rest.x, rest.y - right->rect().height), true);
  }
  if (_showSeq->Duration() <= 0.0f) _showSeq->AppendInterval(showAnimDua);
  engine::Ref<PassCardPanel> self(this);
  _showSeq->OnComplete([self] {
    if (PassCardPanel* p = self.Get()) p->OnShown();
  });
  _showSeq->OnRewind([self] {
    if (PassCardPanel* p = self.Get(); p && p->_closing) p->HideClosed();
  });
}

void PassCardPanel::OnShown() {
  if (_closing || _opened) return;
  _opened = true;
  isTweenEnd = true;
  SetActive(contentBg.Get(), true);
  if (_laidOut) SrcollViewAnima();
}

void PassCardPanel::OnLaidOut() {
  _laidOut = true;
  if (_opened && !_closing) SrcollViewAnima();
}

void PassCardPanel::OnStart() { AdaptSafeArea(); }

bool PassCardPanel::IsTablet(float widthPx, float heightPx, float dpi) {
  if (widthPx <= 0.0f || heightPx <= 0.0f || dpi <= 0.0f) return false;
  const float inches = std::sqrt(widthPx * widthPx + heightPx * heightPx) / dpi;
  const float aspect = widthPx / heightPx;
  return inches >= 7.0f && aspect >= 1.3f && aspect <= 1.7f;
}

void PassCardPanel::AdaptSafeArea() {
  const float inset = uiSystem ? uiSystem->GetSafeAreaLeft() : 0.0f;
  if (inset > 0.0f) {
    if (engine::RectTransform* oil = oilCounter.Get())
      oil->SetAnchoredPosition(oil->anchoredPosition() - engine::Vector2(inset, 0.0f));
    FundShowWiden(rightPanel.Get(), -inset);
    FundShowWiden(scrollView.Get(), -inset);
    if (engine::RectTransform* middle = middleContent.Get())
      FundShowWiden(dynamic_cast<engine::RectTransform*>(middle->parent()), inset);
  }
  // The display's own size: the game may render at a lower resolution on the same screen.
  const engine::Resolution screen = engine::Screen::currentResolution();
  if (IsTablet(static_cast<float>(screen.width), static_cast<float>(screen.height), engine::Screen::dpi()))
    if (engine::HorizontalOrVerticalLayoutGroup* group = contentGroup.Get()) group->SetSpacing(TabletSpacing);
}

}  // namespace Marovia
