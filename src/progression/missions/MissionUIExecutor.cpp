#include "progression/missions/MissionUIExecutor.h"

namespace Marovia {

MissionUIExecutor::~MissionUIExecutor() = default;

}  // namespace Marovia
