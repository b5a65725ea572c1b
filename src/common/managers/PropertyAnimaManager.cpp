/*
 * Gives access to the one shared set of currency listener channels.
 */
#include "common/managers/PropertyAnimaManager.h"

#include "runtime/core/StaticState.h"

namespace Marovia {

PropertyAnimaManager& PropertyAnimaManager::I() { return sys::Singleton<PropertyAnimaManager>::I(); }

}  // namespace Marovia
