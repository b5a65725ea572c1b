#include "lib/math/matrices/MatrixFactory.h"

#include <string>

#include "lib/math/matrices/Matrix3x3d.h"
#include "lib/math/matrices/Matrix3x3f.h"
#include "lib/math/matrices/Matrix4x4d.h"
#include "lib/math/matrices/Matrix4x4f.h"
#include "lib/math/matrices/MatrixMxN.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/Formatter.h"

namespace Stagio_Tools::Core {

namespace {

void CheckSize(int32_t rows, int32_t columns) {
  if (rows < 1) throw sys::ArgumentOutOfRangeException("rows", std::to_string(rows), "At least one row is required.");
  if (columns < 1) {
    throw sys::ArgumentOutOfRangeException("columns", std::to_string(columns), "At least one column is required.");
  }
}

void CheckIdentity(int32_t size) {
  if (size < 1) throw sys::ArgumentOutOfRangeException("size", std::to_string(size), "The size must be at least 1.");
}

template <class T>
void CheckDiagonal(const std::vector<T>& elements) {
  if (elements.empty()) {
    throw sys::ArgumentOutOfRangeException("diagonalElements", "0", "The diagonal elements need at least one value.");
  }
}

template <class T>
void CheckData(int32_t rows, int32_t columns, const std::vector<T>& data) {
  int64_t required = static_cast<int64_t>(rows) * columns;
  if (static_cast<int64_t>(data.size()) != required) {
    throw sys::ArgumentOutOfRangeException(
        "data", sys::Format("Rows:{0}, Columns:{1}, Data amount:{2}, Required amount:{3}", rows, columns,
                            static_cast<int64_t>(data.size()), required),
        "The data doesn't match the dimension of the matrix..");
  }
}

template <class T>
int32_t RectangularColumns(const std::vector<std::vector<T>>& data) {
  if (data.empty()) return 0;
  for (const auto& row : data) {
    if (row.size() != data[0].size()) {
      throw sys::ArgumentException("The rows of a two-dimensional array must have the same length.", "data");
    }
  }
  return static_cast<int32_t>(data[0].size());
}

template <class M, class T>
void Fill(M& m, T value) {
  for (int32_t r = 0; r < m.Rows(); ++r) {
    for (int32_t c = 0; c < m.Columns(); ++c) m.SetAt(r, c, value);
  }
}

template <class M, class T>
void FillRows(M& m, int32_t columnAmount, const std::vector<std::optional<std::vector<T>>>& rows) {
  for (size_t r = 0; r < rows.size(); ++r) {
    if (!rows[r]) continue;
    const auto& row = *rows[r];
    if (static_cast<int64_t>(row.size()) > columnAmount) {
      throw sys::ArgumentOutOfRangeException(
          "rows", sys::Format("Columns:{0}, Row length:{1}", columnAmount, static_cast<int64_t>(row.size())),
          "No row can be longer than the provided column amount.");
    }
    for (size_t k = 0; k < row.size(); ++k) m.SetAt(static_cast<int32_t>(r), static_cast<int32_t>(k), row[k]);
  }
}

}  // namespace

std::unique_ptr<MatrixD> MatrixFactory::GetD(int32_t rows, int32_t columns) {
  if (rows == 3 && columns == 3) return std::make_unique<Matrix3x3d>();
  if (rows == 4 && columns == 4) return std::make_unique<Matrix4x4d>();
  return std::make_unique<MatrixMxNd>(rows, columns);
}

std::unique_ptr<MatrixF> MatrixFactory::GetF(int32_t rows, int32_t columns) {
  if (rows == 3 && columns == 3) return std::make_unique<Matrix3x3f>();
  if (rows == 4 && columns == 4) return std::make_unique<Matrix4x4f>();
  return std::make_unique<MatrixMxNf>(rows, columns);
}

std::unique_ptr<MatrixD> MatrixFactory::ZeroD(int32_t rows, int32_t columns) {
  CheckSize(rows, columns);
  return GetD(rows, columns);
}

std::unique_ptr<MatrixF> MatrixFactory::ZeroF(int32_t rows, int32_t columns) {
  CheckSize(rows, columns);
  return GetF(rows, columns);
}

std::unique_ptr<MatrixD> MatrixFactory::OneD(int32_t rows, int32_t columns, double scale) {
  CheckSize(rows, columns);
  auto m = GetD(rows, columns);
  Fill(*m, scale);
  return m;
}

std::unique_ptr<MatrixF> MatrixFactory::OneF(int32_t rows, int32_t columns, float scale) {
  CheckSize(rows, columns);
  auto m = GetF(rows, columns);
  Fill(*m, scale);
  return m;
}

std::unique_ptr<MatrixD> MatrixFactory::IdentityD(int32_t size, double scale) {
  CheckIdentity(size);
  auto m = GetD(size, size);
  for (int32_t i = 0; i < size; ++i) m->SetAt(i, i, scale);
  return m;
}

std::unique_ptr<MatrixF> MatrixFactory::IdentityF(int32_t size, float scale) {
  CheckIdentity(size);
  auto m = GetF(size, size);
  for (int32_t i = 0; i < size; ++i) m->SetAt(i, i, scale);
  return m;
}

std::unique_ptr<MatrixD> MatrixFactory::Diagonal(const std::vector<double>& diagonalElements) {
  CheckDiagonal(diagonalElements);
  int32_t n = static_cast<int32_t>(diagonalElements.size());
  auto m = GetD(n, n);
  for (int32_t i = 0; i < n; ++i) m->SetAt(i, i, diagonalElements[static_cast<size_t>(i)]);
  return m;
}

std::unique_ptr<MatrixF> MatrixFactory::Diagonal(const std::vector<float>& diagonalElements) {
  CheckDiagonal(diagonalElements);
  int32_t n = static_cast<int32_t>(diagonalElements.size());
  auto m = GetF(n, n);
  for (int32_t i = 0; i < n; ++i) m->SetAt(i, i, diagonalElements[static_cast<size_t>(i)]);
  return m;
}

std::unique_ptr<MatrixD> MatrixFactory::Build(int32_t rows, int32_t columns, const std::vector<double>& data) {
  CheckData(rows, columns, data);
  auto m = GetD(rows, columns);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) m->SetAt(r, c, data[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)]);
  }
  return m;
}

std::unique_ptr<MatrixF> MatrixFactory::Build(int32_t rows, int32_t columns, const std::vector<float>& data) {
  CheckData(rows, columns, data);
  auto m = GetF(rows, columns);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) m->SetAt(r, c, data[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)]);
  }
  return m;
}

std::unique_ptr<MatrixD> MatrixFactory::Build(const std::vector<std::vector<double>>& data) {
  int32_t columns = RectangularColumns(data);
  auto m = GetD(static_cast<int32_t>(data.size()), columns);
  for (size_t r = 0; r < data.size(); ++r) {
    for (size_t c = 0; c < data[r].size(); ++c) m->SetAt(static_cast<int32_t>(r), static_cast<int32_t>(c), data[r][c]);
  }
  return m;
}

std::unique_ptr<MatrixF> MatrixFactory::Build(const std::vector<std::vector<float>>& data) {
  int32_t columns = RectangularColumns(data);
  auto m = GetF(static_cast<int32_t>(data.size()), columns);
  for (size_t r = 0; r < data.size(); ++r) {
    for (size_t c = 0; c < data[r].size(); ++c) m->SetAt(static_cast<int32_t>(r), static_cast<int32_t>(c), data[r][c]);
  }
  return m;
}

std::unique_ptr<MatrixD> MatrixFactory::Build(int32_t columnAmount, const std::vector<std::optional<std::vector<double>>>& rows) {
  auto m = GetD(static_cast<int32_t>(rows.size()), columnAmount);
  FillRows(*m, columnAmount, rows);
  return m;
}

std::unique_ptr<MatrixF> MatrixFactory::Build(int32_t columnAmount, const std::vector<std::optional<std::vector<float>>>& rows) {
  auto m = GetF(static_cast<int32_t>(rows.size()), columnAmount);
  FillRows(*m, columnAmount, rows);
  return m;
}

}  // namespace Stagio_Tools::Core
