/*
 * Places a hint bubble against a target, shows the matching arrow and runs a timed sequence that
 * ends by deactivating the object. Show does all of this in one call and may be called again while
 * a bubble is up. OnDisable drops the sequence when the object is switched off.
 */
#include "ui/hud/common/OutputTextCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiShown.h"

namespace Marovia {

namespace {
float Width(const engine::Ref<engine::RectTransform>& r) { return r.Get() ? r->rect().width : 0.0f; }
float Height(const engine::Ref<engine::RectTransform>& r) { return r.Get() ? r->rect().height : 0.0f; }
}  // namespace

OutputTextCtrl::~OutputTextCtrl() = default;

void OutputTextCtrl::Show(const std::string& text, engine::RectTransform* tarRect, ArrowDir dir) {
  auto* own = dynamic_cast<engine::RectTransform*>(transform());
  // The scale is zero before the object becomes active, so the bubble can't flash at full size
  // before the tween grows it.
  transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  gameObject()->SetActive(true);
  if (engine::Text* t = tutorialText.Get()) t->SetText(text);
  // Without a target the bubble still shows, at the position it last had.
  if (own && tarRect) {
    const engine::Vector3 t = tarRect->position();
    const float tw = tarRect->rect().width, th = tarRect->rect().height;
    switch (dir) {
      case ArrowDir::Right:
        // The arrow names the bubble's own side, so a right arrow puts the bubble left of the
        // target. The pivot is the edge facing the target: with the target at x 100, 40 wide, and
        // an arrow 10 wide, the right edge lands at 100 - 20 - 10 = 70.
        own->SetPivot({1.0f, 0.5f});
        own->SetPosition({t.x - tw / 2 - Width(rightArrowRect), t.y, 0.0f});
        break;
      case ArrowDir::Left:
        own->SetPivot({0.0f, 0.5f});
        own->SetPosition({t.x + tw / 2 + Width(leftArrowRect), t.y, 0.0f});
        break;
      case ArrowDir::Top:
        own->SetPivot({0.5f, 1.0f});
        own->SetPosition({t.x, t.y - th / 2 - Height(topArrow), 0.0f});
        break;
      case ArrowDir::Bottom:
        own->SetPivot({0.5f, 0.0f});
        own->SetPosition({t.x, t.y + th / 2 + Height(buttomArrow), 0.0f});
        break;
      default:
        // Without an arrow the bubble is centred above the target, its lower edge on the target's
        // upper edge.
        own->SetPivot({0.5f, 0.5f});
        own->SetPosition({t.x, t.y + th / 2 + own->rect().height / 2, 0.0f});
        break;
    }
  }
  ::Marovia::SetActive(rightArrowRect, dir == ArrowDir::Right);
  ::Marovia::SetActive(leftArrowRect, dir == ArrowDir::Left);
  ::Marovia::SetActive(topArrow, dir == ArrowDir::Top);
  ::Marovia::SetActive(buttomArrow, dir == ArrowDir::Bottom);
  // An earlier sequence would otherwise reach its last callback and hide the bubble just shown.
  if (seq) seq->Kill();
  engine::Ref<engine::GameObject> self(gameObject());
  seq = engine::Tweens::Sequence();
  seq->Append(engine::TweenScale(transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  seq->AppendInterval(1.0f);
  seq->AppendCallback([self] {
    if (engine::GameObject* go = self.Get()) go->SetActive(false);
  });
}

void OutputTextCtrl::OnDisable() {
  if (seq) seq->Kill();
  seq.reset();
}

void OutputTextCtrl::ReadFields(const engine::ComponentFields& f) {
  f.Reference("tutorialText", tutorialText);
  f.Reference("rightArrowRect", rightArrowRect);
  f.Reference("leftArrowRect", leftArrowRect);
  f.Reference("topArrow", topArrow);
  f.Reference("buttomArrow", buttomArrow);
}

ENGINE_TEMPLATE_COMPONENT(OutputTextCtrl, "OutputTextCtrl");

}  // namespace Marovia
