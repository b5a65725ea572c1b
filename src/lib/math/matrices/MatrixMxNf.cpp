/*
 * Holds float matrices of arbitrary size over a flat row-major array, with text serialisation by
 * columns. Construction hands the size to the base, checks rows and then columns, and only then
 * allocates, copies or adopts the elements. Reading from serialised data instead takes the size
 * from the base and demands that the text matches it exactly. GetAt, SetAt and both serialisation
 * directions share Position for the offset and its range check.
 */
#include "lib/math/matrices/MatrixMxNf.h"

#include <limits>
#include <string>

#include "runtime/core/Exceptions.h"
#include "runtime/text/Formatter.h"
#include "runtime/text/NumberFormat.h"
#include "runtime/text/NumberParse.h"
#include "runtime/text/Strings.h"

namespace Stagio_Tools::Core {

void MatrixMxNf::ValidateRowAmount(int32_t rows) const {
  if (rows < 1) throw sys::ArgumentException("A matrix needs at least one row.", "rows");
}

void MatrixMxNf::ValidateColumnAmount(int32_t columns) const {
  if (columns < 1) throw sys::ArgumentException("A matrix needs at least one column.", "columns");
  // Rows() comes from the base, which is already constructed at this point. Widening to 64 bits
  // keeps the product exact: 50000 by 50000 is 2500000000, which does not fit int32_t.
  if (static_cast<int64_t>(Rows()) * columns > std::numeric_limits<int32_t>::max()) {
    throw sys::ArgumentException("A matrix holds at most 2147483647 elements.", "columns");
  }
}

MatrixMxNf::MatrixMxNf(int32_t rows, int32_t columns) : MatrixF(rows, columns) {
  ValidateRowAmount(rows);
  ValidateColumnAmount(columns);
  data_ = std::make_shared<std::vector<float>>(static_cast<size_t>(rows) * static_cast<size_t>(columns));
}

MatrixMxNf::MatrixMxNf(int32_t rows, int32_t columns, const std::vector<float>& data) : MatrixF(rows, columns) {
  ValidateRowAmount(rows);
  ValidateColumnAmount(columns);
  // Both factors are widened before multiplying, and the list must match exactly; a longer list is
  // refused just like a shorter one.
  if (data.size() != static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
    throw sys::ArgumentException("The data length must be equal to rows*columns.");
  }
  // A fresh vector, so later changes to the caller's list do not reach the matrix.
  data_ = std::make_shared<std::vector<float>>(data);
}

MatrixMxNf::MatrixMxNf(int32_t rows, int32_t columns, Array data) : MatrixF(rows, columns) {
  ValidateRowAmount(rows);
  ValidateColumnAmount(columns);
  if (!data) throw sys::ArgumentNullException("data", "The matrix data cannot be null.");
  if (data->size() != static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
    throw sys::ArgumentException("The data length must be equal to rows*columns.");
  }
  // Adopts the caller's array without copying, so writes through either side show on the other.
  data_ = std::move(data);
}

MatrixMxNf::MatrixMxNf(const sys::SerializationInfo& info, sys::StreamingContext context) : MatrixF(info, context) {
  data_ = std::make_shared<std::vector<float>>(static_cast<size_t>(Rows()) * static_cast<size_t>(Columns()));
  std::optional<std::string> text = info.GetString("data");
  if (!text) return;
  auto pieces = sys::Split(*text, ';');
  // The piece count is checked before the loop indexes pieces by column, and the part count below
  // does the same for rows.
  if (static_cast<int64_t>(pieces.size()) != Columns()) {
    throw sys::SerializationException("The amount of columns mismatch the stored amount of columns.");
  }
  for (int32_t c = 0; c < Columns(); ++c) {
    auto parts = sys::Split(pieces[static_cast<size_t>(c)], ' ');
    if (static_cast<int64_t>(parts.size()) != Rows()) {
      throw sys::SerializationException(
          sys::Format("The amount of rows mismatch the stored amount of rows on column {0}.", c));
    }
    // Values are stored as they are parsed. A bad one throws out of the constructor, so no
    // half-filled matrix is ever visible.
    for (int32_t r = 0; r < Rows(); ++r) {
      float value = 0;
      if (!sys::TryParseFloat(parts[static_cast<size_t>(r)], value)) {
        // The placeholders are part of the stored message, not filled in.
        throw sys::SerializationException("The value at row {i} and column {j} could not be converted to a double.");
      }
      (*data_)[Position(r, c)] = value;
    }
  }
}

MatrixMxNf::~MatrixMxNf() = default;

void MatrixMxNf::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const {
  MatrixF::GetObjectData(info, context);
  std::string text;
  // Columns form the outer loop although the array is row-major: a 2 by 2 matrix stored as 1 2 3 4
  // is written "1 3;2 4".
  for (int32_t c = 0; c < Columns(); ++c) {
    if (c > 0) text += ';';
    for (int32_t r = 0; r < Rows(); ++r) {
      if (r > 0) text += ' ';
      text += sys::ToString((*data_)[Position(r, c)]);
    }
  }
  info.AddValue("data", std::move(text));
}

size_t MatrixMxNf::Position(int32_t row, int32_t column) const {
  // Offset by whole rows, then by column: in a 3 by 4 matrix (2, 1) is 2 * 4 + 1 = 9. The product
  // is 64-bit, so a large index cannot wrap back into the valid range.
  int64_t position = static_cast<int64_t>(row) * Columns() + column;
  if (position < 0 || position >= static_cast<int64_t>(data_->size())) throw sys::IndexOutOfRangeException();
  return static_cast<size_t>(position);
}

float MatrixMxNf::GetAt(int32_t row, int32_t column) const { return (*data_)[Position(row, column)]; }

void MatrixMxNf::SetAt(int32_t row, int32_t column, float value) { (*data_)[Position(row, column)] = value; }

}  // namespace Stagio_Tools::Core
