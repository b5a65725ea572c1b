#include "store/offers/SkinMergeGiftExecutor.h"

namespace Marovia {

SkinMergeGiftExecutor::~SkinMergeGiftExecutor() = default;

}  // namespace Marovia
