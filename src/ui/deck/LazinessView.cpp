#include "ui/deck/LazinessView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

LazinessView::LazinessView() = default;
LazinessView::~LazinessView() = default;

void LazinessView::Init(std::function<void()> cb) { _cb = std::move(cb); }

void LazinessView::Show() {
  _shown = true;
  gameObject()->SetActive(true);
  DisplayContent(true);
  if (engine::GameObject* c = content.Get()) c->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void LazinessView::Hide(bool) {
  _shown = false;
  gameObject()->SetActive(false);
}

void LazinessView::DisplayContent(bool display) {
  if (engine::GameObject* c = content.Get()) c->SetActive(display);
}

void LazinessView::OnClick() {
  if (_cb) _cb();
}

void LazinessView::ReadFields(const engine::ComponentFields& f) { f.Reference("content", content); }

ENGINE_TEMPLATE_COMPONENT(LazinessView, "LazinessView");

}  // namespace Marovia
