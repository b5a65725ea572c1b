#pragma once
// Readers of the engine's own components, installed in every world's template registry.
#include <string>
#include <unordered_map>

#include "engine/templates/TemplateRegistry.h"

namespace engine::detail {

using ReaderTable = std::unordered_map<std::string, ComponentReader>;

// "Transform": localPosition [x, y, z], localEulerAngles [x, y, z] or localRotation
// [x, y, z, w], localScale [x, y, z].
void AddTransformReaders(ReaderTable& table);

// The UI's components, fields named as their properties:
//   RectTransform  anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition [x, y];
//                  localEulerAngles, localScale [x, y, z]
//   Image          color, raycastTarget, sprite (see Template::ResolveSprite), imageType,
//                  fillMethod, fillOrigin (numbers), fillAmount, fillClockwise, preserveAspect
//   Text           color, raycastTarget, text, fontSize, alignment, horizontalOverflow,
//                  verticalOverflow (numbers), richText, lineSpacing, bestFit
//   (CanvasGroup, ScrollRect and the layout components read their field lists)
//   Button         interactable, transition (number), targetGraphic (a path)
void AddUiReaders(ReaderTable& table);

}  // namespace engine::detail
