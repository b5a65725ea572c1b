/*
 * Registers the template fields of a world text, each tied to its getter and setter, so values go
 * through the same setters that code uses.
 */
#include "engine/render/WorldText.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

WorldText::~WorldText() = default;

ENGINE_COMPONENT_FIELDS(WorldText, "WorldText", [](FieldList<WorldText>& f) {
  f.Value("text", &WorldText::text, &WorldText::SetText);
  f.Value("color", &WorldText::color, &WorldText::SetColor);
  f.Value("fontSize", &WorldText::fontSize, &WorldText::SetFontSize);
});
ENGINE_LINK_ANCHOR(WorldText);

}  // namespace engine
