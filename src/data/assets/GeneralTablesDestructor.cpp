// The teardown of every general table, apart from their construction, so that neither source
// passes the compile budget.
#include "data/assets/GeneralTables.h"

namespace Marovia {

GeneralTables::~GeneralTables() = default;

}  // namespace Marovia
