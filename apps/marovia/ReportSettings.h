#pragma once
// The runner's settings line: once the game is load-ready, the player's music, sound and
// vibration switches as saved ("settings: music on, sound on, vibration off").
namespace runner {

class SettingsReport {
 public:
  void Poll();

 private:
  bool shown_ = false;
};

}  // namespace runner
