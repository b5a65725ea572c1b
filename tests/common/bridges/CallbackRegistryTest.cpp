/*
 * Checks the registry that links a request identifier to its callback, and the adapters that turn
 * the answer text into a typed value. A request is added with AddAction, may then join a one-shot
 * category, and is answered when Result receives a JSON payload naming its identifier. A finished
 * answer in a category also drops the other requests waiting there, while a failure leaves them
 * pending. Two copies of the registry are used, one for the SDK and one for login, and they read
 * booleans differently. Callbacks run inside Result, so no frames are stepped here.
 */
#include <optional>
#include <string>
#include <vector>

#include "common/bridges/BridgeTest.h"
#include "common/bridges/Actions.h"
#include "common/bridges/AdRecords.h"
#include "common/bridges/BridgePolicies.h"
#include "common/bridges/CallbackPayload.h"
#include "common/bridges/SavedData.h"

namespace Brisel {
namespace {

using SdkActions = Actions<MaroviaSdkCopy>;
using SdkFlatten = Flatten<MaroviaSdkCopy>;
using LoginActions = Actions<LoginCopy>;
using LoginFlatten = Flatten<LoginCopy>;

// Keeps identifiers in order of registration and answers as "position:text", so a test can tell
// which of several requests was answered.
class CallbackRegistryTest : public bridgetest::BridgeTest {
 protected:
  // Registers a text callback in `category` that records its answers.
  std::string Pending(const std::string& category) {
    // The position is captured by value before the identifier is stored, so the first request is
    // number 0 and its answer reads, for example, "0:COMPLETE".
    std::string id = SdkActions::AddAction(SdkFlatten::StringFlatten([this, n = calls.size()](const std::string& v) {
      answers.push_back(std::to_string(n) + ":" + v);
    }));
    calls.push_back(id);
    // The category refers to the request by identifier, so AddAction has to come first.
    SdkActions::AddOneshotActioId(category, id);
    return id;
  }
  std::vector<std::string> calls;
  std::vector<std::string> answers;
};

TEST_F(CallbackRegistryTest, IdentifiersAreFreshLowerCaseGuids) {
  // An empty callback is accepted, which suffices here because only the identifier is examined.
  std::string a = SdkActions::AddAction({});
  std::string b = SdkActions::AddAction({});
  EXPECT_NE(a, b);
  for (const std::string& id : {a, b}) {
    ASSERT_EQ(id.size(), 36u);
    for (size_t i = 0; i < id.size(); ++i) {
      // The 36 characters are 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12, which puts the
      // dashes at indexes 8, 13, 18 and 23.
      if (i == 8 || i == 13 || i == 18 || i == 23) {
        EXPECT_EQ(id[i], '-');
      } else {
        EXPECT_TRUE((id[i] >= '0' && id[i] <= '9') || (id[i] >= 'a' && id[i] <= 'f')) << id;
      }
    }
  }
}

// Two requests pending in one category, answered in various ways.
TEST_F(CallbackRegistryTest, OneshotCategoryEdgeCases) {
  struct Case {
    const char* name;
    int answered;  // index of the request the payload names; -1 no identifier, -2 unknown id
    // For a row that names a request or uses the unknown identifier this is only the value and
    // gets wrapped below; with -1 it is the complete message text.
    std::string payload;
    std::vector<std::string> expectedAnswers;
    // Refers to the request that was not answered: when the row answers request 1, this is about
    // request 0.
    bool secondStillPending;
    bool categoryKept;
  };
  auto P = [](const std::string& id, const std::string& v) { return CallbackPayload::WrapValue(id, v); };
  std::vector<Case> cases = {
      {"finished answer drops the rest", 0, "COMPLETE", {"0:COMPLETE"}, false, false},
      {"reward drops the rest", 0, "REWARD", {"0:REWARD"}, false, false},
      {"failure keeps the rest", 0, "FAIL", {"0:FAIL"}, true, true},
      {"the second answered first", 1, "COMPLETE", {"1:COMPLETE"}, false, false},
      {"no identifier", -1, R"({"value":"COMPLETE"})", {}, true, true},
      {"unknown identifier", -2, "COMPLETE", {}, true, true},
      {"not JSON", -1, "COMPLETE{", {}, true, true},
      {"not an object", -1, R"(["a"])", {}, true, true},
      {"identifier not a text", -1, R"({"identifier":5,"value":"COMPLETE"})", {}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows must not see each other's requests. The recorded identifiers are cleared too, because
    // their count numbers the next callback.
    sys::StaticState::ResetAll();
    calls.clear();
    answers.clear();
    Pending("VIDEO");
    Pending("VIDEO");
    std::string text = c.payload;
    if (c.answered >= 0) text = P(calls[static_cast<size_t>(c.answered)], c.payload);
    if (c.answered == -2) text = P("00000000-0000-0000-0000-000000000000", c.payload);
    SdkActions::Result(text);
    EXPECT_EQ(answers, c.expectedAnswers);
    // With two requests, the one not answered is 0 when 1 was answered and 1 otherwise, including
    // the rows where no request was matched.
    size_t other = c.answered == 1 ? 0 : 1;
    EXPECT_EQ(SdkActions::IsPending(calls[other]), c.secondStillPending);
    EXPECT_EQ(SdkActions::Category("VIDEO").has_value(), c.categoryKept);
  }
}

TEST_F(CallbackRegistryTest, EachEntryIsAnsweredOnceAndLaterAnswersAreIgnored) {
  std::string first = Pending("VIDEO");
  std::string second = Pending("VIDEO");
  SdkActions::Result(CallbackPayload::WrapValue(first, "COMPLETE"));
  // The first COMPLETE has already dropped this request with its category, so the answer finds no
  // entry. The repeated answer to the first finds none either, leaving one recorded text from
  // three messages.
  SdkActions::Result(CallbackPayload::WrapValue(second, "COMPLETE"));
  SdkActions::Result(CallbackPayload::WrapValue(first, "COMPLETE"));
  EXPECT_EQ(answers, std::vector<std::string>{"0:COMPLETE"});
  EXPECT_EQ(SdkActions::PendingCount(), 0u);
}

TEST_F(CallbackRegistryTest, MalformedValueConsumesTheEntryAsAFailure) {
  std::string id = Pending("VIDEO");
  Pending("VIDEO");
  // Built by hand because the value must be an object here, while WrapValue takes a text. The
  // identifier is readable, so the entry is found and consumed although its callback is never
  // called.
  SdkActions::Result(R"({"identifier":")" + id + R"(","value":{"x":1}})");
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(SdkActions::IsPending(id));
  EXPECT_TRUE(SdkActions::Category("VIDEO").has_value());  // a failed answer drops no one
  EXPECT_TRUE(LoggedError("without a text value"));
}

TEST_F(CallbackRegistryTest, CategoriesAreSeparate) {
  Pending("VIDEO");
  std::string inter = Pending("INTERSTITIAL");
  // REWARD closes the VIDEO category only; the request in INTERSTITIAL must survive it.
  SdkActions::Result(CallbackPayload::WrapValue(calls[0], "REWARD"));
  EXPECT_TRUE(SdkActions::IsPending(inter));
}

TEST_F(CallbackRegistryTest, ACallbackMayRegisterTheNextRequest) {
  std::string next;
  // The callback adds an entry while Result is still handling the current one, so Result must
  // tolerate a registry that changes during the call and must not remove the new entry.
  std::string id = SdkActions::AddAction(
      SdkFlatten::StringFlatten([&](const std::string&) { next = SdkActions::AddAction({}); }));
  SdkActions::Result(CallbackPayload::WrapValue(id, "x"));
  EXPECT_TRUE(SdkActions::IsPending(next));
}

// The boolean readings of the two copies.
TEST_F(CallbackRegistryTest, BooleanAdapters) {
  struct Case {
    std::optional<std::string> text;
    std::optional<bool> lenient;  // nothing: callback not called
    std::optional<bool> strict;
  };
  // The readings differ in two ways. " True " with spaces is false for the lenient copy but true
  // for the strict one, and a text such as "yes" is false for the lenient copy while the strict
  // one does not call back at all.
  std::vector<Case> cases = {
      {"true", true, true},      {"TRUE", true, true},        {" True ", false, true}, {"false", false, false},
      {"yes", false, std::nullopt}, {std::nullopt, false, std::nullopt}, {"", false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("<null>"));
    std::optional<bool> lenient, strict;
    std::string a = SdkActions::AddAction(SdkFlatten::BoolFlatten([&](bool v) { lenient = v; }));
    std::string b = LoginActions::AddAction(LoginFlatten::BoolFlatten([&](bool v) { strict = v; }));
    // The payload is built directly so that a row can send a null value.
    SdkActions::Result(CallbackPayload{a, c.text}.ToJson());
    LoginActions::Result(CallbackPayload{b, c.text}.ToJson());
    EXPECT_EQ(lenient, c.lenient);
    EXPECT_EQ(strict, c.strict);
    EXPECT_FALSE(LoginActions::IsPending(b));  // answered, even when unreadable
  }
}

TEST_F(CallbackRegistryTest, EnumAdapterIgnoresCaseAndRejectsUnknownNames) {
  std::vector<Pexo::AdResult> got;
  // The last text matches no member, so four answers give only three results and one logged error.
  for (const char* text : {"reward", "Complete", "FAIL", "TweenNE"}) {
    std::string id = SdkActions::AddAction(
        SdkFlatten::EnumFlatten<Pexo::AdResult>([&](Pexo::AdResult r) { got.push_back(r); }));
    SdkActions::Result(CallbackPayload::WrapValue(id, text));
  }
  EXPECT_EQ(got, (std::vector<Pexo::AdResult>{Pexo::AdResult::REWARD, Pexo::AdResult::COMPLETE,
                                              Pexo::AdResult::FAIL}));
  EXPECT_TRUE(LoggedError("no enumeration member"));
}

TEST_F(CallbackRegistryTest, JsonAdaptersReadRecordsAndLists) {
  struct Case {
    std::optional<std::string> text;
    bool called;
    // This and the count are compared only when the callback was called; in the other rows they
    // are fillers.
    bool nullList;
    size_t count;
  };
  // A null list and an empty list are different answers: empty or null text gives null, while an
  // empty items array gives a list of size 0. Text of the wrong shape, or a record whose Meta is
  // null, leads to no call.
  std::vector<Case> cases = {
      {R"({"items":[{"Meta":{"Id":"a","LastUpdated":1},"extraKeys":["GameData"],"extraValues":["u"]}]})", true,
       false, 1},
      {R"({"items":[]})", true, false, 0},
      {"", true, true, 0},
      {std::nullopt, true, true, 0},
      {"[1,2]", false, false, 0},
      {R"({"items":[{"Meta":null}]})", false, false, 0},
      {"{", false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("<null>"));
    bool called = false;
    std::shared_ptr<std::vector<Login::SavedData>> list;
    std::string id = LoginActions::AddAction(LoginFlatten::JsonListFlatten<Login::SavedData>([&](auto l) {
      called = true;
      list = l;
    }));
    LoginActions::Result(CallbackPayload{id, c.text}.ToJson());
    EXPECT_EQ(called, c.called);
    if (!called) continue;
    EXPECT_EQ(list == nullptr, c.nullList);
    if (list) {
      EXPECT_EQ(list->size(), c.count);
    }
  }

  std::shared_ptr<Pexo::Ad> ad;
  std::string id = SdkActions::AddAction(SdkFlatten::JsonFlatten<Pexo::Ad>([&](auto a) { ad = a; }));
  SdkActions::Result(CallbackPayload::WrapValue(id, R"({"type":"video","networkName":"N","ecpm":0.5})"));
  ASSERT_TRUE(ad);
  // The kind is matched without regard to case, so "video" reads as VIDEO, and Revenue returns the
  // ecpm number as sent.
  EXPECT_EQ(ad->Type(), Pexo::AdType::VIDEO);
  EXPECT_DOUBLE_EQ(ad->Revenue(), 0.5);
}

TEST_F(CallbackRegistryTest, PayloadWritesBothKeys) {
  EXPECT_EQ(CallbackPayload::WrapValue("i", "v"), R"({"identifier":"i","value":"v"})");
  // A missing identifier is still written, as null. When reading, an absent key is accepted and
  // leaves its field empty.
  EXPECT_EQ((CallbackPayload{std::nullopt, "v"}.ToJson()), R"({"identifier":null,"value":"v"})");
  auto read = CallbackPayload::FromJson(R"({"value":"v"})");
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->identifier);
  EXPECT_EQ(read->value, "v");
}

}  // namespace
}  // namespace Brisel
