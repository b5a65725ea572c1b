/*
 * Turns advert event messages into calls on a registered listener. Dispatch parses the text, reads
 * the advert record from its value, and picks the listener method by the event name in the
 * identifier.
 */
#include "common/bridges/AdEventSink.h"

#include <string>

#include "common/bridges/CallbackPayload.h"
#include "common/bridges/FlattenAction.h"
#include "engine/core/Debug.h"

namespace Brisel {

void AdEventSink::SetListener(std::shared_ptr<Pexo::AdListener> listener) {
  std::lock_guard<std::mutex> lock(mutex_);
  listener_ = std::move(listener);
}

std::shared_ptr<Pexo::AdListener> AdEventSink::Listener() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return listener_;
}

void AdEventSink::Dispatch(std::string_view payloadText, const char* bridgeName) const {
  // This shared pointer keeps the listener alive through the call even if it is replaced
  // meanwhile. No lock is held by then, so a callback may call SetListener.
  auto listener = Listener();
  if (!listener) return;
  auto payload = CallbackPayload::FromJson(payloadText);
  if (!payload) {
    engine::Debug::LogError(std::string("[") + bridgeName + "] malformed advert event ignored");
    return;
  }
  std::shared_ptr<Pexo::Ad> ad;
  try {
    ad = flatten_detail::ReadRecord<Pexo::Ad>(payload->value);
  } catch (const BridgeAnswerError& e) {
    engine::Debug::LogError(std::string("[") + bridgeName + "] advert event ignored: " + e.what());
    return;
  }
  // A missing identifier becomes an empty name, which matches no branch, so the event is dropped
  // without a log.
  const std::string name = payload->identifier.value_or("");
  if (name == "OnAdShown") {
    listener->OnAdShow(ad);
  } else if (name == "OnAdClicked") {
    listener->OnAdClicked(ad);
  } else if (name == "OnAdClosed") {
    listener->OnAdClosed(ad);
  } else if (name == "OnAdRewarded") {
    listener->OnAdRewarded(ad);
  } else if (name == "OnAdRevenue") {
    listener->OnAdRevenue(ad);
  }
}

}  // namespace Brisel
