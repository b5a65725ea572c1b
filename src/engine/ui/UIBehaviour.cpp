/*
 * Awake calls rectTransform() only for its side effect: once it has run, later calls find the
 * RectTransform by the cast and add nothing.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UIBehaviour::UIBehaviour() = default;
UIBehaviour::~UIBehaviour() = default;

RectTransform* UIBehaviour::rectTransform() const {
  if (auto* rt = ComponentCast<RectTransform>(transform())) return rt;
  return gameObject()->AddComponent<RectTransform>();
}

void UIBehaviour::Awake() { rectTransform(); }

}  // namespace engine
