/*
 * Serves many slots in turn with one bubble: each Init replaces the id and callback and restarts
 * the pop-in, and a tap reports whatever was bound last.
 */
#include "ui/deck/ServeManualView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/PopUpProgressCurve.h"

namespace Marovia {

ServeManualView::~ServeManualView() = default;

void ServeManualView::Init(std::string id, std::function<void(ServeManualView*, const std::string&)> cb) {
  customId = std::move(id);
  cb_ = std::move(cb);
  if (ScaleButton2D* b = btn.Get()) {
    engine::Ref<ServeManualView> self(this);
    // The button holds a Ref and not a bare pointer, so a tap that finds the view gone does
    // nothing.
    b->Init([self] {
      if (ServeManualView* v = self.Get()) v->OnClick();
    });
  }
  gameObject()->SetActive(true);
  transform()->SetLocalPosition(engine::Vector3::zero);
  // The tween is given only its end, 1, so this zero is where the growth begins.
  transform()->SetLocalScale(engine::Vector3::zero);
  const PopUpProgressCurve& curve = PopUpProgressCurve::Shared();
  engine::TweenScale(transform(), 1.0f, curve.ShowDua)->SetEase(curve.Curve);
}

void ServeManualView::OnClick() {
  if (cb_) cb_(this, customId);
}

ENGINE_COMPONENT_FIELDS(ServeManualView, "ServeManualView", [](engine::FieldList<ServeManualView>& f) {
  f.Link("btn", &ServeManualView::btn);
  f.Link("TutPoint", &ServeManualView::TutPoint);
});

}  // namespace Marovia
