#pragma once
// The maker's update library, com.brisel.service.update.BriselUpdate: static init(activity,
// channel) and checkAndShow(activity), which shows the prompt only when an update exists and
// raises IllegalStateException before init.
#include <string>
#include <vector>

#include "platform/sim/SimLibrary.h"

namespace platform {

struct UpdateState {
  std::mutex mutex;
  bool updateAvailable = false;  // the prompt shows only when an update exists
  std::vector<std::string> initChannels;
  int promptsShown = 0;
};

class BriselUpdateSim : public SimLibrary<UpdateState> {
 public:
  static constexpr const char* ClassName = "com.brisel.service.update.BriselUpdate";
  BriselUpdateSim();
  static BriselUpdateSim& Get();
};

}  // namespace platform
