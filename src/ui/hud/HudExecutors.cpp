#include "ui/hud/HudExecutors.h"

#include "runtime/core/Event.h"

namespace Marovia {

}  // namespace Marovia
