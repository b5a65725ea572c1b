/*
 * Compares the parameter list's JSON text with the text the JSON library gives for an object built
 * from the same members, then checks renewed names, refilling, boxing and refusal. One helper
 * builds the reference text, the other clears and refills a shared list, and the two strings have
 * to match byte for byte. The list is thereby held to the library's escaping, number format and
 * member order.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "online/track/TrackEventList.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {
namespace {

// The library's object of the same values, as the bridge's text was made before.
sys::Json TrackListReferenceValue(const std::any& value) {
  // An any without a value stands for JSON null. The casts below take a pointer, so a wrong kind
  // gives null instead of throwing, and they match the exact type, so an int32_t is not caught by
  // the int64_t branch.
  if (!value.has_value()) return nullptr;
  if (const auto* s = std::any_cast<std::string>(&value)) return *s;
  if (const auto* i = std::any_cast<int32_t>(&value)) return *i;
  if (const auto* l = std::any_cast<int64_t>(&value)) return *l;
  if (const auto* b = std::any_cast<bool>(&value)) return *b;
  if (const auto* d = std::any_cast<double>(&value)) return *d;
  if (const auto* f = std::any_cast<float>(&value)) return *f;
  // The pointer itself must not be null, as a std::string is built from it.
  if (const auto* c = std::any_cast<const char*>(&value)) return std::string(*c);
  ADD_FAILURE() << "no reference for this kind";
  return nullptr;
}

using TrackListMembers = std::vector<std::pair<std::string, std::any>>;

std::string TrackListReferenceText(const TrackListMembers& members) {
  sys::Json json = sys::Json::object();
  for (const auto& [name, value] : members) json[name] = TrackListReferenceValue(value);
  // An object without members would dump as "{}", while the list writes nothing at all, so the
  // reference becomes the empty text here.
  return json.empty() ? std::string() : sys::DumpJson(json);
}

std::string TrackListText(TrackEventList& list, const TrackListMembers& members) {
  list.Clear();
  for (const auto& [name, value] : members) EXPECT_TRUE(list.PutAny(name, value)) << name;
  std::string text;
  list.AppendJson(text);
  return text;
}

TEST(TrackEventListTest, TheTextIsTheLibrarysCompactTextOfTheSameObject) {
  // 0xC3 opens a two-byte sequence, but "(" cannot continue it, and 0xFF occurs nowhere in UTF-8,
  // so both bad bytes need a replacement.
  const std::string invalidUtf8 = std::string("bad") + static_cast<char>(0xC3) + "(" + static_cast<char>(0xFF);
  const std::vector<std::pair<const char*, TrackListMembers>> cases = {
      {"no parameters", {}},
      {"plain texts and numbers",
       {{"target_key", std::string("levels_up")}, {"target_id", int32_t{102001}}, {"levels", int32_t{4}},
        {"flags", std::string("build")}}},
      {"empty text, null, C text", {{"a", std::string()}, {"b", std::any()}, {"c", static_cast<const char*>("deck")}}},
      {"escapes", {{"t", std::string("quote \" backslash \\ slash / tab \t line\nreturn\r bell\x07 del\x7f")}}},
      {"NUL inside", {{"t", std::string("a\0b", 3)}}},
      {"beyond ASCII", {{"t", std::string("码头 Λιμάνι ⚓")}, {"名字", std::string("x")}}},
      {"invalid UTF-8 replaced", {{"t", invalidUtf8}}},
      {"integer bounds",
       {{"i", std::numeric_limits<int32_t>::min()},
        {"j", std::numeric_limits<int32_t>::max()},
        {"k", std::numeric_limits<int64_t>::min()},
        {"l", std::numeric_limits<int64_t>::max()}}},
      {"booleans", {{"yes", true}, {"no", false}}},
      {"doubles",
       {{"a", 0.1}, {"b", -0.0}, {"c", 1e21}, {"d", 5e-324}, {"e", 3.0}, {"f", std::nan("")},
        {"g", std::numeric_limits<double>::infinity()}}},
      {"floats as widened", {{"a", 0.1f}, {"b", 3.4e38f}, {"c", 2.5f}, {"d", -std::numeric_limits<float>::infinity()}}},
      {"names needing escapes", {{"a\"b", int32_t{1}}, {"line\nname", int32_t{2}}}},
  };
  TrackEventList list;  // one list for every case: what an earlier case left must not show
  for (const auto& [what, members] : cases) EXPECT_EQ(TrackListText(list, members), TrackListReferenceText(members)) << what;
}

TEST(TrackEventListTest, ANameSetAgainKeepsItsPlaceAndTakesTheNewValue) {
  TrackEventList list;
  list.Put("a", 1).Put("stars", std::string("caller's")).Put("b", true);
  TrackEventList common;
  common.Put("stars", 7).Put("uid", "device");
  // "stars" already stands second, so 7 replaces the caller's text in that place; "uid" is new and
  // goes to the end.
  for (const TrackEventList::Entry& e : common) list.Put(e);
  std::string text;
  list.AppendJson(text);
  EXPECT_EQ(text, R"({"a":1,"stars":7,"b":true,"uid":"device"})");

  // Refilled shorter and with other kinds: only what was set this time.
  list.Clear();
  list.Put("x", 2.5f);
  // AppendJson adds to what the string holds, so the earlier text has to go first.
  text.clear();
  list.AppendJson(text);
  EXPECT_EQ(text, R"({"x":2.5})");
  ASSERT_NE(list.Find("x"), nullptr);
  EXPECT_EQ(list.Find("a"), nullptr);
}

TEST(TrackEventListTest, AKindTheBridgeCannotTakeIsRefusedAndLeavesNothing) {
  TrackEventList list;
  // A refused value must not leave its name behind either, which the Empty check below shows.
  EXPECT_FALSE(list.PutAny("odd", std::any(std::vector<int>{1})));
  EXPECT_TRUE(list.Empty());
  sys::Dictionary<std::string, std::any> boxed;
  list.Put("n", int64_t{5}).Put("f", 0.5f).Put("t", "x");
  list.CopyTo(boxed);
  ASSERT_EQ(boxed.Count(), 3u);
  // any_cast throws unless the boxed type is exactly this one, so these lines also check that
  // int64_t and float are not widened or narrowed and that a literal is boxed as std::string.
  EXPECT_EQ(std::any_cast<int64_t>(boxed.At(std::string("n"))), 5);
  EXPECT_EQ(std::any_cast<float>(boxed.At(std::string("f"))), 0.5f);
  EXPECT_EQ(std::any_cast<std::string>(boxed.At(std::string("t"))), "x");
}

}  // namespace
}  // namespace Marovia
