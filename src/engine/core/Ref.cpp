#include "engine/core/Ref.h"

namespace engine {

// Thrown from every handle's dereference: its vtable and destructor live here, once.
MissingReferenceException::~MissingReferenceException() = default;

}  // namespace engine
