#pragma once
// The base of every float matrix: the dimensions, validated element access (flat row-major index or
// row and column), the size checks and the element-wise algorithms over GetAt and SetAt, products
// with vectors, tolerant equality (1e-6) with an exact hash, clone, the serialised dimensions and
// the text form. Every result matrix comes from MatrixFactory::ZeroF, which picks the class by size, and
// is owned by the caller. An output that is one of the operands is safe for every operation.
#include <cstdint>
#include <memory>
#include <string>

#include "lib/math/vectors/IVectorF.h"
#include "runtime/serialization/SerializationInfo.h"

namespace Stagio_Tools::Core {

class MatrixD;

class MatrixF : public sys::ISerializable {
 public:
  ~MatrixF() override;

  int32_t Rows() const { return rows_; }
  int32_t Columns() const { return columns_; }

  // Flat row-major index; outside 0 to Rows*Columns raises ArgumentOutOfRangeException ("index").
  float operator[](int32_t index) const;
  void Set(int32_t index, float value);
  // Row and column; the row is tested first (ArgumentException "row", then "column").
  float operator()(int32_t row, int32_t column) const;
  void Set(int32_t row, int32_t column, float value);

  // Another size raises ArgumentException ("other"), an output of the wrong size ("output").
  std::unique_ptr<MatrixF> Add(const MatrixF& other) const;
  void Add(const MatrixF& other, MatrixF& output) const;
  std::unique_ptr<MatrixF> Subtract(const MatrixF& other) const;
  void Subtract(const MatrixF& other, MatrixF& output) const;
  // this x other; Columns must equal other.Rows (ArgumentException without a parameter name).
  std::unique_ptr<MatrixF> Multiply(const MatrixF& other) const;
  void Multiply(const MatrixF& other, MatrixF& output) const;
  virtual std::unique_ptr<MatrixF> Multiply(float scale) const;
  std::unique_ptr<MatrixF> Negate() const;
  void Negate(MatrixF& output) const;
  std::unique_ptr<MatrixF> Transpose() const;
  void Transpose(MatrixF& output) const;
  virtual void Scale(float scale);
  // Clears elements of magnitude up to epsilon; by default 1e-6.
  void CoerceZero();
  virtual void CoerceZero(float epsilon);

  // The row or column as a new vector (VectorNf); the index is not tested (GetAt decides).
  std::unique_ptr<IVectorF> Row(int32_t r) const;
  std::unique_ptr<IVectorF> Column(int32_t c) const;

  virtual std::unique_ptr<MatrixF> Clone() const;
  // True for a float matrix of any class that is == to this one; a MatrixD never is.
  virtual bool Equals(const MatrixF* obj) const;
  bool Equals(const MatrixD*) const { return false; }
  virtual int32_t GetHashCode() const;
  virtual std::string ToString() const;
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const override;

  // == with null operands: false when either is null.
  static bool AreEqual(const MatrixF* left, const MatrixF* right);
  // The twin of this matrix, each element widened exactly.
  std::unique_ptr<MatrixD> ToMatrixD() const;

  // Element operations of the library: no checks of their own in the base.
  virtual float GetAt(int32_t row, int32_t column) const = 0;
  virtual void SetAt(int32_t row, int32_t column, float value) = 0;

 protected:
  MatrixF(int32_t rows, int32_t columns);
  // Reads "rows" and "columns"; a size below 1 or of more than 2^31-1 elements raises
  // SerializationException before anything is allocated.
  MatrixF(const sys::SerializationInfo& info, sys::StreamingContext context);
  MatrixF(const MatrixF&) = default;
  MatrixF& operator=(const MatrixF&) = default;

  virtual void AddInternal(const MatrixF& other, MatrixF& output) const;
  virtual void MultiplyInternal(const MatrixF& other, MatrixF& output) const;
  virtual void NegateInternal(MatrixF& output) const;
  virtual void SubtractInternal(const MatrixF& other, MatrixF& output) const;
  virtual void TransposeInternal(MatrixF& output) const;

 private:
  void CheckSameSize(const MatrixF& other) const;
  void CheckOutput(const MatrixF& output, int32_t rows, int32_t columns, bool named) const;
  void CheckProduct(const MatrixF& other) const;
  void CopyFrom(const MatrixF& source);

  int32_t rows_;
  int32_t columns_;
};

std::unique_ptr<MatrixF> operator+(const MatrixF& left, const MatrixF& right);
std::unique_ptr<MatrixF> operator-(const MatrixF& left, const MatrixF& right);
std::unique_ptr<MatrixF> operator-(const MatrixF& matrix);
std::unique_ptr<MatrixF> operator*(const MatrixF& left, const MatrixF& right);
// Row vector times matrix: the vector's Dimension must equal right.Rows (ArgumentException "right").
std::unique_ptr<IVectorF> operator*(const IVectorF& left, const MatrixF& right);
// Matrix times column vector: the vector's Dimension must equal left.Columns.
std::unique_ptr<IVectorF> operator*(const MatrixF& left, const IVectorF& right);
std::unique_ptr<MatrixF> operator*(const MatrixF& left, float right);
std::unique_ptr<MatrixF> operator*(float left, const MatrixF& right);
bool operator==(const MatrixF& left, const MatrixF& right);
bool operator!=(const MatrixF& left, const MatrixF& right);

}  // namespace Stagio_Tools::Core
