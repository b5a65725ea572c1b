#pragma once
// The runner's daily-feature lines: each goods grant of the sign-in, the wheel and the guest
// lottery (goods, amount, reason), and at load-ready and after each of those grants the day's
// counts (signed today, wheel spins used, lottery free draws and paid draws).
#include <string>
#include <vector>

#include "HeldService.h"

namespace Marovia {
class MaroviaSaveModel;
}  // namespace Marovia

namespace runner {

class DailyReport {
 public:
  void Poll();

 private:
  void PrintCounts(double t, const char* when);
  bool listening_ = false;
  bool readyShown_ = false;
  std::vector<std::string> pending_;
  HeldService<Marovia::MaroviaSaveModel> save_;
};

}  // namespace runner
