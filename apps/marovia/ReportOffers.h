#pragma once
// The offers once the HUD has handed the offer manager the game scope: the entrances shown and the
// state of every round at load-ready, each change after, and every minute the time left of each
// running offer, read from its end date (the report asks no query, so it ends nothing).
#include <string>

namespace runner {

class OffersReport {
 public:
  void Poll();

 private:
  std::string last_;
  double nextMinute_ = 0.0;
};

}  // namespace runner
