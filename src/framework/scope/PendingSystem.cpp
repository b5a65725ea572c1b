/*
 * Defines the defaulted destructor of PendingSystem outside its class body.
 */
#include "framework/scope/PendingSystem.h"

namespace Vosk {

PendingSystem::~PendingSystem() = default;

}  // namespace Vosk
