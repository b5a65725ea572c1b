/*
 * Registers items 150 to 199, the last part Configure runs.
 */
#include "scope/WideScope.h"

namespace BenchScope {

void WideScope::RegisterItems3() { RegisterAll<3 * PerPart>(std::make_integer_sequence<int, PerPart>()); }

}  // namespace BenchScope
