#pragma once
// A matrix of any size, one implementation for both element types (MatrixMxNf over float,
// MatrixMxNd over double): one flat row-major array behind MatrixBase. Built on an array it shares that
// array with the caller; built from a list it copies. Serialised as "data": the columns separated by
// ";", within a column the rows separated by one space (2 by 3 with rows 1 2 3 and 4 5 6 is
// "1 4;2 5;3 6").
#include <cstdint>
#include <memory>
#include <vector>

#include "lib/math/matrices/MatrixBase.h"

namespace Stagio_Tools::Core {

template <class T>
class MatrixMxN final : public MatrixBase<T> {
 public:
  using Array = std::shared_ptr<std::vector<T>>;

  // A size below 1 raises ArgumentException ("rows" first, then "columns"), as does one of more
  // than 2^31-1 elements.
  MatrixMxN(int32_t rows, int32_t columns);
  // Copies the row-major list; its count must be rows*columns.
  MatrixMxN(int32_t rows, int32_t columns, const std::vector<T>& data);
  // Uses the array itself (null raises ArgumentNullException "data"); its length must be rows*columns.
  MatrixMxN(int32_t rows, int32_t columns, Array data);
  // The stored size is refused before allocating (SerializationException); a null "data" entry
  // leaves the matrix zero.
  MatrixMxN(const sys::SerializationInfo& info, sys::StreamingContext context);
  // A copy would share the array; Clone makes an independent matrix.
  MatrixMxN(const MatrixMxN&) = delete;
  ~MatrixMxN() override;

  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const override;
  // (row, column) addresses data[row * Columns + column]; a position outside the data raises
  // IndexOutOfRangeException.
  T GetAt(int32_t row, int32_t column) const override;
  void SetAt(int32_t row, int32_t column, T value) override;

  const Array& Data() const { return data_; }

 private:
  size_t Position(int32_t row, int32_t column) const;
  void ValidateRowAmount(int32_t rows) const;
  void ValidateColumnAmount(int32_t columns) const;

  Array data_;
};

using MatrixMxNf = MatrixMxN<float>;
using MatrixMxNd = MatrixMxN<double>;

extern template class MatrixMxN<float>;
extern template class MatrixMxN<double>;

}  // namespace Stagio_Tools::Core
