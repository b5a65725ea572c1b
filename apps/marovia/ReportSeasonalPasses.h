#pragma once
// The runner's lines of the online-time pass and the Halloween pass: once the game is load-ready
// each pass's state ("off" while the online-time pass's switch keeps its record unread); then
// each change of state, each counted unit or minute (the day and the units of day 1), each
// promotion (the claimable rewards) and each claim (the claimed rewards).
#include <cstdint>
#include <string>

#include "HeldService.h"

namespace Marovia {
class HalloweenModelManager;
class TimePassCardModelManager;
}  // namespace Marovia

namespace runner {

class SeasonalPassReport {
 public:
  void Poll();
  // Before this time Poll reads nothing: the frame loop need not call it (the first look has none).
  double NextLook() const { return started_ ? next_ : 0.0; }

 private:
  struct PassSnapshot {
    int code = -1;      // the state's value, -1 for "off"; its name is built only when it changes
    std::string state;
    int32_t day = 0;
    int64_t units = 0;
    int32_t claimable = 0;
    int32_t claimed = 0;
  };
  // The reward states are walked again only after their record was saved or replaced (every
  // change of them is saved at once); walking every day's cards twice a second was the largest
  // part of this report's cost.
  struct Counted {
    const void* model = nullptr;
    const void* record = nullptr;
    uint64_t saves = 0;
    template <class Model>
    bool Due(const Model& m, const void* r, bool first) {
      const bool due = first || &m != model || r != record || m.Saves() != saves;
      model = &m;
      record = r;
      saves = m.Saves();
      return due;
    }
  };
  static void Print(double t, const char* name, const PassSnapshot& now, PassSnapshot& last, bool first);

  bool started_ = false;
  double next_ = 0.0;  // the next look at the passes
  HeldService<Marovia::TimePassCardModelManager> timeModel_;
  HeldService<Marovia::HalloweenModelManager> halloweenModel_;
  PassSnapshot timePass_;
  PassSnapshot halloween_;
  Counted timeCounts_;
  Counted halloweenCounts_;
};

}  // namespace runner
