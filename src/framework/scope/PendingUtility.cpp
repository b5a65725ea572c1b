/*
 * Defines the defaulted destructor of the no-op utility base.
 */
#include "framework/scope/PendingUtility.h"

namespace Vosk {

PendingUtility::~PendingUtility() = default;

}  // namespace Vosk
