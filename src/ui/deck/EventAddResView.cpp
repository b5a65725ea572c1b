/*
 * Drives the text and icon of a floating amount from one colour, tmpColor, which the fade changes
 * and ApplyColor copies to the linked renderers. Play resets parent, position, text and colour
 * first, so a used view can be played again. The end of the move clears seq_, which Playing reads,
 * and hands the view back to the manager.
 */
#include "ui/deck/EventAddResView.h"

#include "common/bignum/BigNum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Text.h"
#include "game/state/MaroviaManager.h"

namespace Marovia {

EventAddResView::~EventAddResView() = default;

void EventAddResView::ApplyColor() {
  if (engine::MeshRenderer* r = iconRenderer.Get()) {
    if (engine::Material* m = r->material()) m->SetColor(tmpColor);
  }
  if (engine::Text* t = resNumText.Get()) t->SetColor(tmpColor);
  if (engine::WorldText* t = resNumTextMeshPro.Get()) t->SetColor(tmpColor);
}

void EventAddResView::Play(int32_t value, engine::Transform* parent, engine::Vector3 locPos) {
  transform()->SetParent(parent, false);
  transform()->SetLocalScale(engine::Vector3::one);
  transform()->SetLocalPosition(locPos);
  const std::string text = "+" + BigNum(value).ToString();
  if (engine::Text* t = resNumText.Get()) t->SetText(text);
  if (engine::WorldText* t = resNumTextMeshPro.Get()) t->SetText(text);
  tmpColor = engine::Color(1, 1, 1, 1);
  ApplyColor();
  gameObject()->SetActive(true);
  if (seq_) seq_->Kill();
  engine::Ref<EventAddResView> self(this);
  auto seq = engine::Tweens::Sequence();
  // Fades the alpha from 1 to 0.01. Both lambdas check the Ref, as the view may be gone while the
  // tween still runs.
  seq->Append(engine::Tweens::To([self] { EventAddResView* v = self.Get(); return v ? v->tmpColor.a : 0.0f; },
                                 [self](float a) {
                                   if (EventAddResView* v = self.Get()) {
                                     v->tmpColor.a = a;
                                     v->ApplyColor();
                                   }
                                 },
                                 0.01f, Duration));
  // Joined, so it runs alongside the fade for the same time. The end height is local to the new
  // parent: a start at y 1.5 ends at 3.5.
  seq->Join(engine::TweenLocalMoveY(transform(), locPos.y + Rise, Duration)->OnComplete([self] {
    EventAddResView* v = self.Get();
    if (!v) return;
    v->seq_ = nullptr;  // the sequence ends with this move
    v->gameObject()->SetActive(false);
    // Pushed last, so the manager receives a view that is already idle and hidden.
    MaroviaManager::I().PushEventAddResView(v);
  }));
  seq->SetEase(engine::Ease::OutQuad);
  seq_ = seq;
}

ENGINE_COMPONENT_FIELDS(EventAddResView, "EventAddResView", [](engine::FieldList<EventAddResView>& f) {
  f.Link("resNumText", &EventAddResView::resNumText);
  f.Link("resNumTextMeshPro", &EventAddResView::resNumTextMeshPro);
  f.Link("iconRenderer", &EventAddResView::iconRenderer);
});

}  // namespace Marovia
