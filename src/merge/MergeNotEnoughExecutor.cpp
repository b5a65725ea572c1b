#include "merge/MergeNotEnoughExecutor.h"

namespace Marovia {

MergeNotEnoughExecutor::~MergeNotEnoughExecutor() = default;

}  // namespace Marovia
