/*
 * Chooses the vector class by component count, trying the fixed sizes first and falling back to
 * VectorNd.
 */
#include "lib/math/vectors/VectorFactory.h"

#include "lib/math/vectors/Vector2d.h"
#include "lib/math/vectors/Vector3d.h"
#include "lib/math/vectors/Vector4d.h"
#include "lib/math/vectors/VectorN.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

namespace {
// A null result means no fixed size fits; it is a signal to Build, not an error.
std::unique_ptr<IVectorD> Fixed(const std::vector<double>& v) {
  switch (v.size()) {
    case 4: return std::make_unique<Vector4d>(v[0], v[1], v[2], v[3]);
    case 3: return std::make_unique<Vector3d>(v[0], v[1], v[2]);
    case 2: return std::make_unique<Vector2d>(v[0], v[1]);
    default: return nullptr;
  }
}
}  // namespace

std::unique_ptr<IVectorD> VectorFactory::Build(const std::vector<double>& values) {
  if (auto fixed = Fixed(values)) return fixed;
  return std::make_unique<VectorNd>(values);
}

std::unique_ptr<IVectorD> VectorFactory::Build(std::shared_ptr<std::vector<double>> values) {
  if (!values) throw sys::ArgumentNullException("values");
  if (auto fixed = Fixed(*values)) return fixed;
  // The new vector shares this array, so a caller that keeps a pointer sees what Set writes.
  return std::make_unique<VectorNd>(VectorNd::Adopt(std::move(values)));
}

}  // namespace Stagio_Tools::Core
