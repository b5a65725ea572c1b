// The save model's constructor and its key function, the destructor: the set-up and teardown of
// every record and event, and the vtable, are built here once rather than in each source that
// creates a model, and apart from loading, so that no source passes the compile budget.
#include "data/save/MaroviaSaveModel.h"
#include "data/save/MaroviaSaveModelIo.h"

namespace Marovia {

MaroviaSaveModel::MaroviaSaveModel() = default;
MaroviaSaveModel::~MaroviaSaveModel() { ForgetModelSideState(*this); }

}  // namespace Marovia
