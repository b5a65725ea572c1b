#pragma once
// The runner's lower-hold lines: whenever the shown deck turns to or from the lower hold, and
// whenever the engineer of an engine, power or water room takes a new step, the console it walks
// to or checks ("walks to ComputerRight", "checks ComputerRight").
#include <map>
#include <string>

namespace runner {

class LowerHoldReport {
 public:
  void Poll();

 private:
  bool shown_ = false;
  std::map<int, std::string> steps_;  // building id -> last step printed
  struct Seen {
    const void* engineer = nullptr;
    const void* task = nullptr;
    int message = 0;
    std::string customId;
    bool valid = false;
  };
  std::map<int, Seen> seen_;  // building id -> what the last step was read from
};

}  // namespace runner
