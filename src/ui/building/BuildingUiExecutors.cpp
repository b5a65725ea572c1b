#include "ui/building/BuildingUiExecutors.h"

namespace Marovia {

BuildSpeedUpUIExecutor::~BuildSpeedUpUIExecutor() = default;
BuyEngineerUIExecutor::~BuyEngineerUIExecutor() = default;
BuySpeedUpUIExecutor::~BuySpeedUpUIExecutor() = default;
FloorBuildDetailsUIExecutor::~FloorBuildDetailsUIExecutor() = default;
FloorUnlockHintUIExecutor::~FloorUnlockHintUIExecutor() = default;
FloorUnlockNewUIExecutor::~FloorUnlockNewUIExecutor() = default;

}  // namespace Marovia
