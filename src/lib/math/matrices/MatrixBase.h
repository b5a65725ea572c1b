#pragma once
// The base of every matrix, one implementation for both element types: MatrixF (float) and MatrixD
// (double) are its two instances. It holds the dimensions, validated element access (flat
// row-major index or row and column), the size checks and the element-wise algorithms over GetAt
// and SetAt, products with vectors, tolerant equality (float 1e-6, double 1e-9) with an exact
// hash, clone, the serialised dimensions and the text form. Every result matrix comes from
// MatrixFactory (ZeroF or ZeroD), which picks the class by size, and is owned by the caller. An
// output that is one of the operands is safe for every operation.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "lib/math/vectors/IVectorD.h"
#include "lib/math/vectors/IVectorF.h"
#include "runtime/serialization/SerializationInfo.h"

namespace Stagio_Tools::Core {

template <class T>
class MatrixBase;
using MatrixF = MatrixBase<float>;
using MatrixD = MatrixBase<double>;

template <class T>
class MatrixBase : public sys::ISerializable {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>, "a matrix holds float or double elements");

 public:
  // The vector interface of the same element type, and the matrix of the other one.
  using Vector = std::conditional_t<std::is_same_v<T, float>, IVectorF, IVectorD>;
  using Twin = MatrixBase<std::conditional_t<std::is_same_v<T, float>, double, float>>;

  ~MatrixBase() override;

  int32_t Rows() const { return rows_; }
  int32_t Columns() const { return columns_; }

  // Flat row-major index; outside 0 to Rows*Columns raises ArgumentOutOfRangeException ("index").
  T operator[](int32_t index) const;
  void Set(int32_t index, T value);
  // Row and column; the row is tested first (ArgumentException "row", then "column").
  T operator()(int32_t row, int32_t column) const;
  void Set(int32_t row, int32_t column, T value);

  // Another size raises ArgumentException ("other"), an output of the wrong size ("output").
  std::unique_ptr<MatrixBase> Add(const MatrixBase& other) const;
  void Add(const MatrixBase& other, MatrixBase& output) const;
  std::unique_ptr<MatrixBase> Subtract(const MatrixBase& other) const;
  void Subtract(const MatrixBase& other, MatrixBase& output) const;
  // this x other; Columns must equal other.Rows (ArgumentException without a parameter name).
  std::unique_ptr<MatrixBase> Multiply(const MatrixBase& other) const;
  void Multiply(const MatrixBase& other, MatrixBase& output) const;
  virtual std::unique_ptr<MatrixBase> Multiply(T scale) const;
  std::unique_ptr<MatrixBase> Negate() const;
  void Negate(MatrixBase& output) const;
  std::unique_ptr<MatrixBase> Transpose() const;
  void Transpose(MatrixBase& output) const;
  virtual void Scale(T scale);
  // Clears elements of magnitude up to epsilon; without one, a float matrix takes 1e-6 and a
  // double matrix only the smallest subnormal.
  void CoerceZero();
  virtual void CoerceZero(T epsilon);

  // The row or column as a new vector (a float matrix gives a VectorNf, a double one the
  // best-fitting kind); the index is not tested (GetAt decides).
  std::unique_ptr<Vector> Row(int32_t r) const;
  std::unique_ptr<Vector> Column(int32_t c) const;

  virtual std::unique_ptr<MatrixBase> Clone() const;
  // True for a matrix of the same element type, of any class, that is == to this one; a matrix of
  // the other element type never is.
  virtual bool Equals(const MatrixBase* obj) const;
  bool Equals(const Twin*) const { return false; }
  virtual int32_t GetHashCode() const;
  virtual std::string ToString() const;
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const override;

  // == with null operands: false when either is null.
  static bool AreEqual(const MatrixBase* left, const MatrixBase* right);
  // The twin of this matrix: each element widened exactly, or rounded to the nearest float.
  std::unique_ptr<MatrixD> ToMatrixD() const
    requires std::is_same_v<T, float>;
  std::unique_ptr<MatrixF> ToMatrixF() const
    requires std::is_same_v<T, double>;

  // Element operations of the library: no checks of their own in the base.
  virtual T GetAt(int32_t row, int32_t column) const = 0;
  virtual void SetAt(int32_t row, int32_t column, T value) = 0;

  friend std::unique_ptr<MatrixBase> operator+(const MatrixBase& left, const MatrixBase& right) { return left.Add(right); }
  friend std::unique_ptr<MatrixBase> operator-(const MatrixBase& left, const MatrixBase& right) {
    return left.Subtract(right);
  }
  friend std::unique_ptr<MatrixBase> operator-(const MatrixBase& matrix) { return matrix.Negate(); }
  friend std::unique_ptr<MatrixBase> operator*(const MatrixBase& left, const MatrixBase& right) {
    return left.Multiply(right);
  }
  // Row vector times matrix: the vector's Dimension must equal right.Rows (ArgumentException "right").
  friend std::unique_ptr<Vector> operator*(const Vector& left, const MatrixBase& right) { return right.RowTimes(left); }
  // Matrix times column vector: the vector's Dimension must equal left.Columns.
  friend std::unique_ptr<Vector> operator*(const MatrixBase& left, const Vector& right) { return left.TimesColumn(right); }
  friend std::unique_ptr<MatrixBase> operator*(const MatrixBase& left, T right) { return left.Multiply(right); }
  friend std::unique_ptr<MatrixBase> operator*(T left, const MatrixBase& right) { return right.Multiply(left); }
  friend bool operator==(const MatrixBase& left, const MatrixBase& right) { return AreEqual(&left, &right); }
  friend bool operator!=(const MatrixBase& left, const MatrixBase& right) { return !AreEqual(&left, &right); }

 protected:
  MatrixBase(int32_t rows, int32_t columns);
  // Reads "rows" and "columns"; a size below 1 or of more than 2^31-1 elements raises
  // SerializationException before anything is allocated.
  MatrixBase(const sys::SerializationInfo& info, sys::StreamingContext context);
  MatrixBase(const MatrixBase&) = default;
  MatrixBase& operator=(const MatrixBase&) = default;

  virtual void AddInternal(const MatrixBase& other, MatrixBase& output) const;
  virtual void MultiplyInternal(const MatrixBase& other, MatrixBase& output) const;
  virtual void NegateInternal(MatrixBase& output) const;
  virtual void SubtractInternal(const MatrixBase& other, MatrixBase& output) const;
  virtual void TransposeInternal(MatrixBase& output) const;

 private:
  void CheckSameSize(const MatrixBase& other) const;
  void CheckOutput(const MatrixBase& output, int32_t rows, int32_t columns, bool named) const;
  void CheckProduct(const MatrixBase& other) const;
  void CopyFrom(const MatrixBase& source);
  std::unique_ptr<Vector> RowTimes(const Vector& left) const;
  std::unique_ptr<Vector> TimesColumn(const Vector& right) const;

  int32_t rows_;
  int32_t columns_;
};

extern template class MatrixBase<float>;
extern template class MatrixBase<double>;

}  // namespace Stagio_Tools::Core
