/*
 * Drives the login bridge against a simulated device: a test calls the game-side object, steps
 * frames so that answers can arrive, then checks the callbacks and the simulator's state. The
 * on-device cases share a fixture that reaches both the recorded library calls and the scriptable
 * login state. Requests wait in LoginActions until they are answered, and the pending count shows
 * whether an entry was consumed. The second namespace covers the MaroviaSdk object, which takes
 * its answers and events as engine messages. The off-device case stands outside the fixture
 * because it must switch the platform before the instance is fetched.
 */
#include "common/bridges/BridgeTest.h"
#include "common/bridges/BriselLogin.h"
#include "common/bridges/MaroviaSdk.h"
#include "platform/android/Device.h"
#include "platform/sim/BriselLoginSim.h"
#include "platform/sim/StagioSdkSim.h"
#include "runtime/json/JsonConvert.h"

namespace Brisel::Login {
namespace {

using platform::BriselLoginSim;

class BriselLoginTest : public bridgetest::BridgeTest {
 protected:
  // The form behind Instance() depends on the device state, as the off-device test shows, so the
  // base set-up has to run before the instance is fetched.
  void SetUp() override {
    BridgeTest::SetUp();
    login = BriselLogin::Instance();
  }
  // Looks the simulated object up on each call instead of caching it. The result is dereferenced,
  // so the login object must exist by then.
  static platform::JavaObjectImpl& Native() { return *BriselLoginSim::Get().LoginObject(); }
  static platform::LoginState& Sim() { return BriselLoginSim::Get().Data(); }
  BriselLogin* login = nullptr;
};

TEST_F(BriselLoginTest, LoginSaveListAndDeleteThroughTheLibrary) {
  Sim().script.loginSucceeds = true;
  // An empty optional means "not answered yet", so the comparison with true fails both for a
  // missing answer and for a false one.
  std::optional<bool> loggedIn;
  login->ShowLogin([&](bool ok) { loggedIn = ok; });
  Frames(3);
  EXPECT_EQ(loggedIn, true);
  EXPECT_TRUE(login->IsLogin());
  EXPECT_EQ(login->GetUserToken(), "sim-user-token");

  std::string recordId;
  login->SaveData("GameData", {'{', '}'}, 120, [&](const std::string& id) { recordId = id; });
  Frames(3);
  // "INVALID" is the answer a refused save gives, so a non-empty text alone would not prove that a
  // record exists. These checks stop the test because the list and delete steps below depend on
  // the identifier.
  ASSERT_FALSE(recordId.empty());
  ASSERT_NE(recordId, "INVALID");

  std::shared_ptr<std::vector<SavedData>> listed;
  // The list is requested through the other SDK object, so the record saved through the login
  // object must be visible from there too.
  Marovia::Sdk::MaroviaSdk::Instance()->GetSavedData([&](auto list) { listed = list; });
  Frames(3);
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), 1u);
  EXPECT_EQ(listed->at(0).Meta.Id, recordId);
  EXPECT_TRUE(listed->at(0).Files().ContainsKey("GameData"));

  std::optional<bool> deleted;
  // Only the first list is filled, with the identifier that the save returned; the empty record
  // store at the end shows that this is enough to delete the record.
  login->DeleteSavedData({recordId}, {}, [&](bool ok) { deleted = ok; });
  Frames(3);
  EXPECT_EQ(deleted, true);
  EXPECT_TRUE(Sim().records.empty());
}

TEST_F(BriselLoginTest, RequestArgumentsAsTheLibraryTakesThem) {
  login->SaveData("GameData", {'x'}, 7, nullptr, sys::Json::object(), std::string(""), true);
  sys::Json extras = sys::Json::object();
  extras["slot"] = "1";
  login->SaveData("GameData", {'x'}, 7, nullptr, extras, std::string("rec-1"), false);
  // No frame is stepped in this test, because arguments are recorded during the call itself.
  auto saves = Native().CallsOf("saveData");
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_FALSE(saves[0][4].has_value());  // empty extras: null
  EXPECT_FALSE(saves[0][5].has_value());  // empty id: null (a new record)
  EXPECT_EQ(sys::ArgAt<std::string>(saves[1], 4), R"({"slot":"1"})");
  EXPECT_EQ(sys::ArgAt<std::string>(saves[1], 5), "rec-1");
  EXPECT_FALSE(sys::ArgAt<bool>(saves[1], 6));

  login->DeleteSavedData({"a", "b"}, {}, nullptr);
  auto deletes = Native().CallsOf("deleteSavedData");
  ASSERT_EQ(deletes.size(), 1u);
  // Lists are joined with commas, so {"a", "b"} becomes "a,b". An empty list is sent as an empty
  // text, not as null like the empty extras above.
  EXPECT_EQ(sys::ArgAt<std::string>(deletes[0], 0), "a,b");
  EXPECT_EQ(sys::ArgAt<std::string>(deletes[0], 1), "");

  sys::Json props = sys::Json::object();
  props["vip"] = true;
  login->SetUserProperties(props, nullptr);
  EXPECT_EQ(sys::ArgAt<std::string>(Native().CallsOf("setUserProperties").at(0), 0), R"({"vip":true})");
}

TEST_F(BriselLoginTest, EmptyListAnswerGivesANullList) {
  bool called = false;
  // Starts as a non-null list, so the null found at the end can only come from the callback.
  std::shared_ptr<std::vector<SavedData>> listed = std::make_shared<std::vector<SavedData>>();
  login->GetSavedData([&](auto list) {
    called = true;
    listed = list;
  });
  Frames(3);  // not logged in: the library answers ""
  EXPECT_TRUE(called);
  EXPECT_FALSE(listed);
}

TEST_F(BriselLoginTest, FilesPairKeysWithValues) {
  struct Case {
    std::vector<std::string> keys, values;
    std::vector<std::pair<std::string, std::string>> files;
  };
  // Keys and values pair by position up to the shorter list, so {"a", "b"} with {"1"} gives only
  // a=1. A repeated key keeps its later value: {"a", "a"} with {"1", "2"} gives the single entry
  // a=2.
  std::vector<Case> cases = {
      {{"GameData"}, {"https://x/1"}, {{"GameData", "https://x/1"}}},
      {{"a"}, {"1", "2"}, {{"a", "1"}}},
      {{"a", "b"}, {"1"}, {{"a", "1"}}},
      {{"a", "a"}, {"1", "2"}, {{"a", "2"}}},
      {{}, {}, {}},
  };
  for (const auto& c : cases) {
    SavedData d;
    d.extraKeys = c.keys;
    d.extraValues = c.values;
    std::vector<std::pair<std::string, std::string>> files;
    for (auto& [k, v] : d.Files()) files.emplace_back(k, v);
    EXPECT_EQ(files, c.files);
  }
}

TEST_F(BriselLoginTest, UserPropertiesAreAMapOnlyForAJsonObject) {
  EXPECT_FALSE(login->GetUserProperties());  // signed out: a null text
  Sim().loggedIn = true;
  struct Case {
    const char* json;
    bool isMap;
  };
  // Valid JSON is not enough: an array and a bare number give a null map, just like empty or
  // broken text.
  for (auto c : std::vector<Case>{{R"({"a":1,"b":[1.5,"x"],"c":{"d":null}})", true},
                                  {"[1,2]", false},
                                  {"", false},
                                  {"{oops", false},
                                  {"5", false}}) {
    SCOPED_TRACE(c.json);
    Sim().userPropertiesJson = c.json;
    auto map = login->GetUserProperties();
    EXPECT_EQ(map != nullptr, c.isMap);
  }
  Sim().userPropertiesJson = R"({"a":1,"b":[1.5,"x"],"c":{"d":null}})";
  auto map = login->GetUserProperties();
  // std::any_cast needs the exact stored type and throws otherwise. Whole numbers are held as
  // int64_t, fractions as double, and nested lists and objects behind shared pointers.
  EXPECT_EQ(std::any_cast<int64_t>(map->At("a")), 1);
  auto list = std::any_cast<std::shared_ptr<PropertyList>>(map->At("b"));
  EXPECT_EQ(std::any_cast<double>(list->at(0)), 1.5);
  auto nested = std::any_cast<std::shared_ptr<PropertyMap>>(map->At("c"));
  EXPECT_FALSE(nested->At("d").has_value());
}

TEST_F(BriselLoginTest, ARefusedRequestAnswersItsFailureAtOnce) {
  // The armed failure hits the next saveData call. No frame follows, so the failure answer has to
  // be given inside SaveData, and the entry must be gone as well or the pending count would stay
  // at 1.
  Native().FailNext("saveData", "java.lang.IllegalStateException: not ready");
  std::string answer;
  login->SaveData("GameData", {'x'}, 1, [&](const std::string& id) { answer = id; });
  EXPECT_EQ(answer, "INVALID");
  EXPECT_EQ(LoginActions::PendingCount(), 0u);
}

TEST_F(BriselLoginTest, TheUserTokenIsNeverLogged) {
  Sim().script.loginSucceeds = true;
  login->ShowLogin(nullptr);
  Frames(3);
  // The token is read on purpose with its result discarded: both the login and the getter have to
  // keep it out of the captured log.
  login->GetUserToken();
  EXPECT_FALSE(engine::Debug::CapturedContains("sim-user-token"));
}

TEST(BriselLoginOffDeviceTest, TheInertFormNeverAnswers) {
  testsupport::ResetWorld();
  engine::Debug::SetEcho(false);
  // Must precede Instance(), since the platform decides which implementation is created; the cast
  // to Dummy below confirms the choice.
  platform::Device::SetAndroid(false);
  auto* login = BriselLogin::Instance();
  EXPECT_NE(dynamic_cast<Dummy*>(&login->Impl()), nullptr);
  EXPECT_TRUE(login->IsInited());
  EXPECT_FALSE(login->IsLogin());
  EXPECT_FALSE(login->GetUserToken());
  EXPECT_FALSE(login->GetUserProperties());
  bool called = false;
  // The request is still registered although nothing will answer it, which is why one entry
  // remains pending after ten frames.
  Marovia::Sdk::MaroviaSdk::Instance()->GetSavedData([&](auto) { called = true; });
  for (int i = 0; i < 10; ++i) engine::Engine::Step(1.0f / 30.0f);
  EXPECT_FALSE(called);
  EXPECT_EQ(LoginActions::PendingCount(), 1u);
  // The device flag and the unanswered entry are shared state, so they are reset before another
  // test runs.
  testsupport::ResetWorld();
}

}  // namespace
}  // namespace Brisel::Login

namespace Marovia::Sdk {
namespace {

// Keeps only the event names in order of arrival; the advert passed along is ignored.
class RecordingListener : public Brisel::Pexo::AdListener {
 public:
  void OnAdShow(const std::shared_ptr<Brisel::Pexo::Ad>&) override { events.push_back("show"); }
  void OnAdClicked(const std::shared_ptr<Brisel::Pexo::Ad>&) override { events.push_back("clicked"); }
  void OnAdClosed(const std::shared_ptr<Brisel::Pexo::Ad>&) override { events.push_back("closed"); }
  void OnAdRewarded(const std::shared_ptr<Brisel::Pexo::Ad>&) override { events.push_back("rewarded"); }
  void OnAdRevenue(const std::shared_ptr<Brisel::Pexo::Ad>&) override { events.push_back("revenue"); }
  std::vector<std::string> events;
};

class MaroviaSdkTest : public bridgetest::BridgeTest {};

TEST_F(MaroviaSdkTest, InertAdvertsButItsReceiverTakesAnswersAndEvents) {
  // Adverts are made available in the simulator, so the false answer from HasAd shows that this
  // object does not ask it.
  platform::StagioSdkSim::Get().Data().script.adsAvailable = true;
  auto* sdk = MaroviaSdk::Instance();
  EXPECT_FALSE(sdk->HasAd(Brisel::Pexo::AdType::VIDEO));
  auto listener = std::make_shared<RecordingListener>();
  sdk->SetAdListener(listener);
  // The message is addressed by object name and method name. For events, the payload's identifier
  // slot carries the event name and the value slot carries the advert as JSON.
  engine::Engine::SendMessage("MaroviaSdk", "OnAdEvent",
                              Brisel::CallbackPayload::WrapValue("OnAdClicked", R"({"type":"BANNER"})"));
  std::optional<bool> answer;
  std::string id = SdkActions::AddAction(SdkFlatten::BoolFlatten([&](bool v) { answer = v; }));
  // Here the identifier slot holds the registered request instead, and the upper-case "TRUE" must
  // still read as true.
  engine::Engine::SendMessage("MaroviaSdk", "OnResult", Brisel::CallbackPayload::WrapValue(id, "TRUE"));
  Frames(1);
  EXPECT_EQ(listener->events, std::vector<std::string>{"clicked"});
  EXPECT_EQ(answer, true);
}

}  // namespace
}  // namespace Marovia::Sdk
