#include "ui/building/BuildingUiExecutors.h"

namespace Marovia {

BuySpeedUpUIExecutor::~BuySpeedUpUIExecutor() = default;
FloorBuildDetailsUIExecutor::~FloorBuildDetailsUIExecutor() = default;
FloorUnlockHintUIExecutor::~FloorUnlockHintUIExecutor() = default;
FloorUnlockNewUIExecutor::~FloorUnlockNewUIExecutor() = default;

}  // namespace Marovia
