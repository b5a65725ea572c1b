#pragma once
// Component-wise operations, bounds of point sets and NaN / infinity constants on the engine's
// float and integer vectors. Integer operations wrap on overflow (the absolute value of the
// smallest integer stays negative), never undefined.
#include <span>
#include <utility>

#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace Stagio_Tools::Core {

class VectorUtil {
 public:
  using Vector2 = engine::Vector2;
  using Vector3 = engine::Vector3;
  using Vector4 = engine::Vector4;
  using Vector2Int = engine::Vector2Int;
  using Vector3Int = engine::Vector3Int;

  static const Vector2 NaN2, NegInf2, PosInf2;
  static const Vector3 NaN3, NegInf3, PosInf3;

  // The distance in double precision.
  static double PreciseDistance(Vector3 a, Vector3 b);

  static Vector2 AbsComponents(Vector2 v);
  static Vector2Int AbsComponents(Vector2Int v);
  static Vector3 AbsComponents(Vector3 v);
  static Vector3Int AbsComponents(Vector3Int v);
  static Vector4 AbsComponents(Vector4 v);

  // a < b ? a : b per component (a NaN gives b).
  static Vector2 Min(Vector2 a, Vector2 b);
  static Vector2Int Min(Vector2Int a, Vector2Int b);
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3Int Min(Vector3Int a, Vector3Int b);
  static Vector4 Min(Vector4 a, Vector4 b);
  static Vector2 Max(Vector2 a, Vector2 b);
  static Vector2Int Max(Vector2Int a, Vector2Int b);
  static Vector3 Max(Vector3 a, Vector3 b);
  static Vector3Int Max(Vector3Int a, Vector3Int b);
  static Vector4 Max(Vector4 a, Vector4 b);

  // Below min: min; else above max: max (a NaN stays NaN).
  static Vector2 ClampComponents(Vector2 v, Vector2 min, Vector2 max);
  static Vector2Int ClampComponents(Vector2Int v, Vector2Int min, Vector2Int max);
  static Vector3 ClampComponents(Vector3 v, Vector3 min, Vector3 max);
  static Vector3Int ClampComponents(Vector3Int v, Vector3Int min, Vector3Int max);
  static Vector4 ClampComponents(Vector4 v, Vector4 min, Vector4 max);

  static Vector2 ScaleComponents(Vector2 v, Vector2 scale);
  static Vector2Int ScaleComponents(Vector2Int v, Vector2Int scale);
  static Vector3 ScaleComponents(Vector3 v, Vector3 scale);
  static Vector3Int ScaleComponents(Vector3Int v, Vector3Int scale);

  // Integer differences are taken in integers, then squared as floats.
  static float SqrDistance(Vector2 a, Vector2 b);
  static float SqrDistance(Vector2Int a, Vector2Int b);
  static float SqrDistance(Vector3 a, Vector3 b);
  static float SqrDistance(Vector3Int a, Vector3Int b);
  static float SqrDistance(Vector4 a, Vector4 b);

  static bool IsNaN(Vector2 v);
  static bool IsNaN(Vector3 v);
  // Faces included.
  static bool IsInAabb(Vector3 v, Vector3 center, Vector3 size);
  static bool IsInSphere(Vector3 v, Vector3 center, float radius);

  // (min, max) over the points; an empty list gives zeros.
  static std::pair<Vector2, Vector2> Bounds(std::span<const Vector2> vectors);
  static std::pair<Vector2Int, Vector2Int> Bounds(std::span<const Vector2Int> vectors);
  static engine::Bounds Bounds(std::span<const Vector3> vectors);
  static engine::BoundsInt Bounds(std::span<const Vector3Int> vectors);
};

}  // namespace Stagio_Tools::Core
