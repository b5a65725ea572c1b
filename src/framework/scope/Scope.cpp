/*
 * Defines the defaulted constructor and destructor of the Scope base.
 */
#include "framework/scope/Scope.h"

namespace Vosk {

Scope::Scope() = default;
Scope::~Scope() = default;

}  // namespace Vosk
