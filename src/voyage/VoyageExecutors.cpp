#include "voyage/VoyageExecutors.h"

namespace Marovia {

OfflineRewardUIExecutor::~OfflineRewardUIExecutor() = default;
OfflineVisitorUIExecutor::~OfflineVisitorUIExecutor() = default;
PortBuildingExecutor::~PortBuildingExecutor() = default;
PortInvestInfoUIExecutor::~PortInvestInfoUIExecutor() = default;
PortInvestUIExecutor::~PortInvestUIExecutor() = default;
PortUnderConstructionExecutor::~PortUnderConstructionExecutor() = default;
ResearchPortRewardUIExecutor::~ResearchPortRewardUIExecutor() = default;
ResidentListUIExecutor::~ResidentListUIExecutor() = default;
ResidentUIExecutor::~ResidentUIExecutor() = default;
ShipBodyLevelUpUIExecutor::~ShipBodyLevelUpUIExecutor() = default;

}  // namespace Marovia
