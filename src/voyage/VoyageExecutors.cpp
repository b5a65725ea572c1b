#include "voyage/VoyageExecutors.h"

namespace Marovia {

PortInvestInfoUIExecutor::~PortInvestInfoUIExecutor() = default;
PortInvestUIExecutor::~PortInvestUIExecutor() = default;
ResearchPortRewardUIExecutor::~ResearchPortRewardUIExecutor() = default;
ResidentListUIExecutor::~ResidentListUIExecutor() = default;
ResidentUIExecutor::~ResidentUIExecutor() = default;
ShipBodyLevelUpUIExecutor::~ShipBodyLevelUpUIExecutor() = default;

}  // namespace Marovia
