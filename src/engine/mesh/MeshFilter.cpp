#include "engine/mesh/MeshFilter.h"

namespace engine {

MeshFilter::~MeshFilter() = default;

}  // namespace engine
