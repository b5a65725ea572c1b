/*
 * Subscribes to the analytics and notification events when constructed, tallies what they deliver,
 * and prints the tallies on request. The handlers write into the object's maps through the
 * captured this, so the object must stay at one address while they are subscribed. Print reads
 * those maps and changes nothing, while res_get lines come out as the events happen.
 */
#include "ReportTrack.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "online/notification/NotificationManager.h"
#include "online/track/TrackManager.h"
#include "runtime/core/EnumNames.h"

namespace runner {

namespace {

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so the types are
// tried in turn. The match is exact: a const char* falls through to "?", and a double 1.5 reads
// "1.500000".
std::string ReportTrackText(const std::any& value) {
  if (const auto* s = std::any_cast<std::string>(&value)) return *s;
  if (const auto* i = std::any_cast<int32_t>(&value)) return std::to_string(*i);
  if (const auto* l = std::any_cast<int64_t>(&value)) return std::to_string(*l);
  if (const auto* b = std::any_cast<bool>(&value)) return *b ? "true" : "false";
  if (const auto* d = std::any_cast<double>(&value)) return std::to_string(*d);
  if (const auto* f = std::any_cast<float>(&value)) return std::to_string(*f);
  return "?";
}

}  // namespace

TrackReport::TrackReport() {
  using Marovia::TrackManager;
  sent_ = TrackManager::Sent().Subscribe(
      [this](TrackManager::EndPoint endPoint, const std::string& key, const TrackManager::Parameters& parameters) {
        // Returning here keeps attribution keys out of events_, so no event is counted in both
        // maps.
        if (endPoint == TrackManager::EndPoint::ADJUST) {
          ++attribution_[key];
          return;
        }
        ++events_[key];
        if (key != "res_get") return;
        std::string text;
        // A parameter that is absent is skipped along with its leading space.
        for (const char* name : {"res_id", "res_evt_key", "amount"})
          if (const std::any* v = parameters.Find(std::string(name))) text += " " + ReportTrackText(*v);
        std::printf("marovia: %.2f s analytics res_get%s\n", engine::Time::unscaledTimeAsDouble(), text.c_str());
      });
  properties_ = TrackManager::PropertySent().Subscribe(
      [this](const std::string& key, const std::any& value) { properties[key] = ReportTrackText(value); });
  scheduled_ = Marovia::NotificationManager::Scheduled().Subscribe([this](Marovia::NotificationTag tag, int64_t delay) {
    // Keyed by tag, so scheduling a tag again replaces its delay and set time.
    pending_[sys::EnumToString(tag)] = Pending{delay, engine::Time::unscaledTimeAsDouble()};
  });
  cancelled_ = Marovia::NotificationManager::Cancelled().Subscribe(
      [this](Marovia::NotificationTag tag) { pending_.erase(sys::EnumToString(tag)); });
}

void TrackReport::Print() const {
  auto join = [](const std::map<std::string, int32_t>& counts) {
    std::string text;
    for (const auto& [key, n] : counts) text += (text.empty() ? "" : ", ") + key + " " + std::to_string(n);
    return text.empty() ? std::string("none") : text;
  };
  std::printf("marovia: analytics events: %s\n", join(events_).c_str());
  std::string props;
  for (const auto& [key, value] : properties) props += (props.empty() ? "" : ", ") + key + " " + value;
  std::printf("marovia: analytics user properties: %s\n", props.empty() ? "none" : props.c_str());
  std::printf("marovia: attribution events: %s\n", join(attribution_).c_str());
  std::string notes;
  for (const auto& [tag, p] : pending_)
    notes += (notes.empty() ? "" : ", ") + tag + " in " + std::to_string(p.delay) + " s (set at " +
             std::to_string(static_cast<int64_t>(p.at)) + " s)";
  std::printf("marovia: pending notifications: %s\n", notes.empty() ? "none" : notes.c_str());
}

}  // namespace runner
