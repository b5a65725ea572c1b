#include "seasonal/frog/FrogShopExecutor.h"

namespace Marovia {

FrogShopExecutor::~FrogShopExecutor() = default;

}  // namespace Marovia
