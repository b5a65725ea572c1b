/*
 * Lets the base fitter enable itself first, then starts a coroutine that waits for the end of the
 * frame and rebuilds this rectangle's layout; every enable starts a new one.
 */
#include "common/widgets/CustomContentSizeFitter.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/routine/Waits.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Marovia {

void CustomContentSizeFitter::OnEnable() {
  ContentSizeFitter::OnEnable();
  StartCoroutine(RebuildAtEndOfFrame());
}

engine::Routine CustomContentSizeFitter::RebuildAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  // Rebuilds at once instead of marking the rectangle dirty, so the corrected size does not wait
  // for a later layout pass.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
}

ENGINE_COMPONENT_FIELDS(CustomContentSizeFitter, "CustomContentSizeFitter", [](engine::FieldList<CustomContentSizeFitter>& f) {
  f.Value("horizontalFit", &CustomContentSizeFitter::horizontalFit, &CustomContentSizeFitter::SetHorizontalFit);
  f.Value("verticalFit", &CustomContentSizeFitter::verticalFit, &CustomContentSizeFitter::SetVerticalFit);
});

}  // namespace Marovia
