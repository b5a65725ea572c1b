/*
 * Converts records to JSON text and back and compares the exact text, the values read or the path
 * of the error raised. The record types at the top list their members through macros or bring
 * their own hooks, and the tests drive them through ToJsonString and FromJsonString. Round trips
 * go from value to text to a new value to text again, so a loss on either side shows. Further
 * tests read into objects that already hold data, follow shared and looping references, and feed
 * bad input. The last two tests use the parse and dump functions directly, with no record type
 * involved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace voyage {

// The value 1 is left out, and 7 and 9 are cast in by FullBoard, so values without a name are
// covered. As a record member an enum is written as its number (Gem gives 2); as a dictionary key
// it is written by name, and by number when it has no name.
SYS_ENUM(Kind, int32_t, None = -1, Coin = 0, Gem = 2)

struct Stamp {
  std::string str;
  SYS_JSON_FIELDS(Stamp, str)
};

struct Reward {
  Kind Type = Kind::Coin;
  int32_t Value = 0;
  float Progress = 0;
  SYS_JSON_FIELDS(Reward, Type, Value, Progress)
};

// Members are written in the order of the field list, so reordering that list changes the expected
// strings. Since and Big can be absent and are then written as null, while Best is held by value,
// so a null for it is an error.
struct Board {
  int32_t lv = 1;
  std::string Name = "board";
  std::vector<Reward> Rewards;
  std::map<int32_t, int32_t> Drops;
  // Written in the order of insertion: FullBoard adds Gem, 7, None and the text keeps that order.
  // Drops, a std::map, comes out sorted by key instead, with -2 before 10 although 10 is listed
  // first.
  sys::Dictionary<Kind, int32_t> Counts;
  // The iteration order of an unordered_map is unspecified, so FullBoard puts a single entry here;
  // a second one would make the expected text depend on the library.
  std::unordered_map<std::string, double> Prices;
  std::list<bool> Flags;
  std::shared_ptr<Stamp> Since;
  std::optional<int64_t> Big;
  Reward Best;
  SYS_JSON_FIELDS(Board, lv, Name, Rewards, Drops, Counts, Prices, Flags, Since, Big, Best)
};

struct Numbers {
  float F = 0;
  double D = 0;
  int64_t L = 0;
  uint64_t U = 0;
  int32_t I = 0;
  bool B = false;
  SYS_JSON_FIELDS(Numbers, F, D, L, U, I, B)
};

struct Timed {
  sys::DateTime At;
  sys::TimeSpan For;
  std::map<sys::DateTime, int32_t> ByDay;
  SYS_JSON_FIELDS(Timed, At, For, ByDay)
};

// A constructor that fills its collections, as saved records often do.
struct Prefilled {
  std::vector<int32_t> Items{7};
  sys::Dictionary<std::string, int32_t> Dic{{"a", 1}, {"b", 2}};
  std::shared_ptr<Reward> Current = std::make_shared<Reward>(Reward{Kind::Gem, 5, 0.5f});
  // Starts null on purpose, unlike Current, so that reading has to create the vector before it can
  // fill it.
  std::shared_ptr<std::vector<int32_t>> Made;
  int32_t Level = 3;
  sys::HashSet<int32_t> Seen{4};
  SYS_JSON_FIELDS(Prefilled, Items, Dic, Current, Made, Level, Seen)
};

// Next and Links can both lead to the same node, which lets a test build an object reached twice
// as well as a true loop.
struct Node {
  int32_t Id = 0;
  std::shared_ptr<Node> Next;
  std::vector<std::shared_ptr<Node>> Links;
  SYS_JSON_FIELDS(Node, Id, Next, Links)
};

// The two names differ in case alone, which makes the choice between an exact and a
// case-insensitive match visible.
struct Twin {
  int32_t Id = 0;
  int32_t id = 0;
  SYS_JSON_FIELDS(Twin, Id, id)
};

class Window {
 public:
  int32_t Dur = 10;
  bool switch_ = false;
  int32_t Shown = 0;
  int32_t Cache = 7;
  // Computed from Dur and without a setter, so it can be written but not read: 20 with the default
  // Dur of 10, and 6 once Dur has been read as 3.
  int32_t EndTime() const { return Dur * 2; }
  int32_t Value() const { return value_; }
  void SetValue(int32_t v) { value_ = v; }
  // Each entry shows one way to list a member. The JSON name of switch_ is given separately
  // because switch is a C++ keyword, and Value pairs the getter Value() with SetValue().
  SYS_JSON_FIELDS_EX(Window, (Dur), (switch_, ReadWrite, "switch"), (Shown, WriteOnly), (EndTime, WriteOnly),
                     (Value, Property), (Cache, Ignore))

 private:
  int32_t value_ = 0;
};

// Types with shapes of their own: a member hook, a free hook found by lookup, and an adapter.
struct Pair {
  int32_t a = 0, b = 0;
  void WriteJson(sys::Json& out) const { out = sys::Json::array({a, b}); }
  // at() throws when the index is past the end, so [1] sets a and then fails on b. The converter
  // has to turn that library exception into a JsonError with the path P.
  void ReadJson(const sys::Json& in) {
    a = in.at(0).get<int32_t>();
    b = in.at(1).get<int32_t>();
  }
};

struct Amount {
  int64_t cents = 0;
};
// The hooks must change together: 1250 is written as "12.50", and the reader computes 12 * 100 +
// 50 from the two sides of the dot.
inline void WriteJson(sys::Json& out, const Amount& v) { out = std::to_string(v.cents / 100) + "." + std::to_string(v.cents % 100); }
// The error thrown here carries no path. The caller adds it, so a bad second item is reported as
// Amounts[1].
inline void ReadJson(const sys::Json& in, Amount& v) {
  std::string text = in.get<std::string>();
  auto dot = text.find('.');
  if (dot == std::string::npos) throw sys::JsonError("Not an amount.");
  v.cents = std::stoll(text.substr(0, dot)) * 100 + std::stoll(text.substr(dot + 1));
}

struct Hooked {
  Pair P;
  std::vector<Amount> Amounts;
  SYS_JSON_FIELDS(Hooked, P, Amounts)
};

}  // namespace voyage

namespace external {
struct Colour {
  uint8_t r = 0, g = 0, b = 0;
};
}  // namespace external

// For a type that has neither a member hook nor a free one. The three channels are packed into one
// number, red highest: {1, 2, 3} gives 65536 + 512 + 3 = 66051. Reading shifts back, and the casts
// to uint8_t drop the higher bits.
template <>
struct sys::JsonAdapter<external::Colour> {
  static void Write(Json& out, const external::Colour& c) { out = (c.r << 16) | (c.g << 8) | c.b; }
  static void Read(const Json& in, external::Colour& c) {
    uint32_t v = in.get<uint32_t>();
    c = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
  }
};

namespace {

using namespace voyage;
using testsupport::WorldTest;

class JsonConvertTest : public WorldTest {
 protected:
  // The text a value writes, and the text it writes again after being read back from it.
  template <class T>
  static std::pair<std::string, std::string> RoundTrip(const T& value) {
    // The text is read into a default-constructed T, and reading a list appends. A type such as
    // Prefilled would therefore not come back equal here: its Items [7] would be read on top of
    // the 7 already there. Use this with types whose collections start empty.
    std::string text = sys::ToJsonString(value);
    T back{};
    sys::FromJsonString(text, back);
    return {text, sys::ToJsonString(back)};
  }
};

Board FullBoard() {
  Board b;
  b.lv = 4;
  b.Name = "Deck \"A\"";
  // The value 9 has no name in Kind. As a member it is still written as a plain number and must be
  // accepted when read back.
  b.Rewards = {{Kind::Gem, 3, 0.25f}, {static_cast<Kind>(9), -1, 1.0f}};
  b.Drops = {{10, 1}, {-2, 5}};
  b.Counts.Add(Kind::Gem, 1);
  b.Counts.Add(static_cast<Kind>(7), 2);  // no name: its number
  b.Counts.Add(Kind::None, 3);
  b.Prices = {{"fuel", 2.5}};
  b.Flags = {true, false};
  b.Since = std::make_shared<Stamp>(Stamp{"03/05/2024 07:08:09"});
  b.Big = std::numeric_limits<int64_t>::min();
  return b;
}

TEST_F(JsonConvertTest, RecordsRoundTripInTheirWrittenForm) {
  // Must run before the table below is built, because the Local key in ByDay is written with this
  // offset, as +02:00. The three kinds of date differ in their ending: Z for Utc, the offset for
  // Local and nothing for the one given no kind.
  sys::Clock::SetLocalOffset(2 * 3600 * sys::Clock::TicksPerSecond);
  Timed timed;
  timed.At = sys::DateTime(2024, 3, 5, 7, 8, 9, 750, sys::DateTimeKind::Utc);
  timed.For = sys::TimeSpan(1, 2, 3, 4, 0);
  timed.ByDay[sys::DateTime(2024, 2, 29, 0, 0, 0, sys::DateTimeKind::Local)] = 1;
  timed.ByDay[sys::DateTime(2024, 3, 1)] = 2;

  // Values are given in member order: F, D, L, U, I, B. Widened to double, 0.1f is about
  // 0.10000000149, so the expected 0.1 shows that the shortest text is chosen for the float
  // itself.
  Numbers floats{0.1f, 0.1, std::numeric_limits<int64_t>::max(), std::numeric_limits<uint64_t>::max(),
                 std::numeric_limits<int32_t>::min(), true};
  Numbers extremes{3.4028235e38f, 1e300, std::numeric_limits<int64_t>::min(), 0, 0, false};
  Numbers whole{1.0f, -2.0, 0, 0, 0, false};
  Numbers tiny{1e-45f, 5e-324, 0, 0, 0, false};
  // JSON has no number for infinity, so these are written as the strings "Infinity" and
  // "-Infinity" and must be read back from them into number members.
  Numbers special{std::numeric_limits<float>::infinity(), -std::numeric_limits<double>::infinity(), 0, 0, 0, false};
  Hooked hooked{{3, -4}, {{1250}, {7}}};

  struct Case {
    const char* name;
    std::pair<std::string, std::string> texts;
    std::string expected;
  };
  // The round trips run while this array is initialised, so the loop below does nothing but
  // compare. One expected string serves both the first text and the text written after reading
  // back.
  const Case cases[] = {
      {"default record", RoundTrip(Board{}),
       R"({"lv":1,"Name":"board","Rewards":[],"Drops":{},"Counts":{},"Prices":{},"Flags":[],"Since":null,)"
       R"("Big":null,"Best":{"Type":0,"Value":0,"Progress":0.0}})"},
      {"nested, maps, references", RoundTrip(FullBoard()),
       R"({"lv":4,"Name":"Deck \"A\"","Rewards":[{"Type":2,"Value":3,"Progress":0.25},{"Type":9,"Value":-1,)"
       R"("Progress":1.0}],"Drops":{"-2":5,"10":1},"Counts":{"Gem":1,"7":2,"None":3},"Prices":{"fuel":2.5},)"
       R"("Flags":[true,false],"Since":{"str":"03/05/2024 07:08:09"},"Big":-9223372036854775808,)"
       R"("Best":{"Type":0,"Value":0,"Progress":0.0}})"},
      {"shortest floats", RoundTrip(floats),
       R"({"F":0.1,"D":0.1,"L":9223372036854775807,"U":18446744073709551615,"I":-2147483648,"B":true})"},
      {"extremes", RoundTrip(extremes),
       R"({"F":3.4028235e+38,"D":1e+300,"L":-9223372036854775808,"U":0,"I":0,"B":false})"},
      {"whole numbers", RoundTrip(whole), R"({"F":1.0,"D":-2.0,"L":0,"U":0,"I":0,"B":false})"},
      {"smallest", RoundTrip(tiny), R"({"F":1e-45,"D":5e-324,"L":0,"U":0,"I":0,"B":false})"},
      {"infinities", RoundTrip(special), R"({"F":"Infinity","D":"-Infinity","L":0,"U":0,"I":0,"B":false})"},
      {"dates and spans", RoundTrip(timed),
       R"({"At":"2024-03-05T07:08:09.75Z","For":"1.02:03:04",)"
       R"("ByDay":{"2024-02-29T00:00:00+02:00":1,"2024-03-01T00:00:00":2}})"},
      {"hooks", RoundTrip(hooked), R"({"P":[3,-4],"Amounts":["12.50","0.7"]})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.texts.first, c.expected) << c.name;
    EXPECT_EQ(c.texts.second, c.expected) << c.name << " (read back)";
  }

  // Values, not only texts, come back: the float is the same float, the date the same moment.
  Numbers back = sys::FromJsonString<Numbers>(sys::ToJsonString(floats));
  EXPECT_EQ(back.F, 0.1f);
  EXPECT_EQ(back.U, std::numeric_limits<uint64_t>::max());
  Timed timedBack = sys::FromJsonString<Timed>(sys::ToJsonString(timed));
  EXPECT_EQ(timedBack.At, timed.At);
  EXPECT_EQ(timedBack.At.Kind(), sys::DateTimeKind::Utc);
  EXPECT_EQ(timedBack.ByDay.begin()->first, timed.ByDay.begin()->first);
  // NaN is unequal even to itself, so the value read back is tested with isnan and not with
  // EXPECT_EQ.
  Numbers nan{std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0, false};
  EXPECT_TRUE(std::isnan(sys::FromJsonString<Numbers>(sys::ToJsonString(nan)).F));
  EXPECT_EQ(sys::ToJsonString(external::Colour{1, 2, 3}), "66051");
  EXPECT_EQ(sys::FromJson<external::Colour>(sys::Json(66051)).b, 3);
}

TEST_F(JsonConvertTest, ReadingFillsWhatTheConstructorMade) {
  // The text leaves out "a", Type and Progress, which must keep the constructor's values.
  // "Unknown" matches no member and is skipped along with its nested content. Seen starts with 4,
  // so the incoming 5 is added after it and the incoming 4 changes nothing.
  Prefilled p;
  sys::FromJsonString(
      R"({"Items":[8,9],"Dic":{"b":20,"c":30},"Current":{"Value":6},"Made":[1],"Unknown":{"x":[1,2]},"level":9,)"
      R"("Seen":[5,4]})",
      p);
  EXPECT_EQ(p.Items, (std::vector<int32_t>{7, 8, 9}));  // appended to the constructor's item
  EXPECT_EQ(p.Dic.Keys().ToVector(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(p.Dic.At("a"), 1);
  EXPECT_EQ(p.Dic.At("b"), 20);  // replaced by key
  ASSERT_TRUE(p.Current);
  EXPECT_EQ(p.Current->Type, Kind::Gem);  // the existing object, filled member by member
  EXPECT_EQ(p.Current->Value, 6);
  ASSERT_TRUE(p.Made);  // absent, so created
  EXPECT_EQ(*p.Made, (std::vector<int32_t>{1}));
  EXPECT_EQ(p.Level, 9);  // matched ignoring case
  EXPECT_EQ(p.Seen.ToVector(), (std::vector<int32_t>{4, 5}));

  Twin twin;
  sys::FromJsonString(R"({"id":5})", twin);
  EXPECT_EQ(twin.Id, 0);  // an exact name wins over a case-insensitive one
  EXPECT_EQ(twin.id, 5);
  // "ID" equals neither name exactly, so the case-insensitive match takes the member listed first:
  // Id becomes 3.
  sys::FromJsonString(R"({"ID":3})", twin);
  EXPECT_EQ(twin.Id, 3);

  // An explicit null empties the collections and drops the object, whereas a member missing from
  // the text, as with "{}" below, is left as the constructor made it.
  Prefilled q;
  sys::FromJsonString(R"({"Items":null,"Dic":null,"Current":null})", q);
  EXPECT_TRUE(q.Items.empty());
  EXPECT_EQ(q.Dic.Count(), 0u);
  EXPECT_FALSE(q.Current);

  Prefilled untouched;
  sys::FromJsonString("{}", untouched);
  EXPECT_EQ(sys::ToJsonString(untouched), sys::ToJsonString(Prefilled{}));

  // Absent records: null reads as no object and an absent object writes null.
  EXPECT_EQ(sys::FromJsonString<std::shared_ptr<Board>>("null"), nullptr);
  EXPECT_EQ(sys::ToJsonString(std::shared_ptr<Board>()), "null");
  EXPECT_EQ(sys::FromJsonString<std::shared_ptr<Board>>(R"({"lv":2})")->lv, 2);
}

TEST_F(JsonConvertTest, WriteOnlyIgnoredNamedAndPropertyMembers) {
  Window w;
  w.SetValue(4);
  EXPECT_EQ(sys::ToJsonString(w), R"({"Dur":10,"switch":false,"Shown":0,"EndTime":20,"Value":4})");
  Window r;
  // The odd spelling "enDtime" makes sure that a write-only member is not reached through the
  // case-insensitive match either.
  sys::FromJsonString(R"({"Dur":3,"switch":true,"Shown":9,"EndTime":99,"Value":8,"Cache":1,"enDtime":5})", r);
  EXPECT_EQ(r.Dur, 3);
  EXPECT_TRUE(r.switch_);
  EXPECT_EQ(r.Shown, 0);     // written, never read
  EXPECT_EQ(r.EndTime(), 6);
  EXPECT_EQ(r.Value(), 8);   // through its setter
  EXPECT_EQ(r.Cache, 7);     // never written, never read
}

TEST_F(JsonConvertTest, ReferenceLoopsAreErrorsButSharedObjectsAreNot) {
  auto leaf = std::make_shared<Node>();
  leaf->Id = 2;
  auto root = std::make_shared<Node>();
  root->Links = {leaf, leaf};
  EXPECT_EQ(sys::ToJsonString(root), R"({"Id":0,"Next":null,"Links":[{"Id":2,"Next":null,"Links":[]},{"Id":2,"Next":null,"Links":[]}]})");

  leaf->Next = root;  // root -> leaf -> root
  // Root's own Next is null, so the writer first meets root again through Links[0], the leaf, and
  // its Next; that gives the expected path. Without an exception the ADD_FAILURE line reports the
  // test as failed.
  try {
    (void)sys::ToJsonString(root);
    ADD_FAILURE() << "loop written";
  } catch (const sys::JsonError& e) {
    EXPECT_EQ(e.Path(), "Links[0].Next");
  }
  // Breaks the loop so that root can be written again, and also so that the two shared pointers
  // stop keeping each other alive, which would leak both nodes.
  leaf->Next.reset();
  EXPECT_NO_THROW((void)sys::ToJsonString(root));  // nothing left marked after the error
}

TEST_F(JsonConvertTest, BadInputRaisesOneErrorNamingTheMember) {
  struct Case {
    const char* text;
    const char* path;  // nullptr: the text itself is malformed
  };
  // An empty path means the text parsed but the value as a whole has the wrong kind. In paths,
  // list items appear as [1] and map keys as ['x']. The range cases go past the member's type:
  // 3000000000 and 2147483648 exceed the int32_t maximum of 2147483647, and 1e39 exceeds the
  // largest float, about 3.4e38.
  const Case cases[] = {
      {"{", nullptr},
      {"", nullptr},
      {"{\"lv\":1} x", nullptr},
      {"[]", ""},
      {"\"board\"", ""},
      {R"({"lv":"x"})", "lv"},
      {R"({"lv":null})", "lv"},
      {R"({"lv":1.5})", "lv"},
      {R"({"lv":3000000000})", "lv"},
      {R"({"lv":true})", "lv"},
      {R"({"Name":5})", "Name"},
      {R"({"Rewards":{}})", "Rewards"},
      {R"({"Rewards":[{"Type":0},{"Type":"Nope"}]})", "Rewards[1].Type"},
      {R"({"Rewards":[{"Value":2147483648}]})", "Rewards[0].Value"},
      {R"({"Drops":{"x":1}})", "Drops['x']"},
      {R"({"Drops":{"1":"a"}})", "Drops['1']"},
      {R"({"Counts":{"Gold":1}})", "Counts['Gold']"},
      {R"({"Since":{"str":5}})", "Since.str"},
      {R"({"Best":null})", "Best"},
      {R"({"Best":{"Progress":1e39}})", "Best.Progress"},
      {R"({"Flags":[1]})", "Flags[0]"},
  };
  for (const auto& c : cases) {
    Board b;
    try {
      sys::FromJsonString(c.text, b);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const sys::JsonError& e) {
      // Malformed text has no member to name, so for a null path the message is checked instead.
      if (c.path) {
        EXPECT_EQ(e.Path(), c.path) << c.text << " -> " << e.what();
      } else {
        EXPECT_NE(std::string(e.what()).find("Malformed"), std::string::npos) << e.what();
      }
    }
  }
  // Errors inside hooks and of dates arrive as the same error, with their path.
  const Case hooked[] = {
      {R"({"P":[1]})", "P"},
      {R"({"Amounts":["1.00","x"]})", "Amounts[1]"},
  };
  for (const auto& c : hooked) {
    Hooked h;
    try {
      sys::FromJsonString(c.text, h);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const sys::JsonError& e) {
      EXPECT_EQ(e.Path(), c.path) << e.what();
    }
  }
  Timed t;
  EXPECT_THROW(sys::FromJsonString(R"({"At":"not a date"})", t), sys::JsonError);
  EXPECT_THROW(sys::FromJsonString(R"({"For":12})", t), sys::JsonError);
}

// The non-throwing parse keeps to strict JSON: any text that is not exactly one value is refused.
TEST(JsonTextTest, TryParseGivesAValueOrADiscardedOne) {
  struct Case {
    const char* text;
    bool ok;
  };
  // Whitespace around the value is allowed, but a trailing comma, a second value, trailing text or
  // a comment leads to a discarded result, not an exception.
  const Case cases[] = {
      {R"({"a":[1,2.5,"x"]})", true}, {" 7 ", true},        {"", false},          {"{\"a\":", false},
      {"[1,]", false},                {"{} {}", false},     {"[1] x", false},     {"/* c */ 1", false},
  };
  for (const auto& c : cases) {
    sys::Json j = sys::TryParseJson(c.text);
    EXPECT_EQ(!j.is_discarded(), c.ok) << c.text;
  }
  // "b" stays ahead of "a": members keep the order of the text and are not sorted by name.
  EXPECT_EQ(sys::DumpJson(sys::TryParseJson(R"({"b":1,"a":[true,null]})")), R"({"b":1,"a":[true,null]})");
}

// Strict writing refuses text that is not UTF-8 where the lenient one replaces it.
TEST(JsonTextTest, StrictDumpThrowsOnInvalidUtf8) {
  // The byte 0xFF cannot occur in valid UTF-8. The lenient dump puts U+FFFD in its place, which is
  // the three bytes EF BF BD expected below.
  sys::Json j = {{"k", std::string("a\xff")}};
  EXPECT_THROW(sys::DumpJsonStrict(j), nlohmann::json::type_error);
  EXPECT_EQ(sys::DumpJson(j), "{\"k\":\"a\xef\xbf\xbd\"}");
  EXPECT_EQ(sys::DumpJsonStrict(sys::Json{{"k", 1.5}}), R"({"k":1.5})");
}

}  // namespace
