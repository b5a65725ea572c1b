/*
 * Tests the advert and analytics bridge through its static functions, with simulated libraries
 * behind it. Most cases set the simulator's script, make a call, and then read either the recorded
 * library calls or the simulator's stored data. Advert events go straight to the listener,
 * possibly on a library thread, whereas advert results come back as messages and need a frame on
 * the main thread. The fixture creates the instance during set-up, which is what registers the
 * advert listener with the library. The last test runs off the device and checks the defaults.
 */
#include <nlohmann/json.hpp>
#include <mutex>
#include <thread>

#include "common/bridges/BridgeTest.h"
#include "common/bridges/Pexo.h"
#include "engine/app/Screen.h"
#include "platform/android/Device.h"
#include "platform/sim/AdjustSim.h"
#include "platform/sim/BsPolicySim.h"
#include "platform/sim/StagioSdkSim.h"

namespace Brisel::Pexo {
namespace {

using platform::StagioSdkSim;

// Records events that may arrive on another thread, so the lists and the flag are written under
// the mutex. The main thread's identity is taken at construction, so the listener has to be
// created on the test's own thread.
class RecordingAdListener : public AdListener {
 public:
  void OnAdShow(const std::shared_ptr<Ad>& ad) override { Add("show", ad); }
  void OnAdClicked(const std::shared_ptr<Ad>& ad) override { Add("clicked", ad); }
  void OnAdClosed(const std::shared_ptr<Ad>& ad) override { Add("closed", ad); }
  void OnAdRewarded(const std::shared_ptr<Ad>& ad) override { Add("rewarded", ad); }
  void OnAdRevenue(const std::shared_ptr<Ad>& ad) override { Add("revenue", ad); }
  // Returns a copy made under the lock, so the caller can compare it while events still arrive.
  std::vector<std::string> Events() {
    std::lock_guard<std::mutex> lock(mutex);
    return events;
  }
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<std::shared_ptr<Ad>> ads;
  bool offMainThread = false;
  std::thread::id mainThread = std::this_thread::get_id();

 private:
  // Each event adds one entry to both lists, so equal indexes belong to the same event. The flag
  // stays true once a single event has come from another thread.
  void Add(const char* name, const std::shared_ptr<Ad>& ad) {
    std::lock_guard<std::mutex> lock(mutex);
    events.push_back(name);
    ads.push_back(ad);
    offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
  }
};

class PexoTest : public bridgetest::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    // Creating the instance here gives the tests an initialised library object; the first test
    // counts the calls this makes.
    Pexo::Instance();
  }
  static std::shared_ptr<platform::JavaObjectImpl> Sdk() { return StagioSdkSim::Get().Instance(); }
  static platform::StagioState::Script& Script() { return StagioSdkSim::Get().Data().script; }
  // Until the library's adverts are ready.
  static void ReadyAds() { Frames(61); }
};

TEST_F(PexoTest, InitRegistersTheAdvertListenerAndTheLaunchFlowRunsThePendingActionOnce) {
  ASSERT_TRUE(Sdk());
  EXPECT_EQ(Sdk()->CallCount("init"), 1);
  EXPECT_EQ(Sdk()->CallCount("setOnAdEventListener"), 1);
  int runs = 0, replaced = 0;
  Pexo::SetOnLaunchCompleteAction([&] { ++replaced; });
  Pexo::SetOnLaunchCompleteAction([&] { ++runs; });  // replaces the first
  Frames(45);
  EXPECT_TRUE(Pexo::IsLaunchComplete());
  Pexo::Instance()->OnLaunchFlowComplete("");  // a second end runs nothing
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(replaced, 0);
  Pexo::SetOnLaunchCompleteAction([&] { ++runs; });  // after the end: at once
  // The counter goes from 1 to 2 without a frame in between, so a late action has to run inside
  // the setter.
  EXPECT_EQ(runs, 2);
}

TEST_F(PexoTest, TwoVideoRequestsTheFirstRewardedTheSecondDropped) {
  ReadyAds();
  std::vector<AdResult> first, second;
  Pexo::ShowAd(AdType::VIDEO, [&](AdResult r) { first.push_back(r); });
  Pexo::ShowAd(AdType::VIDEO, [&](AdResult r) { second.push_back(r); });
  auto calls = Sdk()->CallsOf("showAd");
  ASSERT_EQ(calls.size(), 2u);
  // The identifiers are read from the second argument of the recorded library calls, which lets
  // the test answer a request by hand later.
  std::string firstId = sys::ArgAt<std::string>(calls[0], 1);
  std::string secondId = sys::ArgAt<std::string>(calls[1], 1);
  EXPECT_EQ(sys::ArgAt<std::string>(calls[0], 0), "VIDEO");
  Frames(4);  // the first is shown and rewards; the second had no fill and fails
  // The reward closes the whole VIDEO category, so the second request loses its entry. Its own
  // failure, and the one sent by hand below, then find nothing to call.
  EXPECT_EQ(first, std::vector<AdResult>{AdResult::REWARD});
  EXPECT_TRUE(second.empty());
  EXPECT_FALSE(PexoActions::IsPending(secondId));
  Pexo::Instance()->OnResult(CallbackPayload::WrapValue(secondId, "FAIL"));
  EXPECT_TRUE(second.empty());
  EXPECT_FALSE(PexoActions::IsPending(firstId));
}

TEST_F(PexoTest, BannerSendsAnEmptyIdentifierAndRegistersNothing) {
  // A callback is given here but must not be registered, because the banner is sent without an
  // identifier that an answer could name.
  Pexo::ShowAd(AdType::BANNER, [](AdResult) {});
  Pexo::ShowAd(AdType::VIDEO);  // no callback
  auto calls = Sdk()->CallsOf("showAd");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(sys::ArgAt<std::string>(calls[0], 1), "");
  EXPECT_EQ(sys::ArgAt<std::string>(calls[1], 1), "");
  EXPECT_EQ(PexoActions::PendingCount(), 0u);
}

TEST_F(PexoTest, AdvertEventsFromTheLibraryThreadReachTheListener) {
  auto listener = std::make_shared<RecordingAdListener>();
  Pexo::SetAdListener(listener);
  Script().adAnswer = platform::Delivery::Thread();
  ReadyAds();
  // Starts with a value the test does not expect, so COMPLETE can only have come from the
  // callback.
  AdResult result = AdResult::FAIL;
  Pexo::ShowAd(AdType::INTERSTITIAL, [&](AdResult r) { result = r; });
  // Waits for the simulated library's threads, after which the listener's fields can be read
  // without the lock. No frame has been stepped yet, so the events cannot have come through the
  // main-thread message route.
  platform::SimRuntime::I().JoinThreads();
  EXPECT_EQ(listener->Events(), (std::vector<std::string>{"show", "revenue", "closed"}));
  EXPECT_TRUE(listener->offMainThread);
  EXPECT_EQ(listener->ads[0]->Type(), AdType::INTERSTITIAL);
  EXPECT_EQ(listener->ads[0]->NetworkName(), "SimNetwork");
  Frames(1);  // the result arrives as a message on the main thread
  EXPECT_EQ(result, AdResult::COMPLETE);
}

TEST_F(PexoTest, AdvertEventMessagesSelectTheListenerMethod) {
  auto listener = std::make_shared<RecordingAdListener>();
  auto* pexo = Pexo::Instance();
  const std::string ad = R"({"type":"VIDEO","networkName":"N","ecpm":1.5})";
  pexo->OnAdEvent(CallbackPayload::WrapValue("OnAdShown", ad));  // no listener yet: dropped
  Pexo::SetAdListener(listener);
  // The message name OnAdShown selects the listener method OnAdShow, and the last name selects
  // none. With the two unreadable messages that follow, eight messages produce five events.
  for (const char* name : {"OnAdShown", "OnAdClicked", "OnAdClosed", "OnAdRewarded", "OnAdRevenue", "OnAdOther"})
    pexo->OnAdEvent(CallbackPayload::WrapValue(name, ad));
  pexo->OnAdEvent(CallbackPayload::WrapValue("OnAdShown", "not json"));
  pexo->OnAdEvent("garbage");
  EXPECT_EQ(listener->Events(), (std::vector<std::string>{"show", "clicked", "closed", "rewarded", "revenue"}));
  EXPECT_DOUBLE_EQ(listener->ads[0]->Revenue(), 1.5);
  // An advert of an unknown kind only fails when its kind is read.
  pexo->OnAdEvent(CallbackPayload::WrapValue("OnAdShown", R"({"type":"HOLOGRAM"})"));
  // The message is accepted and recorded; the unknown text is turned into a kind only inside
  // Type().
  EXPECT_THROW(listener->ads.back()->Type(), std::invalid_argument);
}

TEST_F(PexoTest, TrackEventSendsTheParametersOrAnEmptyText) {
  Pexo::TrackEvent(EventEndPoint::Qv, "start");
  Pexo::TrackEvent(EventEndPoint::FIREBASE, "open", sys::Json::object());
  sys::Json params = sys::Json::object();
  params["level"] = 3;
  params["from"] = "port";
  Pexo::TrackEvent(EventEndPoint::ADJUST, "level_up", params);
  auto& events = StagioSdkSim::Get().Data().events;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].endPoint, "Qv");
  EXPECT_EQ(events[0].json, "");
  EXPECT_EQ(events[1].json, "");
  EXPECT_EQ(events[2].endPoint, "ADJUST");
  // The text keeps the order in which the keys were added, so level stays before from.
  EXPECT_EQ(events[2].json, R"({"level":3,"from":"port"})");
}

TEST_F(PexoTest, UserPropertiesArePrimitiveTexts) {
  Pexo::SetUserProperty(EventEndPoint::FIREBASE, "paid", true);
  Pexo::SetUserProperty(EventEndPoint::FIREBASE, "level", int64_t{12});
  Pexo::SetUserProperty(EventEndPoint::FIREBASE, "ratio", 0.5);
  Pexo::SetUserProperty(EventEndPoint::FIREBASE, "name", "anna");
  // A list is not a primitive, so the call throws before anything is stored; the count at the end
  // confirms that.
  EXPECT_THROW(Pexo::SetUserProperty(EventEndPoint::FIREBASE, "list", std::vector<int>{1}), std::invalid_argument);
  auto& props = StagioSdkSim::Get().Data().userProperties;
  // The boolean is written with a capital letter, as "True". The simulator files each property
  // under end point and name, joined by a slash.
  EXPECT_EQ(props["FIREBASE/paid"], "True");
  EXPECT_EQ(props["FIREBASE/level"], "12");
  EXPECT_EQ(props["FIREBASE/ratio"], "0.5");
  EXPECT_EQ(props["FIREBASE/name"], "anna");
  // Uses count because operator[] would create the missing entry.
  EXPECT_EQ(props.count("FIREBASE/list"), 0u);
}

TEST_F(PexoTest, SafeAreaFromTheLibraryOrTheEngine) {
  // Different from the library's values, so each row shows which source was used.
  engine::Screen::SetSafeArea(engine::Rect(1, 2, 3, 4));
  struct Case {
    const char* text;
    engine::Rect expected;
  };
  // The text is split at dashes into x, y, width and height, and a fifth part is ignored. With
  // fewer than four parts, or a part that is not a number, the whole rectangle comes from the
  // engine: "0-x-1080-2200" gives {1, 2, 3, 4}, not a mix.
  std::vector<Case> cases = {
      {"0-80-1080-2200", {0, 80, 1080, 2200}},
      {"0.5-80-1080-2200-9", {0.5f, 80, 1080, 2200}},
      {"", {1, 2, 3, 4}},
      {"0-80-1080", {1, 2, 3, 4}},
      {"0-x-1080-2200", {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Script().safeArea = c.text;
    engine::Rect r = Pexo::safeArea();
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.width, c.expected.width);
    EXPECT_EQ(r.height, c.expected.height);
  }
}

TEST_F(PexoTest, AutomaticCrashLogSendsErrorsOnceInARowUntilSwitchedOff) {
  // Held by reference, so later reports show up in it without fetching the list again.
  auto& reported = StagioSdkSim::Get().Data().reportedExceptions;
  engine::Debug::Write(engine::LogType::Error, "A", "s1");
  engine::Debug::Write(engine::LogType::Error, "A", "s1");
  engine::Debug::Write(engine::LogType::Warning, "W");
  engine::Debug::Write(engine::LogType::Exception, "B", "s2");
  // Only the report sent last is compared. The second A is skipped as a repeat and the warning is
  // not an error, but this A is sent again because B came in between, giving A, B, A.
  engine::Debug::Write(engine::LogType::Error, "A", "s1");
  EXPECT_EQ(reported, (std::vector<std::string>{"message:A stack:s1", "message:B stack:s2", "message:A stack:s1"}));
  Pexo::SetAutoCollectException(false);
  engine::Debug::Write(engine::LogType::Error, "C", "s3");
  EXPECT_EQ(reported.size(), 3u);
}

TEST_F(PexoTest, DialogsAnswerTheirCallbacks) {
  // Outside game time the check returns false and later runs its exit callback. That call and the
  // one from Exit share a counter, which is why it ends at 2.
  Script().gameTime = false;
  int exits = 0, dismissed = 0;
  std::shared_ptr<RealNameResult> realName;
  EXPECT_FALSE(Pexo::CheckGameTime([&] { ++exits; }));
  Pexo::ShowSchoolAgeDialog(12, [&] { ++dismissed; });
  Pexo::ShowRealNameAuthDialog([&](auto r) { realName = r; });
  Pexo::Exit([&] { ++exits; });
  Frames(2);
  EXPECT_EQ(exits, 2);
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(realName);
  EXPECT_EQ(sys::ArgAt<int32_t>(Sdk()->CallsOf("showSchoolAgeDialog")[0], 0), 12);
}

TEST_F(PexoTest, SideLibrariesAndAttribution) {
  platform::BsPolicySim::Get().Data().userAge = 15;
  EXPECT_EQ(Pexo::GetUserAge(), 15);
  platform::AdjustSim::Get().Data().script.campaign = "spring";
  platform::AdjustSim::Get().Data().script.answer = platform::Delivery::Thread();
  // The placeholder tells an empty answer apart from no answer at all.
  std::string campaign = "<none>", adid = "<none>";
  std::mutex m;
  // The answer is scripted to come from a library thread, so the captured texts are written under
  // a lock and read only after the threads have been joined.
  Pexo::GetCampaign([&](const std::string& c) {
    std::lock_guard<std::mutex> lock(m);
    campaign = c;
  });
  Pexo::GetAdjustId([&](const std::string& a) {
    std::lock_guard<std::mutex> lock(m);
    adid = a;
  });
  platform::SimRuntime::I().JoinThreads();
  EXPECT_EQ(campaign, "spring");
  EXPECT_EQ(adid, "5d41402abc4b2a76b9719d911017c592");

  // When the listener form fails, the direct form answers at once.
  platform::AdjustSim::Get().FailNext("getAdid", "java.lang.NoSuchMethodError: getAdid");
  // Cleared so that the same identifier appearing again proves a new answer. The fallback runs
  // inside the call, so neither a join nor a lock is needed.
  adid.clear();
  Pexo::GetAdjustId([&](const std::string& a) { adid = a; });
  EXPECT_EQ(adid, "5d41402abc4b2a76b9719d911017c592");
}

TEST_F(PexoTest, QueriesReachTheLibrary) {
  Script().channel = "Huawei";
  Script().onlineParams["ABTest"] = "{}";
  Script().bannerHeight = 120;
  EXPECT_EQ(Pexo::GetChannel(), "Huawei");
  EXPECT_EQ(Pexo::GetOnlineParam("ABTest"), "{}");
  // An unknown parameter gives an empty text rather than an error.
  EXPECT_EQ(Pexo::GetOnlineParam("Missing"), "");
  EXPECT_EQ(Pexo::GetBannerHeight(), 120);
  EXPECT_TRUE(Pexo::CheckNetworkAvailable());
  EXPECT_TRUE(Pexo::IsGameTime());
  Pexo::ShowNativeAd(Pexo::NativeAdLayoutMrec, engine::RectInt(1, 2, 300, 250));
  Pexo::ShowNativeAdCenterHorizontal(Pexo::NativeAdLayoutBanner, 320, 50, true, 8);
  Pexo::ShowAdCard("s1", "a1");
  Pexo::DisableAd();
  auto card = Sdk()->CallsOf("showAdCard");
  ASSERT_EQ(card.size(), 1u);
  EXPECT_EQ(sys::ArgAt<std::string>(card[0], 0), R"({"scene_id":"s1","area_id":"a1"})");
  // Index 3 is the width, 300 in the rectangle passed above.
  EXPECT_EQ(sys::ArgAt<int32_t>(Sdk()->CallsOf("showNativeAd")[0], 3), 300);
  EXPECT_EQ(sys::ArgAt<std::string>(Sdk()->CallsOf("disableAd")[0], 0), "");

  // The fields are given in the order of the struct, which differs from the order in the JSON
  // below: the currency is second here but fifth there. Prices are carried both as text and in
  // millionths, so "0.99" matches 990000.
  Purchase purchase{"gem_1", "USD", "0.99", PurchaseType::INAPP, 990000, "GPA.1", "tok", 17};
  Pexo::VerifyPurchase(purchase);
  EXPECT_EQ(StagioSdkSim::Get().Data().verifiedPurchases.at(0),
            R"({"skuId":"gem_1","type":"INAPP","price":"0.99","priceMicros":990000,"currencyCode":"USD",)"
            R"("orderId":"GPA.1","purchaseToken":"tok","purchaseTime":17})");
}

TEST(PexoOffDeviceTest, EveryOperationGivesItsDefault) {
  testsupport::ResetWorld();
  engine::Debug::SetEcho(false);
  // The platform is switched before the first Pexo call, so the calls below work in the off-device
  // form.
  platform::Device::SetAndroid(false);
  engine::Screen::SetSafeArea(engine::Rect(0, 0, 10, 20));
  EXPECT_FALSE(Pexo::HasAd(AdType::VIDEO));
  EXPECT_EQ(Pexo::GetChannel(), "");
  EXPECT_EQ(Pexo::GetUserAge(), 18);
  EXPECT_TRUE(Pexo::IsGameTime());
  // The check returns false even though IsGameTime is true here, and its callback is registered
  // but not answered.
  EXPECT_FALSE(Pexo::CheckGameTime([] {}));
  // With no library to ask, the safe area is the engine's rectangle set above.
  EXPECT_EQ(Pexo::safeArea().height, 20);
  EXPECT_EQ(Pexo::GetFirstEcpm(), 0.0f);
  std::string campaign = "<none>";
  Pexo::GetCampaign([&](const std::string& c) { campaign = c; });
  // No frame is stepped, so the empty campaign is answered inside the call, unlike the two
  // requests that stay pending.
  EXPECT_EQ(campaign, "");
  Pexo::ShowAd(AdType::VIDEO, [](AdResult) {});
  EXPECT_EQ(PexoActions::PendingCount(), 2u);  // the game-time check and the video stay pending
  testsupport::ResetWorld();
}

}  // namespace
}  // namespace Brisel::Pexo
