#include "ui/deck/FindGoodsCDView.h"

#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

FindGoodsCDView::~FindGoodsCDView() = default;

void FindGoodsCDView::Init(SailingEventType type) {
  _type = type;
  _progress = 0.0f;
  gameObject()->SetActive(true);
}

void FindGoodsCDView::SetCD(float progress, float remainingSeconds) {
  _progress = progress;
  _remaining = remainingSeconds;
}

void FindGoodsCDView::HideView() { gameObject()->SetActive(false); }

ENGINE_TEMPLATE_COMPONENT(FindGoodsCDView, "FindGoodsCDView");

}  // namespace Marovia
