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

// "RectTransform": anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition [x, y];
// localEulerAngles, localScale [x, y, z]. The other components read their field lists
// (engine/templates/FieldList.h).
void AddUiReaders(ReaderTable& table);

}  // namespace engine::detail
