#include "events/panels/FindGoodsExecutor.h"

namespace Marovia {

FindGoodsExecutor::FindGoodsExecutor() = default;
FindGoodsExecutor::~FindGoodsExecutor() = default;

}  // namespace Marovia
