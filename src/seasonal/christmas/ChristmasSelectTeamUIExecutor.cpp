#include "seasonal/christmas/ChristmasSelectTeamUIExecutor.h"

namespace Marovia {

ChristmasSelectTeamUIExecutor::~ChristmasSelectTeamUIExecutor() = default;

}  // namespace Marovia
