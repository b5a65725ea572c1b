/*
 * Anchors the executor's destructor in one source file, defaulted.
 */
#include "progression/wheel/RewardWheelPanelUIExecutor.h"

namespace Marovia {

RewardWheelPanelUIExecutor::~RewardWheelPanelUIExecutor() = default;

}  // namespace Marovia
