#pragma once
// The fixed-size double vectors, declared only: Vector2d, Vector3d and Vector4d are the instances
// of FixedVector (FixedVector.h).
namespace Stagio_Tools::Core {

template <int N>
struct FixedVectorFields;
template <int N>
struct FixedVector;
using Vector2d = FixedVector<2>;
using Vector3d = FixedVector<3>;
using Vector4d = FixedVector<4>;

}  // namespace Stagio_Tools::Core
