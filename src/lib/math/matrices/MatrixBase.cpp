/*
 * Implements the matrix arithmetic shared by the float and double matrices. The base holds only
 * the dimensions and reaches elements through the virtual GetAt and SetAt. Adding, subtracting,
 * negating, transposing and multiplying two matrices first check sizes, then hand over to a
 * virtual Internal step, which relies on those checks and makes none itself. Overloads without an
 * output parameter obtain a new matrix from the factory and return it. Matrix products and
 * transposes go through a temporary matrix when the output is also an operand, because they would
 * otherwise read cells already overwritten.
 */
#include "lib/math/matrices/MatrixBase.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "lib/math/CommonUtil.h"
#include "lib/math/matrices/MatrixFactory.h"
#include "lib/math/matrices/MatrixParts.h"
#include "lib/math/vectors/VectorFactory.h"
#include "lib/math/vectors/VectorN.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/Formatter.h"

namespace Stagio_Tools::Core {

namespace {

// Result matrices of the element type, of the class that fits their size.
template <class T>
std::unique_ptr<MatrixBase<T>> MatrixBaseZero(int32_t rows, int32_t columns) {
  // The branch must be chosen at compile time: the two factory calls give different matrix types,
  // and only one converts to the return type for a given T.
  if constexpr (std::is_same_v<T, float>) {
    return MatrixFactory::ZeroF(rows, columns);
  } else {
    return MatrixFactory::ZeroD(rows, columns);
  }
}

// A row, column or product as a vector: a VectorNf for float, the best-fitting kind for double.
template <class T>
std::unique_ptr<typename MatrixBase<T>::Vector> MatrixBaseVector(std::shared_ptr<std::vector<T>> values) {
  // Each caller here fills the array completely, then moves its pointer in, so it keeps no handle
  // through which it could change the vector later.
  if constexpr (std::is_same_v<T, float>) {
    return std::make_unique<VectorNf>(VectorNf::Adopt(std::move(values)));
  } else {
    return VectorFactory::Build(std::move(values));
  }
}

// Converts cell by cell, so source and result may be of different classes. Narrowing loses digits:
// the double 0.1 becomes a float that widens back to about 0.10000000149.
template <class To, class From>
std::unique_ptr<MatrixBase<To>> MatrixBaseTwin(const MatrixBase<From>& m) {
  auto twin = MatrixBaseZero<To>(m.Rows(), m.Columns());
  for (int32_t r = 0; r < m.Rows(); ++r) {
    for (int32_t c = 0; c < m.Columns(); ++c) twin->SetAt(r, c, static_cast<To>(m.GetAt(r, c)));
  }
  return twin;
}

}  // namespace

// The size is stored untested. Callers must pass one whose rows*columns fits int32_t, because the
// flat index checks multiply the two in that type.
template <class T>
MatrixBase<T>::MatrixBase(int32_t rows, int32_t columns) : rows_(rows), columns_(columns) {}

template <class T>
MatrixBase<T>::MatrixBase(const sys::SerializationInfo& info, sys::StreamingContext)
    : rows_(info.GetInt32("rows")), columns_(info.GetInt32("columns")) {
  // The product is taken in 64 bits because a 32-bit one could wrap: 65536x65536 gives 4294967296,
  // which is rejected here, but would wrap to 0. A derived constructor runs after this test and
  // can rely on the size.
  if (rows_ < 1 || columns_ < 1 || static_cast<int64_t>(rows_) * columns_ > std::numeric_limits<int32_t>::max()) {
    throw sys::SerializationException("The stored matrix size " + std::to_string(rows_) + "x" + std::to_string(columns_) +
                                      " is not a valid size.");
  }
}

template <class T>
MatrixBase<T>::~MatrixBase() = default;

template <class T>
T MatrixBase<T>::operator[](int32_t index) const {
  // Negative values must be stopped before the split below: with 4 columns, -1 would give row 0
  // and column -1.
  if (index < 0 || index >= rows_ * columns_) {
    throw sys::ArgumentOutOfRangeException(
        "index", sys::Format("The index must be between 0 (inclusive) and rows*columns = {0} (exclusive).", rows_ * columns_));
  }
  // Row-major split: in a 3x4 matrix, index 6 is row 6 / 4 = 1 and column 6 % 4 = 2.
  return GetAt(index / columns_, index % columns_);
}

template <class T>
void MatrixBase<T>::Set(int32_t index, T value) {
  if (index < 0 || index >= rows_ * columns_) {
    throw sys::ArgumentOutOfRangeException(
        "index", sys::Format("The index must be between 0 (inclusive) and rows*columns = {0} (exclusive).", rows_ * columns_));
  }
  // Uses the same split as the reading operator, so a value set at an index is read back at that
  // index.
  SetAt(index / columns_, index % columns_, value);
}

template <class T>
T MatrixBase<T>::operator()(int32_t row, int32_t column) const {
  // The test has to come first, since the base promises no bounds check in GetAt.
  CheckCell(row, column, rows_, columns_);
  return GetAt(row, column);
}

template <class T>
void MatrixBase<T>::Set(int32_t row, int32_t column, T value) {
  CheckCell(row, column, rows_, columns_);
  SetAt(row, column, value);
}

template <class T>
void MatrixBase<T>::CheckSameSize(const MatrixBase& other) const {
  // Both dimensions are compared, not the element count: 2x3 and 3x2 both hold 6 elements but do
  // not match.
  if (other.rows_ != rows_ || other.columns_ != columns_) {
    throw sys::ArgumentException(SizeMessage("other", other.rows_, other.columns_, rows_, columns_), "other");
  }
}

// The caller passes the expected shape because it differs by operation. With named false, the
// exception carries an empty parameter name.
template <class T>
void MatrixBase<T>::CheckOutput(const MatrixBase& output, int32_t rows, int32_t columns, bool named) const {
  if (output.rows_ != rows || output.columns_ != columns) {
    throw sys::ArgumentException(SizeMessage("output", output.rows_, output.columns_, rows, columns), named ? "output" : "");
  }
}

template <class T>
void MatrixBase<T>::CheckProduct(const MatrixBase& other) const {
  // A 2x3 matrix times a 3x4 one passes and gives 2x4; 2x3 times 2x3 fails with left 3 and right
  // 2.
  if (columns_ != other.rows_) {
    throw sys::ArgumentException(sys::Format(
        "The amount of columns of the left matrix mismatch the amount of rows of the right matrix. (left: {0}, right: {1})",
        columns_, other.rows_));
  }
}

// Loops over this matrix's own size and does not compare it with the source, so callers must
// ensure that both have the same shape.
template <class T>
void MatrixBase<T>::CopyFrom(const MatrixBase& source) {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) SetAt(r, c, source.GetAt(r, c));
  }
}

template <class T>
std::unique_ptr<MatrixBase<T>> MatrixBase<T>::Add(const MatrixBase& other) const {
  auto output = MatrixBaseZero<T>(rows_, columns_);
  // The checks run inside this call. If they throw, the unique_ptr frees the result matrix.
  Add(other, *output);
  return output;
}

template <class T>
void MatrixBase<T>::Add(const MatrixBase& other, MatrixBase& output) const {
  CheckSameSize(other);
  CheckOutput(output, rows_, columns_, true);
  AddInternal(other, output);
}

template <class T>
std::unique_ptr<MatrixBase<T>> MatrixBase<T>::Subtract(const MatrixBase& other) const {
  auto output = MatrixBaseZero<T>(rows_, columns_);
  Subtract(other, *output);
  return output;
}

template <class T>
void MatrixBase<T>::Subtract(const MatrixBase& other, MatrixBase& output) const {
  CheckSameSize(other);
  CheckOutput(output, rows_, columns_, true);
  SubtractInternal(other, output);
}

template <class T>
std::unique_ptr<MatrixBase<T>> MatrixBase<T>::Multiply(const MatrixBase& other) const {
  CheckProduct(other);
  auto output = MatrixBaseZero<T>(rows_, other.columns_);
  // The output is newly created and cannot be an operand, so no alias test is needed here.
  MultiplyInternal(other, *output);
  return output;
}

template <class T>
void MatrixBase<T>::Multiply(const MatrixBase& other, MatrixBase& output) const {
  CheckProduct(other);
  CheckOutput(output, rows_, other.columns_, true);
  // After the size checks, an output that is the left operand implies a square right operand, and
  // the other way round.
  if (&output == this || &output == &other) {
    // Every element of the product reads a whole row and column: work apart, then copy.
    auto product = MatrixBaseZero<T>(rows_, other.columns_);
    MultiplyInternal(other, *product);
    output.CopyFrom(*product);
    return;
  }
  MultiplyInternal(other, output);
}

template <class T>
std::unique_ptr<MatrixBase<T>> MatrixBase<T>::Multiply(T scale) const {
  auto output = MatrixBaseZero<T>(rows_, columns_);
  for (int32_t r = 0; r < rows_; ++r) {
    // Scaling has no Internal step; a derived class changes it by overriding this method itself.
    for (int32_t c = 0; c < columns_; ++c) output->SetAt(r, c, GetAt(r, c) * scale);
  }
  return output;
}

template <class T>
std::unique_ptr<MatrixBase<T>> MatrixBase<T>::Negate() const {
  auto output = MatrixBaseZero<T>(rows_, columns_);
  Negate(*output);
  return output;
}

template <class T>
void MatrixBase<T>::Negate(MatrixBase& output) const {
  CheckOutput(output, rows_, columns_, true);
  NegateInternal(output);
}

template <class T>
std::unique_ptr<MatrixBase<T>> MatrixBase<T>::Transpose() const {
  auto output = MatrixBaseZero<T>(columns_, rows_);
  TransposeInternal(*output);
  return output;
}

template <class T>
void MatrixBase<T>::Transpose(MatrixBase& output) const {
  // The expected shape is swapped: a 2x3 matrix needs a 3x2 output. It follows that only a square
  // matrix can be its own output.
  CheckOutput(output, columns_, rows_, false);
  if (&output == this) {
    // Written in place, rows (1 2) and (3 4) would end as (1 2) and (2 4): the 2 overwrites the 3
    // before the 3 is read.
    auto transposed = MatrixBaseZero<T>(columns_, rows_);
    TransposeInternal(*transposed);
    output.CopyFrom(*transposed);
    return;
  }
  TransposeInternal(output);
}

template <class T>
void MatrixBase<T>::Scale(T scale) {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) SetAt(r, c, GetAt(r, c) * scale);
  }
}

template <class T>
void MatrixBase<T>::CoerceZero() {
  // Both branches call the virtual overload, so an override of it also governs the default
  // tolerance.
  if constexpr (std::is_same_v<T, float>) {
    CoerceZero(CommonUtil::FloatEpsilon);
  } else {
    CoerceZero(std::numeric_limits<double>::denorm_min());
  }
}

template <class T>
void MatrixBase<T>::CoerceZero(T epsilon) {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) {
      if (CommonUtil::Equals(GetAt(r, c), T(0), epsilon)) SetAt(r, c, T(0));
    }
  }
}

// Each cell is read just before the same cell is written and is not needed again, so the output
// may be either operand.
template <class T>
void MatrixBase<T>::AddInternal(const MatrixBase& other, MatrixBase& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(r, c, GetAt(r, c) + other.GetAt(r, c));
  }
}

template <class T>
void MatrixBase<T>::SubtractInternal(const MatrixBase& other, MatrixBase& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(r, c, GetAt(r, c) - other.GetAt(r, c));
  }
}

template <class T>
void MatrixBase<T>::NegateInternal(MatrixBase& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    // Unary minus flips the sign bit, so a 0 element becomes -0.0, which subtracting from 0 would
    // not give.
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(r, c, -GetAt(r, c));
  }
}

template <class T>
void MatrixBase<T>::TransposeInternal(MatrixBase& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(c, r, GetAt(r, c));
  }
}

// The output must not be an operand; the public Multiply overloads ensure this. Each cell is a row
// by column sum: row (1 2) and column (3 4) give 1*3 + 2*4 = 11. Floating-point addition depends
// on order, so changing the k loop can alter the last digits.
template <class T>
void MatrixBase<T>::MultiplyInternal(const MatrixBase& other, MatrixBase& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < other.columns_; ++c) {
      T sum = 0;
      for (int32_t k = 0; k < columns_; ++k) sum = sum + GetAt(r, k) * other.GetAt(k, c);
      output.SetAt(r, c, sum);
    }
  }
}

template <class T>
std::unique_ptr<typename MatrixBase<T>::Vector> MatrixBase<T>::Row(int32_t r) const {
  // The elements are copied into a new array, so later changes to the matrix do not reach the
  // returned vector.
  auto array = std::make_shared<std::vector<T>>(static_cast<size_t>(columns_));
  for (int32_t k = 0; k < columns_; ++k) (*array)[static_cast<size_t>(k)] = GetAt(r, k);
  return MatrixBaseVector<T>(std::move(array));
}

template <class T>
std::unique_ptr<typename MatrixBase<T>::Vector> MatrixBase<T>::Column(int32_t c) const {
  auto array = std::make_shared<std::vector<T>>(static_cast<size_t>(rows_));
  for (int32_t r = 0; r < rows_; ++r) (*array)[static_cast<size_t>(r)] = GetAt(r, c);
  return MatrixBaseVector<T>(std::move(array));
}

template <class T>
std::unique_ptr<MatrixBase<T>> MatrixBase<T>::Clone() const {
  auto copy = MatrixBaseZero<T>(rows_, columns_);
  copy->CopyFrom(*this);
  return copy;
}

template <class T>
bool MatrixBase<T>::Equals(const MatrixBase* obj) const { return AreEqual(this, obj); }

template <class T>
int32_t MatrixBase<T>::GetHashCode() const {
  // The hash is kept unsigned because its multiplication is meant to wrap, and signed overflow
  // would be undefined. Elements enter in row-major order and the dimensions do not, so a 2x3 and
  // a 3x2 matrix with the same sequence share a hash.
  uint32_t h = CommonUtil::HashOffset;
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) h = (h * CommonUtil::HashPrime) ^ static_cast<uint32_t>(CommonUtil::ElementHash(GetAt(r, c)));
  }
  return static_cast<int32_t>(h);
}

template <class T>
std::string MatrixBase<T>::ToString() const {
  // The texts are gathered in a first pass because a column's width is known only after its last
  // row has been formatted.
  std::vector<std::string> texts(static_cast<size_t>(rows_) * static_cast<size_t>(columns_));
  std::vector<size_t> widths(static_cast<size_t>(columns_), 0);
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) {
      auto& text = texts[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)];
      text = CommonUtil::NumberString(GetAt(r, c));
      widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], text.size());
    }
  }
  std::string result = "MatrixUtil " + std::to_string(rows_) + "x" + std::to_string(columns_) + (std::is_same_v<T, float> ? " (Float)\n " : " (Double)\n ");
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) {
      if (c > 0) result += "  ";
      const auto& text = texts[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)];
      // Pads on the left to align right: in a column of width 3, a one-character text gets two
      // spaces. The width is the column's maximum, so this unsigned subtraction cannot wrap.
      result.append(widths[static_cast<size_t>(c)] - text.size(), ' ');
      result += text;
    }
    // The last row gets no line break, so the text ends with its last element.
    if (r < rows_ - 1) result += "\n ";
  }
  return result;
}

template <class T>
void MatrixBase<T>::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext) const {
  // The keys must match those read by the deserialising constructor. Only the size is written
  // here, not the elements.
  info.AddValue("rows", rows_);
  info.AddValue("columns", columns_);
}

template <class T>
bool MatrixBase<T>::AreEqual(const MatrixBase* left, const MatrixBase* right) {
  if (!left || !right) return false;
  // The size test must precede the loop, which uses the left matrix's bounds to read the right
  // one.
  if (left->rows_ != right->rows_ || left->columns_ != right->columns_) return false;
  for (int32_t r = 0; r < left->rows_; ++r) {
    for (int32_t c = 0; c < left->columns_; ++c) {
      if (!CommonUtil::Equals(left->GetAt(r, c), right->GetAt(r, c))) return false;
    }
  }
  return true;
}

template <class T>
std::unique_ptr<MatrixD> MatrixBase<T>::ToMatrixD() const
  requires std::is_same_v<T, float>
{
  return MatrixBaseTwin<double>(*this);
}

template <class T>
std::unique_ptr<MatrixF> MatrixBase<T>::ToMatrixF() const
  requires std::is_same_v<T, double>
{
  return MatrixBaseTwin<float>(*this);
}

// Each result element sums down one column: (1 2) times rows (3 4) and (5 6) gives (1*3 + 2*5, 1*4
// + 2*6) = (13, 16).
template <class T>
std::unique_ptr<typename MatrixBase<T>::Vector> MatrixBase<T>::RowTimes(const Vector& left) const {
  if (left.Dimension() != Rows()) {
    throw sys::ArgumentException("The dimension of the vector must match the amount of rows in the matrix.", "right");
  }
  auto array = std::make_shared<std::vector<T>>(static_cast<size_t>(Columns()));
  for (int32_t k = 0; k < Columns(); ++k) {
    T sum = 0;
    for (int32_t r = 0; r < Rows(); ++r) sum += left[r] * GetAt(r, k);
    (*array)[static_cast<size_t>(k)] = sum;
  }
  return MatrixBaseVector<T>(std::move(array));
}

// Each result element sums along one row: rows (3 4) and (5 6) times (1 2) give (3*1 + 4*2, 5*1 +
// 6*2) = (11, 17).
template <class T>
std::unique_ptr<typename MatrixBase<T>::Vector> MatrixBase<T>::TimesColumn(const Vector& right) const {
  if (right.Dimension() != Columns()) {
    throw sys::ArgumentException("The dimension of the vector must match the amount of columns in the matrix.", "right");
  }
  auto array = std::make_shared<std::vector<T>>(static_cast<size_t>(Rows()));
  for (int32_t r = 0; r < Rows(); ++r) {
    T sum = 0;
    for (int32_t k = 0; k < Columns(); ++k) sum += GetAt(r, k) * right[k];
    (*array)[static_cast<size_t>(r)] = sum;
  }
  return MatrixBaseVector<T>(std::move(array));
}

// The member templates are defined only in this source file, and the header declares both
// instances extern, so these two lines supply the code that other sources link to. A conversion
// whose requires clause fails for the element type is left out.
template class MatrixBase<float>;
template class MatrixBase<double>;

}  // namespace Stagio_Tools::Core
