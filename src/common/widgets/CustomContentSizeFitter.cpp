#include "common/widgets/CustomContentSizeFitter.h"

#include "engine/templates/TemplateRegistry.h"
#include "engine/routine/Waits.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(CustomContentSizeFitter, "CustomContentSizeFitter");

void CustomContentSizeFitter::OnEnable() {
  ContentSizeFitter::OnEnable();
  StartCoroutine(RebuildAtEndOfFrame());
}

engine::Routine CustomContentSizeFitter::RebuildAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
}

std::unique_ptr<engine::Component> CustomContentSizeFitter::Clone() const {
  auto c = std::make_unique<CustomContentSizeFitter>();
  c->SetHorizontalFit(horizontalFit());
  c->SetVerticalFit(verticalFit());
  return c;
}

void CustomContentSizeFitter::ReadFields(const engine::ComponentFields& fields) {
  SetHorizontalFit(fields.GetEnum("horizontalFit", horizontalFit()));
  SetVerticalFit(fields.GetEnum("verticalFit", verticalFit()));
}

}  // namespace Marovia
