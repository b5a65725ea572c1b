#include "online/settings/ChinaFeedBackExecutor.h"

namespace Marovia {

ChinaFeedBackExecutor::~ChinaFeedBackExecutor() = default;

}  // namespace Marovia
