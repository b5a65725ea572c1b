#include "online/redeem/BsHTTPManager.h"

namespace Marovia {

BsHTTPManager::~BsHTTPManager() = default;

}  // namespace Marovia
