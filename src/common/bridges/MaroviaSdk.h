#pragma once
// The project's own SDK facade, receiver object "MaroviaSdk". On this platform it is inert except
// for the cloud-file list, which goes to the login bridge; it still takes answers ("OnResult",
// through its own registry) and advert events ("OnAdEvent").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/bridges/Actions.h"
#include "common/bridges/AdEventSink.h"
#include "common/bridges/AdRecords.h"
#include "common/bridges/BridgePolicies.h"
#include "common/bridges/SavedData.h"
#include "engine/core/MonoBehaviour.h"
#include "runtime/core/EnumNames.h"

namespace Marovia::Sdk {

using SdkActions = Brisel::Actions<Brisel::MaroviaSdkCopy>;
using SdkFlatten = Brisel::Flatten<Brisel::MaroviaSdkCopy>;

SYS_ENUM(SavePhotoResult, int32_t, Unauthorized = 0, Success = 1, Fail = 2)

class MaroviaSdk : public engine::MonoBehaviour {
 public:
  static constexpr const char* ReceiverName = "MaroviaSdk";

  static MaroviaSdk* Instance();
  void Awake() override;

  void Init() {}
  bool HasAd(Brisel::Pexo::AdType) { return false; }
  void ShowAd(Brisel::Pexo::AdType, std::function<void(Brisel::Pexo::AdResult)>) {}
  // The texture is not read on this platform.
  void SavePhoto(const void* texture, std::function<void(SavePhotoResult)> callback);
  void ShowAdDebugger() {}
  void GetSavedData(std::function<void(std::shared_ptr<std::vector<Brisel::Login::SavedData>>)> callback);
  void SetAdListener(std::shared_ptr<Brisel::Pexo::AdListener> listener) { sink_->SetListener(std::move(listener)); }
  std::shared_ptr<Brisel::Pexo::AdListener> AdListener() const { return sink_->Listener(); }

  void OnResult(const std::string& text) { SdkActions::Result(text); }
  void OnAdEvent(const std::string& text) { sink_->Dispatch(text, ReceiverName); }

 private:
  std::shared_ptr<Brisel::AdEventSink> sink_ = std::make_shared<Brisel::AdEventSink>();
};

}  // namespace Marovia::Sdk
