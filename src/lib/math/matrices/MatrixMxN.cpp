/*
 * Keeps a matrix of arbitrary size in one flat row-major array and turns it into serialised text
 * and back. The three constructors that take a size pass it to the base first, then check it, then
 * set data_; the column check reads Rows() from the base, so it relies on that order. From then on
 * every access by row and column goes through Position, which alone maps a cell to its offset.
 */
#include "lib/math/matrices/MatrixMxN.h"

#include <limits>
#include <string>
#include <type_traits>

#include "runtime/core/Exceptions.h"
#include "runtime/text/Formatter.h"
#include "runtime/text/NumberFormat.h"
#include "runtime/text/NumberParse.h"
#include "runtime/text/Strings.h"

namespace Stagio_Tools::Core {

template <class T>
void MatrixMxN<T>::ValidateRowAmount(int32_t rows) const {
  if (rows < 1) throw sys::ArgumentException("A matrix needs at least one row.", "rows");
}

template <class T>
void MatrixMxN<T>::ValidateColumnAmount(int32_t columns) const {
  // Runs after ValidateRowAmount, so a size wrong in both ways is reported as "rows".
  if (columns < 1) throw sys::ArgumentException("A matrix needs at least one column.", "columns");
  // The product is taken in 64 bits because it can exceed int32_t: 65536 by 32768 is 2147483648,
  // one above the limit, and is refused.
  if (static_cast<int64_t>(this->Rows()) * columns > std::numeric_limits<int32_t>::max()) {
    throw sys::ArgumentException("A matrix holds at most 2147483647 elements.", "columns");
  }
}

template <class T>
MatrixMxN<T>::MatrixMxN(int32_t rows, int32_t columns) : MatrixBase<T>(rows, columns) {
  ValidateRowAmount(rows);
  ValidateColumnAmount(columns);
  // The vector value-initialises its elements, so a new matrix is all zeros.
  data_ = std::make_shared<std::vector<T>>(static_cast<size_t>(rows) * static_cast<size_t>(columns));
}

template <class T>
MatrixMxN<T>::MatrixMxN(int32_t rows, int32_t columns, const std::vector<T>& data) : MatrixBase<T>(rows, columns) {
  ValidateRowAmount(rows);
  ValidateColumnAmount(columns);
  if (data.size() != static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
    throw sys::ArgumentException("The data length must be equal to rows*columns.");
  }
  data_ = std::make_shared<std::vector<T>>(data);
}

template <class T>
MatrixMxN<T>::MatrixMxN(int32_t rows, int32_t columns, Array data) : MatrixBase<T>(rows, columns) {
  ValidateRowAmount(rows);
  ValidateColumnAmount(columns);
  // Must come before the length check, which dereferences the pointer.
  if (!data) throw sys::ArgumentNullException("data", "The matrix data cannot be null.");
  if (data->size() != static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
    throw sys::ArgumentException("The data length must be equal to rows*columns.");
  }
  // Only the handle moves. Other holders of the array still see it, so a later SetAt changes their
  // data too.
  data_ = std::move(data);
}

template <class T>
MatrixMxN<T>::MatrixMxN(const sys::SerializationInfo& info, sys::StreamingContext context) : MatrixBase<T>(info, context) {
  // Allocated before the text is read, so that a null entry can return early with a valid zero
  // matrix.
  data_ = std::make_shared<std::vector<T>>(static_cast<size_t>(this->Rows()) * static_cast<size_t>(this->Columns()));
  std::optional<std::string> text = info.GetString("data");
  if (!text) return;
  auto pieces = sys::Split(*text, ';');
  if (static_cast<int64_t>(pieces.size()) != this->Columns()) {
    throw sys::SerializationException("The amount of columns mismatch the stored amount of columns.");
  }
  // The text runs column by column while the store is row-major, so Position scatters each piece:
  // in a 2 by 3 matrix the second piece, "2 5", goes to offsets 1 and 4.
  for (int32_t c = 0; c < this->Columns(); ++c) {
    auto parts = sys::Split(pieces[static_cast<size_t>(c)], ' ');
    if (static_cast<int64_t>(parts.size()) != this->Rows()) {
      throw sys::SerializationException(
          sys::Format("The amount of rows mismatch the stored amount of rows on column {0}.", c));
    }
    for (int32_t r = 0; r < this->Rows(); ++r) {
      T value = 0;
      bool parsed;
      if constexpr (std::is_same_v<T, float>) {
        parsed = sys::TryParseFloat(parts[static_cast<size_t>(r)], value);
      } else {
        parsed = sys::TryParseDouble(parts[static_cast<size_t>(r)], value);
      }
      if (!parsed) {
        // The placeholders are part of the stored message, not filled in.
        throw sys::SerializationException("The value at row {i} and column {j} could not be converted to a double.");
      }
      (*data_)[Position(r, c)] = value;
    }
  }
}

template <class T>
MatrixMxN<T>::~MatrixMxN() = default;

template <class T>
void MatrixMxN<T>::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const {
  MatrixBase<T>::GetObjectData(info, context);
  std::string text;
  for (int32_t c = 0; c < this->Columns(); ++c) {
    // Separators stand only between entries, since the reading constructor demands exactly
    // Columns() pieces with Rows() parts in each.
    if (c > 0) text += ';';
    for (int32_t r = 0; r < this->Rows(); ++r) {
      if (r > 0) text += ' ';
      text += sys::ToString((*data_)[Position(r, c)]);
    }
  }
  info.AddValue("data", std::move(text));
}

template <class T>
size_t MatrixMxN<T>::Position(int32_t row, int32_t column) const {
  // The range test is on the flat offset, not on each index. In a 2 by 3 matrix (1, 2) gives 5,
  // (1, 3) gives 6 and throws, and (0, 3) gives 3, the same element as (1, 0).
  int64_t position = static_cast<int64_t>(row) * this->Columns() + column;
  if (position < 0 || position >= static_cast<int64_t>(data_->size())) throw sys::IndexOutOfRangeException();
  return static_cast<size_t>(position);
}

template <class T>
T MatrixMxN<T>::GetAt(int32_t row, int32_t column) const { return (*data_)[Position(row, column)]; }

template <class T>
void MatrixMxN<T>::SetAt(int32_t row, int32_t column, T value) { (*data_)[Position(row, column)] = value; }

// The member bodies live in this source file and the header declares these two instances extern,
// so the code is generated here. Another element type needs its own line.
template class MatrixMxN<float>;
template class MatrixMxN<double>;

}  // namespace Stagio_Tools::Core
