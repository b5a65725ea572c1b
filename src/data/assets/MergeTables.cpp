/*
 * Compiles the member construction and teardown once, for all users.
 */
#include "data/assets/MergeTables.h"

namespace Marovia {

MergeTables::MergeTables() = default;
MergeTables::~MergeTables() = default;

}  // namespace Marovia
