/*
 * Checks how MatrixFactory chooses a concrete class, validates arguments and copies data, and how
 * the general matrices store and restore their elements. Tables of named callables drive the class
 * and error tests; ExpectErrors runs a table of errors and compares exception kind, parameter,
 * message and reported value. The serialisation tests write a matrix into a SerializationInfo and
 * read it back, while Stored builds such records by hand so that malformed ones can be read. In
 * the stored text the elements run column by column, unlike the row-major order used elsewhere.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "lib/math/matrices/Matrix3x3d.h"
#include "lib/math/matrices/Matrix3x3f.h"
#include "lib/math/matrices/Matrix4x4d.h"
#include "lib/math/matrices/Matrix4x4f.h"
#include "lib/math/matrices/MatrixFactory.h"
#include "lib/math/matrices/MatrixMxNd.h"
#include "lib/math/matrices/MatrixMxNf.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Core;

class MatrixFactoryTest : public testsupport::WorldTest {};

// A template, because the double and float matrices have separate base types. Float elements widen
// to double exactly, so both can be compared with the same kind of list.
template <class M>
std::vector<double> Elements(const M& m) {
  std::vector<double> e;
  for (int32_t i = 0; i < m.Rows() * m.Columns(); ++i) e.push_back(m[i]);
  return e;
}

std::vector<double> Repeat(size_t n, double v) { return std::vector<double>(n, v); }

TEST_F(MatrixFactoryTest, EveryMemberPicksTheClassBySize) {
  // Pairs the double and float form of one factory function. Both take the size n and return an n
  // by n matrix through the base pointer, which hides the class that was chosen.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<MatrixD>(int32_t)> d;
    std::function<std::unique_ptr<MatrixF>(int32_t)> f;
  };
  const std::vector<Case> cases = {
      {"Zero", [](int32_t n) { return MatrixFactory::ZeroD(n, n); }, [](int32_t n) { return MatrixFactory::ZeroF(n, n); }},
      {"One", [](int32_t n) { return MatrixFactory::OneD(n, n); }, [](int32_t n) { return MatrixFactory::OneF(n, n, 2); }},
      {"Identity", [](int32_t n) { return MatrixFactory::IdentityD(n); },
       [](int32_t n) { return MatrixFactory::IdentityF(n, 3); }},
      {"Diagonal", [](int32_t n) { return MatrixFactory::Diagonal(Repeat(n, 2)); },
       [](int32_t n) { return MatrixFactory::Diagonal(std::vector<float>(n, 2)); }},
      {"Build flat", [](int32_t n) { return MatrixFactory::Build(n, n, Repeat(n * n, 1)); },
       [](int32_t n) { return MatrixFactory::Build(n, n, std::vector<float>(n * n, 1)); }},
      {"Build 2D", [](int32_t n) { return MatrixFactory::Build(std::vector<std::vector<double>>(n, Repeat(n, 1))); },
       [](int32_t n) { return MatrixFactory::Build(std::vector<std::vector<float>>(n, std::vector<float>(n, 1))); }},
      {"Build rows",
       [](int32_t n) { return MatrixFactory::Build(n, std::vector<std::optional<std::vector<double>>>(n, Repeat(1, 1))); },
       [](int32_t n) {
         // The first argument is the column count. A row holding one value is filled up to n
         // columns, so n such rows still make a square matrix.
         return MatrixFactory::Build(n, std::vector<std::optional<std::vector<float>>>(n, std::vector<float>{1}));
       }},
  };
  for (const auto& c : cases) {
    // typeid on the dereferenced pointer gives the exact dynamic class, where a dynamic_cast would
    // also accept a derived one. Sizes 3 and 4 get fixed classes and the others tried here get the
    // general one.
    EXPECT_EQ(typeid(*c.d(3)), typeid(Matrix3x3d)) << c.name;
    EXPECT_EQ(typeid(*c.d(4)), typeid(Matrix4x4d)) << c.name;
    EXPECT_EQ(typeid(*c.d(1)), typeid(MatrixMxNd)) << c.name;
    EXPECT_EQ(typeid(*c.d(5)), typeid(MatrixMxNd)) << c.name;
    EXPECT_EQ(typeid(*c.f(3)), typeid(Matrix3x3f)) << c.name;
    EXPECT_EQ(typeid(*c.f(4)), typeid(Matrix4x4f)) << c.name;
    EXPECT_EQ(typeid(*c.f(2)), typeid(MatrixMxNf)) << c.name;
  }
  // Both 3 and 4 have fixed classes, but only as square sizes, so 3x4 is general.
  EXPECT_EQ(typeid(*MatrixFactory::ZeroD(3, 4)), typeid(MatrixMxNd));
  // The optional second argument replaces the ones on the diagonal.
  EXPECT_EQ(Elements(*MatrixFactory::IdentityD(2, 5)), (std::vector<double>{5, 0, 0, 5}));
  EXPECT_EQ(Elements(*MatrixFactory::Diagonal(std::vector<double>{2, 3})), (std::vector<double>{2, 0, 0, 3}));
  EXPECT_EQ(Elements(*MatrixFactory::OneF(1, 2, 2.5f)), (std::vector<double>{2.5, 2.5}));
}

// One expected failure. A non-null actual demands the out-of-range exception with that text; null
// is used for plain argument errors, which carry no such value.
struct ErrorCase {
  const char* name;
  std::function<void()> call;
  const char* param;
  const char* message;
  const char* actual;  // the actual value text of an out-of-range error, or null
};

// Runs the calls and reports mismatches by case name, going on after a failure so that one run
// shows them all.
void ExpectErrors(const std::vector<ErrorCase>& cases) {
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const sys::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), c.param) << c.name;
      EXPECT_EQ(e.BaseMessage(), c.message) << c.name;
      EXPECT_EQ(e.ActualValue(), c.actual ? c.actual : "") << c.name;
    } catch (const sys::ArgumentException& e) {
      // Reaching this handler means a plain argument error, which is wrong for a case that expects
      // an actual value.
      EXPECT_EQ(c.actual, nullptr) << c.name << " should be out of range";
      EXPECT_EQ(e.ParamName(), c.param) << c.name;
      EXPECT_EQ(e.BaseMessage(), c.message) << c.name;
    }
  }
}

TEST_F(MatrixFactoryTest, BadArgumentsTable) {
  // Rows are checked before columns, so ZeroD(0, 0) complains about rows. The overflow case needs
  // 65536 * 65536 = 4294967296 elements, which would wrap to 0 in 32 bits and look like a small
  // matrix. The same kind of mistake can give different errors by entry point: ZeroD(0, 0) is out
  // of range with the value "0", while Build(0, 5, ...) and the constructors raise a plain
  // argument error. A default-made Array is a null pointer and is refused, unlike a list, whose
  // length is checked instead.
  ExpectErrors({
      {"zero rows", [] { MatrixFactory::ZeroD(0, 0); }, "rows", "At least one row is required.", "0"},
      {"zero columns", [] { MatrixFactory::ZeroD(2, 0); }, "columns", "At least one column is required.", "0"},
      {"one float", [] { MatrixFactory::OneF(-1, 2); }, "rows", "At least one row is required.", "-1"},
      {"identity", [] { MatrixFactory::IdentityD(0); }, "size", "The size must be at least 1.", "0"},
      {"diagonal", [] { MatrixFactory::Diagonal(std::vector<double>{}); }, "diagonalElements",
       "The diagonal elements need at least one value.", "0"},
      {"build count", [] { MatrixFactory::Build(2, 3, std::vector<double>{1, 2, 3, 4, 5}); }, "data",
       "The data doesn't match the dimension of the matrix..", "Rows:2, Columns:3, Data amount:5, Required amount:6"},
      {"build long row", [] { MatrixFactory::Build(2, std::vector<std::optional<std::vector<double>>>{Repeat(3, 1)}); },
       "rows", "No row can be longer than the provided column amount.", "Columns:2, Row length:3"},
      {"build zero rows", [] { MatrixFactory::Build(0, 5, std::vector<double>{}); }, "rows",
       "A matrix needs at least one row.", nullptr},
      {"build empty 2D", [] { MatrixFactory::Build(std::vector<std::vector<double>>{}); }, "rows",
       "A matrix needs at least one row.", nullptr},
      {"build empty columns 2D", [] { MatrixFactory::Build(std::vector<std::vector<double>>{{}, {}}); }, "columns",
       "A matrix needs at least one column.", nullptr},
      {"ragged 2D", [] { MatrixFactory::Build(std::vector<std::vector<double>>{{1, 2}, {3}}); }, "data",
       "The rows of a two-dimensional array must have the same length.", nullptr},
      {"no rows", [] { MatrixFactory::Build(3, std::vector<std::optional<std::vector<double>>>{}); }, "rows",
       "A matrix needs at least one row.", nullptr},
      {"overflowing count", [] { MatrixFactory::ZeroD(65536, 65536); }, "columns",
       "A matrix holds at most 2147483647 elements.", nullptr},
      {"constructor rows", [] { MatrixMxNd(0, 0); }, "rows", "A matrix needs at least one row.", nullptr},
      {"constructor columns", [] { MatrixMxNf(1, -2); }, "columns", "A matrix needs at least one column.", nullptr},
      {"constructor data", [] { MatrixMxNd(2, 2, std::vector<double>{1}); }, "", "The data length must be equal to rows*columns.",
       nullptr},
      {"constructor null", [] { MatrixMxNd(2, 2, MatrixMxNd::Array()); }, "data", "The matrix data cannot be null.", nullptr},
  });
}

TEST_F(MatrixFactoryTest, BuildForms) {
  auto flat = MatrixFactory::Build(2, 3, std::vector<double>{1, 2, 3, 4, 5, 6});
  // Row 1 starts at flat position 3, where the fourth value stands.
  EXPECT_EQ((*flat)(1, 0), 4);
  auto twoD = MatrixFactory::Build(std::vector<std::vector<double>>{{1, 2, 3}, {4, 5, 6}});
  EXPECT_TRUE(*flat == *twoD);
  // A short row is filled with zeros on the right and a missing row becomes all zeros. Only a row
  // longer than the column count is an error.
  auto rows = MatrixFactory::Build(3, std::vector<std::optional<std::vector<double>>>{
                                          std::vector<double>{1}, std::nullopt, std::vector<double>{1, 2, 3}});
  EXPECT_EQ(Elements(*rows), (std::vector<double>{1, 0, 0, 0, 0, 0, 1, 2, 3}));
  // The values are copied.
  std::vector<double> source = {1, 2, 3, 4};
  auto copied = MatrixFactory::Build(2, 2, source);
  source[0] = 9;
  EXPECT_EQ((*copied)[0], 1);
}

TEST_F(MatrixFactoryTest, GeneralMatrixSharesAnArrayAndCopiesAList) {
  auto array = std::make_shared<std::vector<double>>(std::vector<double>{1, 2, 3, 4, 5, 6});
  // Passing the shared pointer makes the matrix a co-owner of the array, so the later write to
  // position 5 shows up at row 1, column 2. Whoever keeps the pointer can change the matrix.
  MatrixMxNd shared(2, 3, array);
  (*array)[5] = 60;
  EXPECT_EQ(shared(1, 2), 60);
  std::vector<double> list = {1, 2, 3, 4, 5, 6};
  // A plain vector is copied, so changes to the list no longer reach the matrix.
  MatrixMxNd copied(2, 3, list);
  list[5] = 60;
  EXPECT_EQ(copied(1, 2), 6);
  // Element positions run on through the flat array; outside it is an index error.
  EXPECT_EQ(shared.GetAt(0, 3), 4);
  // GetAt checks only the flat position. Row 0, column 3 is position 3 and valid, but row 1,
  // column 3 is 1 * 3 + 3 = 6, one past the end. Row -1 gives -3, and row 2, column 0 gives 6
  // again.
  EXPECT_THROW(shared.GetAt(1, 3), sys::IndexOutOfRangeException);
  EXPECT_THROW(shared.SetAt(-1, 0, 1), sys::IndexOutOfRangeException);
  EXPECT_THROW(copied.GetAt(2, 0), sys::IndexOutOfRangeException);
}

TEST_F(MatrixFactoryTest, DataTextRoundTrips) {
  MatrixMxNd m(2, 3, std::vector<double>{1, 2, 3, 4, 5, 6});
  sys::SerializationInfo info;
  m.GetObjectData(info, {});
  EXPECT_EQ(info.GetInt32("rows"), 2);
  EXPECT_EQ(info.GetInt32("columns"), 3);
  // Semicolons separate columns and spaces separate the rows within a column, so the first group
  // "1 4" is column 0.
  EXPECT_EQ(info.GetString("data"), "1 4;2 5;3 6");
  MatrixMxNd back(info, {});
  EXPECT_TRUE(back == m);

  // These values need all their digits in the text to come back unchanged. They are compared one
  // by one and exactly, since the tolerant == would accept 0 in place of -1e-300.
  MatrixMxNd odd(1, 3, std::vector<double>{0.1, -1e-300, 1.0 / 3});
  sys::SerializationInfo oddInfo;
  odd.GetObjectData(oddInfo, {});
  MatrixMxNd oddBack(oddInfo, {});
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(oddBack(0, c), odd(0, c));

  MatrixMxNf f(2, 1, std::vector<float>{0.1f, 2.5f});
  sys::SerializationInfo fInfo;
  f.GetObjectData(fInfo, {});
  // One column means no semicolon. The float is written with the digits it needs as a float, not
  // with the longer digits of its double value.
  EXPECT_EQ(fInfo.GetString("data"), "0.1 2.5");
  EXPECT_EQ(MatrixMxNf(fInfo, {})(0, 0), 0.1f);
}

// Builds a stored record without checking the sizes or the text, so that a reader can be given
// invalid ones. An absent optional is written as an explicit null entry, which is not the same as
// leaving the entry out.
sys::SerializationInfo Stored(int32_t rows, int32_t columns, std::optional<std::string> data) {
  sys::SerializationInfo info;
  info.AddValue("rows", rows);
  info.AddValue("columns", columns);
  if (data) {
    info.AddValue("data", *data);
  } else {
    info.AddNull("data");
  }
  return info;
}

TEST_F(MatrixFactoryTest, DataTextReadErrors) {
  struct Case {
    int32_t rows, columns;
    std::optional<std::string> data;
    const char* message;
  };
  // "1 4;2 5" has two column groups where three are stored. In the second case group 1, counted
  // from zero, holds three values for two rows. Two spaces in a row produce an empty entry between
  // them, so "1  4" counts as three values and fails on the count, not on the number format. The
  // sizes are refused for zero, negative and overflowing dimensions, 65536 * 65536 being beyond
  // the 32-bit range.
  const std::vector<Case> cases = {
      {2, 3, "1 4;2 5", "The amount of columns mismatch the stored amount of columns."},
      {2, 3, "1 4;2 5 7;3 6", "The amount of rows mismatch the stored amount of rows on column 1."},
      {2, 3, "1 4;2 a;3 6", "The value at row {i} and column {j} could not be converted to a double."},
      {2, 2, "1  4;2 5", "The amount of rows mismatch the stored amount of rows on column 0."},
      {0, 3, "", "The stored matrix size 0x3 is not a valid size."},
      {3, -1, "", "The stored matrix size 3x-1 is not a valid size."},
      {65536, 65536, "", "The stored matrix size 65536x65536 is not a valid size."},
  };
  for (const auto& c : cases) {
    auto info = Stored(c.rows, c.columns, c.data);
    try {
      MatrixMxNd m(info, {});
      ADD_FAILURE() << c.message;
    } catch (const sys::SerializationException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  auto zero = Stored(2, 2, std::nullopt);
  // Null data is valid and stands for a matrix of zeros, with the sizes still taken from the
  // record.
  EXPECT_EQ(Elements(MatrixMxNd(zero, {})), std::vector<double>(4, 0.0));
  // A tab or newline next to a number is ignored and exponents are accepted, so the first group
  // reads as 100. Only the space character splits values.
  auto spaced = Stored(1, 2, "\t1e2\n;-3.5");
  MatrixMxNd read(spaced, {});
  EXPECT_EQ(read(0, 0), 100);
  EXPECT_EQ(read(0, 1), -3.5);
  // The float class reports unreadable text with the same kind of exception.
  EXPECT_THROW(MatrixMxNf(Stored(1, 1, "x"), {}), sys::SerializationException);
}

}  // namespace
