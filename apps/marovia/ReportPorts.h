#pragma once
// The runner's port lines, each printed when it changes: the port the port screen shows with its
// level and progress, a build paid (coins spent) and its end, an investment (points spent) and a
// collection (coins gained).
#include <cstdint>
#include <map>
#include <string>

#include "common/bignum/BigNum.h"
#include "HeldService.h"
#include "data/config/records/KeyEnums.h"

namespace Marovia {
class MaroviaSaveModel;
struct PortBuildingData;
class PortBuildingManager;
class PortBuildingExecutor;
}  // namespace Marovia

namespace runner {

class PortsReport {
 public:
  void Poll();

 private:
  HeldService<Marovia::MaroviaSaveModel> save_;
  HeldService<Marovia::PortBuildingManager> manager_;
  HeldService<Marovia::PortBuildingExecutor> executor_;
  struct PortState {
    int32_t level = 1;
    bool building = false;
    bool finishing = false;  // ended, completion not shown yet
    Marovia::BigNum invested;  // all returns collected
    int32_t investState = 0;
  };

  bool started_ = false;
  std::string screen_;  // what the port screen line last said, empty while it is closed
  Marovia::BigNum coins_;
  int32_t points_ = 0;
  std::map<Marovia::PortType, PortState> ports_;
  uint64_t signature_ = 0;  // of the records the lines compare, when last compared
  // The port record at the last look and its write count then.
  const Marovia::MaroviaSaveModel* lookedAt_ = nullptr;
  const Marovia::PortBuildingData* record_ = nullptr;
  uint64_t writes_ = 0;
};

}  // namespace runner
