#pragma once
// The game's bridge to the maker's advert, analytics and remote-parameter library and its three
// side libraries (the user's age, the first advert's value, campaign and advertising id). The
// receiver object "Pexo" takes the answers "OnResult", advert events "OnAdEvent" and the end of
// the library's launch flow "OnLaunchFlowComplete". Off the device every operation returns its
// default and requests with callbacks stay pending.
#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "common/bridges/Actions.h"
#include "common/bridges/AdEventSink.h"
#include "common/bridges/AdRecords.h"
#include "common/bridges/BridgePolicies.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "runtime/core/Event.h"

namespace Brisel::Pexo {

using Unit = Brisel::Unit;
using PexoActions = Brisel::Actions<Brisel::PexoCopy>;
using PexoFlatten = Brisel::Flatten<Brisel::PexoCopy>;

class Pexo : public engine::MonoBehaviour {
 public:
  static constexpr const char* ReceiverName = "Pexo";
  static constexpr const char* NativeAdLayoutMrec = "pexo_native_ad_mrec";
  static constexpr const char* NativeAdLayoutBanner = "pexo_native_ad_banner";

  // The receiver; created (with Init) on first use.
  static Pexo* Instance();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Launch flow.
  static void SetOnLaunchCompleteAction(std::function<void()> action);
  static bool IsLaunchComplete();
  static void SetAdListener(std::shared_ptr<AdListener> listener);
  static std::shared_ptr<AdListener> GetAdListener();

  // Adverts.
  static bool HasAd(AdType type);
  static void ShowAd(AdType type, std::function<void(AdResult)> callback = nullptr);
  static void HideBanner();
  static void ShowNativeAd(const std::string& layoutName, const engine::RectInt& rect);
  static void ShowNativeAdCenterHorizontal(const std::string& layoutName, int32_t width, int32_t height,
                                           bool alignBottom, int32_t marginVertical);
  static void HideNativeAd();
  static void DisableAd(std::optional<AdType> type = std::nullopt);
  static void SkipSplashAdOnce();
  static int32_t GetBannerHeight();
  static bool HasAdCard();
  static void ShowAdCard(const std::string& sceneId, const std::string& areaId);
  static void ShowAdDebugger();

  // Analytics and remote parameters. `parameters` is a JSON object (or null / empty).
  static void TrackEvent(EventEndPoint endPoint, const std::string& key, const sys::Json& parameters = {});
  // The same with the parameters already as compact JSON text (the empty text: none).
  static void TrackEventText(EventEndPoint endPoint, const std::string& key, const std::string& json);
  // The value as text (booleans "True"/"False"); another type raises std::invalid_argument
  // "only support primitive type" and nothing is sent.
  static void SetUserProperty(EventEndPoint endPoint, const std::string& key, const std::any& value);
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, std::any>)
  static void SetUserProperty(EventEndPoint endPoint, const std::string& key, T&& value) {
    SetUserProperty(endPoint, key, sys::Box(std::forward<T>(value)));
  }
  static std::string GetChannel();
  static std::string GetOnlineParam(const std::string& key);
  static bool CheckNetworkAvailable();
  static std::string GetUniqueId();
  static engine::Rect safeArea();

  // Pages and dialogs.
  static void ShowPrivatePolicy();
  static void ShowTerms();
  static void ShowFeedback();
  static void ShowFeedbackTips();
  static void ShowRateDialog(bool isPublicRelease, int32_t rateThreshold);
  static void Rate();
  static void VerifyPurchase(const Purchase& purchase);
  static void LogCustom(const std::string& message);
  static void ReportException(const std::string& message);
  static void SetAutoCollectException(bool enable);
  static bool IsAutoCollectException();
  static void ShowRealNameAuthDialog(std::function<void(std::shared_ptr<RealNameResult>)> callback);
  static bool IsGameTime();
  static bool CheckGameTime(std::function<void()> onExit);
  static void ShowSchoolAgeDialog(int32_t age, std::function<void()> onDismiss);
  static void Exit(std::function<void()> onExit);
  static void QuitApp();

  // Side libraries.
  static int32_t GetUserAge();
  static float GetFirstEcpm();
  // The callback may run on the attribution library's thread.
  static void GetCampaign(std::function<void(const std::string&)> callback);
  static void GetAdjustId(std::function<void(const std::string&)> callback);

  // Messages (also callable directly).
  void OnResult(const std::string& text);
  void OnAdEvent(const std::string& text);
  void OnLaunchFlowComplete(const std::string& text);

 private:
  void Init();
  void OnLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);

  std::shared_ptr<AdEventSink> sink_ = std::make_shared<AdEventSink>();
  std::mutex mutex_;
  std::function<void()> launchCompleteAction;
  bool isLaunchComplete = false;
  bool isAutoCollectException = true;
  std::string lastErrorMessage;
  sys::Subscription logSubscription_;
};

}  // namespace Brisel::Pexo
