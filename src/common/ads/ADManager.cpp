/*
 * Offers rewarded videos to the game, keeps listeners told whether one is ready, and turns watched
 * adverts and their revenue into analytics events. ShowIncentiveVideo records the placement and
 * shows the video; the result comes back to OnVideoResult, which answers the caller, counts a
 * rewarded view and refreshes the readiness flag. Show, reward and revenue events arrive
 * separately through AdListenerManager. OnInit has to run first: it fetches the game module that
 * analytics pass through and enables the poll in Update. The bucket functions at the end are pure
 * lookups from a number to an event token.
 */
#include "common/ads/ADManager.h"

#include <stdexcept>
#include <utility>

#include "common/ads/ADJUST_KEY.h"
#include "common/ads/AdListenerManager.h"
#include "common/bridges/Pexo.h"
#include "common/events/LNotificationCenter.h"
#include "common/i18n/I18n.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/SavedRecords.h"
#include "common/time/TimeSystem.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "runtime/text/NumberFormat.h"
#include "runtime/text/NumberParse.h"

namespace Marovia {

using Brisel::Pexo::Ad;
using Brisel::Pexo::AdResult;
using Brisel::Pexo::AdType;
using Brisel::Pexo::Pexo;
using engine::PlayerPrefs;

namespace {

// The advert's kind; an advert of a kind this game does not know counts as none of them.
std::optional<AdType> KindOf(const Ad& ad) {
  // Type() reports an unknown kind by throwing invalid_argument. The empty optional compares
  // unequal to each AdType, so the event handlers' tests simply fail and no exception leaves them.
  try {
    return ad.Type();
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

// A read of the game module that is only for analytics must not cost the player the reward.
template <class F>
void ForAnalytics(const char* what, F&& f) {
  // Only logic_error and its subclasses, such as invalid_argument, are caught and logged; anything
  // else still reaches the caller. What f did before throwing stays done.
  try {
    f();
  } catch (const std::logic_error& e) {
    engine::Debug::LogError(std::string("ADManager: ") + what + ": " + e.what());
  }
}

}  // namespace

// Without a scope the gateway stays null; the methods below test for that and skip their calls to
// it, so videos can still be shown. MinValue stands for "no video rewarded yet". _isReady is set
// last because Update does nothing until then.
void ADManager::OnInit() {
  SetGameStartTime();
  _lastIncentiveDate = sys::DateTime::MinValue();
  Vosk::ILifeScope* scope = ThisScope();
  _commonModuleManager = scope ? scope->Get<CommonModuleManager>(true) : nullptr;
  AdListenerManager::I()->SetManager(this, _commonModuleManager);
  _paramsDic = std::make_shared<TrackParameters>();
  _isReady = true;
}

// Clearing the flag stops the poll, and with the listeners removed a late notification reaches
// nobody.
void ADManager::Disposeable(bool) {
  _isReady = false;
  _incentiveListener.RemoveAll();
}

// Asks the bridge only while the stored flag is false and somebody listens, so the poll can turn
// the flag on but leaves turning it off to other methods. With frames of 0.4 s the third one
// reaches 1.2 and asks; the timer then restarts from 0, not from the surplus 0.2.
void ADManager::Update(float deltaTime) {
  if (!_isReady || _hasVideo || _incentiveListener.Empty()) return;
  _incentiveAdTimmer += deltaTime;
  if (_incentiveAdTimmer < IncentiveAdTimeCold) return;
  _incentiveAdTimmer = 0.0f;
  bool ready = HasVideo();
  // Listeners are told before the flag is stored, so one that reads HasIncentiveVideo() during the
  // call still gets the old value.
  if (ready != _hasVideo) NotifyListeners(ready);
  _hasVideo = ready;
}

bool ADManager::HasVideo() const { return Pexo::HasAd(AdType::VIDEO); }

bool ADManager::HasAd(AdType adType) const { return adType == AdType::NATIVE ? false : Pexo::HasAd(adType); }

void ADManager::SetHasIncentiveVideo(bool value) {
  if (value != _hasVideo) NotifyListeners(value);
  _hasVideo = value;
}

// An empty action is ignored and leaves an earlier listener of that key in place. The notification
// carries the bridge's live answer without storing it, so if a video is ready while the flag is
// still false, a later poll can report true once more.
void ADManager::AddIncentiveListener(const sys::EventKey& key, std::function<void(bool)> action) {
  if (!action) return;
  _incentiveListener.Set(key, std::move(action));
  NotifyListeners(HasVideo());
}

void ADManager::RemoveIncentiveListener(const sys::EventKey& key) { _incentiveListener.Remove(key); }

void ADManager::ClearIncentiveListener() { _incentiveListener.RemoveAll(); }

void ADManager::ShowIncentiveVideo(const std::string& adID, std::function<void(bool)> action) {
  // Kept in a member because ADShow and ADRevenue read it later for their ad_id.
  AdID = adID;
  // Asked once, so that the tracked has_ad or no_ad agrees with the path taken below.
  bool ready = HasVideo();
  auto& params = Params();
  params->Add("ad_id", std::string(AdID));
  params->Add("flags", std::string(ready ? "has_ad" : "no_ad"));
  params->Add("ad_type", std::string("video"));
  TrackEvent("ad_call", params);
  // The caller is answered before this method returns. The toast appears only when the network is
  // available, and shows the text key itself when no text is found for it.
  if (!ready) {
    if (action) action(false);
    if (Pexo::CheckNetworkAvailable() && _commonModuleManager) {
      _commonModuleManager->ShowToast(
          StagioSDK::I18n::Instance().GetTextOrNull(NoVideoTipsKey).value_or(NoVideoTipsKey));
    }
    return;
  }
  NotifyListeners(true);
  if (_hasVideo) NotifyListeners(false);
  // A false flag lets Update poll for the next video; the timer reset at the end makes it wait a
  // full second first.
  _hasVideo = false;
  // The callback may outlive this service, so it tests this handle before touching a member. If
  // the service has gone, the caller's action is not run either.
  engine::Ref<ADManager> alive(this);
  Pexo::ShowAd(AdType::VIDEO, [this, alive, action = std::move(action)](AdResult result) {
    if (alive) OnVideoResult(result, action);
  });
  _incentiveAdTimmer = 0.0f;
}

// Answers the caller before the view is counted, so an action that reads the counters sees them
// without this video. A result other than REWARD is answered with false and not counted.
void ADManager::OnVideoResult(AdResult result, const std::function<void(bool)>& action) {
  TrackGameTime();
  if (result == AdResult::REWARD) {
    if (action) action(true);
    if (_commonModuleManager) _commonModuleManager->IncentiveVideoComplete();
    _lastIncentiveDate = TimeSystem::GetLocalTime();
    CountWatchedAd();
  } else {
    if (action) action(false);
  }
  // A changed readiness is told twice, by the comparison and again by the last call, so listeners
  // must accept repeated values.
  bool ready = HasVideo();
  if (ready != _hasVideo) NotifyListeners(ready);
  _hasVideo = ready;
  NotifyListeners(_hasVideo);
}

void ADManager::TrackGameTime() {
  if (!_commonModuleManager) return;
  ForAnalytics("game time", [this] {
    int64_t minutes = _commonModuleManager->GameTimeForMinute();
    // The preference only marks that the first time was reported; its stored 0 is not a game time.
    // If GameTimeForMinute throws, the marker stays unset and the first time is reported after a
    // later video.
    if (!PlayerPrefs::HasKey(FirstAdGameTimeKey)) {
      SetUserProperty(FirstAdGameTimeKey, minutes);
      PlayerPrefs::SetInt(FirstAdGameTimeKey, 0);
    }
    SetUserProperty(LatestAdGameTimeKey, minutes);
  });
}

void ADManager::CountWatchedAd() {
  // Has to come before the switch, which reads ADTIMES_ALL as this call leaves it.
  if (_commonModuleManager) _commonModuleManager->SetStoreRecordDataAdTimes();
  int32_t sum = PlayerPrefs::GetInt(SumVideoKey, 0) + 1;
  PlayerPrefs::SetInt(SumVideoKey, sum);
  SetUserProperty(SumVideoKey, sum);
  AdjustEvent(ADJUST_KEY::video_end_total);
  AdjustEvent_CN(ADJUST_KEY::cn_video_end_every);
  const StoreRecordData* store = _commonModuleManager ? _commonModuleManager->StoreRecordData.get() : nullptr;
  // Matches exact counts of ADTIMES_ALL, not the sum_video preference raised above. A missing
  // record gives 0, which fits no case.
  switch (store ? store->ADTIMES_ALL : 0) {
    case 8:
      AdjustEvent(ADJUST_KEY::video_end_8);
      break;
    case 10:
      AdjustEvent_CN(ADJUST_KEY::cn_video_end_10);
      AdjustEvent(ADJUST_KEY::video_end_10);
      break;
    case 12:
      AdjustEvent_CN(ADJUST_KEY::cn_video_end_12);
      AdjustEvent(ADJUST_KEY::video_end_12);
      break;
    case 14:
      AdjustEvent(ADJUST_KEY::video_end_14);
      break;
    case 17:
      AdjustEvent(ADJUST_KEY::video_end_17);
      break;
    case 20:
      AdjustEvent(ADJUST_KEY::video_end_20);
      break;
    case 25:
      AdjustEvent(ADJUST_KEY::video_end_25);
      break;
    default:
      break;
  }
}

// The placement is not used. A logic_error from the question is logged and does not reach the
// caller.
void ADManager::ShowInterstitial(const std::string&) {
  if (!_commonModuleManager) return;
  ForAnalytics("interstitial offer", [this] { (void)_commonModuleManager->InterstitialGiftIsTopUp(); });
}

void ADManager::ShowNativeAd(const std::string& adId, const std::string& layoutName, int32_t width, int32_t height,
                             bool alignBottom, int32_t marginVertical) {
  // ADRevenue reads this as the native advert's ad_id. HideNativeAd leaves it set, so revenue
  // reported after hiding still carries it.
  _nativeId = adId;
  IsNativeShowing = true;
  Pexo::ShowNativeAdCenterHorizontal(layoutName, width, height, alignBottom, marginVertical);
}

void ADManager::HideNativeAd() {
  IsNativeShowing = false;
  Pexo::HideNativeAd();
}

void ADManager::SetGameStartTime() { _gameStartTime = TimeSystem::GetLocalTime(); }

// ---- analytics ----

void ADManager::SetUserProperty(const std::string& key, std::any value) {
  // Like the other forwarding methods here, drops the call silently when there is no gateway.
  if (_commonModuleManager) _commonModuleManager->TrackSetUserProperty(key, std::move(value));
}

void ADManager::AdjustEvent(const std::string& key) {
  if (_commonModuleManager) _commonModuleManager->TrackAdjustEvent(key);
}

void ADManager::AdjustEvent_CN(const std::string& key) {
  if (_commonModuleManager) _commonModuleManager->TrackAdjustEvent_CN(key);
}

void ADManager::TrackEvent(const std::string& key, const TrackParametersPtr& parameters) {
  if (_commonModuleManager) _commonModuleManager->TrackEvent(key, parameters);
}

void ADManager::AdjustUserEvent(const std::string& key) {
  if (_commonModuleManager) _commonModuleManager->TrackAdjustUserEvent(key);
}

void ADManager::AdjustUserEventWithRevenue(const std::string& revenueAdjust, const std::string& key) {
  if (_commonModuleManager) _commonModuleManager->TrackAdjustUserEventWithRevenue(revenueAdjust, key);
}

// Hands out one shared map, so a half-filled event is lost if Params() is called again before its
// TrackEvent. The null test covers use before OnInit.
const TrackParametersPtr& ADManager::Params() {
  if (!_paramsDic) _paramsDic = std::make_shared<TrackParameters>();
  _paramsDic->Clear();
  return _paramsDic;
}

// ---- advert events ----

void ADManager::ADShow(const Ad& ad) {
  if (KindOf(ad) != AdType::VIDEO) return;
  auto& params = Params();
  params->Add("ad_id", std::string(AdID));
  params->Add("ad_provider", std::string(ad.networkName));
  params->Add("ad_type", std::string("video"));
  TrackEvent("ad_show", params);
}

// Only reports the event; the view is counted when the result callback reaches CountWatchedAd.
void ADManager::ADRewarded(const Ad& ad) {
  if (KindOf(ad) != AdType::VIDEO) return;
  auto& params = Params();
  params->Add("ad_provider", std::string(ad.networkName));
  params->Add("ad_type", std::string("video"));
  TrackEvent("ad_ok", params);
}

// The ecpm field is used as the revenue of a single advert: 0.05 takes the video_revenue_0_05
// token and becomes 50 per thousand in EcpmMilestones. A video with zero revenue still sends
// ad_revenue, but no bucket or milestone event.
void ADManager::ADRevenue(const Ad& ad) {
  auto& params = Params();
  const double value = ad.ecpm;
  const std::optional<AdType> kind = KindOf(ad);
  if (kind == AdType::VIDEO) {
    params->Add("ad_id", std::string(AdID));
    params->Add("ad_provider", std::string(ad.networkName));
    params->Add("ad_type", std::string("video"));
    params->Add("revenue", value);
    if (value > 0) {
      AdjustUserEventWithRevenue(ADJUST_KEY::PlayerAdjustADRevenue, VideoRevenueToken(value));
      EcpmMilestones(value);
    }
  } else if (kind == AdType::INTERSTITIAL) {
    // No placement is kept for interstitials, so the key is present with an empty value.
    params->Add("ad_id", std::any());
    params->Add("ad_provider", std::string(ad.networkName));
    params->Add("ad_type", std::string("interstitial"));
    params->Add("revenue", value);
  } else if (kind == AdType::NATIVE) {
    params->Add("ad_id", std::string(_nativeId));
    params->Add("ad_provider", std::string(ad.networkName));
    params->Add("ad_type", std::string("native"));
    params->Add("revenue", value);
  }
  TrackEvent("ad_revenue", params);
}

// Keeps the highest value so far and saves only when it rises. The token follows that maximum, not
// this advert: with a maximum of 80, a count of 4 and a new value of 50, Video5AndEcmp80 is sent.
void ADManager::EcpmMilestones(double revenueValue) {
  auto track = LNotificationCenter::I().Call<std::shared_ptr<TrackSaveData>>(LNotificationEventName::GetTrackData);
  if (!track) return;
  const double ecpm = revenueValue * 1000.0;
  if (track->MaxEcpmCn < ecpm) {
    track->MaxEcpmCn = ecpm;
    if (_commonModuleManager) _commonModuleManager->TrackSaveData();
  }
  const StoreRecordData* store = _commonModuleManager ? _commonModuleManager->StoreRecordData.get() : nullptr;
  std::string token = EcpmMilestoneToken(store ? store->ADTIMES_ALL : 0, track->MaxEcpmCn);
  if (!token.empty() && _commonModuleManager) _commonModuleManager->TrackAdjustUserEvent_CN(token);
}

void ADManager::AdjustADRevenue_USD(double value) {
  if (value <= 0) return;
  if (_commonModuleManager) _commonModuleManager->PayAndVideoPrice(value);
  // A readable stored total wins over the member, so the sum carries on across runs. With 0.45
  // stored, a value of 0.1 gives 0.55, which falls in usd_revenue_0_5.
  double total = revenue;
  if (PlayerPrefs::HasKey(USDREVENUE)) {
    double stored = 0;
    if (sys::TryParseDouble(PlayerPrefs::GetString(USDREVENUE), stored)) {
      total = stored;
    } else {
      engine::Debug::LogWarning("ADManager: the stored advert revenue is not a number; the running total is used");
    }
  }
  total += value;
  revenue = total;
  PlayerPrefs::SetString(USDREVENUE, sys::ToString(total));
  std::string token = UsdRevenueToken(total);
  if (!token.empty()) AdjustUserEvent(token);
}

// ---- bucket tables ----

std::string ADManager::VideoRevenueToken(double value) {
  struct Bucket {
    double from;
    const char* token;
  };
  static const Bucket buckets[] = {
      {0.1, ADJUST_KEY::video_revenue_0_1},     {0.09, ADJUST_KEY::video_revenue_0_09},
      {0.08, ADJUST_KEY::video_revenue_0_08},   {0.07, ADJUST_KEY::video_revenue_0_07},
      {0.06, ADJUST_KEY::video_revenue_0_06},   {0.05, ADJUST_KEY::video_revenue_0_05},
      {0.04, ADJUST_KEY::video_revenue_0_04},   {0.03, ADJUST_KEY::video_revenue_0_03},
      {0.02, ADJUST_KEY::video_revenue_0_02},   {0.01, ADJUST_KEY::video_revenue_0_01},
      {0.005, ADJUST_KEY::video_revenue_0_005}, {0.004, ADJUST_KEY::video_revenue_0_004},
  };
  // The first match wins, so the rows must run from highest to lowest: 0.0095 fails 0.01 and stops
  // at 0.005. With the lowest row first, each value from 0.004 up would get that row's token.
  for (const Bucket& b : buckets)
    if (value >= b.from) return b.token;
  return std::string();
}

std::string ADManager::UsdRevenueToken(double total) {
  struct Bucket {
    double from;
    const char* token;
  };
  static const Bucket buckets[] = {
      {1.5, ADJUST_KEY::usd_revenue_1_5},   {1.2, ADJUST_KEY::usd_revenue_1_2},  {0.9, ADJUST_KEY::usd_revenue_0_9},
      {0.7, ADJUST_KEY::usd_revenue_0_7},   {0.5, ADJUST_KEY::usd_revenue_0_5},  {0.3, ADJUST_KEY::usd_revenue_0_3},
      {0.2, ADJUST_KEY::usd_revenue_0_2},   {0.15, ADJUST_KEY::usd_revenue_0_15}, {0.1, ADJUST_KEY::usd_revenue_0_1},
      {0.06, ADJUST_KEY::usd_revenue_0_06},
  };
  // The same descending scan: a total of 0.18 fails 0.2 and takes the 0.15 row.
  for (const Bucket& b : buckets)
    if (total >= b.from) return b.token;
  return std::string();
}

std::string ADManager::EcpmMilestoneToken(int32_t adTimesAll, double maxEcpm) {
  // The fifth advert counts 4 and the eighth 7 when its revenue arrives: the count follows the reward.
  static const char* const fifth[] = {ADJUST_KEY::Video5AndEcmp30,  ADJUST_KEY::Video5AndEcmp50,
                                      ADJUST_KEY::Video5AndEcmp80,  ADJUST_KEY::Video5AndEcmp110,
                                      ADJUST_KEY::Video5AndEcmp150, ADJUST_KEY::Video5AndEcmp200};
  static const char* const eighth[] = {ADJUST_KEY::Video8AndEcmp30,  ADJUST_KEY::Video8AndEcmp50,
                                       ADJUST_KEY::Video8AndEcmp80,  ADJUST_KEY::Video8AndEcmp110,
                                       ADJUST_KEY::Video8AndEcmp150, ADJUST_KEY::Video8AndEcmp200};
  // Index i ties a threshold to its token in both tables, so the three arrays must keep the same
  // length and order.
  static const double from[] = {30, 50, 80, 110, 150, 200};
  const char* const* table = adTimesAll == 4 ? fifth : adTimesAll == 7 ? eighth : nullptr;
  if (!table) return std::string();
  // Starts at the last index of the six. A count of 4 with a best of 120 fails 200 and 150 and
  // stops at i = 3, giving Video5AndEcmp110.
  for (int i = 5; i >= 0; --i)
    if (maxEcpm >= from[i]) return table[i];
  return std::string();
}

ADManager::ADManager() = default;
ADManager::~ADManager() = default;

}  // namespace Marovia
