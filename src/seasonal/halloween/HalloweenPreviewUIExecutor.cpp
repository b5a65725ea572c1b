#include "seasonal/halloween/HalloweenPreviewUIExecutor.h"

namespace Marovia {

HalloweenPreviewUIExecutor::~HalloweenPreviewUIExecutor() = default;

}  // namespace Marovia
