#include "events/panels/FlotsamEventExecutor.h"

namespace Marovia {

FlotsamEventExecutor::~FlotsamEventExecutor() = default;

}  // namespace Marovia
