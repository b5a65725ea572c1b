/*
 * Defines the defaulted constructor and destructor of the no-op executor base.
 */
#include "framework/scope/PendingExecutor.h"

namespace Vosk {

PendingExecutor::PendingExecutor() = default;
PendingExecutor::~PendingExecutor() = default;

}  // namespace Vosk
