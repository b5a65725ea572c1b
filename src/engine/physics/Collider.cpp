/*
 * Gives the three collider classes their destructors out of line, in one place.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

Collider::~Collider() = default;
BoxCollider::~BoxCollider() = default;
MeshCollider::~MeshCollider() = default;

}  // namespace engine
