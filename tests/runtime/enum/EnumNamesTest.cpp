/*
 * Checks that enumerations declared with SYS_ENUM or SYS_ENUM_IN_CLASS can be turned into names
 * and back, listed, and formatted when boxed. The macro declares the type together with a table of
 * names, and the conversions look values up there. A value without a name is written as its
 * number, and numbers are accepted when parsing, so undeclared values survive a round trip as
 * well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/core/Args.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"
#include "support/WorldTest.h"

namespace shipping {

// Has a gap, a negative value and an order that is not sorted, so that the tests notice any
// reliance on the values being consecutive or ascending.
SYS_ENUM(GoodsType, int32_t, Coin = 0, Diamond = 1, Fuel = 5, Debt = -2)

SYS_ENUM(Plain, uint8_t, PlainA = 3, PlainB = 200)

SYS_ENUM(Wide, uint64_t, Small = 1, Huge = 0xFFFF'FFFF'FFFF'FFF0ull)

// Items over several lines, with comments and implicit values, name themselves alone.
SYS_ENUM(Spaced, int32_t,
  First = 1,  // a comment, with a comma
  Second,
  Third_3 = 0x10)

struct Holder {
  // The macro for use inside a class body; its table has to be found through the enclosing class.
  SYS_ENUM_IN_CLASS(Inner, int16_t, Left = -1, Right = 1)
};

// A plain enumeration without a name table, for the numbers-only path.
enum class NoTable { X = 7 };

// The longest lists the for-each takes (256 items) and the shortest (one).
#define NAMES4(p) p##0, p##1, p##2, p##3
// Each level adds one digit to the prefix. The digits of an item are one hex digit and two from 0
// to 3, so the names run from Item_000 to Item_f33, 16 * 4 * 4 = 256 in all.
#define NAMES16(p) NAMES4(p##0), NAMES4(p##1), NAMES4(p##2), NAMES4(p##3)
#define NAMES256(p) NAMES16(p##0), NAMES16(p##1), NAMES16(p##2), NAMES16(p##3), \
  NAMES16(p##4), NAMES16(p##5), NAMES16(p##6), NAMES16(p##7), NAMES16(p##8), NAMES16(p##9), \
  NAMES16(p##a), NAMES16(p##b), NAMES16(p##c), NAMES16(p##d), NAMES16(p##e), NAMES16(p##f)
SYS_ENUM(Longest, uint16_t, NAMES256(Item_))
SYS_ENUM(Single, int32_t, Only = 9)

}  // namespace shipping

namespace {

using shipping::GoodsType;
using testsupport::WorldTest;

class EnumNamesTest : public WorldTest {};

// Undeclared values print in the range of the underlying type: 255 for a byte, not a character,
// and the full unsigned value for 64 bits instead of -1.
TEST_F(EnumNamesTest, ValuesFormatAsNamesAndUndeclaredAsNumbers) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {sys::EnumToString(GoodsType::Coin), "Coin"},
      {sys::EnumToString(GoodsType::Fuel), "Fuel"},
      {sys::EnumToString(GoodsType::Debt), "Debt"},
      {sys::EnumToString(static_cast<GoodsType>(3)), "3"},
      {sys::EnumToString(static_cast<GoodsType>(-9)), "-9"},
      {sys::EnumToString(shipping::Plain::PlainB), "PlainB"},
      {sys::EnumToString(static_cast<shipping::Plain>(255)), "255"},
      {sys::EnumToString(shipping::Wide::Huge), "Huge"},
      {sys::EnumToString(static_cast<shipping::Wide>(0xFFFF'FFFF'FFFF'FFFFull)), "18446744073709551615"},
      {sys::EnumToString(shipping::Holder::Inner::Left), "Left"},
      {sys::EnumToString(static_cast<shipping::Holder::Inner>(-5)), "-5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

// Spaces around the text are ignored, but case, a trailing comma or trailing letters are not. A
// number needs no declared name: "3" is accepted although GoodsType has no such item. It only has
// to fit the underlying type, which 9999999999 does not.
TEST_F(EnumNamesTest, ParsesNamesCaseSensitivelyAndNumbersInRange) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {
      {"Diamond", true, 1},  {"  Fuel ", true, 5}, {"Debt", true, -2}, {"diamond", false, 0},
      {"3", true, 3},        {"-7", true, -7},     {"+4", true, 4},    {"", false, 0},
      {"Coin,", false, 0},   {"9999999999", false, 0}, {"1x", false, 0}, {"Gold", false, 0},
  };
  for (const auto& c : cases) {
    // Begins as Fuel, so a failed parse must still show 5; the value column counts only where ok
    // is true.
    GoodsType out = GoodsType::Fuel;
    EXPECT_EQ(sys::TryParseEnum(c.text, out), c.ok) << c.text;
    EXPECT_EQ(static_cast<int32_t>(out), c.ok ? c.value : 5) << c.text;  // untouched on failure
  }
  shipping::Plain small{};
  EXPECT_FALSE(sys::TryParseEnum("256", small));   // beyond the underlying byte
  EXPECT_FALSE(sys::TryParseEnum("-1", small));
  shipping::NoTable none{};
  EXPECT_TRUE(sys::TryParseEnum("7", none));
  EXPECT_FALSE(sys::TryParseEnum("X", none));      // no table, numbers only
}

TEST_F(EnumNamesTest, EveryDeclaredValueRoundTripsInDeclarationOrder) {
  auto values = sys::EnumValues<GoodsType>();
  // Debt comes last although its value is the lowest: the list follows the declaration, not the
  // numbers.
  ASSERT_EQ(values, (std::vector<GoodsType>{GoodsType::Coin, GoodsType::Diamond, GoodsType::Fuel, GoodsType::Debt}));
  for (GoodsType v : values) {
    GoodsType back{};
    ASSERT_TRUE(sys::TryParseEnum(sys::EnumToString(v), back));
    EXPECT_EQ(back, v);
  }
  // Checked by the compiler, so giving NoTable a name table would break the build here instead of
  // failing at run time.
  static_assert(!sys::HasEnumNames<shipping::NoTable>);

  using shipping::Spaced;
  EXPECT_EQ(sys::EnumValues<Spaced>(), (std::vector<Spaced>{Spaced::First, Spaced::Second, Spaced::Third_3}));
  // No value is given for Second, so it follows First = 1 as 2.
  EXPECT_EQ(static_cast<int32_t>(Spaced::Second), 2);
  EXPECT_EQ(sys::EnumToString(Spaced::First), "First");
  EXPECT_EQ(sys::EnumToString(Spaced::Second), "Second");
  EXPECT_EQ(sys::EnumToString(Spaced::Third_3), "Third_3");

  using shipping::Longest;
  auto longest = sys::EnumValues<Longest>();
  ASSERT_EQ(longest.size(), 256u);
  for (std::size_t i = 0; i < longest.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(longest[i]), i);
  EXPECT_EQ(sys::EnumToString(longest.front()), "Item_000");
  // 17 is 1 * 16 + 0 * 4 + 1, hence the digits 1, 0, 1.
  EXPECT_EQ(sys::EnumToString(longest[17]), "Item_101");
  EXPECT_EQ(sys::EnumToString(longest.back()), "Item_f33");
  EXPECT_EQ(sys::EnumValues<shipping::Single>(), std::vector<shipping::Single>{shipping::Single::Only});
}

// Once boxed, the static type is gone; the box has to carry enough to find the name table and the
// width and sign of the number. NoTable::X therefore prints as 7 and has no name to return.
TEST_F(EnumNamesTest, BoxedValuesAreNamedThroughTheirType) {
  auto args = sys::MakeArgs(GoodsType::Diamond, static_cast<GoodsType>(42), shipping::Wide::Huge,
                            static_cast<shipping::Wide>(0xFFFF'FFFF'FFFF'FFFFull), shipping::NoTable::X);
  auto boxed = [&](size_t i) { return std::any_cast<sys::BoxedEnum>(args[i]); };
  EXPECT_EQ(sys::FormatBoxedEnum(boxed(0)), "Diamond");
  EXPECT_EQ(sys::FormatBoxedEnum(boxed(1)), "42");
  EXPECT_EQ(sys::FormatBoxedEnum(boxed(2)), "Huge");
  EXPECT_EQ(sys::FormatBoxedEnum(boxed(3)), "18446744073709551615");
  EXPECT_EQ(sys::FormatBoxedEnum(boxed(4)), "7");
  EXPECT_FALSE(sys::EnumNameOf(boxed(4)).has_value());
  EXPECT_EQ(sys::EnumNameOf(boxed(0)).value_or(""), "Diamond");
  // The D format asks for the number even where a name exists, so Fuel appears first as its name
  // and then as 5.
  EXPECT_EQ(sys::Format("{0}/{1}/{0:D}", GoodsType::Fuel, static_cast<GoodsType>(42)), "Fuel/42/5");
  // A nested table is found through its class; it is registered by the boxing itself.
  EXPECT_EQ(sys::Format("{0}", shipping::Holder::Inner::Left), "Left");
}

}  // namespace
