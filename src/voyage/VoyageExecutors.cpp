#include "voyage/VoyageExecutors.h"

namespace Marovia {

OfflineRewardUIExecutor::~OfflineRewardUIExecutor() = default;
OfflineVisitorUIExecutor::~OfflineVisitorUIExecutor() = default;
PortInvestInfoUIExecutor::~PortInvestInfoUIExecutor() = default;
PortInvestUIExecutor::~PortInvestUIExecutor() = default;
ResearchPortRewardUIExecutor::~ResearchPortRewardUIExecutor() = default;
ResidentListUIExecutor::~ResidentListUIExecutor() = default;
ResidentUIExecutor::~ResidentUIExecutor() = default;
ShipBodyLevelUpUIExecutor::~ShipBodyLevelUpUIExecutor() = default;

}  // namespace Marovia
