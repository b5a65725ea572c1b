/*
 * Defines the executor's destructor out of line and nothing more.
 */
#include "progression/collection/FourStarsDetailsUIExecutor.h"

namespace Marovia {

FourStarsDetailsUIExecutor::~FourStarsDetailsUIExecutor() = default;

}  // namespace Marovia
