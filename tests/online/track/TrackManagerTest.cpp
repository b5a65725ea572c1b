/*
 * Runs the track manager in a game scope with storage, save model, user, tutorial and an account
 * double, and reads back what reached the simulated SDK. Ordinary events are recorded under the
 * end point "Qv", attribution tokens under "ADJUST", and user properties in a map with the prefix
 * "Qv/". A test acts on the manager or the save model and then compares the recorded keys, their
 * order and their values. Tests of saved state build the scope again with Start, or read the
 * stored record as text. Start replaces the manager and the save model, so pointers taken before
 * it must not be used afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/bridges/Pexo.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "common/events/LNotificationCenter.h"
#include "common/records/SavedRecords.h"
#include "data/profile/UserManager.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/FileUtils.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "online/track/TrackVocabulary.h"
#include "platform/sim/SimRuntime.h"
#include "platform/sim/StagioSdkSim.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"
#include "support/doubles/AccountSpy.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;
namespace tv = TrackVocabulary;
using platform::StagioSdkSim;
using AT = TrackVocabulary::AttributionTokens;
using Keys = std::vector<std::string>;

// Loads the save model's records as the start-up chain does, before the executors after it start.
class SaveLoader : public Vosk::AbstractExecutor {
  SYS_TYPE(SaveLoader, "Test.TrackSaveLoader", Vosk::AbstractExecutor)
 public:
  void OnInit() override {
    // The scope may hold no save model, in which case there is nothing to load. Where there is
    // one, its records must be loaded before later executors read them, which is why this executor
    // is registered directly after the model.
    if (auto* save = ThisScope()->Get<MaroviaSaveModel>(false)) save->Init(MaroviaSaveModel::StartupLoad{});
  }
  using AbstractExecutor::InvokeReturn;
  void Invoke(int32_t, const sys::Args&) override {}
  // Returns the given value as it came, so this helper changes no result.
  std::any InvokeReturn(int32_t, std::any value, const sys::Args&) override { return value; }
};

struct Sent {
  std::string key;
  sys::Json parameters;  // an object; empty when none were sent
  // Gives the names in the order they were sent. Tests compare whole lists, so a parameter that is
  // added, missing or moved fails them.
  Keys Names() const {
    Keys names;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) names.push_back(it.key());
    return names;
  }
};

class TrackManagerTest : public testsupport::WorldTest {
 protected:
  // The first start sends user properties of its own. They are copied before Clear wipes them, so
  // each test begins with an empty recording while firstStart still shows what that start sent.
  void SetUp() override {
    WorldTest::SetUp();
    Brisel::Pexo::Pexo::Instance();
    Start();
    firstStart = StagioSdkSim::Get().Data().userProperties;
    Clear();
  }
  void TearDown() override {
    // A test may have disposed the scope already, as the scope's-end case does, so Dispose can run
    // twice on the same scope here.
    if (scope) scope->Dispose();
    scope.reset();
    platform::SimRuntime::I().JoinThreads();
    WorldTest::TearDown();
  }
  // A start of the game scope on the same storage and preferences.
  void Start() {
    // The old scope ends before the new one is built, because its end writes a save that is still
    // due and the new manager has to load that record.
    if (scope) scope->Dispose();
    // A new account double is made for each start, so an e-mail or id set before a restart is gone
    // after it.
    account = std::make_shared<testsupport::AccountSpy>();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [this](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      s.Register(std::make_shared<MaroviaSaveModel>()).As<Vosk::IModel>();
      s.Register(std::make_shared<SaveLoader>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<UserManager>()).As<Vosk::IExecutor>();
      s.Register<RemoteGameSavingManager>(account).As<Vosk::IExecutor>();
      s.Register(std::make_shared<TutorialManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<TrackManager>()).As<Vosk::IExecutor>();
    });
    // Both pointers belong to the scope just built and replace those of the previous one.
    track = scope->Get<TrackManager>(false);
    save = scope->Get<MaroviaSaveModel>(false);
  }
  // Empties the recording only. The manager's sums, counters and marks for things sent once stay,
  // so a later call in the same test still builds on them.
  static void Clear() {
    auto& data = StagioSdkSim::Get().Data();
    data.events.clear();
    data.userProperties.clear();
  }
  static std::vector<Sent> Events(const char* endPoint) {
    std::vector<Sent> out;
    for (const auto& e : StagioSdkSim::Get().Data().events) {
      if (e.endPoint != endPoint) continue;
      out.push_back({e.key, e.json.empty() ? sys::Json::object() : sys::Json::parse(e.json)});
    }
    return out;
  }
  // Looks at "Qv" events alone; attribution tokens are read through Attribution. The events are
  // returned by value, so a later Clear does not change a result already taken.
  static std::vector<Sent> Named(const std::string& key) {
    std::vector<Sent> out;
    for (auto& e : Events("Qv"))
      if (e.key == key) out.push_back(e);
    return out;
  }
  static Keys Attribution() {
    Keys keys;
    for (const auto& e : Events("ADJUST")) keys.push_back(e.key);
    return keys;
  }
  static std::string Property(const std::string& key) {
    auto& props = StagioSdkSim::Get().Data().userProperties;
    auto it = props.find("Qv/" + key);
    // A text that stands for a missing property keeps it apart from one that was sent with an
    // empty value.
    return it == props.end() ? "<unset>" : it->second;
  }
  void Minutes(int n) {
    // One update per minute, not a single long one, so that the manager's minute check runs n
    // times, as it would in play.
    for (int i = 0; i < n; ++i) track->Update(60.0f);
  }

  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<testsupport::AccountSpy> account;
  std::map<std::string, std::string> firstStart;  // the user properties of the first start
  TrackManager* track = nullptr;
  MaroviaSaveModel* save = nullptr;
};

// Has to name the same place the storage writes to, or the helpers below would read and delete a
// record other than the manager's.
Vosk::ESaveMode TrackRecordMode() { return Utils::IsStorageByFile() ? Vosk::ESaveMode::File : Vosk::ESaveMode::Preferences; }

// The record's text as stored, without flushing what is queued.
std::string TrackRecordOnDisk() {
  // A record not stored yet reads as an empty text.
  return Vosk::FileUtils::ReadData(TrackSaveData::SaveKey, TrackRecordMode(), Vosk::EEncrypt::None).value_or("");
}

// ---- sending ----

TEST_F(TrackManagerTest, AnEventCarriesTheCallersParametersThenTheCommonOnes) {
  // The ship's level is what the common parameter "stars" carries, hence the 7 expected below.
  save->PropertySaveData->Lv = 7;
  auto parameters = std::make_shared<TrackManager::Parameters>();
  // "b" is set before "a" on purpose: a sorted order would give a, b and fail the check of the
  // names.
  parameters->Set(std::string("b"), std::any(std::string("text")));
  parameters->Set(std::string("a"), std::any(int32_t{3}));
  track->TrackEvent("probe", parameters);
  // Null parameters are allowed and leave the common ones alone.
  track->TrackEvent("bare", nullptr);
  auto sent = Events("Qv");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].key, "probe");
  EXPECT_EQ(sent[0].Names(), (Keys{"b", "a", "stars", "uid"}));
  EXPECT_EQ(sent[0].parameters["a"], 3);
  EXPECT_EQ(sent[0].parameters["stars"], 7);
  EXPECT_EQ(sent[1].Names(), (Keys{"stars", "uid"}));
}

TEST_F(TrackManagerTest, TheAccountJoinsTheCommonParametersUntilASignOut) {
  track->TrackEvent("before", nullptr);
  account->email = "sailor@example.com";
  account->uid = "u-17";
  track->TrackEvent("signed_in", nullptr);
  account->email.clear();
  account->uid.clear();
  track->TrackEvent("signed_out", nullptr);
  auto sent = Events("Qv");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].Names(), (Keys{"stars", "uid"}));
  EXPECT_EQ(sent[1].Names(), (Keys{"stars", "uid", "emailid", "firebaseid"}));
  EXPECT_EQ(sent[1].parameters["emailid"], "sailor@example.com");
  EXPECT_EQ(sent[1].parameters["firebaseid"], "u-17");
  // The account's e-mail and id leave with it; the device id stays.
  EXPECT_EQ(sent[2].Names(), (Keys{"stars", "uid"}));
  // An id without an e-mail: each of the two is added by itself, so "emailid" stays out while
  // "firebaseid" is sent.
  account->uid = "u-18";
  track->TrackEvent("signed_in_again", nullptr);
  EXPECT_EQ(Events("Qv").back().Names(), (Keys{"stars", "uid", "firebaseid"}));
  // The restart brings a blank account. Earlier events are still in the recording, so the check
  // reads the last one.
  Start();
  track->TrackEvent("restarted", nullptr);
  EXPECT_EQ(Events("Qv").back().Names(), (Keys{"stars", "uid"}));
}

TEST_F(TrackManagerTest, AValueTheBridgeCannotTakeIsDroppedWithoutThrowing) {
  auto parameters = std::make_shared<TrackManager::Parameters>();
  // Only the value that cannot be sent is dropped; "fine", set after it, still goes out with the
  // common parameters. A user property has nothing else to send, so it stays unset.
  parameters->Set(std::string("odd"), std::any(std::vector<int>{1}));
  parameters->Set(std::string("fine"), std::any(int32_t{1}));
  EXPECT_NO_THROW(track->TrackEvent("probe", parameters));
  EXPECT_NO_THROW(track->SetUserProperty("odd", std::any(std::vector<int>{1})));
  ASSERT_EQ(Named("probe").size(), 1u);
  EXPECT_EQ(Named("probe")[0].Names(), (Keys{"fine", "stars", "uid"}));
  EXPECT_EQ(Property("odd"), "<unset>");
}

TEST_F(TrackManagerTest, StartUpSendsTheStartPropertiesAndOffersTheLiveRecord) {
  // SetUp has cleared the recording, so the properties read below come from this second start.
  Start();  // a second start: the first channel is sent once per device, "renamed" once as false
  EXPECT_EQ(Property("latest_start_game_times"), "20260314");
  EXPECT_EQ(Property("latest_channel"), "GooglePlay");
  EXPECT_EQ(Property("first_channel"), "<unset>");
  EXPECT_EQ(Property("renamed"), "<unset>");
  auto live = LNotificationCenter::I().Call<std::shared_ptr<TrackSaveData>>(LNotificationEventName::GetTrackData);
  ASSERT_TRUE(live);
  // The same object, not a copy: whoever asks for the record through the notification sees the
  // manager's later changes.
  EXPECT_EQ(live.get(), track->Data().get());
}

TEST_F(TrackManagerTest, TheFirstStartSendsTheFirstChannelAndRenamedFalse) {
  EXPECT_EQ(firstStart["Qv/first_channel"], "GooglePlay");
  EXPECT_EQ(firstStart["Qv/latest_channel"], "GooglePlay");
  EXPECT_EQ(firstStart["Qv/renamed"], "False");
  // The fallback 9 tells a stored 0 from a missing key, which would otherwise both read as 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(TrackManager::FirstChannelKey, 9), 0);
}

// ---- gains ----

TEST_F(TrackManagerTest, GainsAreSentAtOnceOrNeverByTypeAndReason) {
  struct Case {
    mc::PropertyType type;
    mc::AddPropertyType reason;
    bool sent;
    const char* resId;
    const char* reasonKey;
  };
  // Both type and reason decide. An offlinelvup gain is sent although its reason has an empty key,
  // whereas the reason None sends nothing, and Exp and Water send nothing even with a reason such
  // as AD.
  const Case cases[] = {
      {mc::PropertyType::Coin, mc::AddPropertyType::Store, true, "cash", "store"},
      {mc::PropertyType::Coin, mc::AddPropertyType::offlinelvup, true, "cash", ""},
      {mc::PropertyType::Diamond, mc::AddPropertyType::marovia_click_add, true, "diamond", "marovia_click_add"},
      {mc::PropertyType::Oil, mc::AddPropertyType::Offline_stamina, true, "stamina", "offline_stamina"},
      {mc::PropertyType::Coin, mc::AddPropertyType::None, false, "", ""},
      {mc::PropertyType::Exp, mc::AddPropertyType::AD, false, "", ""},
      {mc::PropertyType::Water, mc::AddPropertyType::AD, false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(sys::EnumToString(c.type) + " " + sys::EnumToString(c.reason));
    Clear();
    track->ResGet(c.type, c.reason, 12, "evt");
    auto sent = Named("res_get");
    // Also guards the reads of sent[0] below; a wrong count ends the test here.
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (!c.sent) continue;
    EXPECT_EQ(sent[0].Names(), (Keys{"res_id", "res_evt_key", "amount", "res_evt_id", "stars", "uid"}));
    EXPECT_EQ(sent[0].parameters["res_id"], c.resId);
    EXPECT_EQ(sent[0].parameters["res_evt_key"], c.reasonKey);
    EXPECT_EQ(sent[0].parameters["amount"], 12);
    EXPECT_EQ(sent[0].parameters["res_evt_id"], "evt");
  }
}

TEST_F(TrackManagerTest, ADiamondGainOfABuildingCarriesItsId) {
  struct Case {
    mc::PropertyType type;
    mc::AddPropertyType reason;
    const char* reasonKey;  // null: nothing sent
  };
  const Case cases[] = {
      {mc::PropertyType::Diamond, mc::AddPropertyType::auto_employee, "auto_employee"},
      {mc::PropertyType::Diamond, mc::AddPropertyType::auto_employeelvup, "auto_employeelvup"},
      {mc::PropertyType::Diamond, mc::AddPropertyType::Store, ""},
      {mc::PropertyType::Diamond, mc::AddPropertyType::None, nullptr},
      {mc::PropertyType::Coin, mc::AddPropertyType::auto_employee, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(sys::EnumToString(c.type) + " " + sys::EnumToString(c.reason));
    Clear();
    // The typed integer picks the call that takes a building id, so "res_evt_id" is expected as a
    // number. This path has its own reasons: Store gives an empty key here but "store" in the call
    // with a text id, and coin gains are not sent.
    track->ResGet(c.type, c.reason, 4, int32_t{102001});
    auto sent = Named("res_get");
    ASSERT_EQ(sent.size(), c.reasonKey ? 1u : 0u);
    if (!c.reasonKey) continue;
    EXPECT_EQ(sent[0].parameters["res_evt_id"], 102001);
    EXPECT_EQ(sent[0].parameters["res_evt_key"], c.reasonKey);
    EXPECT_EQ(sent[0].parameters["amount"], 4);
  }
}

TEST_F(TrackManagerTest, FrequentGainsAreSummedAndSentAfterTheirPeriod) {
  // The period counts only while loading is reported as done; without this the steps below would
  // send nothing.
  MaroviaManager::I().LoadReady = true;
  // These 5 coins and the 7 of the next line share type and reason and become one sum,
  // cash/bubble/12.
  save->AddCoin(5, mc::AddPropertyType::Bubble, false, "");  // through the save model's gain event
  track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Bubble, 7, "");
  track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Task, 3, "");
  track->ResGet(mc::PropertyType::Oil, mc::AddPropertyType::Online_stamina, 2, "");
  track->ResGet(mc::PropertyType::Oil, mc::AddPropertyType::Online_stamina, 1, "");
  // A row per minute of loaded play: what "res_get" sends then (res_id/res_evt_key/amount).
  struct Step {
    int minute;
    Keys sent;
  };
  // The first period ends at minute 10 and the following ones at 15, 20 and 25. The sums come out
  // with coins before stamina, and the coin reasons in the order they were first gained.
  const Step steps[] = {
      {9, {}},
      {10, {"cash/bubble/12", "cash/task/3", "stamina/online_stamina/3"}},
      {14, {}},
      {15, {"cash/tip/1"}},  // the next period is 300 s
      {24, {}},
      {25, {}},  // an empty flush sends nothing
  };
  int minute = 0;
  for (const auto& s : steps) {
    Clear();
    // The gain has to fall after minute 14 and before the flush at 15. With 14 minutes passed, 15
    // - 14 - 1 = 0 more are run, then comes the gain, then the last minute.
    if (s.minute == 15) {
      Minutes(s.minute - minute - 1);
      track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::tip, 1, "");
      Minutes(1);
    } else {
      Minutes(s.minute - minute);
    }
    minute = s.minute;
    Keys got;
    for (const auto& e : Named("res_get")) {
      // A sum covers several gains, so it carries no event id, unlike a gain sent at once.
      EXPECT_FALSE(e.parameters.contains("res_evt_id"));
      got.push_back(e.parameters["res_id"].get<std::string>() + "/" + e.parameters["res_evt_key"].get<std::string>() +
                    "/" + std::to_string(e.parameters["amount"].get<int32_t>()));
    }
    EXPECT_EQ(got, s.sent) << "minute " << s.minute;
  }
  EXPECT_EQ(track->Data()->CacheDataCD, TrackManager::CacheDataCD2);
  EXPECT_EQ(track->Data()->CacheDataCDTimer, 0);
  // The empty flush saved its new period all the same.
  scope->Get<Vosk::StorageSystem>(false)->FlushWrites();
  // Read from the stored text, not from the live record, to show that a flush without sums still
  // saves the period and the zeroed timer.
  const sys::Json stored = sys::Json::parse(TrackRecordOnDisk());
  EXPECT_EQ(stored["CacheDataCD"], TrackManager::CacheDataCD2);
  EXPECT_EQ(stored["CacheDataCDTimer"], 0);
}

TEST_F(TrackManagerTest, TheBatchWaitsForLoadReadyAndSurvivesARestart) {
  MaroviaManager::I().LoadReady = false;
  track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Seek, 9, "");
  // Twice the first period, yet nothing is sent, and these minutes are not counted either: after
  // five more with loading done the timer stands at 300, not 1500.
  Minutes(20);
  EXPECT_TRUE(Named("res_get").empty());
  MaroviaManager::I().LoadReady = true;
  Minutes(5);
  Start();  // the sums and the counted play time were saved
  EXPECT_EQ(track->Data()->CacheDataCDTimer, 300);
  ASSERT_TRUE(track->Data()->CoinDataCache->ContainsKey(std::string("seek")));
  // Half a second short of a minute, so the check does not run and the saved timer stays at 300.
  track->Update(59.5f);  // the check timer counts whole minutes
  EXPECT_EQ(track->Data()->CacheDataCDTimer, 300);
  // Five checks bring the timer from 300 to 600, the end of the first period, and the sum gained
  // before the restart is sent.
  Minutes(5);
  ASSERT_EQ(Named("res_get").size(), 1u);
  EXPECT_EQ(Named("res_get")[0].parameters["amount"], 9);
}

TEST_F(TrackManagerTest, ARecordWithoutAPeriodFlushesAtTheFirstMinute) {
  MaroviaManager::I().LoadReady = true;
  // With a period of 0 the first minute check is already past its end. The record then takes
  // CacheDataCD1, whereas a flush after a regular period moves on to CacheDataCD2.
  track->Data()->CacheDataCD = 0;
  track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::drift, 2, "");
  Minutes(1);
  EXPECT_EQ(Named("res_get").size(), 1u);
  EXPECT_EQ(track->Data()->CacheDataCD, TrackManager::CacheDataCD1);
}

TEST_F(TrackManagerTest, SumsStopAtTheIntegerBound) {
  track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Bubble, 2'000'000'000, "");
  // The true sum, 4,000,000,000, is beyond the int32_t maximum of 2,147,483,647. It has to stop
  // there, as signed overflow is undefined in C++.
  track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Bubble, 2'000'000'000, "");
  EXPECT_EQ(*track->Data()->CoinDataCache->Find(std::string("bubble")), std::numeric_limits<int32_t>::max());
  track->Data()->PayCount = std::numeric_limits<int32_t>::max();
  track->PayCount();
  EXPECT_EQ(track->Data()->PayCount, std::numeric_limits<int32_t>::max());
}

// ---- the record's save at the frame's end ----

TEST_F(TrackManagerTest, BatchedGainsSaveTheRecordOnceAtTheFrameEndAsASaveAtEachGainWould) {
  auto* storage = scope->Get<Vosk::StorageSystem>(false);
  ASSERT_NE(storage, nullptr);
  // Writes out what the start left queued, so that later differences on disk or in the queue come
  // from the gains below.
  storage->FlushWrites();
  const std::string before = TrackRecordOnDisk();
  const size_t queuedBefore = storage->QueuedWriteCount();
  track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Bubble, 5, "");
  track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::tip, 7, "");
  track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Bubble, 2, "");
  track->ResGet(mc::PropertyType::Oil, mc::AddPropertyType::Online_stamina, 3, "");
  // The gains only mark the record as due. The queue length and the stored text are checked as
  // well, so a save per gain would be noticed.
  EXPECT_TRUE(track->SaveIsDue());
  EXPECT_EQ(storage->QueuedWriteCount(), queuedBefore);  // nothing saved per gain
  EXPECT_EQ(TrackRecordOnDisk(), before);

  // One frame of the engine; the due save runs within it and clears the mark.
  engine::Engine::Step(1.0f / 60.0f);
  EXPECT_FALSE(track->SaveIsDue());
  storage->FlushWrites();
  const std::string atFrameEnd = TrackRecordOnDisk();
  EXPECT_NE(atFrameEnd, before);
  // The same bytes as a save right after the last gain.
  track->SaveData();
  // Storing the unchanged record once more must give the same text, so waiting for the frame's end
  // lost none of the four gains.
  storage->FlushWrites();
  EXPECT_EQ(TrackRecordOnDisk(), atFrameEnd);
  Start();
  // Bubble is 5 + 2 = 7 and tip is a single 7; the 3 units of oil are kept as a plain number in
  // FuelDataCache.
  EXPECT_EQ(*track->Data()->CoinDataCache->Find(std::string("bubble")), 7);
  EXPECT_EQ(*track->Data()->CoinDataCache->Find(std::string("tip")), 7);
  EXPECT_EQ(track->Data()->FuelDataCache, 3);
}

TEST_F(TrackManagerTest, ASaveStillDueIsWrittenAtAPauseTheQuitAndTheScopesEnd) {
  // The last entry reads `scope` when it is called, not when the table is built, so it disposes
  // the scope its own round has started.
  const std::vector<std::pair<const char*, std::function<void()>>> ends = {
      {"pause", [] { engine::Engine::SetPaused(true); }},
      {"quit", [] { engine::Engine::Quit(); }},
      {"scope's end", [this] { scope->Dispose(); }},
  };
  for (const auto& [what, end] : ends) {
    Start();
    scope->Get<Vosk::StorageSystem>(false)->FlushWrites();
    track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Seek, 4, "");
    end();
    // Read as the next start would, from the file alone.
    const sys::Json record = sys::Json::parse(TrackRecordOnDisk());
    EXPECT_EQ(record["CoinDataCache"]["seek"], 4) << what;
    // Undoes the pause so that the next round starts from a running engine.
    engine::Engine::SetPaused(false);
    // Without this the next start would load the 4 just stored, and its gain would make 8 instead
    // of the expected 4.
    Vosk::FileUtils::DeleteData(TrackSaveData::SaveKey, TrackRecordMode());
  }
}

// ---- spends ----

TEST_F(TrackManagerTest, SpendsAreSentByTypeAndAmount) {
  struct Case {
    mc::PropertyType type;
    mc::UsePropertyType use;
    int32_t amount;
    Keys names;  // empty: nothing sent
    // Null means that no event id is compared for the row.
    sys::Json evtId;
  };
  const Keys plain{"res_id", "res_evt_key", "amount", "stars", "uid"};
  const Keys withId{"res_id", "res_evt_id", "res_evt_key", "amount", "stars", "uid"};
  // Coin spends are not sent, and neither is an amount of 0. The use also picks the id:
  // merge_passenger reports 11, the first of the two ids passed below, while the two
  // activity_merge uses report 22, the second.
  const Case cases[] = {
      {mc::PropertyType::Coin, mc::UsePropertyType::Building, 50, {}, nullptr},
      {mc::PropertyType::Diamond, mc::UsePropertyType::speedup, 0, {}, nullptr},
      {mc::PropertyType::Diamond, mc::UsePropertyType::speedup, 3, plain, nullptr},
      {mc::PropertyType::alldebris, mc::UsePropertyType::merge_passenger, 2, withId, 11},
      {mc::PropertyType::merge_key, mc::UsePropertyType::activity_merge, 1, withId, 22},
      {mc::PropertyType::alldebris, mc::UsePropertyType::unlock_activity_merge2, 1, withId, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(sys::EnumToString(c.type) + " " + sys::EnumToString(c.use) + " " + std::to_string(c.amount));
    Clear();
    track->ResUse(c.type, c.use, c.amount, 11, 22);
    auto sent = Named("res_use");
    ASSERT_EQ(sent.size(), c.names.empty() ? 0u : 1u);
    if (c.names.empty()) continue;
    EXPECT_EQ(sent[0].Names(), c.names);
    // Compares with the shared vocabulary, so this checks that the manager uses it, not the
    // wording of its keys.
    EXPECT_EQ(sent[0].parameters["res_evt_key"], tv::SpendReasonKey(c.use));
    if (!c.evtId.is_null()) {
      EXPECT_EQ(sent[0].parameters["res_evt_id"], c.evtId);
    }
  }
}

TEST_F(TrackManagerTest, TheSevenDayWindowsCountUntilTheirSeventhDay) {
  struct Case {
    double daysSinceStart;
    bool counted;
  };
  // The bound is inclusive: exactly 7 days still counts, and one second more (1/86400 of a day)
  // does not.
  const Case cases[] = {{0.0, true}, {7.0, true}, {7.0 + 1.0 / 86400, false}, {30.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.daysSinceStart);
    Clear();
    TrackSaveData& d = *track->Data();
    // The exact 7-day row holds only if the local time does not move between this reading and the
    // calls below.
    const sys::DateTime start = TimeSystem::GetLocalTime().AddDays(-c.daysSinceStart);
    d.DiamondCostIn7DayDateEx = std::make_shared<Vosk::DateTimeEx>(start);
    d.PayAndVideoPriceIn7DayDateEx = std::make_shared<Vosk::DateTimeEx>(start);
    // Both totals are reset for each row, so 4 and 0.5 are the amounts of this row alone.
    d.DiamondCostIn7Day = 0;
    d.PayAndVideoPriceIn7Day = 0.0;
    track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::speedup, 4, 0, 0);
    track->PayAndVideoPrice(0.5);
    EXPECT_EQ(Named("res_use").size(), 1u);  // reported either way
    EXPECT_EQ(d.DiamondCostIn7Day, c.counted ? 4 : 0);
    EXPECT_DOUBLE_EQ(d.PayAndVideoPriceIn7Day, c.counted ? 0.5 : 0.0);
  }
}

// ---- attribution ----

TEST_F(TrackManagerTest, PurchaseMilestonesAreSentOnceEachInAscendingOrder) {
  // Milestones are met by the running total, not by a single price. 30 passes 6 and 18; 10 more
  // make 40 and pass 38; 1 and 20 more make 61 and pass none; 400 more make 461 and pass 68, 128
  // and 348 together.
  track->ChinaIapPrice(30);
  EXPECT_EQ(Attribution(), (Keys{AT::iap_price_6, AT::iap_price_18}));
  Clear();
  track->ChinaIapPrice(10);
  EXPECT_EQ(Attribution(), (Keys{AT::iap_price_38}));
  Clear();
  track->ChinaIapPrice(1);
  // The total and the milestones already sent must come back from storage, or the next purchase
  // would send the lower ones again.
  Start();
  track->ChinaIapPrice(20);  // 61 in all: nothing new, also after a restart
  EXPECT_EQ(Attribution(), Keys{});
  // Purchase milestones go to the attribution end point alone.
  EXPECT_TRUE(Events("Qv").empty());
  track->ChinaIapPrice(400);
  EXPECT_EQ(Attribution(), (Keys{AT::iap_price_68, AT::iap_price_128, AT::iap_price_348}));
}

TEST_F(TrackManagerTest, PurchaseCountsAndSumsFollowEachPurchase) {
  std::vector<std::string> sums;
  // Collects the values as they are sent, since the property map keeps just the latest. `sub` is
  // declared after `sums` and so is destroyed before the vector its callback writes to.
  auto sub = TrackManager::PropertySent().Subscribe([&](const std::string& key, const std::any& value) {
    if (key == TrackManager::SumMoneyKey) sums.push_back(std::to_string(std::any_cast<float>(value)));
  });
  const float prices[] = {6.0f, 30.0f, 1.0f, 1.0f};
  for (float price : prices) {
    track->StoreCount();
    track->IAPMoneyCount_CN(price);
    track->ChinaIapPrice(static_cast<int32_t>(price));
    track->PayCount();
  }
  Keys payCounts;
  // The same purchases also send price milestones, which are filtered out here. Four purchases
  // give three count tokens, as the fourth has none.
  for (const auto& key : Attribution())
    if (key == AT::pay_count_1 || key == AT::pay_count_2 || key == AT::pay_count_3) payCounts.push_back(key);
  EXPECT_EQ(payCounts, (Keys{AT::pay_count_1, AT::pay_count_2, AT::pay_count_3}));
  ASSERT_GE(sums.size(), 2u);
  EXPECT_EQ(sums[0], std::to_string(6.0f));
  EXPECT_EQ(sums[1], std::to_string(36.0f));
  // The stored sum covers all four prices: 6 + 30 + 1 + 1 = 38.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(TrackManager::SumMoneyKey), 38.0f);
  EXPECT_EQ(track->Data()->StoreCount, 4);
}

TEST_F(TrackManagerTest, AUserEventIsSentOncePerUser) {
  const std::string key = "zz9k1q";
  track->AdjustUserEvent_CN(key);
  track->AdjustUserEvent_CN(key);
  EXPECT_EQ(Attribution(), (Keys{key}));
  // The key is marked in two places, the save record and the device's preferences, and the cases
  // below show that either one is enough to stop a second sending.
  EXPECT_TRUE(save->AdjustUserKeySaveData->KeyDic.ContainsKey(key));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(key));
  // A restored cloud save that holds the key: nothing on this new device either.
  Clear();
  // Makes sure that the device has no mark, so the save record is what holds the event back.
  engine::PlayerPrefs::DeleteKey("qq2w3e");
  save->AdjustUserKeySaveData->KeyDic.Set(std::string("qq2w3e"), 0);
  track->AdjustUserEvent_CN("qq2w3e");
  // The device's marker alone: the record takes the key, nothing is sent.
  engine::PlayerPrefs::SetInt("pp5o6i", 0);
  track->AdjustUserEvent_CN("pp5o6i");
  EXPECT_EQ(Attribution(), Keys{});
  // The record has caught up from the device's mark, so the key also travels with the save from
  // here on.
  EXPECT_TRUE(save->AdjustUserKeySaveData->KeyDic.ContainsKey(std::string("pp5o6i")));
}

TEST_F(TrackManagerTest, LoginDaysAreCountedFromTheUsersMark) {
  struct Case {
    int days;  // calendar days since the marker date
    Keys sent;
  };
  // Day 0 and day 3 send nothing; just the first and second day after the mark have a token.
  const Case cases[] = {{0, {}}, {1, {AT::login_day_1}}, {2, {AT::login_day_2}}, {3, {}}};
  auto* users = scope->Get<UserManager>(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    Clear();
    auto user = std::make_shared<UserData>();
    // The mark is stored as text, so it is written with the same helper format, counted back from
    // the test's local time.
    user->MarkDT = Utils::GetDateTimeStr(TimeSystem::GetLocalTime().AddDays(-c.days));
    users->UserData = user;
    track->SetLoginTime(sys::TimeSpan());
    EXPECT_EQ(Attribution(), c.sent);
  }
}

TEST_F(TrackManagerTest, MilestonesOfVoyagesLevelsAndFourStars) {
  struct Case {
    const char* name;
    std::function<void()> act;
    Keys sent;
  };
  // The rows run in order on one manager. The four-star rows need this: each adds one to the same
  // counter, so the second and third calls send their tokens while the first and fourth send none.
  // The voyage and level rows set their own numbers first.
  const Case cases[] = {
      {"7th voyage", [&] { save->SailingSaveData->CompleteSailCount = 7; track->SailEnd(); }, {}},
      {"8th voyage", [&] { save->SailingSaveData->CompleteSailCount = 8; track->SailEnd(); }, {AT::sail_complete_8}},
      {"9th voyage", [&] { save->SailingSaveData->CompleteSailCount = 9; track->SailEnd(); }, {AT::sail_complete_9}},
      {"level 4", [&] { save->PropertySaveData->Lv = 4; track->MaroviaLevelUp(); }, {}},
      {"level 13", [&] { save->PropertySaveData->Lv = 13; track->MaroviaLevelUp(); }, {AT::ship_level_13}},
      {"first four-star", [&] { track->FourStarCount(); }, {}},
      {"second four-star", [&] { track->FourStarCount(); }, {AT::four_star_2}},
      {"third four-star", [&] { track->FourStarCount(); }, {AT::four_star_3}},
      {"fourth four-star", [&] { track->FourStarCount(); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    c.act();
    EXPECT_EQ(Attribution(), c.sent);
  }
}

TEST_F(TrackManagerTest, LevelOneIsReportedOncePerDeviceOtherLevelsEachTime) {
  save->PropertySaveData->Lv = 1;
  track->MaroviaLevelUp();
  track->MaroviaLevelUp();
  save->PropertySaveData->Lv = 2;
  track->MaroviaLevelUp();
  track->MaroviaLevelUp();
  auto sent = Named("upgrade");
  // Two calls at level 1 give one event and two calls at level 2 give two, three in all. sent[2]
  // is therefore the repeated level 2.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].Names(), (Keys{"target_key", "time_cost", "stars", "uid"}));
  EXPECT_EQ(sent[0].parameters["target_key"], "user_level");
  EXPECT_EQ(sent[0].parameters["stars"], 1);
  EXPECT_EQ(sent[2].parameters["stars"], 2);
  EXPECT_EQ(Property("latest_current_stars"), "2");
}

TEST_F(TrackManagerTest, RenamedIsSentOnceFalseAndOnceTrue) {
  struct Case {
    std::vector<bool> calls;
    Keys sent;  // values of "renamed", in order
  };
  // Each answer is sent at most once, and a True closes the matter: in {true, false} the later
  // false is not sent, though False never went out.
  const Case cases[] = {
      {{false, false}, {"False"}},
      {{false, true, true}, {"False", "True"}},
      {{true, false}, {"True"}},
      {{false, true, false}, {"False", "True"}},
  };
  // The start in SetUp has already sent False and marked it, so the record is replaced by a blank
  // one before each row.
  for (const auto& c : cases) {
    *track->Data() = TrackSaveData{};
    Keys sent;
    // Declared after `sent`, so the subscription ends before the vector it fills, and the next row
    // starts with its own.
    auto sub = TrackManager::PropertySent().Subscribe([&](const std::string& key, const std::any& value) {
      if (key == "renamed") sent.push_back(std::any_cast<bool>(value) ? "True" : "False");
    });
    for (bool call : c.calls) track->SetPlayerRename(call);
    EXPECT_EQ(sent, c.sent);
  }
}

TEST_F(TrackManagerTest, CurrencyPropertiesFollowTheSavedAmounts) {
  Clear();
  // Goes through the save model, not the manager, so the property shows that the manager follows
  // the model's changes.
  save->AddDiamond(5, mc::AddPropertyType::Store, false, "");
  const std::string diamonds = Property("latest_current_diamond");
  EXPECT_EQ(diamonds, std::to_string(save->PropertySaveData->Diamond));
  StagioSdkSim::Get().Data().userProperties.clear();
  // The amounts equal those last reported, so neither property is sent again even though a change
  // is announced.
  track->PropertyChanged(mc::PropertyType::Coin, mc::PropertyChange::Add);  // nothing changed since
  EXPECT_EQ(Property("latest_current_diamond"), "<unset>");
  EXPECT_EQ(Property("latest_current_cash"), "<unset>");
}

TEST_F(TrackManagerTest, SkippedTutorialsAreReportedOnlyForSkippableOnes) {
  struct Case {
    mc::TutMode mode;
    const char* property;  // null: nothing
  };
  const Case cases[] = {{mc::TutMode::DIY, "diy"},
                        {mc::TutMode::GuestLottery, "draw_prize"},
                        {mc::TutMode::Prologue, nullptr},
                        {mc::TutMode::Leaderboard, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(sys::EnumToString(c.mode));
    StagioSdkSim::Get().Data().userProperties.clear();
    track->SkipTutorial(c.mode, true);
    if (c.property) {
      EXPECT_EQ(Property(c.property), "True");
    } else {
      // Checks the whole map, so a property under an unexpected name would fail as well.
      EXPECT_TRUE(StagioSdkSim::Get().Data().userProperties.empty());
    }
  }
}

TEST_F(TrackManagerTest, CountersAreRaisedAndSaved) {
  track->AssuresCount();
  track->SettlementCount();
  track->SpecialEventComplete();
  // The counter stops at 3, so the last two of these five calls leave it as it is.
  for (int i = 0; i < 5; ++i) track->FindGoodsVedioCount();
  track->AdjustIAPMoneyUp();
  Start();
  // Taken after the restart: the earlier record belonged to the old scope, and these values must
  // have been loaded from storage.
  const TrackSaveData& d = *track->Data();
  EXPECT_EQ(d.AssuresCount, 1);
  EXPECT_EQ(d.SettlementCount, 1);
  EXPECT_EQ(d.SpecialEventCount, 1);
  EXPECT_EQ(d.FindGoodsVedioCount, 3);
  EXPECT_TRUE(d.AdjustUpMoney);
}

}  // namespace
}  // namespace Marovia
