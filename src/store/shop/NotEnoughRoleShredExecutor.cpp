/*
 * Defines the executor's destructor out of line, with the default behaviour.
 */
#include "store/shop/NotEnoughRoleShredExecutor.h"

namespace Marovia {

NotEnoughRoleShredExecutor::~NotEnoughRoleShredExecutor() = default;

}  // namespace Marovia
