/*
 * Numbers objects from an atomic counter, starting at 1.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int32_t> g_nextInstanceId{1};
}

Object::Object() : instanceId_(g_nextInstanceId++) {}

Object::~Object() = default;

}  // namespace engine
