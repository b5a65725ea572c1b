#include "online/settings/ModifierExecutor.h"

namespace Marovia {

ModifierExecutor::~ModifierExecutor() = default;

}  // namespace Marovia
