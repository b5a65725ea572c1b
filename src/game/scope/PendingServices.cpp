/*
 * Defines five destructors out of line, so including the header does not generate their bodies.
 */
#include "game/scope/PendingServices.h"

namespace Marovia {

PendingExecutor::~PendingExecutor() = default;
PendingPanelExecutor::~PendingPanelExecutor() = default;
PendingSystem::~PendingSystem() = default;
PendingModel::~PendingModel() = default;
PendingUtility::~PendingUtility() = default;

}  // namespace Marovia
