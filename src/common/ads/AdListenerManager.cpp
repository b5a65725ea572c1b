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
  return ManagerInstance<AdListenerManager>::I().shared_from_this();
}

void AdListenerManager::SetManager(ADManager* adManager, CommonModuleManager* commonModuleManager) {
  _adManager = adManager;
  _commonModuleManager = commonModuleManager;
}

void AdListenerManager::ForgetManager(const ADManager* adManager) {
  if (_adManager != adManager) return;
  _adManager = nullptr;
  _commonModuleManager = nullptr;
}

template <class F>
void AdListenerManager::Queue(F work) {
  std::weak_ptr<AdListenerManager> weak = weak_from_this();
  Stagio_Tools::Components::MainThreadDispatch::InvokeAsync([weak, work = std::move(work)]() mutable {
    if (auto self = weak.lock()) work(*self);
  });
}

void AdListenerManager::OnAdShow(const std::shared_ptr<Ad>& ad) {
  Queue([ad](AdListenerManager& self) {
    AudioManager::Pause();
    if (self._adManager && ad) self._adManager->ADShow(*ad);
  });
}

void AdListenerManager::OnAdClicked(const std::shared_ptr<Ad>&) {
  Queue([](AdListenerManager&) {});
}

void AdListenerManager::OnAdClosed(const std::shared_ptr<Ad>& ad) {
  Queue([ad](AdListenerManager& self) {
    AudioManager::Resume();
    CommonModuleManager* gateway = self._commonModuleManager;
    if (!gateway) return;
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
    if (self._adManager && ad) self._adManager->ADRewarded(*ad);
  });
}

void AdListenerManager::OnAdRevenue(const std::shared_ptr<Ad>& ad) {
  Queue([ad](AdListenerManager& self) {
    if (self._adManager && ad) self._adManager->ADRevenue(*ad);
  });
}

}  // namespace Marovia
