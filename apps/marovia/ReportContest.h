#pragma once
// The runner's line of the two-team contest: once the game is load-ready whether the HUD shows
// the contest's entry ("contest entry: shown" or "hidden"), then each change.
namespace runner {

class ContestReport {
 public:
  void Poll();

 private:
  bool started_ = false;
  bool shown_ = false;
};

}  // namespace runner
