/*
 * Registers the mesh filter's component fields, listing its shared mesh as a Kept field with
 * getter and setter.
 */
#include "engine/mesh/MeshFilter.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

MeshFilter::~MeshFilter() = default;

ENGINE_COMPONENT_FIELDS(MeshFilter, "MeshFilter", [](FieldList<MeshFilter>& f) {
  f.Kept("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh);
});
ENGINE_LINK_ANCHOR(MeshFilter);

}  // namespace engine
