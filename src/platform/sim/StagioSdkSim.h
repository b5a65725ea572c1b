#pragma once
// The maker's advert, analytics and remote-parameter library (one object created with no
// arguments). By default: init() starts the launch flow, which ends after a short delay with the
// message "OnLaunchFlowComplete" to "Pexo"; rewarded videos and interstitials are ready a little
// after init and after each show; a shown advert sends its events (OnAdShown, OnAdRevenue,
// OnAdRewarded for videos, OnAdClosed) to the advert listener, or as "OnAdEvent" messages when no
// listener is set, and then its result ("REWARD", "COMPLETE" or "FAIL") as "OnResult" to "Pexo".
// Remote parameters, the channel and the delays come from the platform settings file.
#include <map>
#include <string>
#include <vector>

#include "platform/sim/SimLibrary.h"

namespace platform {

struct StagioEvent {
  std::string endPoint;
  std::string key;
  std::string json;
};

struct StagioState {
  std::mutex mutex;
  struct Script {
    Delivery launchFlow = Delivery::Seconds(1.0);  // from init() to the end of the launch flow
    bool launchFlowEnds = true;
    double adLoadSeconds = 2.0;               // until an advert is ready again
    bool adsAvailable = true;                 // false: no fill, hasAd stays false
    Delivery adAnswer = Delivery::Frames(2);  // from showAd to the events and the result
    std::string videoResult = "REWARD";       // answer of a shown rewarded video
    std::string interstitialResult = "COMPLETE";
    bool eventsAsMessages = false;  // send events as messages even with a listener
    std::string networkName = "SimNetwork";
    double ecpm = 0.012;
    std::string channel = "GooglePlay";
    std::string uniqueId;
    std::string safeArea;  // "x-y-width-height"; "" for the engine's own
    bool networkAvailable = true;
    bool gameTime = true;  // false: checkGameTime answers "exit" after `dialogAnswer`
    int32_t bannerHeight = 0;
    bool hasAdCard = false;
    Delivery dialogAnswer = Delivery::Frames(1);  // exit, school-age and real-name dialogs
    std::map<std::string, std::string> onlineParams;
  } script;

  // Records.
  bool initialized = false;
  bool launchFlowComplete = false;
  std::shared_ptr<AndroidJavaProxy> listener;
  std::map<std::string, int64_t> readyAtTicks;  // advert type -> monotonic ticks
  std::vector<StagioEvent> events;
  std::map<std::string, std::string> userProperties;  // "endPoint/key" -> value
  std::vector<std::string> reportedExceptions;
  std::vector<std::string> customLogs;
  std::vector<std::string> verifiedPurchases;  // JSON as sent; never logged
  std::vector<std::string> adsShown;           // advert types in show order
  std::vector<std::string> pagesShown;         // the library's own pages opened (terms, feedback ...), by call
};

class StagioSdkSim : public SimLibrary<StagioState> {
 public:
  static constexpr const char* ClassName = "com.brisel.pexo_stagio.StagioSdk";
  static constexpr const char* ListenerInterface = "com.brisel.pexo_stagio.StagioSdk$OnAdEventListener";
  static constexpr const char* Receiver = "Pexo";

  StagioSdkSim();
  // Lets go of the game's listeners, so that a listener holding the library's objects is freed.
  ~StagioSdkSim() override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->listener.reset();
  }
  static StagioSdkSim& Get();

  // The object the game created (null before).
  std::shared_ptr<JavaObjectImpl> Instance() const;
  // Sends an advert event as the library does (through the listener, or as a message).
  void SendAdEvent(const std::string& eventName, const std::string& adType);
  // Ends the launch flow now (tests that hold it back with launchFlowEnds = false).
  void CompleteLaunchFlow();

 private:
  std::shared_ptr<JavaObjectImpl> MakeObject();
  std::weak_ptr<JavaObjectImpl> instance_;
};

}  // namespace platform
