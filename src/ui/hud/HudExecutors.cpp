#include "ui/hud/HudExecutors.h"

#include "runtime/core/Event.h"

namespace Marovia {

MergeAutoExecutor::~MergeAutoExecutor() = default;

}  // namespace Marovia
