/*
 * Drives the advert manager against a simulated advert library and a recording game module. A test
 * scripts the library, lets frames pass until a video is loaded, shows it, and then reads the
 * messages, analytics parameters and saved preferences that came out. Library events are queued
 * and handled in a later frame, so the order of showing, stepping frames and disposing the scope
 * decides what is observed. The table tests call the manager's static token functions directly and
 * need no game world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "common/ads/ADJUST_KEY.h"
#include "common/ads/GameScopeWorld.h"
#include "common/events/LNotificationCenter.h"
#include "engine/audio/AudioListener.h"
#include "engine/prefs/PlayerPrefs.h"

namespace adstest {
namespace {

using Brisel::Pexo::Ad;
using Brisel::Pexo::AdType;
using C = Marovia::ModuleConst;
using K = Marovia::ADJUST_KEY;
using Marovia::ADManager;
using engine::PlayerPrefs;

// Tells three cases apart: no parameters or no such key gives nullopt, a key with an empty value
// gives an optional holding an empty std::any, and otherwise the value is inside.
std::optional<std::any> Param(const Marovia::TrackParametersPtr& params, const std::string& key) {
  if (!params || !params->ContainsKey(key)) return std::nullopt;
  return (*params)[key];
}
std::string TextParam(const Marovia::TrackParametersPtr& params, const std::string& key) {
  auto v = Param(params, key);
  return v && v->has_value() ? std::any_cast<std::string>(*v) : std::string("<none>");
}

class ADManagerTest : public GameScopeWorld {
 protected:
  // Until the simulated library has a video.
  static void ReadyAds() { Frames(61); }
  static std::shared_ptr<platform::JavaObjectImpl> Sdk() { return platform::StagioSdkSim::Get().Instance(); }
  // Shows a video and waits for its events and result; answers what the caller was told.
  std::vector<bool> Watch(const std::string& placement = "ad_seek") {
    // Collects each call in a list instead of keeping the last answer, so a callback that runs
    // twice is noticed.
    std::vector<bool> told;
    Ads().ShowIncentiveVideo(placement, [&told](bool ok) { told.push_back(ok); });
    Frames(4);
    return told;
  }
  // Later messages overwrite earlier ones for the same property, so the map shows the last value
  // sent since the module was cleared.
  std::map<std::string, std::string> UserProperties() const {
    std::map<std::string, std::string> out;
    for (const auto& args : module->Sent(C::MSG_Core_Track_SetUserProperty)) {
      const std::any& v = args.at(1);
      // any_cast needs the exact type, and the values come as 32-bit or 64-bit integers. Any other
      // type shows up as "?" and fails the comparison.
      std::string text = v.type() == typeid(int64_t)   ? std::to_string(std::any_cast<int64_t>(v))
                         : v.type() == typeid(int32_t) ? std::to_string(std::any_cast<int32_t>(v))
                                                       : "?";
      out[sys::ArgAt<std::string>(args, 0)] = text;
    }
    return out;
  }
};

TEST_F(ADManagerTest, RewardedVideoRewardsTheCallerCountsItAndReportsIt) {
  ReadyAds();
  EXPECT_EQ(Watch("ad_seek"), std::vector<bool>{true});

  EXPECT_EQ(module->Sent(C::MSG_Core_IncentiveVideo_Complete).size(), 1u);
  EXPECT_EQ(module->Sent(C::MSG_Core_Set_StoreRecordData_AdTimes).size(), 1u);
  // The store's count has gone up by the time the result has been handled; the milestone tests
  // build on this.
  EXPECT_EQ(module->store->ADTIMES_ALL, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("sum_video"), 1);
  // The fallback of -1 tells a stored 0 from a missing key. The saved value is 0 although the
  // property reports 42.
  EXPECT_EQ(PlayerPrefs::GetInt("first_ad_game_time", -1), 0);
  auto props = UserProperties();
  // 42 is the module's play time in this world; the second half changes it to 50 to see which
  // property follows.
  EXPECT_EQ(props["first_ad_game_time"], "42");
  EXPECT_EQ(props["latest_ad_game_time"], "42");
  EXPECT_EQ(props["sum_video"], "1");
  EXPECT_EQ(module->Texts(C::MSG_Core_Track_AdjustEvent), std::vector<std::string>{K::video_end_total});
  EXPECT_EQ(module->Texts(C::MSG_Core_Track_AdjustEvent_CN), std::vector<std::string>{K::cn_video_end_every});
  EXPECT_NE(Ads().LastIncentiveDate(), sys::DateTime::MinValue());

  // Analytics of the placement and the advert's events, handled on the main thread.
  auto call = module->LastParams("ad_call");
  EXPECT_EQ(TextParam(call, "ad_id"), "ad_seek");
  EXPECT_EQ(TextParam(call, "flags"), "has_ad");
  EXPECT_EQ(TextParam(call, "ad_type"), "video");
  auto show = module->LastParams("ad_show");
  EXPECT_EQ(TextParam(show, "ad_id"), "ad_seek");
  EXPECT_EQ(TextParam(show, "ad_provider"), "SimNetwork");
  auto ok = module->LastParams("ad_ok");
  EXPECT_EQ(TextParam(ok, "ad_provider"), "SimNetwork");
  // The result event names the provider but has no "ad_id" key at all.
  EXPECT_FALSE(Param(ok, "ad_id"));
  EXPECT_EQ(module->Sent(C::MSG_Core_HandleBGM).size(), 1u);  // the advert closed
  // Back at full volume once the advert has closed.
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);

  // A second video: the first game time is not sent again.
  module->Clear();
  module->minutes = 50;
  // The first video has been used up, so the library needs time to load another.
  Frames(61);
  EXPECT_EQ(Watch(), std::vector<bool>{true});
  props = UserProperties();
  EXPECT_EQ(props.count("first_ad_game_time"), 0u);
  EXPECT_EQ(props["latest_ad_game_time"], "50");
  // Goes on from the count saved in the preferences, not from zero.
  EXPECT_EQ(props["sum_video"], "2");
}

TEST_F(ADManagerTest, AnyResultButTheRewardGrantsAndCountsNothing) {
  // "COMPLETE" means as little as "FAIL" here: without the reward result the caller is told false.
  for (const char* result : {"FAIL", "COMPLETE"}) {
    SCOPED_TRACE(result);
    Script().videoResult = result;
    // Cleared per round, so messages of the first result can't satisfy the checks for the second.
    module->Clear();
    ReadyAds();
    EXPECT_EQ(Watch(), std::vector<bool>{false});
    EXPECT_TRUE(module->Sent(C::MSG_Core_IncentiveVideo_Complete).empty());
    EXPECT_TRUE(module->Sent(C::MSG_Core_Set_StoreRecordData_AdTimes).empty());
    EXPECT_TRUE(module->Sent(C::MSG_Core_Track_AdjustEvent).empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("sum_video"));
    EXPECT_EQ(UserProperties().count("latest_ad_game_time"), 1u);  // the game time is reported anyway
  }
}

TEST_F(ADManagerTest, NoVideoAnswersFalseAtOnceAndToastsOnlyWhenOnline) {
  Script().adsAvailable = false;
  for (bool online : {true, false}) {
    SCOPED_TRACE(online);
    Script().networkAvailable = online;
    module->Clear();
    std::vector<bool> told;
    Ads().ShowIncentiveVideo("shop", [&told](bool ok) { told.push_back(ok); });
    // Checked before any frame passes, so the answer has to come from inside the call.
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_EQ(TextParam(module->LastParams("ad_call"), "flags"), "no_ad");
    EXPECT_EQ(module->Sent(C::MSG_Core_Show_Toast).size(), online ? 1u : 0u);
    Frames(4);
    // Further frames bring no second answer.
    EXPECT_EQ(told.size(), 1u);
  }
  // The library is never asked to show an advert when it has none.
  EXPECT_EQ(Sdk()->CallCount("showAd"), 0);
}

// The store holds the number of adverts before this one, and the milestone belongs to the number
// after it: a count of 7 makes this the eighth video and sends the event for 8, while 8 makes it
// the ninth, which has none. The total event is sent each time. The second event list has its own
// milestones, at 10 and 12 in these rows.
TEST_F(ADManagerTest, WatchedAdvertMilestonesFollowTheStoreCount) {
  struct Case {
    int32_t before;
    std::vector<std::string> adjust;
    std::vector<std::string> china;
  };
  const Case cases[] = {
      {7, {K::video_end_total, K::video_end_8}, {K::cn_video_end_every}},
      {8, {K::video_end_total}, {K::cn_video_end_every}},
      {9, {K::video_end_total, K::video_end_10}, {K::cn_video_end_every, K::cn_video_end_10}},
      {11, {K::video_end_total, K::video_end_12}, {K::cn_video_end_every, K::cn_video_end_12}},
      {13, {K::video_end_total, K::video_end_14}, {K::cn_video_end_every}},
      {16, {K::video_end_total, K::video_end_17}, {K::cn_video_end_every}},
      {19, {K::video_end_total, K::video_end_20}, {K::cn_video_end_every}},
      {24, {K::video_end_total, K::video_end_25}, {K::cn_video_end_every}},
      {25, {K::video_end_total}, {K::cn_video_end_every}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // Set directly, so each row starts from its own count whatever the previous one left.
    module->store->ADTIMES_ALL = c.before;
    module->Clear();
    ReadyAds();
    ASSERT_EQ(Watch(), std::vector<bool>{true});
    EXPECT_EQ(module->Texts(C::MSG_Core_Track_AdjustEvent), c.adjust);
    EXPECT_EQ(module->Texts(C::MSG_Core_Track_AdjustEvent_CN), c.china);
  }
}

TEST_F(ADManagerTest, PollTellsListenersOnceAVideoIsReadyAndThenStops) {
  // Without listeners the poll asks nothing.
  int before = Sdk()->CallCount("hasAd");
  Frames(90);
  // Ninety frames without a single query, so the flag below stays false although a video may have
  // loaded.
  EXPECT_EQ(Sdk()->CallCount("hasAd"), before);
  EXPECT_FALSE(Ads().HasIncentiveVideo());

  Script().adsAvailable = false;
  std::vector<bool> first;
  // The key is an owner plus a name, and the same pair is needed later to replace or remove the
  // listener.
  Ads().AddIncentiveListener({this, "first"}, [&first](bool v) { first.push_back(v); });
  EXPECT_EQ(first, std::vector<bool>{false});  // told at once
  Frames(40);
  EXPECT_EQ(first, std::vector<bool>{false});  // polled, still nothing: no news

  Script().adsAvailable = true;
  // Long enough for the library to load a video and for the poll to notice it afterwards.
  Frames(100);
  // One true in a hundred frames: listeners hear of the change, not of each poll.
  EXPECT_EQ(first, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Ads().HasIncentiveVideo());
  int afterReady = Sdk()->CallCount("hasAd");
  Frames(60);
  EXPECT_EQ(Sdk()->CallCount("hasAd"), afterReady);  // the poll rests while a video is ready

  // A listener added now is told true at once, and every earlier listener again.
  std::vector<bool> second;
  Ads().AddIncentiveListener({this, "second"}, [&second](bool v) { second.push_back(v); });
  EXPECT_EQ(second, std::vector<bool>{true});
  EXPECT_EQ(first, (std::vector<bool>{false, true, true}));
  // The same key replaces its listener.
  std::vector<bool> replaced;
  Ads().AddIncentiveListener({this, "first"}, [&replaced](bool v) { replaced.push_back(v); });
  EXPECT_EQ(Ads().IncentiveListenerCount(), 2u);
  // Still three entries, so the replaced callback was not called again.
  EXPECT_EQ(first.size(), 3u);
  Ads().RemoveIncentiveListener({this, "second"});
  EXPECT_EQ(Ads().IncentiveListenerCount(), 1u);
}

// Listeners are informed in both directions, so a button can follow the state without asking.
TEST_F(ADManagerTest, ShowingTellsListenersAndTheResultRefreshesThem) {
  ReadyAds();
  std::vector<bool> told;
  Ads().AddIncentiveListener({this, "button"}, [&told](bool v) { told.push_back(v); });
  // Gives the poll time to see the loaded video; before that the manager's flag would still be
  // false.
  Frames(31);
  ASSERT_TRUE(Ads().HasIncentiveVideo());
  // Drops the calls from registering and polling, so just those caused by showing remain.
  told.clear();
  // A null result callback is allowed.
  Ads().ShowIncentiveVideo("ad_seek", nullptr);
  // Both calls come from inside the show call: true first, then false once the video is taken.
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Ads().HasIncentiveVideo());
  Frames(4);
  // The next video is still loading: the result reads false and tells it once more.
  EXPECT_EQ(told, (std::vector<bool>{true, false, false}));
}

// With thread delivery the events arrive outside the main thread, where engine state must not be
// touched. They have to wait in a queue until a frame handles them.
TEST_F(ADManagerTest, AdvertEventsFromTheLibraryThreadWaitForTheMainThread) {
  Script().adAnswer = platform::Delivery::Thread();
  ReadyAds();
  std::vector<bool> told;
  Ads().ShowIncentiveVideo("ad_seek", [&told](bool ok) { told.push_back(ok); });
  // After joining, the library has delivered its events, so the checks below prove they are
  // waiting and not merely late.
  platform::SimRuntime::I().JoinThreads();
  EXPECT_TRUE(module->LastParams("ad_show") == nullptr);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  // One frame is enough to work off the whole queue: shown, rewarded and closed.
  Frames(1);
  EXPECT_TRUE(module->LastParams("ad_show") != nullptr);
  EXPECT_TRUE(module->LastParams("ad_ok") != nullptr);
  EXPECT_EQ(module->Sent(C::MSG_Core_HandleBGM).size(), 1u);
  EXPECT_EQ(told, std::vector<bool>{true});
}

// Calls the listener directly to look at the show and close events one frame at a time, which a
// complete video run would hide.
TEST_F(ADManagerTest, ShownAdvertSilencesTheAudioUntilItCloses) {
  auto listener = Marovia::AdListenerManager::I();
  auto ad = std::make_shared<Ad>(Ad{"VIDEO", "N", 0.0});
  listener->OnAdShow(ad);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);  // queued, not handled inside the call
  Frames(1);
  // Muted from the frame that handles the show event until the one that handles the close event.
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  listener->OnAdClosed(ad);
  Frames(1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_EQ(module->Sent(C::MSG_Core_HandleBGM).size(), 1u);
  // The no-interstitial gift state is read after an interstitial only.
  EXPECT_EQ(std::count(module->queries.begin(), module->queries.end(), C::MSG_Core_IsUnlockGift), 0);
  // Closing an interstitial asks for the gift state once; the video closed above left the count at
  // zero.
  listener->OnAdClosed(std::make_shared<Ad>(Ad{"INTERSTITIAL", "N", 0.0}));
  Frames(1);
  EXPECT_EQ(std::count(module->queries.begin(), module->queries.end(), C::MSG_Core_IsUnlockGift), 1);
}

TEST_F(ADManagerTest, EventsQueuedWhenTheServiceIsGoneAreDropped) {
  auto listener = Marovia::AdListenerManager::I();
  listener->OnAdRevenue(std::make_shared<Ad>(Ad{"VIDEO", "N", 0.05}));
  // The event is already queued at this point, so the frame that follows must cope with a service
  // that no longer exists.
  scope->Dispose();
  Frames(1);
  EXPECT_TRUE(module->Events().empty());
}

TEST_F(ADManagerTest, AVideoResultArrivingAfterDisposalTellsNobody) {
  Script().adAnswer = platform::Delivery::Thread();
  ReadyAds();
  std::vector<bool> told;
  Ads().ShowIncentiveVideo("ad_seek", [&told](bool ok) { told.push_back(ok); });
  // Joining first makes sure the library has answered before the scope goes away. Without it the
  // test could pass just because the answer had not come yet.
  platform::SimRuntime::I().JoinThreads();
  scope->Dispose();
  Frames(2);
  // The callback isn't called at all, not even with false, so callers must not rely on an answer
  // after disposal.
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(module->LastParams("ad_ok") == nullptr);
}

TEST_F(ADManagerTest, VideoRevenueBucketsAndEveryRevenueEvent) {
  struct Case {
    double ecpm;
    std::optional<std::string> token;  // none: no revenue attribution sent
  };
  // A value takes the highest bucket it reaches: 0.095 counts as 0.09 and 0.0045 as 0.004. Below
  // the lowest bucket, 0.003 still sends the attribution message but with no token in it, while
  // zero revenue sends no such message. That is why the expected token is optional.
  const Case cases[] = {
      {0.25, K::video_revenue_0_1},   {0.1, K::video_revenue_0_1},     {0.095, K::video_revenue_0_09},
      {0.012, K::video_revenue_0_01}, {0.0045, K::video_revenue_0_004}, {0.005, K::video_revenue_0_005},
      {0.003, std::string()},         {0.0, std::nullopt},
  };
  // Set by hand because no video is shown here; the revenue event takes its placement from this
  // field.
  Ads().AdID = "ad_seek";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ecpm);
    module->Clear();
    Ads().ADRevenue(Ad{"VIDEO", "Net", c.ecpm});
    auto sent = module->Sent(C::MSG_Core_Track_AdjustUserEventWithRevenue);
    if (c.token) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sys::ArgAt<std::string>(sent[0], 0), "PlayerAdjustADRevenue");
      EXPECT_EQ(sys::ArgAt<std::string>(sent[0], 1), *c.token);
    } else {
      EXPECT_TRUE(sent.empty());
    }
    // The analytics event is sent for each value, zero included.
    EXPECT_EQ(module->Events(), std::vector<std::string>{"ad_revenue"});
    auto params = module->LastParams("ad_revenue");
    EXPECT_EQ(TextParam(params, "ad_id"), "ad_seek");
    EXPECT_EQ(TextParam(params, "ad_provider"), "Net");
    EXPECT_EQ(TextParam(params, "ad_type"), "video");
    EXPECT_EQ(std::any_cast<double>(*Param(params, "revenue")), c.ecpm);
  }
}

TEST_F(ADManagerTest, OtherAdvertKindsReportRevenueOnly) {
  // The placement name given here is what the revenue event below reports as "ad_id".
  Ads().ShowNativeAd("native_home", "pexo_native_ad_mrec", 300, 250, true, 10);
  EXPECT_TRUE(Ads().IsNativeShowing);
  // Stays false even while a native advert is showing, so it says nothing about what is on screen.
  EXPECT_FALSE(Ads().HasAd(AdType::NATIVE));
  Ads().ADRevenue(Ad{"NATIVE", "Net", 0.2});
  auto native = module->LastParams("ad_revenue");
  EXPECT_EQ(TextParam(native, "ad_id"), "native_home");
  EXPECT_EQ(TextParam(native, "ad_type"), "native");

  Ads().ADRevenue(Ad{"INTERSTITIAL", "Net", 0.2});
  auto inter = module->LastParams("ad_revenue");
  // The key must exist while its value is empty, a difference TextParam would hide.
  ASSERT_TRUE(Param(inter, "ad_id"));
  EXPECT_FALSE(Param(inter, "ad_id")->has_value());  // no interstitial placement is ever named
  EXPECT_EQ(TextParam(inter, "ad_type"), "interstitial");

  Ads().ADRevenue(Ad{"BANNER", "Net", 0.2});
  // The event is still sent for a banner, but with no parameters.
  EXPECT_EQ(module->LastParams("ad_revenue")->Count(), 0u);
  Ads().ADRevenue(Ad{"SOMETHING_NEW", "Net", 0.2});  // an unknown kind is no error
  EXPECT_EQ(module->LastParams("ad_revenue")->Count(), 0u);
  // Revenue attribution is tied to videos; none of the four other kinds above triggers it.
  EXPECT_TRUE(module->Sent(C::MSG_Core_Track_AdjustUserEventWithRevenue).empty());
  Ads().HideNativeAd();
  EXPECT_FALSE(Ads().IsNativeShowing);
}

TEST_F(ADManagerTest, EcpmMilestonesAtTheFifthAndEighthAdvert) {
  auto track = std::make_shared<Marovia::TrackSaveData>();
  // The handler returns the same shared object each time, so the test sees what the manager writes
  // into it. It must be registered before the first revenue call.
  Marovia::LNotificationCenter::I().Add(Marovia::LNotificationEventName::GetTrackData,
                                        std::function<std::any(const sys::Args&)>(
                                            [track](const sys::Args&) { return std::any(track); }));
  // Revenue is handled before the store counts the advert, so a count of 4 means the fifth.
  module->store->ADTIMES_ALL = 4;
  Ads().ADRevenue(Ad{"VIDEO", "Net", 0.045});
  // The milestone value is a thousand times the revenue: 0.045 becomes 45, which passes the step
  // at 30 but not the one at 50.
  EXPECT_DOUBLE_EQ(track->MaxEcpmCn, 45.0);
  EXPECT_EQ(module->Sent(C::MSG_Core_Track_SaveData).size(), 1u);
  EXPECT_EQ(module->Texts(C::MSG_Core_Track_AdjustUserEvent_CN), std::vector<std::string>{K::Video5AndEcmp30});

  module->Clear();
  module->store->ADTIMES_ALL = 5;
  Ads().ADRevenue(Ad{"VIDEO", "Net", 0.02});  // lower: nothing saved, and no milestone at the sixth
  EXPECT_DOUBLE_EQ(track->MaxEcpmCn, 45.0);
  EXPECT_TRUE(module->Sent(C::MSG_Core_Track_SaveData).empty());
  EXPECT_TRUE(module->Sent(C::MSG_Core_Track_AdjustUserEvent_CN).empty());

  module->Clear();
  module->store->ADTIMES_ALL = 7;
  Ads().ADRevenue(Ad{"VIDEO", "Net", 0.02});
  // The best value so far decides, not the current one: this advert's 20 would miss the step at
  // 30, but the stored 45 reaches it.
  EXPECT_EQ(module->Texts(C::MSG_Core_Track_AdjustUserEvent_CN), std::vector<std::string>{K::Video8AndEcmp30});
}

TEST(ADManagerTables, EcpmMilestoneTokens) {
  struct Case {
    int32_t count;
    double ecpm;
    std::string token;
  };
  // Steps include their lower edge and hold up to the next one: 79.9 still gives 50, 80 gives 80,
  // 149 gives 110, and 500 stays at the top step of 200. The count must be exactly 4 or 7; 5 and 8
  // give nothing even at 500.
  const Case cases[] = {
      {4, 29.99, ""},   {4, 30, K::Video5AndEcmp30},   {4, 79.9, K::Video5AndEcmp50}, {4, 80, K::Video5AndEcmp80},
      {4, 149, K::Video5AndEcmp110}, {4, 150, K::Video5AndEcmp150}, {4, 500, K::Video5AndEcmp200},
      {7, 200, K::Video8AndEcmp200}, {7, 50, K::Video8AndEcmp50},  {5, 500, ""}, {8, 500, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ADManager::EcpmMilestoneToken(c.count, c.ecpm), c.token) << c.count << " " << c.ecpm;
  }
}

TEST_F(ADManagerTest, CumulativeRevenueIsKeptAsInvariantTextAndBucketed) {
  Ads().AdjustADRevenue_USD(0.0);
  Ads().AdjustADRevenue_USD(-1.0);
  // Zero and negative amounts are dropped before a message is sent or the total is saved.
  EXPECT_TRUE(module->commands.empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("USDREVENUE"));

  Ads().AdjustADRevenue_USD(0.05);  // below the lowest bucket
  EXPECT_TRUE(module->Sent(C::MSG_Core_Track_AdjustUserEvent).empty());
  // The total is saved as text with a point as decimal sign, and is saved even when no bucket is
  // reached.
  EXPECT_EQ(PlayerPrefs::GetString("USDREVENUE"), "0.05");
  Ads().AdjustADRevenue_USD(0.06);
  // One price message per accepted amount, so the first call sent its own although it reached no
  // bucket.
  EXPECT_EQ(module->Sent(C::MSG_Core_Track_PayAndVideoPrice).size(), 2u);
  // The running total chooses the bucket: 0.05 plus 0.06 is 0.11, which reaches 0.1.
  EXPECT_EQ(module->Texts(C::MSG_Core_Track_AdjustUserEvent), std::vector<std::string>{K::usd_revenue_0_1});

  // The stored total wins over the running field (another run left it).
  PlayerPrefs::SetString("USDREVENUE", "1.45");
  module->Clear();
  Ads().AdjustADRevenue_USD(0.1);
  // 1.45 from the preferences plus 0.1. Had the field's earlier 0.11 been used, the total would be
  // 0.21.
  EXPECT_DOUBLE_EQ(Ads().revenue, 1.55);
  EXPECT_EQ(module->Texts(C::MSG_Core_Track_AdjustUserEvent), std::vector<std::string>{K::usd_revenue_1_5});
}

// Lower edges are inclusive: 0.09 belongs to its own bucket and 0.0899 to the one below. Under
// 0.004 for videos and 0.06 for the running total there is no token.
TEST(ADManagerTables, RevenueBucketEdges) {
  EXPECT_EQ(ADManager::VideoRevenueToken(0.09), K::video_revenue_0_09);
  EXPECT_EQ(ADManager::VideoRevenueToken(0.0899), K::video_revenue_0_08);
  EXPECT_EQ(ADManager::VideoRevenueToken(0.004), K::video_revenue_0_004);
  EXPECT_EQ(ADManager::VideoRevenueToken(0.0039), "");
  EXPECT_EQ(ADManager::UsdRevenueToken(1.2), K::usd_revenue_1_2);
  EXPECT_EQ(ADManager::UsdRevenueToken(0.15), K::usd_revenue_0_15);
  EXPECT_EQ(ADManager::UsdRevenueToken(0.06), K::usd_revenue_0_06);
  EXPECT_EQ(ADManager::UsdRevenueToken(0.0599), "");
}

// The call gets as far as one query to the module and then ends, without opening anything or
// leaving control data behind.
TEST_F(ADManagerTest, InterstitialsAreNeverShown) {
  Ads().ShowInterstitial("level_end");
  EXPECT_EQ(std::count(module->queries.begin(), module->queries.end(), C::MSG_Core_Read_InterstitialGiftIsTopUp), 1);
  EXPECT_EQ(Sdk()->CallCount("showAd"), 0);
  EXPECT_FALSE(Ads().IsInterstitialOpen());
  EXPECT_FALSE(Ads().ADCtrlInfo().has_value());
}

}  // namespace
}  // namespace adstest
