/*
 * Covers several small library simulators, each through the Java class name a game would use:
 * default answers, removal of a class, the update prompt, attribution and the review flow.
 * Outcomes are set through a simulator's data or script and then checked in what the Java calls
 * return, throw or send to a listener. Listener answers are read after a frame has been stepped.
 */
#include "platform/PlatformTest.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/Device.h"
#include "platform/sim/AdjustSim.h"
#include "platform/sim/BriselCoreSim.h"
#include "platform/sim/BriselUpdateSim.h"
#include "platform/sim/PexoKtSim.h"
#include "platform/sim/ReviewSim.h"

namespace platform {
namespace {

using SmallLibrariesSimTest = platformtest::PlatformTest;

TEST_F(SmallLibrariesSimTest, DefaultAnswers) {
  auto activity = Device::CurrentActivity();
  EXPECT_EQ(AndroidJavaClass("com.brisel.policy.BsPolicySDK").CallStatic<int32_t>("getUserAge", activity), 18);
  EXPECT_EQ(AndroidJavaClass("com.brisel.pexo.extension.Extensions").CallStatic<float>("getFirstECPM", activity), 0.0f);
  EXPECT_FALSE(AndroidJavaClass("com.brisel.lib.core.BriselCore").CallStatic<bool>("isDebug"));
  auto id = AndroidJavaClass("com.brisel.android.telemetry.DeviceIdentifier")
                .CallStatic<AndroidJavaObject>("getIdentifier", activity);
  EXPECT_EQ(id.Get<int32_t>("type"), 0);
  EXPECT_EQ(id.Get<std::string>("id"), "a1b2c3d4e5f60718");
  EXPECT_EQ(id.Get<std::string>("raw"), "a1b2c3d4e5f60718");
  // A context-taking call with a null activity is a Java NullPointerException.
  EXPECT_THROW(AndroidJavaClass("com.brisel.policy.BsPolicySDK").CallStatic<int32_t>("getUserAge", AndroidJavaObject()),
               AndroidJavaException);
}

TEST_F(SmallLibrariesSimTest, SdkMarkerCanBeRemoved) {
  EXPECT_NO_THROW(AndroidJavaClass{PexoKtSim::ClassName});
  JavaRegistry::I().Unregister(PexoKtSim::ClassName);
  // Constructing the wrapper is what looks the class up, so it throws without any method being
  // called.
  EXPECT_THROW(AndroidJavaClass{PexoKtSim::ClassName}, AndroidJavaException);
}

TEST_F(SmallLibrariesSimTest, UpdatePromptNeedsInitAndAnUpdate) {
  AndroidJavaClass update(BriselUpdateSim::ClassName);
  auto activity = Device::CurrentActivity();
  // No init has happened yet, and the call throws instead of quietly showing nothing.
  EXPECT_THROW(update.CallStatic("checkAndShow", activity), AndroidJavaException);
  update.CallStatic("init", activity, "GooglePlay");
  update.CallStatic("checkAndShow", activity);
  EXPECT_EQ(BriselUpdateSim::Get().Data().promptsShown, 0);
  BriselUpdateSim::Get().Data().updateAvailable = true;
  // Init runs again once an update is available, so the channel is recorded twice below while just
  // the second check shows a prompt.
  update.CallStatic("init", activity, "GooglePlay");
  update.CallStatic("checkAndShow", activity);
  EXPECT_EQ(BriselUpdateSim::Get().Data().promptsShown, 1);
  EXPECT_EQ(BriselUpdateSim::Get().Data().initChannels, (std::vector<std::string>{"GooglePlay", "GooglePlay"}));
}

TEST_F(SmallLibrariesSimTest, AttributionAnswersThroughListenersAndGetAdidFallsBack) {
  AndroidJavaClass adjust(AdjustSim::ClassName);
  AdjustSim::Get().Data().script.campaign = "spring";
  std::string campaign = "<none>", adid = "<none>";
  auto attribution = std::make_shared<LambdaJavaProxy>(AdjustSim::AttributionListener);
  attribution->OnVoid("onAttributionRead", [&](const sys::Args& a) {
    campaign = AndroidJavaObject(sys::ArgAt<std::shared_ptr<JavaObjectImpl>>(a, 0)).Get<std::string>("campaign");
  });
  auto adidListener = std::make_shared<LambdaJavaProxy>(AdjustSim::AdidListener);
  adidListener->OnVoid("onAdidRead", [&](const sys::Args& a) { adid = sys::ArgAt<std::string>(a, 0); });
  adjust.CallStatic("getAttribution", attribution);
  adjust.CallStatic("getAdid", adidListener);
  Frames(1);
  EXPECT_EQ(campaign, "spring");
  EXPECT_EQ(adid, AdjustSim::Get().Data().script.adid);

  // The listener form fails; the plain form still answers.
  AdjustSim::Get().FailNext("getAdid", "java.lang.NoSuchMethodError: getAdid(OnAdidReadListener)");
  // The planned failure is for the next getAdid call and is used up here, so the plain form on the
  // following line succeeds. Swapping the two calls would change which one meets the failure.
  EXPECT_THROW(adjust.CallStatic("getAdid", adidListener), AndroidJavaException);
  EXPECT_EQ(adjust.CallStatic<std::string>("getAdid"), AdjustSim::Get().Data().script.adid);
}

TEST_F(SmallLibrariesSimTest, ReviewFlowShowsACardOnlyAfterASuccessfulRequest) {
  std::vector<std::string> results;
  auto listener = std::make_shared<LambdaJavaProxy>(ReviewSim::CompleteListener);
  listener->OnVoid("onComplete", [&](const sys::Args& a) {
    // An empty error text means success; it is stored as "ok" so that the expected list reads
    // clearly.
    std::string error = sys::ArgAt<std::string>(a, 0);
    results.push_back(error.empty() ? "ok" : error);
  });
  AndroidJavaClass review(ReviewSim::ClassName);
  auto activity = Device::CurrentActivity();
  review.CallStatic("requestReviewFlow", activity, listener);
  Frames(1);
  review.CallStatic("launchReviewFlow", activity, listener);
  Frames(1);
  ReviewSim::SetRequestError("network");
  review.CallStatic("requestReviewFlow", activity, listener);
  Frames(1);
  // The successful request at the start does not help here: its review info was for the first
  // launch, and after the failed request the launch answers "no review info".
  review.CallStatic("launchReviewFlow", activity, listener);
  Frames(1);
  EXPECT_EQ(results, (std::vector<std::string>{"ok", "ok", "network", "no review info"}));
  // Two launches showed one card, because the second had nothing to show. The request count
  // includes the failed request, hence 2.
  EXPECT_EQ(ReviewSim::CardsShown(), 1);
  EXPECT_EQ(ReviewSim::RequestCount(), 2);
}

}  // namespace
}  // namespace platform
