// The key function of the save model: its vtable and the teardown of every record are built here,
// apart from loading, so that neither source passes the compile budget.
#include "data/save/MaroviaSaveModel.h"

namespace Marovia {

MaroviaSaveModel::~MaroviaSaveModel() = default;

}  // namespace Marovia
