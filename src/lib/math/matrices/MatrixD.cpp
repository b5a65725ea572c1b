#include "lib/math/matrices/MatrixD.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "lib/math/CommonUtil.h"
#include "lib/math/matrices/MatrixFactory.h"
#include "lib/math/matrices/MatrixF.h"
#include "lib/math/matrices/MatrixParts.h"
#include "lib/math/vectors/VectorFactory.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/Formatter.h"

namespace Stagio_Tools::Core {

MatrixD::MatrixD(int32_t rows, int32_t columns) : rows_(rows), columns_(columns) {}

MatrixD::MatrixD(const sys::SerializationInfo& info, sys::StreamingContext)
    : rows_(info.GetInt32("rows")), columns_(info.GetInt32("columns")) {
  if (rows_ < 1 || columns_ < 1 || static_cast<int64_t>(rows_) * columns_ > std::numeric_limits<int32_t>::max()) {
    throw sys::SerializationException("The stored matrix size " + std::to_string(rows_) + "x" + std::to_string(columns_) +
                                      " is not a valid size.");
  }
}

MatrixD::~MatrixD() = default;

double MatrixD::operator[](int32_t index) const {
  if (index < 0 || index >= rows_ * columns_) {
    throw sys::ArgumentOutOfRangeException(
        "index", sys::Format("The index must be between 0 (inclusive) and rows*columns = {0} (exclusive).", rows_ * columns_));
  }
  return GetAt(index / columns_, index % columns_);
}

void MatrixD::Set(int32_t index, double value) {
  if (index < 0 || index >= rows_ * columns_) {
    throw sys::ArgumentOutOfRangeException(
        "index", sys::Format("The index must be between 0 (inclusive) and rows*columns = {0} (exclusive).", rows_ * columns_));
  }
  SetAt(index / columns_, index % columns_, value);
}

double MatrixD::operator()(int32_t row, int32_t column) const {
  CheckCell(row, column, rows_, columns_);
  return GetAt(row, column);
}

void MatrixD::Set(int32_t row, int32_t column, double value) {
  CheckCell(row, column, rows_, columns_);
  SetAt(row, column, value);
}

void MatrixD::CheckSameSize(const MatrixD& other) const {
  if (other.rows_ != rows_ || other.columns_ != columns_) {
    throw sys::ArgumentException(SizeMessage("other", other.rows_, other.columns_, rows_, columns_), "other");
  }
}

void MatrixD::CheckOutput(const MatrixD& output, int32_t rows, int32_t columns, bool named) const {
  if (output.rows_ != rows || output.columns_ != columns) {
    throw sys::ArgumentException(SizeMessage("output", output.rows_, output.columns_, rows, columns), named ? "output" : "");
  }
}

void MatrixD::CheckProduct(const MatrixD& other) const {
  if (columns_ != other.rows_) {
    throw sys::ArgumentException(sys::Format(
        "The amount of columns of the left matrix mismatch the amount of rows of the right matrix. (left: {0}, right: {1})",
        columns_, other.rows_));
  }
}

void MatrixD::CopyFrom(const MatrixD& source) {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) SetAt(r, c, source.GetAt(r, c));
  }
}

std::unique_ptr<MatrixD> MatrixD::Add(const MatrixD& other) const {
  auto output = MatrixFactory::ZeroD(rows_, columns_);
  Add(other, *output);
  return output;
}

void MatrixD::Add(const MatrixD& other, MatrixD& output) const {
  CheckSameSize(other);
  CheckOutput(output, rows_, columns_, true);
  AddInternal(other, output);
}

std::unique_ptr<MatrixD> MatrixD::Subtract(const MatrixD& other) const {
  auto output = MatrixFactory::ZeroD(rows_, columns_);
  Subtract(other, *output);
  return output;
}

void MatrixD::Subtract(const MatrixD& other, MatrixD& output) const {
  CheckSameSize(other);
  CheckOutput(output, rows_, columns_, true);
  SubtractInternal(other, output);
}

std::unique_ptr<MatrixD> MatrixD::Multiply(const MatrixD& other) const {
  CheckProduct(other);
  auto output = MatrixFactory::ZeroD(rows_, other.columns_);
  MultiplyInternal(other, *output);
  return output;
}

void MatrixD::Multiply(const MatrixD& other, MatrixD& output) const {
  CheckProduct(other);
  CheckOutput(output, rows_, other.columns_, true);
  if (&output == this || &output == &other) {
    // Every element of the product reads a whole row and column: work apart, then copy.
    auto product = MatrixFactory::ZeroD(rows_, other.columns_);
    MultiplyInternal(other, *product);
    output.CopyFrom(*product);
    return;
  }
  MultiplyInternal(other, output);
}

std::unique_ptr<MatrixD> MatrixD::Multiply(double scale) const {
  auto output = MatrixFactory::ZeroD(rows_, columns_);
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output->SetAt(r, c, GetAt(r, c) * scale);
  }
  return output;
}

std::unique_ptr<MatrixD> MatrixD::Negate() const {
  auto output = MatrixFactory::ZeroD(rows_, columns_);
  Negate(*output);
  return output;
}

void MatrixD::Negate(MatrixD& output) const {
  CheckOutput(output, rows_, columns_, true);
  NegateInternal(output);
}

std::unique_ptr<MatrixD> MatrixD::Transpose() const {
  auto output = MatrixFactory::ZeroD(columns_, rows_);
  TransposeInternal(*output);
  return output;
}

void MatrixD::Transpose(MatrixD& output) const {
  CheckOutput(output, columns_, rows_, false);
  if (&output == this) {
    auto transposed = MatrixFactory::ZeroD(columns_, rows_);
    TransposeInternal(*transposed);
    output.CopyFrom(*transposed);
    return;
  }
  TransposeInternal(output);
}

void MatrixD::Scale(double scale) {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) SetAt(r, c, GetAt(r, c) * scale);
  }
}

void MatrixD::CoerceZero() { CoerceZero(std::numeric_limits<double>::denorm_min()); }

void MatrixD::CoerceZero(double epsilon) {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) {
      if (CommonUtil::Equals(GetAt(r, c), double(0), epsilon)) SetAt(r, c, double(0));
    }
  }
}

void MatrixD::AddInternal(const MatrixD& other, MatrixD& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(r, c, GetAt(r, c) + other.GetAt(r, c));
  }
}

void MatrixD::SubtractInternal(const MatrixD& other, MatrixD& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(r, c, GetAt(r, c) - other.GetAt(r, c));
  }
}

void MatrixD::NegateInternal(MatrixD& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(r, c, -GetAt(r, c));
  }
}

void MatrixD::TransposeInternal(MatrixD& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) output.SetAt(c, r, GetAt(r, c));
  }
}

void MatrixD::MultiplyInternal(const MatrixD& other, MatrixD& output) const {
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < other.columns_; ++c) {
      double sum = 0;
      for (int32_t k = 0; k < columns_; ++k) sum = sum + GetAt(r, k) * other.GetAt(k, c);
      output.SetAt(r, c, sum);
    }
  }
}

std::unique_ptr<IVectorD> MatrixD::Row(int32_t r) const {
  auto array = std::make_shared<std::vector<double>>(static_cast<size_t>(columns_));
  for (int32_t k = 0; k < columns_; ++k) (*array)[static_cast<size_t>(k)] = GetAt(r, k);
  return VectorFactory::Build(std::move(array));
}

std::unique_ptr<IVectorD> MatrixD::Column(int32_t c) const {
  auto array = std::make_shared<std::vector<double>>(static_cast<size_t>(rows_));
  for (int32_t r = 0; r < rows_; ++r) (*array)[static_cast<size_t>(r)] = GetAt(r, c);
  return VectorFactory::Build(std::move(array));
}

std::unique_ptr<MatrixD> MatrixD::Clone() const {
  auto copy = MatrixFactory::ZeroD(rows_, columns_);
  copy->CopyFrom(*this);
  return copy;
}

bool MatrixD::Equals(const MatrixD* obj) const { return AreEqual(this, obj); }

int32_t MatrixD::GetHashCode() const {
  uint32_t h = CommonUtil::HashOffset;
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) h = (h * CommonUtil::HashPrime) ^ static_cast<uint32_t>(CommonUtil::ElementHash(GetAt(r, c)));
  }
  return static_cast<int32_t>(h);
}

std::string MatrixD::ToString() const {
  std::vector<std::string> texts(static_cast<size_t>(rows_) * static_cast<size_t>(columns_));
  std::vector<size_t> widths(static_cast<size_t>(columns_), 0);
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) {
      auto& text = texts[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)];
      text = CommonUtil::NumberString(GetAt(r, c));
      widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], text.size());
    }
  }
  std::string result = "MatrixUtil " + std::to_string(rows_) + "x" + std::to_string(columns_) + " (Double)\n ";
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

void MatrixD::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext) const {
  info.AddValue("rows", rows_);
  info.AddValue("columns", columns_);
}

bool MatrixD::AreEqual(const MatrixD* left, const MatrixD* right) {
  if (!left || !right) return false;
  if (left->rows_ != right->rows_ || left->columns_ != right->columns_) return false;
  for (int32_t r = 0; r < left->rows_; ++r) {
    for (int32_t c = 0; c < left->columns_; ++c) {
      if (!CommonUtil::Equals(left->GetAt(r, c), right->GetAt(r, c))) return false;
    }
  }
  return true;
}

std::unique_ptr<MatrixF> MatrixD::ToMatrixF() const {
  auto twin = MatrixFactory::ZeroF(rows_, columns_);
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) twin->SetAt(r, c, static_cast<float>(GetAt(r, c)));
  }
  return twin;
}

std::unique_ptr<MatrixD> operator+(const MatrixD& left, const MatrixD& right) { return left.Add(right); }
std::unique_ptr<MatrixD> operator-(const MatrixD& left, const MatrixD& right) { return left.Subtract(right); }
std::unique_ptr<MatrixD> operator-(const MatrixD& matrix) { return matrix.Negate(); }
std::unique_ptr<MatrixD> operator*(const MatrixD& left, const MatrixD& right) { return left.Multiply(right); }
std::unique_ptr<MatrixD> operator*(const MatrixD& left, double right) { return left.Multiply(right); }
std::unique_ptr<MatrixD> operator*(double left, const MatrixD& right) { return right.Multiply(left); }

std::unique_ptr<IVectorD> operator*(const IVectorD& left, const MatrixD& right) {
  if (left.Dimension() != right.Rows()) {
    throw sys::ArgumentException("The dimension of the vector must match the amount of rows in the matrix.", "right");
  }
  auto array = std::make_shared<std::vector<double>>(static_cast<size_t>(right.Columns()));
  for (int32_t k = 0; k < right.Columns(); ++k) {
    double sum = 0;
    for (int32_t r = 0; r < right.Rows(); ++r) sum += left[r] * right.GetAt(r, k);
    (*array)[static_cast<size_t>(k)] = sum;
  }
  return VectorFactory::Build(std::move(array));
}

std::unique_ptr<IVectorD> operator*(const MatrixD& left, const IVectorD& right) {
  if (right.Dimension() != left.Columns()) {
    throw sys::ArgumentException("The dimension of the vector must match the amount of columns in the matrix.", "right");
  }
  auto array = std::make_shared<std::vector<double>>(static_cast<size_t>(left.Rows()));
  for (int32_t r = 0; r < left.Rows(); ++r) {
    double sum = 0;
    for (int32_t k = 0; k < left.Columns(); ++k) sum += left.GetAt(r, k) * right[k];
    (*array)[static_cast<size_t>(r)] = sum;
  }
  return VectorFactory::Build(std::move(array));
}

bool operator==(const MatrixD& left, const MatrixD& right) { return MatrixD::AreEqual(&left, &right); }
bool operator!=(const MatrixD& left, const MatrixD& right) { return !MatrixD::AreEqual(&left, &right); }

}  // namespace Stagio_Tools::Core
