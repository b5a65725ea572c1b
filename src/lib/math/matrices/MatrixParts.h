/*
 * Builds the wrong-size message and rejects cells outside a matrix. The functions sit in an
 * unnamed namespace, so each source file that includes them gets its own copy.
 */
#pragma once
// Argument checks both matrix types share.
#include <cstdint>
#include <string>

#include "runtime/core/Exceptions.h"
#include "runtime/text/Formatter.h"

namespace Stagio_Tools::Core {

namespace {
// Only returns the text; throwing is left to the caller. The word in which becomes part of the
// format string itself.
inline std::string SizeMessage(const char* which, int32_t rows, int32_t columns, int32_t requiredRows, int32_t requiredColumns) {
  // The message ends without a closing parenthesis.
  return sys::Format(std::string("The ") + which + " matrix has the wrong size (Size: {0}x{1}, Required: {2}x{3}", rows, columns,
                     requiredRows, requiredColumns);
}

// Row is tested first, so a cell wrong in both ways is reported as "row". With 3 rows, 0 to 2 pass
// and 3 throws.
inline void CheckCell(int32_t row, int32_t column, int32_t rows, int32_t columns) {
  if (row < 0 || row >= rows) {
    throw sys::ArgumentException(sys::Format("The row must be between 0 (inclusive) and {0} (exclusive).", rows), "row");
  }
  if (column < 0 || column >= columns) {
    throw sys::ArgumentException(sys::Format("The column must be between 0 (inclusive) and {0} (exclusive).", columns),
                                 "column");
  }
}
}  // namespace

}  // namespace Stagio_Tools::Core
