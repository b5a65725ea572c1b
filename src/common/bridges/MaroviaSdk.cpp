/*
 * Keeps a single receiver object alive across scenes and lets it take the messages sent to it; the
 * saved-data request is passed straight to the login bridge.
 */
#include "common/bridges/MaroviaSdk.h"

#include "common/bridges/BriselLogin.h"
#include "common/bridges/ReceiverInstance.h"
#include "engine/core/Scene.h"

namespace Marovia::Sdk {

MaroviaSdk* MaroviaSdk::Instance() { return Brisel::ReceiverInstance<MaroviaSdk>::Get(); }

void MaroviaSdk::Awake() {
  if (!Brisel::ReceiverInstance<MaroviaSdk>::Claim(this)) {
    // A second copy removes itself and returns before registering, so messages are handled by the
    // claimed instance alone.
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
  RegisterMessage("OnResult", [this](const std::string& t) { OnResult(t); });
  RegisterMessage("OnAdEvent", [this](const std::string& t) { OnAdEvent(t); });
}

void MaroviaSdk::SavePhoto(const void*, std::function<void(SavePhotoResult)>) {}

void MaroviaSdk::GetSavedData(std::function<void(std::shared_ptr<std::vector<Brisel::Login::SavedData>>)> callback) {
  Brisel::Login::BriselLogin::Instance()->GetSavedData(std::move(callback));
}

}  // namespace Marovia::Sdk
