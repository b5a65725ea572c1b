/*
 * Runs the SDK simulator through its Java object and watches both ways it answers: events to a
 * registered ad listener, and engine messages to a named receiver. Request results come as
 * messages carrying the caller's identifier, while ad events go to the listener and turn into
 * messages once there is none. The fixture records both sides. Ads and the launch flow need init
 * and then time, so tests step frames before they show an ad or expect an answer.
 */
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/PlatformTest.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/sim/StagioSdkSim.h"

namespace platform {
namespace {

// Records ad events in two parallel lists, names in `events` and ad details in `ads`, so the same
// index refers to the same event. Tests read the lists without the lock, after the frames or the
// join that deliver them.
class AdListener : public AndroidJavaProxy {
 public:
  AdListener() : AndroidJavaProxy(StagioSdkSim::ListenerInterface) {
    OnVoid("onAdEvent", [this](const sys::Args& a) {
      std::lock_guard<std::mutex> lock(mutex);
      auto payload = nlohmann::json::parse(sys::ArgAt<std::string>(a, 0));
      events.push_back(payload["identifier"].get<std::string>());
      // The payload's value is itself JSON held as text, so it needs a second parse.
      ads.push_back(nlohmann::json::parse(payload["value"].get<std::string>()));
      // Stays true once an event has come from another thread, even if later ones arrive on the
      // main thread.
      offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
    });
  }
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<nlohmann::json> ads;
  // Taken when the listener is built, so it must be built on the test's main thread.
  std::thread::id mainThread = std::this_thread::get_id();
  bool offMainThread = false;
};

class StagioSdkSimTest : public platformtest::PlatformTest {
 protected:
  // The receiver is set up before the SDK object exists, so that no message can come before there
  // is something to record it.
  void SetUp() override {
    PlatformTest::SetUp();
    pexo = Receiver(StagioSdkSim::Receiver, {"OnResult", "OnAdEvent", "OnLaunchFlowComplete"});
    sdk = AndroidJavaObject(StagioSdkSim::ClassName);
  }
  void InitWithListener() {
    sdk.Call("init");
    sdk.Call("setOnAdEventListener", listener);
  }
  // Keeps the order of arrival, so index 0 is the oldest message of that method.
  std::vector<std::string> Received(const std::string& method) {
    std::vector<std::string> texts;
    for (auto& [m, t] : pexo->received)
      if (m == method) texts.push_back(t);
    return texts;
  }
  platformtest::MessageRecorder* pexo = nullptr;
  AndroidJavaObject sdk;
  std::shared_ptr<AdListener> listener = std::make_shared<AdListener>();
};

TEST_F(StagioSdkSimTest, LaunchFlowEndsAfterAShortDelayThroughSendMessage) {
  InitWithListener();
  Frames(15);  // half a second
  EXPECT_TRUE(Received("OnLaunchFlowComplete").empty());
  // With 15 frames to half a second, this brings the total to 45 frames, or 1.5 seconds, by which
  // time the launch flow must have ended.
  Frames(30);
  ASSERT_EQ(Received("OnLaunchFlowComplete").size(), 1u);
  auto payload = nlohmann::json::parse(Received("OnLaunchFlowComplete")[0]);
  EXPECT_TRUE(payload.contains("identifier") && payload.contains("value"));
  sdk.Call("init");  // a second init starts no second launch flow
  Frames(60);
  EXPECT_EQ(Received("OnLaunchFlowComplete").size(), 1u);
}

TEST_F(StagioSdkSimTest, RewardedVideoBecomesReadyAndRewards) {
  EXPECT_FALSE(sdk.Call<bool>("hasAd", "VIDEO"));  // nothing before init
  InitWithListener();
  EXPECT_FALSE(sdk.Call<bool>("hasAd", "VIDEO"));
  // 61 frames are just over two seconds at 30 frames a second, enough for the first ad to load.
  Frames(61);
  ASSERT_TRUE(sdk.Call<bool>("hasAd", "VIDEO"));

  sdk.Call("showAd", "VIDEO", "id-1");
  EXPECT_FALSE(sdk.Call<bool>("hasAd", "VIDEO"));  // loading the next one
  Frames(4);
  EXPECT_EQ(listener->events, (std::vector<std::string>{"OnAdShown", "OnAdRevenue", "OnAdRewarded", "OnAdClosed"}));
  EXPECT_EQ(listener->ads[0]["type"], "VIDEO");
  ASSERT_EQ(Received("OnResult").size(), 1u);
  // REWARD is the result for a rewarded video; an interstitial shown to its end gives COMPLETE
  // instead.
  EXPECT_EQ(Received("OnResult")[0], R"({"identifier":"id-1","value":"REWARD"})");
  EXPECT_TRUE(Received("OnAdEvent").empty());  // events went to the listener
}

TEST_F(StagioSdkSimTest, NoFillAnswersFail) {
  // Set before init, so that the loading that follows already finds no ad.
  StagioSdkSim::Get().Data().script.adsAvailable = false;
  InitWithListener();
  Frames(61);
  EXPECT_FALSE(sdk.Call<bool>("hasAd", "INTERSTITIAL"));
  // Showing without a loaded ad still answers the identifier, so a caller waiting for its result
  // is not left hanging.
  sdk.Call("showAd", "INTERSTITIAL", "id-2");
  Frames(4);
  EXPECT_TRUE(listener->events.empty());
  ASSERT_EQ(Received("OnResult").size(), 1u);
  EXPECT_EQ(Received("OnResult")[0], R"({"identifier":"id-2","value":"FAIL"})");
}

TEST_F(StagioSdkSimTest, EventsFromTheLibraryThreadAndAsMessagesWithoutListener) {
  StagioSdkSim::Get().Data().script.adAnswer = Delivery::Thread();
  InitWithListener();
  Frames(61);
  sdk.Call("showAd", "INTERSTITIAL", "id-3");
  // Waits for the threaded answer; the listener's fields are read without a lock right after this.
  SimRuntime::I().JoinThreads();
  EXPECT_TRUE(listener->offMainThread);
  EXPECT_EQ(listener->events.size(), 3u);  // no reward for an interstitial
  Frames(1);                               // the result message is delivered on the main thread
  ASSERT_EQ(Received("OnResult").size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(Received("OnResult")[0])["value"], "COMPLETE");

  // With the listener gone, the same kind of event takes the other route and arrives as an
  // OnAdEvent message in the next frame.
  StagioSdkSim::Get().Data().listener.reset();
  StagioSdkSim::Get().SendAdEvent("OnAdClicked", "BANNER");
  Frames(1);
  ASSERT_EQ(Received("OnAdEvent").size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(Received("OnAdEvent")[0])["identifier"], "OnAdClicked");
}

TEST_F(StagioSdkSimTest, RemoteParametersComeFromTheSettingsFile) {
  auto abTest = nlohmann::json::parse(sdk.Call<std::string>("getOnlineParam", "ABTest"));
  EXPECT_EQ(abTest["abList"][0]["name"], "MergeUnlock_20241130");
  // An unknown name gives an empty string, which is not valid JSON, so a caller has to check for
  // it before parsing.
  EXPECT_EQ(sdk.Call<std::string>("getOnlineParam", "NoSuchParam"), "");
  EXPECT_EQ(sdk.Call<std::string>("getChannel"), "GooglePlay");
}

TEST_F(StagioSdkSimTest, AnalyticsAndCrashLogAreRecorded) {
  sdk.Call("trackEvent", "FIREBASE", "level_up", R"({"level":3})");
  sdk.Call("trackEvent", "ADJUST", "abc123", "");
  sdk.Call("setUserProperty", "FIREBASE", "abtest", "MergeUnlock_20241130_B");
  sdk.Call("reportException", "message:boom stack:");
  auto& data = StagioSdkSim::Get().Data();
  ASSERT_EQ(data.events.size(), 2u);
  EXPECT_EQ(data.events[1].endPoint, "ADJUST");
  EXPECT_EQ(data.events[1].json, "");
  // Properties are stored under the end point and the name joined by a slash, so the same name can
  // have separate values for different end points.
  EXPECT_EQ(data.userProperties.at("FIREBASE/abtest"), "MergeUnlock_20241130_B");
  EXPECT_EQ(data.reportedExceptions, std::vector<std::string>{"message:boom stack:"});
}

TEST_F(StagioSdkSimTest, DialogsAnswerTheirIdentifier) {
  EXPECT_TRUE(sdk.Call<bool>("checkGameTime", "t-1"));  // play allowed: no answer
  sdk.Call("exit", "e-1");
  // Changed between the two checks: the script is read when checkGameTime is called, so t-1 was
  // allowed and t-2 is refused.
  StagioSdkSim::Get().Data().script.gameTime = false;
  EXPECT_FALSE(sdk.Call<bool>("checkGameTime", "t-2"));
  Frames(2);
  std::vector<std::string> ids;
  for (auto& text : Received("OnResult")) ids.push_back(nlohmann::json::parse(text)["identifier"]);
  // The refused check and the exit are answered in the order they were asked; t-1 is absent
  // because allowed play sends no message.
  EXPECT_EQ(ids, (std::vector<std::string>{"e-1", "t-2"}));
}

}  // namespace
}  // namespace platform
