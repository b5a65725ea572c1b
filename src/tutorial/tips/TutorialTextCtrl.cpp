/*
 * Places a tutorial bubble beside a target element, fills in its text and lines up its arrow. The
 * two Show methods belong to separate components and work in different spaces: the first converts
 * the target into the parent's local coordinates, the second uses world positions and moves the
 * pivot to the side facing the target. Both accept missing texts and arrows.
 */
#include "tutorial/tips/TutorialTextCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Marovia {

using engine::Vector2;
using engine::Vector3;

void TutorialTextCtrl::Show(const std::string& text, engine::RectTransform* parent, engine::RectTransform* target) {
  gameObject()->SetActive(true);
  if (engine::Text* t = tutorialText.Get()) t->SetText(text);
  auto* bubble = dynamic_cast<engine::RectTransform*>(transform());
  // The text is already shown by now; without these three the bubble just keeps its old place.
  if (!bubble || !parent || !target) return;
  // The result is used as the bubble's local position, so parent has to be the transform the
  // bubble sits under.
  Vector3 p = parent->InverseTransformPoint(target->position());
  float x = p.x;
  const float leftEdge = x - bubble->rect().width / 2;
  const float limit = LeftMargin - parent->rect().width / 2;
  // For a parent 1080 wide the limit is 30 - 540 = -510. A bubble 400 wide at x = -400 has its
  // left edge at -600, so x moves by 90 to -310.
  if (leftEdge <= limit) x += limit - leftEdge;
  bubble->SetLocalPosition({x, p.y + target->rect().height / 2 + TopGap, p.z});
  // Has to follow the move, since the conversion goes through the bubble's new position: in the
  // case above the arrow lands at -400 + 310 = -90, at scale 1.
  if (engine::RectTransform* arrow = arrowRect.Get()) {
    Vector3 a = arrow->localPosition();
    // The arrow stays over the target when the bubble was moved in.
    arrow->SetLocalPosition({bubble->InverseTransformPoint(target->position()).x, a.y, a.z});
  }
}

void ActivityTutorialTextCtrl::Show(const std::string& text, engine::RectTransform*, engine::RectTransform* target,
                                    ArrowDir direction, MaroviaCommon::ActivityId activity) {
  auto* bubble = dynamic_cast<engine::RectTransform*>(transform());
  if (!bubble) return;
  // Shrunk before activation so the bubble is not seen at full size before the tween grows it.
  bubble->SetLocalScale(Vector3::zero);
  gameObject()->SetActive(true);
  if (engine::Text* t = tutorialText.Get()) t->SetText(text);
  auto width = [](const engine::Ref<engine::RectTransform>& r) { return r ? r->rect().width : 0.0f; };
  auto height = [](const engine::Ref<engine::RectTransform>& r) { return r ? r->rect().height : 0.0f; };
  // Without a target the bubble stays where it is but still gets its arrow and scales in.
  if (target) {
    const Vector3 at = target->position();
    const float tw = target->rect().width, th = target->rect().height;
    switch (direction) {
      case ArrowDir::None:
        bubble->SetPivot({0.5f, 0.5f});
        bubble->SetPosition({at.x, at.y + th / 2 + bubble->rect().height / 2, 0});
        break;
      case ArrowDir::Right:
        // The position set next is that of the pivot, here the middle of the right edge. A target
        // at x = 500, 100 wide, with an arrow 40 wide puts that edge at 410. The bubble also grows
        // out of this point.
        bubble->SetPivot({1.0f, 0.5f});
        bubble->SetPosition({at.x - tw / 2 - width(rightArrowRect), at.y, 0});
        break;
      case ArrowDir::Left: {
        // The grid dig's cells sit close together: its bubble touches the target.
        const float arrow = activity == MaroviaCommon::ActivityId::GridBasedGame ? 0.0f : width(leftArrowRect);
        bubble->SetPivot({0.0f, 0.5f});
        bubble->SetPosition({at.x + tw / 2 + arrow, at.y, 0});
        break;
      }
      case ArrowDir::Top:
        bubble->SetPivot({0.5f, 1.0f});
        bubble->SetPosition({at.x, at.y - th / 2 - height(topArrow), 0});
        break;
      case ArrowDir::Bottom:
        bubble->SetPivot({0.5f, 0.0f});
        bubble->SetPosition({at.x, at.y + th / 2 + height(buttomArrow), 0});
        break;
    }
  }
  auto show = [](const engine::Ref<engine::RectTransform>& r, bool on) {
    if (r) r->gameObject()->SetActive(on);
  };
  // At most one arrow is on; None switches all four off, clearing what an earlier call showed.
  show(rightArrowRect, direction == ArrowDir::Right);
  show(leftArrowRect, direction == ArrowDir::Left);
  show(topArrow, direction == ArrowDir::Top);
  show(buttomArrow, direction == ArrowDir::Bottom);
  engine::TweenScale(bubble, 1.0f, ScaleInDuration)->SetEase(engine::Ease::OutBack)->SetLink(gameObject());
}

ENGINE_COMPONENT_FIELDS(TutorialTextCtrl, "TutorialTextCtrl", [](engine::FieldList<TutorialTextCtrl>& f) {
  f.Link("tutorialText", &TutorialTextCtrl::tutorialText);
  f.Link("arrowRect", &TutorialTextCtrl::arrowRect);
});

ENGINE_COMPONENT_FIELDS(ActivityTutorialTextCtrl, "ActivityTutorialTextCtrl",
                        [](engine::FieldList<ActivityTutorialTextCtrl>& f) {
                          f.Link("tutorialText", &ActivityTutorialTextCtrl::tutorialText);
                          f.Link("rightArrowRect", &ActivityTutorialTextCtrl::rightArrowRect);
                          f.Link("leftArrowRect", &ActivityTutorialTextCtrl::leftArrowRect);
                          f.Link("topArrow", &ActivityTutorialTextCtrl::topArrow);
                          f.Link("buttomArrow", &ActivityTutorialTextCtrl::buttomArrow);
                        });

}  // namespace Marovia
