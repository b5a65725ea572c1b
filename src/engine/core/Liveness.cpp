/*
 * Creates the shared flag as true and clears it on destruction.
 */
#include "engine/core/Liveness.h"

namespace engine {

Liveness::Liveness() : alive_(std::make_shared<bool>(true)) {}

Liveness::~Liveness() { *alive_ = false; }

}  // namespace engine
