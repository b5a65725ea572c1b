#pragma once
// The one place that picks the matrix class for a size: 3 by 3 and 4 by 4 get the fixed classes,
// every other size a general matrix. Each builder has a float twin (the F forms, or the same name
// over float data).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "lib/math/matrices/MatrixBase.h"

namespace Stagio_Tools::Core {

class MatrixFactory {
 public:
  // A size below 1 raises ArgumentOutOfRangeException ("rows" first, then "columns").
  static std::unique_ptr<MatrixD> ZeroD(int32_t rows, int32_t columns);
  static std::unique_ptr<MatrixF> ZeroF(int32_t rows, int32_t columns);
  static std::unique_ptr<MatrixD> OneD(int32_t rows, int32_t columns, double scale = 1);
  static std::unique_ptr<MatrixF> OneF(int32_t rows, int32_t columns, float scale = 1);
  // size below 1: ArgumentOutOfRangeException ("size").
  static std::unique_ptr<MatrixD> IdentityD(int32_t size, double scale = 1);
  static std::unique_ptr<MatrixF> IdentityF(int32_t size, float scale = 1);
  // An empty list: ArgumentOutOfRangeException ("diagonalElements").
  static std::unique_ptr<MatrixD> Diagonal(const std::vector<double>& diagonalElements);
  static std::unique_ptr<MatrixF> Diagonal(const std::vector<float>& diagonalElements);
  // From row-major values, copied; a count other than rows*columns raises
  // ArgumentOutOfRangeException ("data").
  static std::unique_ptr<MatrixD> Build(int32_t rows, int32_t columns, const std::vector<double>& data);
  static std::unique_ptr<MatrixF> Build(int32_t rows, int32_t columns, const std::vector<float>& data);
  // From a rectangular two-dimensional array: element (r, c) = data[r][c]; rows of unequal length
  // raise ArgumentException ("data").
  static std::unique_ptr<MatrixD> Build(const std::vector<std::vector<double>>& data);
  static std::unique_ptr<MatrixF> Build(const std::vector<std::vector<float>>& data);
  // One matrix row per entry, shorter ones padded with 0, absent ones left 0; a row longer than
  // columnAmount raises ArgumentOutOfRangeException ("rows").
  static std::unique_ptr<MatrixD> Build(int32_t columnAmount, const std::vector<std::optional<std::vector<double>>>& rows);
  static std::unique_ptr<MatrixF> Build(int32_t columnAmount, const std::vector<std::optional<std::vector<float>>>& rows);

 private:
  static std::unique_ptr<MatrixD> GetD(int32_t rows, int32_t columns);
  static std::unique_ptr<MatrixF> GetF(int32_t rows, int32_t columns);
};

}  // namespace Stagio_Tools::Core
