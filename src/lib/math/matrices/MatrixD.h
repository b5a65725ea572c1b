#pragma once
// The base of every double matrix: the dimensions, validated element access (flat row-major index or
// row and column), the size checks and the element-wise algorithms over GetAt and SetAt, products
// with vectors, tolerant equality (1e-9) with an exact hash, clone, the serialised dimensions and
// the text form. Every result matrix comes from MatrixFactory::ZeroD, which picks the class by size, and
// is owned by the caller. An output that is one of the operands is safe for every operation.
#include <cstdint>
#include <memory>
#include <string>

#include "lib/math/vectors/IVectorD.h"
#include "runtime/serialization/SerializationInfo.h"

namespace Stagio_Tools::Core {

class MatrixF;

class MatrixD : public sys::ISerializable {
 public:
  ~MatrixD() override;

  int32_t Rows() const { return rows_; }
  int32_t Columns() const { return columns_; }

  // Flat row-major index; outside 0 to Rows*Columns raises ArgumentOutOfRangeException ("index").
  double operator[](int32_t index) const;
  void Set(int32_t index, double value);
  // Row and column; the row is tested first (ArgumentException "row", then "column").
  double operator()(int32_t row, int32_t column) const;
  void Set(int32_t row, int32_t column, double value);

  // Another size raises ArgumentException ("other"), an output of the wrong size ("output").
  std::unique_ptr<MatrixD> Add(const MatrixD& other) const;
  void Add(const MatrixD& other, MatrixD& output) const;
  std::unique_ptr<MatrixD> Subtract(const MatrixD& other) const;
  void Subtract(const MatrixD& other, MatrixD& output) const;
  // this x other; Columns must equal other.Rows (ArgumentException without a parameter name).
  std::unique_ptr<MatrixD> Multiply(const MatrixD& other) const;
  void Multiply(const MatrixD& other, MatrixD& output) const;
  virtual std::unique_ptr<MatrixD> Multiply(double scale) const;
  std::unique_ptr<MatrixD> Negate() const;
  void Negate(MatrixD& output) const;
  std::unique_ptr<MatrixD> Transpose() const;
  void Transpose(MatrixD& output) const;
  virtual void Scale(double scale);
  // Clears elements of magnitude up to epsilon; without one only the smallest subnormal.
  void CoerceZero();
  virtual void CoerceZero(double epsilon);

  // The row or column as a new vector of the best-fitting kind; the index is not tested (GetAt decides).
  std::unique_ptr<IVectorD> Row(int32_t r) const;
  std::unique_ptr<IVectorD> Column(int32_t c) const;

  virtual std::unique_ptr<MatrixD> Clone() const;
  // True for a double matrix of any class that is == to this one; a MatrixF never is.
  virtual bool Equals(const MatrixD* obj) const;
  bool Equals(const MatrixF*) const { return false; }
  virtual int32_t GetHashCode() const;
  virtual std::string ToString() const;
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const override;

  // == with null operands: false when either is null.
  static bool AreEqual(const MatrixD* left, const MatrixD* right);
  // The twin of this matrix, each element rounded to the nearest float.
  std::unique_ptr<MatrixF> ToMatrixF() const;

  // Element operations of the library: no checks of their own in the base.
  virtual double GetAt(int32_t row, int32_t column) const = 0;
  virtual void SetAt(int32_t row, int32_t column, double value) = 0;

 protected:
  MatrixD(int32_t rows, int32_t columns);
  // Reads "rows" and "columns"; a size below 1 or of more than 2^31-1 elements raises
  // SerializationException before anything is allocated.
  MatrixD(const sys::SerializationInfo& info, sys::StreamingContext context);
  MatrixD(const MatrixD&) = default;
  MatrixD& operator=(const MatrixD&) = default;

  virtual void AddInternal(const MatrixD& other, MatrixD& output) const;
  virtual void MultiplyInternal(const MatrixD& other, MatrixD& output) const;
  virtual void NegateInternal(MatrixD& output) const;
  virtual void SubtractInternal(const MatrixD& other, MatrixD& output) const;
  virtual void TransposeInternal(MatrixD& output) const;

 private:
  void CheckSameSize(const MatrixD& other) const;
  void CheckOutput(const MatrixD& output, int32_t rows, int32_t columns, bool named) const;
  void CheckProduct(const MatrixD& other) const;
  void CopyFrom(const MatrixD& source);

  int32_t rows_;
  int32_t columns_;
};

std::unique_ptr<MatrixD> operator+(const MatrixD& left, const MatrixD& right);
std::unique_ptr<MatrixD> operator-(const MatrixD& left, const MatrixD& right);
std::unique_ptr<MatrixD> operator-(const MatrixD& matrix);
std::unique_ptr<MatrixD> operator*(const MatrixD& left, const MatrixD& right);
// Row vector times matrix: the vector's Dimension must equal right.Rows (ArgumentException "right").
std::unique_ptr<IVectorD> operator*(const IVectorD& left, const MatrixD& right);
// Matrix times column vector: the vector's Dimension must equal left.Columns.
std::unique_ptr<IVectorD> operator*(const MatrixD& left, const IVectorD& right);
std::unique_ptr<MatrixD> operator*(const MatrixD& left, double right);
std::unique_ptr<MatrixD> operator*(double left, const MatrixD& right);
bool operator==(const MatrixD& left, const MatrixD& right);
bool operator!=(const MatrixD& left, const MatrixD& right);

}  // namespace Stagio_Tools::Core
