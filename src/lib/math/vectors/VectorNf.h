#pragma once
// The float twin of VectorNd (tolerance 1e-6); its components cannot be changed after construction.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "lib/math/vectors/IVectorF.h"
#include "runtime/serialization/SerializationInfo.h"

namespace Stagio_Tools::Core {

struct Vector2d;
struct Vector3d;
struct Vector4d;
class VectorNd;

class VectorNf final : public IVectorF {
 public:
  using Array = std::shared_ptr<std::vector<float>>;

  // On a copy of values; an empty list raises ArgumentException ("values").
  explicit VectorNf(const std::vector<float>& values);
  VectorNf(std::initializer_list<float> values) : VectorNf(std::vector<float>(values)) {}
  // On the given array itself, not copied and not checked for emptiness (a null array raises
  // ArgumentNullException): for builders that hand over a fresh array.
  static VectorNf Adopt(Array values);
  // Reads the entry "values"; an absent or null entry raises SerializationException, another
  // type InvalidCastException. The array is used without a copy.
  VectorNf(const sys::SerializationInfo& info, sys::StreamingContext context);
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const;
  VectorNf(const VectorNf&) = default;
  VectorNf& operator=(const VectorNf&) = default;
  ~VectorNf() override;

  // Conversions: from the engine vectors implicit.
  VectorNf(engine::Vector2 v);
  VectorNf(engine::Vector3 v);
  VectorNf(engine::Vector4 v);
  explicit VectorNf(const Vector2d& v);
  explicit VectorNf(const Vector3d& v);
  explicit VectorNf(const Vector4d& v);
  explicit VectorNf(const VectorNd& v);
  // To the fixed sizes: the first components through the indexer (missing ones 0).
  explicit operator Vector2d() const;
  explicit operator Vector3d() const;
  explicit operator Vector4d() const;
  explicit operator engine::Vector2() const;
  explicit operator engine::Vector3() const;
  explicit operator engine::Vector4() const;

  // One component 0; a new vector each time, so no caller can change another's.
  static VectorNf Zero();

  const std::vector<float>& Values() const { return *values_; }
  int32_t Dimension() const override { return static_cast<int32_t>(values_->size()); }
  bool IsNormalized() const override;
  bool IsZero() const override;
  bool IsInfinity() const override;
  bool IsNaN() const override;
  // A negative index raises ArgumentOutOfRangeException ("index"); past the end reads 0.
  float operator[](int32_t index) const override;
  float Length() const override;
  float SqLength() const override;
  std::unique_ptr<IVectorF> Add(const IVectorF* other) const override;
  float Dot(const IVectorF* other) const override;
  std::unique_ptr<IVectorF> Subtract(const IVectorF* other) const override;
  std::unique_ptr<IVectorF> SubtractedFrom(const IVectorF& left) const override;

  VectorNf CompInv() const;
  VectorNf Inv() const;
  VectorNf Abs() const;
  VectorNf NegAbs() const;
  // Tolerant, as ==, for another vector of this type.
  bool Equals(const IVector& obj) const;
  int32_t GetHashCode() const;
  std::string ToString() const;

  static float DotP(const VectorNf& left, const VectorNf& right);
  static VectorNf Max(const VectorNf& left, const VectorNf& right);
  static VectorNf Min(const VectorNf& left, const VectorNf& right);
  friend VectorNf operator+(const VectorNf& left, const VectorNf& right);
  friend VectorNf operator-(const VectorNf& left, const VectorNf& right);
  friend VectorNf operator-(const VectorNf& v);
  friend float operator*(const VectorNf& left, const VectorNf& right) { return DotP(left, right); }
  friend VectorNf operator*(const VectorNf& left, float right);
  friend VectorNf operator*(float left, const VectorNf& right) { return right * left; }
  // One reciprocal for all components.
  friend VectorNf operator/(const VectorNf& left, float right) { return left * (float(1) / right); }
  friend bool operator==(const VectorNf& left, const VectorNf& right);
  friend bool operator!=(const VectorNf& left, const VectorNf& right) { return !(left == right); }

 private:
  explicit VectorNf(Array values) : values_(std::move(values)) {}
  Array values_;
};

}  // namespace Stagio_Tools::Core
