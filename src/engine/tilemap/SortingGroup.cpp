/*
 * Exposes the group's sorting order and layer name as template fields, each bound through its
 * getter and setter because the members behind them are private.
 */
#include "engine/tilemap/SortingGroup.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

SortingGroup::~SortingGroup() = default;

ENGINE_COMPONENT_FIELDS(SortingGroup, "SortingGroup", [](FieldList<SortingGroup>& f) {
  f.Value("sortingOrder", &SortingGroup::sortingOrder, &SortingGroup::SetSortingOrder);
  f.Value("sortingLayerName", &SortingGroup::sortingLayerName, &SortingGroup::SetSortingLayerName);
});
ENGINE_LINK_ANCHOR(SortingGroup);

}  // namespace engine
