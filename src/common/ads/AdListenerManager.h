#pragma once
// Receives the advert library's events, which may arrive on the library's own thread: each is
// only queued on the main thread (MainThreadDispatch) and handled there, so all advert state stays
// on the main thread. Around a shown advert it silences the audio and brings it back afterwards.
// The one-time native set-up makes it the advert listener of the Pexo bridge and the SDK facade.
#include <memory>
#include <mutex>

#include "common/bridges/AdRecords.h"
#include "common/managers/Manager.h"
#include "engine/core/Ref.h"

namespace Marovia {

class ADManager;
class CommonModuleManager;

class AdListenerManager : public Manager,
                          public Brisel::Pexo::AdListener,
                          public std::enable_shared_from_this<AdListenerManager> {
 public:
  // Created on first use (a managed instance); dropped by the static-state reset, and finalised
  // when its last holder lets go.
  static std::shared_ptr<AdListenerManager> I();

  // The advert service calls it at its initialisation. Both are held as handles: an event that
  // comes once the advert service's scope has been disposed is logged and changes nothing.
  void SetManager(ADManager* adManager, CommonModuleManager* commonModuleManager);

  void OnAdShow(const std::shared_ptr<Brisel::Pexo::Ad>& ad) override;
  void OnAdClicked(const std::shared_ptr<Brisel::Pexo::Ad>& ad) override;
  void OnAdClosed(const std::shared_ptr<Brisel::Pexo::Ad>& ad) override;
  void OnAdRewarded(const std::shared_ptr<Brisel::Pexo::Ad>& ad) override;
  void OnAdRevenue(const std::shared_ptr<Brisel::Pexo::Ad>& ad) override;

  void OnUpdate(float) override {}
  void Init() override {}

  AdListenerManager() = default;

 protected:
  void Disposeable(bool) override {}

 private:
  // Runs `work` on the main thread with this listener, if it is still alive then.
  template <class F>
  void Queue(F work);

  // The advert service, or null (logged as `event`) once it has gone.
  ADManager* Service(const char* event) const;

  engine::Ref<ADManager> _adManager;
  engine::Ref<CommonModuleManager> _commonModuleManager;
};

}  // namespace Marovia
