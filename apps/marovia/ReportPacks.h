#pragma once
// The runner's content-pack lines: the loading panel's download progress as the player reads it,
// each time it passes a twentieth of the bar and at its end ("loading panel download 12.50%"), and each pack that arrives ("content pack Remote_Port
// arrived"), on the loading panel or in the background.
#include <string>

namespace runner {

class PacksReport {
 public:
  void Poll();

 private:
  bool listening_ = false;
  std::string shown_;
  int step_ = -1;
};

}  // namespace runner
