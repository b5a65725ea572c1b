#include "ui/deck/WorkProgressView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

WorkProgressView::WorkProgressView() = default;
WorkProgressView::~WorkProgressView() = default;

void WorkProgressView::Init(engine::Transform* container, Marovia::OperationType operationType,
                            std::function<void()> onClick) {
  if (container) transform()->SetParent(container, false);
  _operationType = operationType;
  _onClick = std::move(onClick);
}

void WorkProgressView::ShowWorkProgress(bool) {
  _shown = true;
  gameObject()->SetActive(true);
  ShowProgressCon(true);
}

void WorkProgressView::HideProgress(bool) {
  _shown = false;
  _progress = 0.0f;
  ShowProgressCon(false);
}

void WorkProgressView::ShowProgressCon(bool show) {
  if (engine::GameObject* c = progressCon.Get()) c->SetActive(show);
}

void WorkProgressView::SetWorkProgress(float progress) {
  if (!_shown) ShowWorkProgress(false);
  _progress = std::min(progress, 1.0f);
}

void WorkProgressView::SetCoin(int32_t coin) { _coin = coin; }
void WorkProgressView::PlayAddCoinAnim(int32_t coin) { _coin = coin; }
void WorkProgressView::PlayCollectCoinAnim() { _coin = 0; }

void WorkProgressView::OnClick() {
  if (_onClick) _onClick();
}

void WorkProgressView::ReadFields(const engine::ComponentFields& f) {
  f.Reference("progressCon", progressCon);
  f.Reference("TutPoint", TutPoint);
}

ENGINE_TEMPLATE_COMPONENT(WorkProgressView, "WorkProgressView");

}  // namespace Marovia
