#include "merge/MergeDetailPopUIExecutor.h"

namespace Marovia {

MergeDetailPopUIExecutor::~MergeDetailPopUIExecutor() = default;

}  // namespace Marovia
