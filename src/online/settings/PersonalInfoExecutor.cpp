/*
 * Defines the executor's defaulted destructor outside the class declaration.
 */
#include "online/settings/PersonalInfoExecutor.h"

namespace Marovia {

PersonalInfoExecutor::~PersonalInfoExecutor() = default;

}  // namespace Marovia
