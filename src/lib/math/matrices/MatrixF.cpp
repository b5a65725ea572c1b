#include "lib/math/matrices/MatrixF.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "lib/math/CommonUtil.h"
#include "lib/math/matrices/MatrixFactory.h"
#include "lib/math/matrices/MatrixD.h"
#include "lib/math/matrices/MatrixParts.h"
#include "lib/math/vectors/VectorNf.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/Formatter.h"

namespace Stagio_Tools::Core {

MatrixF::MatrixF(int32_t rows, int32_t columns) : rows_(rows), columns_(columns) {}

MatrixF::MatrixF(const sys::SerializationInfo& info, sys::StreamingContext)
    : rows_(info.GetInt32("rows")), columns_(info.GetInt32("columns")) {
  if (rows_ < 1 || columns_ < 1 || static_cast<int64_t>(rows_) * columns_ > std::numeric_limits<int32_t>::max()) {
    throw sys::SerializationException("The stored matrix size " + std::to_string(rows_) + "x" + std::to_string(columns_) +
                                      " is not a valid size.");
  }
}

MatrixF::~MatrixF() = default;

float MatrixF::operator[](int32_t index) const {
  if (index < 0 || index >= rows_ * columns_) {
    throw sys::ArgumentOutOfRangeException(
        "index", sys::Format("The index must be between 0 (inclusive) and rows*columns = {0} (exclusive).", rows_ * columns_));
  }
  return GetAt(index / columns_, index % columns_);
}

void MatrixF::Set(int32_t index, float value) {
  if (index < 0 || index >= rows_ * columns_) {
    throw sys::ArgumentOutOfRangeException(
        "index", sys::Format("The index must be between 0 (inclusive) and rows*columns = {0} (exclusive).", rows_ * columns_));
  }
  SetAt(index / columns_, index % columns_, value);
}

float MatrixF::operator()(int32_t row, int32_t column) const {
  CheckCell(row, column, rows_, columns_);
  return GetAt(row, column);
}

void MatrixF::Set(int32_t row, int32_t column, float value) {
  CheckCell(row, column, rows_, columns_);
  SetAt(row, column, value);
}

void MatrixF::CheckSameSize(const MatrixF& other) const {
  if (other.rows_ != rows_ || other.columns_ != columns_) {
    throw sys::ArgumentException(SizeMessage("other", other.rows_, other.columns_, rows_, columns_), "other");
  }
}

void MatrixF::CheckOutput(const MatrixF& output, int32_t rows, int32_t columns, bool named) const {
  if (output.rows_ != rows || output.columns_ != columns) {
    throw sys::ArgumentException(SizeMessage("output", output.rows_, output.columns_, rows, columns), named ? "output" : "");
  }
}

void MatrixF::CheckProduct(const MatrixF& other) const {
  if (columns_ != other.rows_) {
    throw sys::ArgumentException(sys::Format(
        "The amount of columns of the left matrix mismatch the amount of rows of the right matrix. (left: {0}, right: {1})",
        columns_, other.rows_));
  }
}

void MatrixF::CopyFrom(const MatrixF& source) {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) SetAt(r, c, source.GetAt(r, c));
  }
}

std::unique_ptr<MatrixF> MatrixF::Add(const MatrixF& other) const {
  auto output = MatrixFactory::ZeroF(rows_, columns_);
  Add(other, *output);
  return output;
}

void MatrixF::Add(const MatrixF& other, MatrixF& output) const {
  CheckSameSize(other);
  CheckOutput(output, rows_, columns_, true);
  AddInternal(other, output);
}

std::unique_ptr<MatrixF> MatrixF::Subtract(const MatrixF& other) const {
  auto output = MatrixFactory::ZeroF(rows_, columns_);
  Subtract(other, *output);
  return output;
}

void MatrixF::Subtract(const MatrixF& other, MatrixF& output) const {
  CheckSameSize(other);
  CheckOutput(output, rows_, columns_, true);
  SubtractInternal(other, output);
}

std::unique_ptr<MatrixF> MatrixF::Multiply(const MatrixF& other) const {
  CheckProduct(other);
  auto output = MatrixFactory::ZeroF(rows_, other.columns_);
  MultiplyInternal(other, *output);
  return output;
}

void MatrixF::Multiply(const MatrixF& other, MatrixF& output) const {
  CheckProduct(other);
  CheckOutput(output, rows_, other.columns_, true);
  if (&output == this || &output == &other) {
    // Every element of the product reads a whole row and column: work apart, then copy.
    auto product = MatrixFactory::ZeroF(rows_, other.columns_);
    MultiplyInternal(other, *product);
    output.CopyFrom(*product);
    return;
  }
  MultiplyInternal(other, output);
}

std::unique_ptr<MatrixF> MatrixF::Multiply(float scale) const {
  auto output = MatrixFactory::ZeroF(rows_, columns_);
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output->SetAt(r, c, GetAt(r, c) * scale);
  }
  return output;
}

std::unique_ptr<MatrixF> MatrixF::Negate() const {
  auto output = MatrixFactory::ZeroF(rows_, columns_);
  Negate(*output);
  return output;
}

void MatrixF::Negate(MatrixF& output) const {
  CheckOutput(output, rows_, columns_, true);
  NegateInternal(output);
}

std::unique_ptr<MatrixF> MatrixF::Transpose() const {
  auto output = MatrixFactory::ZeroF(columns_, rows_);
  TransposeInternal(*output);
  return output;
}

void MatrixF::Transpose(MatrixF& output) const {
  CheckOutput(output, columns_, rows_, false);
  if (&output == this) {
    auto transposed = MatrixFactory::ZeroF(columns_, rows_);
    TransposeInternal(*transposed);
    output.CopyFrom(*transposed);
    return;
  }
  TransposeInternal(output);
}

void MatrixF::Scale(float scale) {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) SetAt(r, c, GetAt(r, c) * scale);
  }
}

void MatrixF::CoerceZero() { CoerceZero(CommonUtil::FloatEpsilon); }

void MatrixF::CoerceZero(float epsilon) {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) {
      if (CommonUtil::Equals(GetAt(r, c), float(0), epsilon)) SetAt(r, c, float(0));
    }
  }
}

void MatrixF::AddInternal(const MatrixF& other, MatrixF& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(r, c, GetAt(r, c) + other.GetAt(r, c));
  }
}

void MatrixF::SubtractInternal(const MatrixF& other, MatrixF& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(r, c, GetAt(r, c) - other.GetAt(r, c));
  }
}

void MatrixF::NegateInternal(MatrixF& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(r, c, -GetAt(r, c));
  }
}

void MatrixF::TransposeInternal(MatrixF& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(c, r, GetAt(r, c));
  }
}

void MatrixF::MultiplyInternal(const MatrixF& other, MatrixF& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < other.columns_; ++c) {
      float sum = 0;
      for (int32_t k = 0; k < columns_; ++k) sum = sum + GetAt(r, k) * other.GetAt(k, c);
      output.SetAt(r, c, sum);
    }
  }
}

std::unique_ptr<IVectorF> MatrixF::Row(int32_t r) const {
  auto array = std::make_shared<std::vector<float>>(static_cast<size_t>(columns_));
  for (int32_t k = 0; k < columns_; ++k) (*array)[static_cast<size_t>(k)] = GetAt(r, k);
  return std::make_unique<VectorNf>(VectorNf::Adopt(std::move(array)));
}

std::unique_ptr<IVectorF> MatrixF::Column(int32_t c) const {
  auto array = std::make_shared<std::vector<float>>(static_cast<size_t>(rows_));
  for (int32_t r = 0; r < rows_; ++r) (*array)[static_cast<size_t>(r)] = GetAt(r, c);
  return std::make_unique<VectorNf>(VectorNf::Adopt(std::move(array)));
}

std::unique_ptr<MatrixF> MatrixF::Clone() const {
  auto copy = MatrixFactory::ZeroF(rows_, columns_);
  copy->CopyFrom(*this);
  return copy;
}

bool MatrixF::Equals(const MatrixF* obj) const { return AreEqual(this, obj); }

int32_t MatrixF::GetHashCode() const {
  uint32_t h = CommonUtil::HashOffset;
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) h = (h * CommonUtil::HashPrime) ^ static_cast<uint32_t>(CommonUtil::ElementHash(GetAt(r, c)));
  }
  return static_cast<int32_t>(h);
}

std::string MatrixF::ToString() const {
  std::vector<std::string> texts(static_cast<size_t>(rows_) * static_cast<size_t>(columns_));
  std::vector<size_t> widths(static_cast<size_t>(columns_), 0);
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) {
      auto& text = texts[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)];
      text = CommonUtil::NumberString(GetAt(r, c));
      widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], text.size());
    }
  }
  std::string result = "MatrixUtil " + std::to_string(rows_) + "x" + std::to_string(columns_) + " (Float)\n ";
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) {
      if (c > 0) result += "  ";
      const auto& text = texts[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)];
      result.append(widths[static_cast<size_t>(c)] - text.size(), ' ');
      result += text;
    }
    if (r < rows_ - 1) result += "\n ";
  }
  return result;
}

void MatrixF::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext) const {
  info.AddValue("rows", rows_);
  info.AddValue("columns", columns_);
}

bool MatrixF::AreEqual(const MatrixF* left, const MatrixF* right) {
  if (!left || !right) return false;
  if (left->rows_ != right->rows_ || left->columns_ != right->columns_) return false;
  for (int32_t r = 0; r < left->rows_; ++r) {
    for (int32_t c = 0; c < left->columns_; ++c) {
      if (!CommonUtil::Equals(left->GetAt(r, c), right->GetAt(r, c))) return false;
    }
  }
  return true;
}

std::unique_ptr<MatrixD> MatrixF::ToMatrixD() const {
  auto twin = MatrixFactory::ZeroD(rows_, columns_);
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) twin->SetAt(r, c, static_cast<double>(GetAt(r, c)));
  }
  return twin;
}

std::unique_ptr<MatrixF> operator+(const MatrixF& left, const MatrixF& right) { return left.Add(right); }
std::unique_ptr<MatrixF> operator-(const MatrixF& left, const MatrixF& right) { return left.Subtract(right); }
std::unique_ptr<MatrixF> operator-(const MatrixF& matrix) { return matrix.Negate(); }
std::unique_ptr<MatrixF> operator*(const MatrixF& left, const MatrixF& right) { return left.Multiply(right); }
std::unique_ptr<MatrixF> operator*(const MatrixF& left, float right) { return left.Multiply(right); }
std::unique_ptr<MatrixF> operator*(float left, const MatrixF& right) { return right.Multiply(left); }

std::unique_ptr<IVectorF> operator*(const IVectorF& left, const MatrixF& right) {
  if (left.Dimension() != right.Rows()) {
    throw sys::ArgumentException("The dimension of the vector must match the amount of rows in the matrix.", "right");
  }
  auto array = std::make_shared<std::vector<float>>(static_cast<size_t>(right.Columns()));
  for (int32_t k = 0; k < right.Columns(); ++k) {
    float sum = 0;
    for (int32_t r = 0; r < right.Rows(); ++r) sum += left[r] * right.GetAt(r, k);
    (*array)[static_cast<size_t>(k)] = sum;
  }
  return std::make_unique<VectorNf>(VectorNf::Adopt(std::move(array)));
}

std::unique_ptr<IVectorF> operator*(const MatrixF& left, const IVectorF& right) {
  if (right.Dimension() != left.Columns()) {
    throw sys::ArgumentException("The dimension of the vector must match the amount of columns in the matrix.", "right");
  }
  auto array = std::make_shared<std::vector<float>>(static_cast<size_t>(left.Rows()));
  for (int32_t r = 0; r < left.Rows(); ++r) {
    float sum = 0;
    for (int32_t k = 0; k < left.Columns(); ++k) sum += left.GetAt(r, k) * right[k];
    (*array)[static_cast<size_t>(r)] = sum;
  }
  return std::make_unique<VectorNf>(VectorNf::Adopt(std::move(array)));
}

bool operator==(const MatrixF& left, const MatrixF& right) { return MatrixF::AreEqual(&left, &right); }
bool operator!=(const MatrixF& left, const MatrixF& right) { return !MatrixF::AreEqual(&left, &right); }

}  // namespace Stagio_Tools::Core
