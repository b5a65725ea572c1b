#pragma once
// The game's advert service: rewarded videos for a named placement, readiness polling for the
// callers that show an advert button, counting of watched adverts, advert analytics and revenue
// milestones. The adverts come from the Pexo bridge; its advert events reach this service on the
// main thread through AdListenerManager. No interstitial advert is ever shown.
//
// Readiness listeners are keyed (owner, name): adding the same key again replaces the earlier one.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "common/bridges/AdRecords.h"
#include "common/module/ModuleMessageTypes.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/core/Event.h"
#include "runtime/time/DateTime.h"

namespace Marovia {

class CommonModuleManager;

class ADManager : public Vosk::AbstractExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(ADManager, "Marovia.ADManager", Vosk::AbstractExecutor, Vosk::IUpdate)
  ADManager();
  ~ADManager() override;
 public:
  static constexpr float IncentiveAdTimeCold = 1.0f;
  static constexpr const char* USDREVENUE = "USDREVENUE";
  static constexpr const char* FirstAdGameTimeKey = "first_ad_game_time";
  static constexpr const char* LatestAdGameTimeKey = "latest_ad_game_time";
  static constexpr const char* SumVideoKey = "sum_video";
  static constexpr const char* NoVideoTipsKey = "Shop_des_tips";

  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }
  // The readiness poll.
  void Update(float deltaTime) override;

  // `action` gets true after a rewarded result, false otherwise (at once when no video is ready).
  void ShowIncentiveVideo(const std::string& adID, std::function<void(bool)> action);
  bool HasVideo() const;
  // Native adverts are never reported ready.
  bool HasAd(Brisel::Pexo::AdType adType) const;

  bool HasIncentiveVideo() const { return _hasVideo; }
  // A different value is first told to the listeners, then stored.
  void SetHasIncentiveVideo(bool value);
  // Replaces the listener of that key, then tells every listener the current readiness.
  void AddIncentiveListener(const sys::EventKey& key, std::function<void(bool)> action);
  void RemoveIncentiveListener(const sys::EventKey& key);
  void ClearIncentiveListener();
  size_t IncentiveListenerCount() const { return _incentiveListener.Count(); }

  // Asks whether the no-interstitial offer was bought and shows nothing.
  void ShowInterstitial(const std::string& adId);
  void ShowNativeAd(const std::string& adId, const std::string& layoutName, int32_t width, int32_t height,
                    bool alignBottom, int32_t marginVertical);
  void HideNativeAd();
  void SetGameStartTime();
  std::any ADCtrlInfo() const { return {}; }
  bool IsInterstitialOpen() const { return false; }

  // Analytics through the gateway.
  void SetUserProperty(const std::string& key, std::any value);
  void AdjustEvent(const std::string& key);
  void AdjustEvent_CN(const std::string& key);
  void TrackEvent(const std::string& key, const TrackParametersPtr& parameters);
  void AdjustUserEvent(const std::string& key);
  void AdjustUserEventWithRevenue(const std::string& revenueAdjust, const std::string& key);
  // Cumulative revenue milestones (kept in the preference "USDREVENUE").
  void AdjustADRevenue_USD(double revenue);

  // Advert events, called by AdListenerManager on the main thread.
  void ADShow(const Brisel::Pexo::Ad& ad);
  void ADRewarded(const Brisel::Pexo::Ad& ad);
  void ADRevenue(const Brisel::Pexo::Ad& ad);

  // The token of a revenue bucket ("" below the lowest).
  static std::string VideoRevenueToken(double revenue);
  static std::string UsdRevenueToken(double total);
  // The milestone token for the advert count and the best revenue per thousand ("" for none).
  static std::string EcpmMilestoneToken(int32_t adTimesAll, double maxEcpm);

  std::string AdID;
  bool IsNativeShowing = false;
  double revenue = 0;

  const sys::DateTime& GameStartTime() const { return _gameStartTime; }
  const sys::DateTime& LastIncentiveDate() const { return _lastIncentiveDate; }

 protected:
  void Disposeable(bool disposing) override;

 private:
  void OnVideoResult(Brisel::Pexo::AdResult result, const std::function<void(bool)>& action);
  void TrackGameTime();
  void CountWatchedAd();
  void EcpmMilestones(double revenueValue);
  // The reused parameter map, emptied for the next event.
  const TrackParametersPtr& Params();
  void NotifyListeners(bool value) { _incentiveListener.Invoke(value); }

  CommonModuleManager* _commonModuleManager = nullptr;
  bool _isReady = false;
  float _incentiveAdTimmer = 0.0f;
  bool _hasVideo = false;
  sys::DateTime _gameStartTime;
  sys::DateTime _lastIncentiveDate;
  sys::Event<bool> _incentiveListener;
  std::string _nativeId;
  TrackParametersPtr _paramsDic;
  // Guards result callbacks that arrive after this service is gone.
};

}  // namespace Marovia
