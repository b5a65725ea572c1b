#pragma once
// Analytics and notifications as the game hands them to the libraries: each "res_get" as it is
// sent (the batched coin and fuel totals among them), and at the end of the run the events by key,
// the user properties, the attribution events and the pending notifications by tag and delay.
#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "runtime/core/Event.h"

namespace runner {

class TrackReport {
 public:
  TrackReport();
  void Print() const;

 private:
  sys::Subscription sent_, properties_, scheduled_, cancelled_;
  std::map<std::string, int32_t> events_;
  std::map<std::string, int32_t> attribution_;
  std::map<std::string, std::string> properties;
  struct Pending {
    int64_t delay = 0;
    double at = 0.0;
  };
  std::map<std::string, Pending> pending_;
};

}  // namespace runner
