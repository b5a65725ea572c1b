#pragma once
// The best-fitting vector for a list of doubles: Vector2d, Vector3d or Vector4d for two to four
// components, a VectorNd otherwise.
#include <memory>
#include <vector>

#include "lib/math/vectors/IVectorD.h"

namespace Stagio_Tools::Core {

class VectorFactory {
 public:
  // Other lengths go through VectorNd's copying constructor (an empty list raises
  // ArgumentException "values").
  static std::unique_ptr<IVectorD> Build(const std::vector<double>& values);
  // The same choice; other lengths take the array itself, not checked for emptiness (matrix
  // builders hand over fresh arrays). A null array raises ArgumentNullException ("values").
  static std::unique_ptr<IVectorD> Build(std::shared_ptr<std::vector<double>> values);
};

}  // namespace Stagio_Tools::Core
