/*
 * Places a hand on a target and runs an endless press-and-lift tween on the child in handRect. The
 * object itself carries the target position, angle and offset, while the loop moves and scales
 * only the child, so the two don't disturb each other. _seq holds the running loop; Play replaces
 * it, and Stop and OnDestroy end it.
 */
#include "common/widgets/TutorialHandCtrl.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"

namespace Marovia {

void TutorialHandCtrl::Play(engine::RectTransform* tarRect, float eulerAngles, float offsetX, float offsetY) {
  if (!tarRect) return;
  Play(tarRect->position(), eulerAngles, offsetX, offsetY);
}

void TutorialHandCtrl::Play(engine::Vector3 tarPos, float eulerAngles, float offsetX, float offsetY) {
  gameObject()->SetActive(true);
  auto* own = dynamic_cast<engine::RectTransform*>(transform());
  transform()->SetPosition(tarPos);
  transform()->SetLocalEulerAngles({0.0f, 0.0f, eulerAngles});
  // The offset is added after the move to the target, so repeated calls don't accumulate it.
  if (own) own->SetAnchoredPosition(own->anchoredPosition() + engine::Vector2{offsetX, offsetY});

  // The old loop ends before the hand is reset; otherwise its tweens would go on writing to the
  // same position and scale.
  KillLoop();
  engine::RectTransform* hand = handRect.Get();
  if (!hand) return;
  // This pose equals the one the loop ends in, so the restart shows no jump.
  hand->SetAnchoredPosition({hand->anchoredPosition().x, MoveDisY});
  hand->SetLocalScale(HandAnimScale);

  _seq = engine::Tweens::Sequence();
  _seq->Append(engine::TweenAnchorPosY(hand, 0.0f, HandDownDua));
  _seq->Join(engine::TweenScale(hand, engine::Vector3::one, HandDownDua));
  _seq->AppendInterval(StayDua);
  _seq->Append(engine::TweenAnchorPosY(hand, MoveDisY, HandUpDua));
  _seq->Join(engine::TweenScale(hand, HandAnimScale, HandUpDua));
  _seq->AppendInterval(StayDua);
  _seq->SetLoops(-1, engine::LoopType::Restart);
}

void TutorialHandCtrl::KillLoop() {
  if (_seq) _seq->Kill();
  _seq.reset();
}

void TutorialHandCtrl::Stop() {
  KillLoop();
  gameObject()->SetActive(false);
}

void TutorialHandCtrl::OnDestroy() { KillLoop(); }

ENGINE_COMPONENT_FIELDS(TutorialHandCtrl, "TutorialHandCtrl", [](engine::FieldList<TutorialHandCtrl>& f) {
  f.Link("handRect", &TutorialHandCtrl::handRect);
  f.Value("HandAnimScale", &TutorialHandCtrl::HandAnimScale);
});

}  // namespace Marovia
