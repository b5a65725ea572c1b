#include "events/panels/ExtraVisitorExecutor.h"

namespace Marovia {

ExtraVisitorExecutor::~ExtraVisitorExecutor() = default;

}  // namespace Marovia
