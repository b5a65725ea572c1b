#pragma once
// The runner's lines of the online-time pass and the Halloween pass: once the game is load-ready
// each pass's state ("off" while the online-time pass's switch keeps its record unread); then
// each change of state, each counted unit or minute (the day and the units of day 1), each
// promotion (the claimable rewards) and each claim (the claimed rewards).
#include <cstdint>
#include <string>

namespace runner {

class SeasonalPassReport {
 public:
  void Poll();

 private:
  struct PassSnapshot {
    std::string state;
    int32_t day = 0;
    int64_t units = 0;
    int32_t claimable = 0;
    int32_t claimed = 0;
  };
  static void Print(double t, const char* name, const PassSnapshot& now, PassSnapshot& last, bool first);

  bool started_ = false;
  PassSnapshot timePass_;
  PassSnapshot halloween_;
};

}  // namespace runner
