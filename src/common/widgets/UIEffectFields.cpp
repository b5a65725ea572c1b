/*
 * Lists effectFactor as the template field of both colour effects; the mode and colour of
 * UIColorFactor are not in its list.
 */
#include "common/widgets/UIColorFactor.h"
#include "common/widgets/UIGrayscale.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

ENGINE_COMPONENT_FIELDS(UIGrayscale, "UIGrayscale", [](engine::FieldList<UIGrayscale>& f) {
  f.Value("effectFactor", &UIGrayscale::effectFactor);
});

ENGINE_COMPONENT_FIELDS(UIColorFactor, "UIColorFactor", [](engine::FieldList<UIColorFactor>& f) {
  f.Value("effectFactor", &UIColorFactor::effectFactor);
});

}  // namespace Marovia
