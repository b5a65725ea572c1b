/*
 * Carries advert events over to the main thread and passes them to the advert service there. Each
 * handler wraps its work in Queue, which runs it only if this listener still exists; the work then
 * asks Service for the advert service and skips its part when there is none. SetManager has to be
 * called before events can reach the service.
 */
#include "common/ads/AdListenerManager.h"

#include <stdexcept>
#include <string>

#include "common/ads/ADManager.h"
#include "common/audio/AudioManager.h"
#include "common/module/CommonModuleManager.h"
#include "engine/core/Debug.h"
#include "runtime/core/StaticState.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace Marovia {

using Brisel::Pexo::Ad;
using Brisel::Pexo::AdType;

namespace {

// An unknown kind counts as no match, so the closing handler carries on without an exception.
bool IsKind(const Ad& ad, AdType kind) {
  try {
    return ad.Type() == kind;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace

std::shared_ptr<AdListenerManager> AdListenerManager::I() {
  // Advert events may ask from the library's thread: one first use at a time.
  static std::mutex creating;
  std::lock_guard<std::mutex> lock(creating);
  // The returned pointer shares ownership with the managed instance, so a holder keeps the
  // listener alive.
  return ManagerInstance<AdListenerManager>::I().shared_from_this();
}

void AdListenerManager::SetManager(ADManager* adManager, CommonModuleManager* commonModuleManager) {
  _adManager = engine::Ref<ADManager>(adManager);
  _commonModuleManager = engine::Ref<CommonModuleManager>(commonModuleManager);
}

// Warns only when the service existed and was destroyed; before SetManager it returns null
// quietly.
ADManager* AdListenerManager::Service(const char* event) const {
  ADManager* service = _adManager.Get();
  if (!service && _adManager.IsDestroyed())
    engine::Debug::LogWarning(std::string("AdListenerManager: ") + event + " after the advert service has gone; ignored");
  return service;
}

template <class F>
void AdListenerManager::Queue(F work) {
  // A weak pointer, so that queued work does not prolong the listener's life.
  std::weak_ptr<AdListenerManager> weak = weak_from_this();
  Stagio_Tools::Components::MainThreadDispatch::InvokeAsync([weak, work = std::move(work)]() mutable {
    if (auto self = weak.lock()) work(*self);
  });
}

void AdListenerManager::OnAdShow(const std::shared_ptr<Ad>& ad) {
  // Capturing the shared pointer keeps the advert alive until the main thread handles it.
  Queue([ad](AdListenerManager& self) {
    // Comes before the service test, so the audio pauses even when the service has gone;
    // OnAdClosed resumes it just as unconditionally.
    AudioManager::Pause();
    ADManager* service = self.Service("OnAdShow");
    if (service && ad) service->ADShow(*ad);
  });
}

void AdListenerManager::OnAdClicked(const std::shared_ptr<Ad>&) {
  Queue([](AdListenerManager&) {});
}

void AdListenerManager::OnAdClosed(const std::shared_ptr<Ad>& ad) {
  Queue([ad](AdListenerManager& self) {
    AudioManager::Resume();
    // The game module's side goes with the advert service's scope.
    CommonModuleManager* gateway = self.Service("OnAdClosed") ? self._commonModuleManager.Get() : nullptr;
    if (!gateway) return;
    // Runs after Resume, and only while both the advert service and the game module exist.
    gateway->HandleBGM();
    if (ad && IsKind(*ad, AdType::INTERSTITIAL)) {
      // Read for its side of the game module only; the answer changes nothing here.
      try {
        (void)gateway->IsUnlockGift();
      } catch (const std::logic_error& e) {
        engine::Debug::LogError(std::string("AdListenerManager: ") + e.what());
      }
    }
  });
}

void AdListenerManager::OnAdRewarded(const std::shared_ptr<Ad>& ad) {
  Queue([ad](AdListenerManager& self) {
    ADManager* service = self.Service("OnAdRewarded");
    if (service && ad) service->ADRewarded(*ad);
  });
}

void AdListenerManager::OnAdRevenue(const std::shared_ptr<Ad>& ad) {
  Queue([ad](AdListenerManager& self) {
    ADManager* service = self.Service("OnAdRevenue");
    if (service && ad) service->ADRevenue(*ad);
  });
}

}  // namespace Marovia
