#pragma once
// The runner's mission lines: once the game is load-ready the mission day with its daily
// counters, the listed missions by state and the task card; then every 10 s the count of each
// listed coin-collecting mission not yet claimed.
namespace runner {

class MissionsReport {
 public:
  void Poll();

 private:
  bool started_ = false;
  double next_ = 0.0;
};

}  // namespace runner
