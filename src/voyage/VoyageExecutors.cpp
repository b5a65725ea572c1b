#include "voyage/VoyageExecutors.h"

namespace Marovia {

OfflineRewardUIExecutor::~OfflineRewardUIExecutor() = default;
OfflineVisitorUIExecutor::~OfflineVisitorUIExecutor() = default;
ShipBodyLevelUpUIExecutor::~ShipBodyLevelUpUIExecutor() = default;

}  // namespace Marovia
