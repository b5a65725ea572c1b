#pragma once
// A vector of any number of double components. Copies share their component array, so a write
// through Set is seen by every copy; every operation that makes a vector makes a new array.
// Where two vectors meet, the missing components of the shorter count as 0. Equality is tolerant
// (1e-9) over the larger dimension; the hash folds the components and so does not follow it.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "lib/math/vectors/IVectorD.h"
#include "runtime/serialization/SerializationInfo.h"

namespace Stagio_Tools::Core {

struct Vector2d;
struct Vector3d;
struct Vector4d;
class VectorNf;

class VectorNd final : public IVectorD {
 public:
  using Array = std::shared_ptr<std::vector<double>>;

  // On a copy of values; an empty list raises ArgumentException ("values").
  explicit VectorNd(const std::vector<double>& values);
  VectorNd(std::initializer_list<double> values) : VectorNd(std::vector<double>(values)) {}
  // On the given array itself, not copied and not checked for emptiness (a null array raises
  // ArgumentNullException): for builders that hand over a fresh array.
  static VectorNd Adopt(Array values);
  // Reads the entry "values"; an absent or null entry raises SerializationException, another
  // type InvalidCastException. The array is used without a copy.
  VectorNd(const sys::SerializationInfo& info, sys::StreamingContext context);
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const;
  VectorNd(const VectorNd&) = default;
  VectorNd& operator=(const VectorNd&) = default;
  ~VectorNd() override;

  // Conversions: from the engine vectors implicit.
  VectorNd(engine::Vector2 v);
  VectorNd(engine::Vector3 v);
  VectorNd(engine::Vector4 v);
  VectorNd(const Vector2d& v);
  VectorNd(const Vector3d& v);
  VectorNd(const Vector4d& v);
  VectorNd(const VectorNf& v);
  // To the fixed sizes: the first components through the indexer (missing ones 0).
  explicit operator Vector2d() const;
  explicit operator Vector3d() const;
  explicit operator Vector4d() const;
  explicit operator engine::Vector2() const;
  explicit operator engine::Vector3() const;
  explicit operator engine::Vector4() const;

  // One component 0; a new vector each time, so no caller can change another's.
  static VectorNd Zero();

  const std::vector<double>& Values() const { return *values_; }
  int32_t Dimension() const override { return static_cast<int32_t>(values_->size()); }
  bool IsNormalized() const override;
  bool IsZero() const override;
  bool IsInfinity() const override;
  bool IsNaN() const override;
  // A negative index raises ArgumentOutOfRangeException ("index"); past the end reads 0.
  double operator[](int32_t index) const override;
  // Writes component index (seen by every copy); an index outside the components raises
  // ArgumentOutOfRangeException ("index").
  void Set(int32_t index, double value);
  double Length() const override;
  double SqLength() const override;
  std::unique_ptr<IVectorD> Add(const IVectorD* other) const override;
  double Dot(const IVectorD* other) const override;
  std::unique_ptr<IVectorD> Subtract(const IVectorD* other) const override;
  std::unique_ptr<IVectorD> SubtractedFrom(const IVectorD& left) const override;

  VectorNd CompInv() const;
  VectorNd Inv() const;
  VectorNd Abs() const;
  VectorNd NegAbs() const;
  // Tolerant, as ==, for another vector of this type.
  bool Equals(const IVector& obj) const;
  int32_t GetHashCode() const;
  std::string ToString() const;

  static double DotP(const VectorNd& left, const VectorNd& right);
  static VectorNd Max(const VectorNd& left, const VectorNd& right);
  static VectorNd Min(const VectorNd& left, const VectorNd& right);
  friend VectorNd operator+(const VectorNd& left, const VectorNd& right);
  friend VectorNd operator-(const VectorNd& left, const VectorNd& right);
  friend VectorNd operator-(const VectorNd& v);
  friend double operator*(const VectorNd& left, const VectorNd& right) { return DotP(left, right); }
  friend VectorNd operator*(const VectorNd& left, double right);
  friend VectorNd operator*(double left, const VectorNd& right) { return right * left; }
  // One reciprocal for all components.
  friend VectorNd operator/(const VectorNd& left, double right) { return left * (double(1) / right); }
  friend bool operator==(const VectorNd& left, const VectorNd& right);
  friend bool operator!=(const VectorNd& left, const VectorNd& right) { return !(left == right); }

 private:
  explicit VectorNd(Array values) : values_(std::move(values)) {}
  Array values_;
};

}  // namespace Stagio_Tools::Core
