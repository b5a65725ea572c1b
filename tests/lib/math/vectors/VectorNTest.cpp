/*
 * Exercises the variable-length vectors of double and float through their public operations and
 * through the vector interface they share with the fixed-size kinds. The tests rest on two ideas:
 * copies of one vector share a component array while arithmetic makes a new one, and a component
 * past the end reads as zero, which lets operands of unequal length be combined or compared.
 * Expected values are mostly compared exactly, so they also pin rounding and the kind of object
 * returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "lib/math/vectors/Vector2d.h"
#include "lib/math/vectors/Vector3d.h"
#include "lib/math/vectors/Vector4d.h"
#include "lib/math/vectors/VectorFactory.h"
#include "lib/math/vectors/VectorNd.h"
#include "lib/math/vectors/VectorNf.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Core;

class VectorNTest : public testsupport::WorldTest {};

// Reads through the interface's indexer, so fixed-size and array-backed results can be checked
// against the same kind of list.
std::vector<double> Components(const IVectorD& v) {
  std::vector<double> c;
  for (int32_t i = 0; i < v.Dimension(); ++i) c.push_back(v[i]);
  return c;
}

TEST_F(VectorNTest, ConstructionCopiesAndCopiesShare) {
  std::vector<double> source = {1, 2, 3};
  VectorNd a(source);
  // The constructor copied the list, so this write must not reach a.
  source[0] = 9;
  EXPECT_EQ(a[0], 1);
  VectorNd b = a;
  // Copying a vector copies the handle, not the numbers: a write through b shows in a.
  b.Set(0, 5);
  EXPECT_EQ(a[0], 5);
  // Operations make new arrays.
  VectorNd c = a * 2.0;
  c.Set(1, 0);
  EXPECT_EQ(a[1], 2);

  // Caught by hand instead of with EXPECT_THROW because the parameter name and message are checked
  // too.
  try {
    VectorNd empty(std::vector<double>{});
    FAIL();
  } catch (const sys::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "values");
    EXPECT_EQ(e.BaseMessage(), "A vector needs at least one dimension.");
  }
  EXPECT_THROW(VectorFactory::Build(std::vector<double>{}), sys::ArgumentException);
}

TEST_F(VectorNTest, IndexerBounds) {
  VectorNd v({1, 2});
  // Reading past the end yields zero, but writing there throws, since the array does not grow.
  EXPECT_EQ(v[2], 0);
  try {
    v.Set(2, 1);
    FAIL();
  } catch (const sys::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.BaseMessage(), "The index must be less than the dimension.");
  }
  // Each lambda has a type of its own; the unary plus turns both into the same function pointer
  // type, without which the braced list has no common element type.
  for (auto call : {+[](VectorNd& x) { x[-1]; }, +[](VectorNd& x) { x.Set(-1, 0); }}) {
    try {
      call(v);
      FAIL();
    } catch (const sys::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.BaseMessage(), "The index must be positive.");
    }
  }
  VectorNf f({1, 2});
  EXPECT_EQ(f[5], 0.0f);
  EXPECT_THROW(f[-1], sys::ArgumentOutOfRangeException);
}

TEST_F(VectorNTest, OperatorsPadTheShorterOperandWithZeros) {
  VectorNd a({1, 2}), b({1, 2, 3});
  EXPECT_EQ((a + b).Values(), (std::vector<double>{2, 4, 3}));
  EXPECT_EQ((a - b).Values(), (std::vector<double>{0, 0, -3}));
  // 1*3 + 2*4 + 0*5 = 11.
  EXPECT_EQ(VectorNd::DotP(a, VectorNd({3, 4, 5})), 11);
  // The missing second component takes part as 0, so the larger of -2 and 0 is 0; in Min below the
  // same 0 loses to -2.
  EXPECT_EQ(VectorNd::Max(VectorNd({-1, -2}), VectorNd({3})).Values(), (std::vector<double>{3, 0}));
  EXPECT_EQ(VectorNd::Min(VectorNd({-1, -2}), VectorNd({3})).Values(), (std::vector<double>{-1, -2}));
  EXPECT_EQ((-a).Values(), (std::vector<double>{-1, -2}));
  // Division multiplies by one reciprocal.
  VectorNd ten({10});
  // Multiplying by the rounded reciprocal ends in a slightly different double than dividing
  // directly, and the exact comparisons tell the two apart.
  EXPECT_EQ((ten / 3.0)[0], 10 * (1.0 / 3));
  EXPECT_NE((ten / 3.0)[0], 10.0 / 3);
  EXPECT_EQ((VectorNf({10}) / 3.0f)[0], 10 * (1.0f / 3));
}

TEST_F(VectorNTest, InterfaceArithmeticTakesTheLongerKind) {
  VectorNd five({1, 2, 3, 4, 5});
  Vector3d ones(1, 1, 1);
  auto d1 = five.Subtract(&ones);
  ASSERT_NE(dynamic_cast<VectorNd*>(d1.get()), nullptr);
  EXPECT_EQ(Components(*d1), (std::vector<double>{0, 1, 2, 4, 5}));
  // The result takes the longer operand's kind, yet the operands keep their order: 1-1, 1-2, 1-3,
  // 0-4, 0-5.
  auto d2 = ones.Subtract(&five);
  ASSERT_NE(dynamic_cast<VectorNd*>(d2.get()), nullptr);
  EXPECT_EQ(Components(*d2), (std::vector<double>{0, -1, -2, -4, -5}));
  auto s = VectorNd({1}).Add(&ones);
  ASSERT_NE(dynamic_cast<Vector3d*>(s.get()), nullptr);
  EXPECT_EQ(Components(*s), (std::vector<double>{2, 1, 1}));
  // At equal length the result keeps the kind of the vector the call is made on.
  auto same = VectorNd({1, 2}).Add(&Vector2d::One);
  EXPECT_NE(dynamic_cast<VectorNd*>(same.get()), nullptr);
  // Only the first three components meet a one: 1 + 2 + 3 = 6.
  EXPECT_EQ(five.Dot(&ones), 6);
  EXPECT_EQ(VectorNd({2}).Dot(&ones), 2);
  EXPECT_THROW(five.Add(nullptr), sys::ArgumentNullException);

  VectorNf f({1, 2}), g({1, 1, 1});
  auto fs = f.Subtract(&g);
  EXPECT_EQ((*fs)[2], -1.0f);
  EXPECT_EQ(fs->Dimension(), 3);
  EXPECT_EQ(f.Dot(&g), 3.0f);
}

TEST_F(VectorNTest, ToleranceEqualityAndHashes) {
  VectorNd a({1, 1e-10}), b({1, 0});
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.Equals(b));
  // Hashing does not apply the tolerance, so vectors that compare equal can still hash
  // differently.
  EXPECT_NE(a.GetHashCode(), b.GetHashCode());
  EXPECT_TRUE(VectorNd({1, 2}) == VectorNd({1, 2, 0}));
  EXPECT_FALSE(VectorNd({1, 2}) == VectorNd({1, 2, 1}));
  // Equals also looks at the type, so equal components in a fixed-size vector do not match.
  EXPECT_FALSE(VectorNd({1, 2}).Equals(Vector2d(1, 2)));
  // Positive and negative zero compare equal and must hash alike, although their bits differ.
  EXPECT_EQ(VectorNd({0, 1}).GetHashCode(), VectorNd({-0.0, 1}).GetHashCode());
  // The float tolerance lies between these two differences, 5e-7 and 2e-6.
  EXPECT_TRUE(VectorNf({1, 5e-7f}) == VectorNf({1, 0}));
  EXPECT_FALSE(VectorNf({1, 2e-6f}) == VectorNf({1, 0}));
  EXPECT_TRUE(VectorNd({1e-5, 0}).IsZero());
  // IsZero is looser than ==: 1e-4 passes here, while a difference of 2e-6 failed above.
  EXPECT_TRUE(VectorNf({1e-4f}).IsZero());
  EXPECT_FALSE(VectorNd({std::nan("")}) == VectorNd({std::nan("")}));
}

TEST_F(VectorNTest, FactoryPicksTheFixedSizes) {
  // Lengths two, three and four get fixed-size types; a single component falls back to the
  // array-backed one.
  EXPECT_NE(dynamic_cast<VectorNd*>(VectorFactory::Build(std::vector<double>{1}).get()), nullptr);
  EXPECT_NE(dynamic_cast<Vector2d*>(VectorFactory::Build(std::vector<double>{1, 2}).get()), nullptr);
  auto three = VectorFactory::Build(std::vector<double>{1, 2, 3});
  EXPECT_NE(dynamic_cast<Vector3d*>(three.get()), nullptr);
  EXPECT_EQ(Components(*three), (std::vector<double>{1, 2, 3}));
  EXPECT_NE(dynamic_cast<Vector4d*>(VectorFactory::Build(std::vector<double>{1, 2, 3, 4}).get()), nullptr);
  // The array form keeps the array.
  auto array = std::make_shared<std::vector<double>>(std::vector<double>{1, 2, 3, 4, 5});
  auto built = VectorFactory::Build(array);
  (*array)[0] = 7;
  // The write made after building is visible, so the caller and the vector hold the same array.
  EXPECT_EQ((*built)[0], 7);
  // A missing array is refused at once rather than failing at the first read.
  EXPECT_THROW(VectorFactory::Build(std::shared_ptr<std::vector<double>>()), sys::ArgumentNullException);
  EXPECT_THROW(VectorNd::Adopt(nullptr), sys::ArgumentNullException);
  EXPECT_THROW(VectorNf::Adopt(nullptr), sys::ArgumentNullException);
}

TEST_F(VectorNTest, Conversions) {
  // This form compiles only while the conversion is implicit.
  VectorNd fromFixed = Vector3d(1, 2, 3);
  EXPECT_EQ(fromFixed.Values(), (std::vector<double>{1, 2, 3}));
  VectorNd fromEngine = engine::Vector4(1, 2, 3, 4);
  EXPECT_EQ(fromEngine.Dimension(), 4);
  VectorNd widened = VectorNf({0.1f});
  // Widening keeps the float's own value, which is not the double 0.1.
  EXPECT_EQ(widened[0], static_cast<double>(0.1f));
  auto narrowed = VectorNf(VectorNd({1e300, 0.1}));
  // 1e300 is beyond the range of float and becomes infinity instead of raising an error.
  EXPECT_EQ(narrowed[0], std::numeric_limits<float>::infinity());
  EXPECT_EQ(narrowed[1], 0.1f);
  // Going to a longer type fills with zeros; going to a shorter one, as below, drops the surplus
  // components.
  auto v4 = static_cast<Vector4d>(VectorNd({1, 2}));
  EXPECT_TRUE(v4.Equals(Vector4d(1, 2, 0, 0)));
  auto v2 = static_cast<Vector2d>(VectorNd({1, 2, 3}));
  EXPECT_TRUE(v2.Equals(Vector2d(1, 2)));
  auto e3 = static_cast<engine::Vector3>(VectorNf({1, 2}));
  EXPECT_EQ(e3.z, 0.0f);
  EXPECT_EQ(VectorNf(Vector2d(1, 2)).Dimension(), 2);
}

TEST_F(VectorNTest, SerialisationSharesTheArrayAndRefusesMissingComponents) {
  VectorNd v({1, 2.5});
  sys::SerializationInfo info;
  v.GetObjectData(info, {});
  VectorNd back(info, {});
  EXPECT_TRUE(back == v);
  back.Set(0, 4);
  EXPECT_EQ(v[0], 4);  // one array, as copies share theirs

  VectorNf f({1.5f});
  sys::SerializationInfo finfo;
  f.GetObjectData(finfo, {});
  EXPECT_EQ(VectorNf(finfo, {})[0], 1.5f);
  // The entry holds a float array, and reading it as doubles is refused instead of converted.
  EXPECT_THROW(VectorNd(finfo, {}), sys::InvalidCastException);

  // An entry that is present but null and an entry that is absent end in the same exception.
  sys::SerializationInfo nullEntry;
  nullEntry.AddNull("values");
  EXPECT_THROW(VectorNd(nullEntry, {}), sys::SerializationException);
  sys::SerializationInfo absent;
  EXPECT_THROW(VectorNd(absent, {}), sys::SerializationException);
  EXPECT_THROW(VectorNf(absent, {}), sys::SerializationException);
}

TEST_F(VectorNTest, ToStringAndZero) {
  EXPECT_EQ(VectorNd({1, 2.5}).ToString(), "VectorNd[1, 2.5]");
  EXPECT_EQ(VectorNf({0.1f, -3}).ToString(), "VectorNf[0.1, -3]");
  VectorNd zero = VectorNd::Zero();
  // Since copies share their array, this write would leak into later calls if Zero() handed out
  // one common vector.
  zero.Set(0, 5);
  EXPECT_EQ(VectorNd::Zero()[0], 0);
  EXPECT_EQ(VectorNd::Zero().Dimension(), 1);
  EXPECT_EQ(VectorNf::Zero().Dimension(), 1);
}

}  // namespace
