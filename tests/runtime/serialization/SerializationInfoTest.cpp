/*
 * Checks a store of named, typed values that keeps insertion order, a three-way number comparison,
 * and the message text of the exception types. The first two tests each fill their own store and
 * read it back, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "runtime/core/Exceptions.h"
#include "runtime/math/Compare.h"
#include "runtime/serialization/SerializationInfo.h"

namespace {

TEST(SerializationInfoTest, TypedEntriesInOrder) {
  sys::SerializationInfo info;
  info.AddValue("rows", 3);
  info.AddValue("x", 0.5);
  info.AddValue("f", 0.25f);
  info.AddValue("data", "1 2;3 4");
  info.AddValue("values", std::make_shared<std::vector<double>>(std::vector<double>{1, 2}));
  info.AddNull("none");
  EXPECT_EQ(info.MemberCount(), 6);
  EXPECT_EQ(info.Entries()[3].name, "data");
  EXPECT_EQ(info.GetInt32("rows"), 3);
  EXPECT_EQ(info.GetDouble("x"), 0.5);
  EXPECT_EQ(info.GetSingle("f"), 0.25f);
  EXPECT_EQ(info.GetString("data"), "1 2;3 4");
  // One null entry answers two getters: nullopt as a string and a null pointer as an array.
  // GetInt32 has no such empty result, so the next test expects a cast error from it.
  EXPECT_EQ(info.GetString("none"), std::nullopt);
  EXPECT_EQ(info.GetDoubleArray("none"), nullptr);
  EXPECT_EQ(info.GetDoubleArray("values")->size(), 2u);
}

TEST(SerializationInfoTest, BadReadsAndDuplicateNames) {
  sys::SerializationInfo info;
  info.AddValue("rows", 3);
  info.AddNull("none");
  // A wrong type is an invalid cast, an absent name a serialisation error.
  EXPECT_THROW(info.GetDouble("rows"), sys::InvalidCastException);
  EXPECT_THROW(info.GetString("rows"), sys::InvalidCastException);
  EXPECT_THROW(info.GetSingleArray("rows"), sys::InvalidCastException);
  EXPECT_THROW(info.GetInt32("none"), sys::InvalidCastException);
  // A try block, because the message is checked as well as the type; FAIL() ends the test if the
  // read returns.
  try {
    info.GetInt32("columns");
    FAIL();
  } catch (const sys::SerializationException& e) {
    EXPECT_STREQ(e.what(), "Member 'columns' was not found.");
  }
  // A refused duplicate must not overwrite: the first value, 3, is still there afterwards.
  EXPECT_THROW(info.AddValue("rows", 4), sys::SerializationException);
  EXPECT_EQ(info.GetInt32("rows"), 3);
}

TEST(CompareToTest, FloatingOrderPutsNaNLowest) {
  const double nan = std::nan("");
  struct Case {
    double a, b;
    int expected;
  };
  // NaN sorts below even -INFINITY and equals itself, which plain < and > cannot express.
  const std::vector<Case> cases = {{1, 2, -1}, {2, 1, 1}, {0.0, -0.0, 0}, {nan, nan, 0},
                                   {nan, -INFINITY, -1}, {-INFINITY, nan, 1}, {INFINITY, INFINITY, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(sys::CompareTo(c.a, c.b), c.expected) << c.a << " " << c.b;
    // The table's values are all exact in float, so the same expectations hold for both widths.
    EXPECT_EQ(sys::CompareTo(static_cast<float>(c.a), static_cast<float>(c.b)), c.expected) << c.a << " " << c.b;
  }
  EXPECT_EQ(sys::CompareTo(3, 5), -1);
}

TEST(ExceptionsTest, MessagesNameTheirParameter) {
  EXPECT_STREQ(sys::ArgumentNullException("item").what(), "Value cannot be null. (Parameter 'item')");
  EXPECT_STREQ(sys::ArgumentOutOfRangeException("index", "The index must be positive.").what(),
               "The index must be positive. (Parameter 'index')");
  EXPECT_STREQ(sys::ArgumentException("No parameter.").what(), "No parameter.");
  EXPECT_STREQ(sys::ObjectDisposedException("Thing").what(), "Cannot access a disposed object.\nObject name: 'Thing'.");
}

}  // namespace
