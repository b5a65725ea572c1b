#pragma once
// The runner's mission lines: once the game is load-ready the mission day with its daily
// counters, the listed missions by state and the task card; then every 10 s the count of each
// listed coin-collecting mission not yet claimed. Mission claims print their grants (with the
// experience they add), a new task-card mission its id, and each opening of the mission panel,
// once its rows have entered, its tab, chapter and rows.
#include <cstdint>
#include <string>
#include <vector>

#include "HeldService.h"

namespace Marovia {
class MaroviaSaveModel;
class MissionManager;
class MissionUIExecutor;
}  // namespace Marovia

namespace runner {

class MissionsReport {
 public:
  void Poll();

 private:
  void PollClaims(double t);
  void PollPanel(double t);

  bool started_ = false;
  double next_ = 0.0;
  bool listening_ = false;
  std::vector<std::string> grants_;
  int32_t shownCard_ = -1;
  int32_t lastLv_ = -1, lastExp_ = -1;
  bool panelReported_ = false;
  HeldService<Marovia::MissionManager> missions_;
  HeldService<Marovia::MaroviaSaveModel> save_;
  HeldService<Marovia::MissionUIExecutor> executor_;
};

}  // namespace runner
