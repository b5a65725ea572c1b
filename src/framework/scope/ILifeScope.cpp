#include "framework/scope/ILifeScope.h"

// The interface's vtable and its constructors (it has a virtual base) are emitted here, once.
namespace Vosk {

ILifeScope::ILifeScope() = default;
ILifeScope::~ILifeScope() = default;

}  // namespace Vosk
