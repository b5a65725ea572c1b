/*
 * Registers items 100 to 149, the offset being 2 * 50.
 */
#include "scope/WideScope.h"

namespace BenchScope {

void WideScope::RegisterItems2() { RegisterAll<2 * PerPart>(std::make_integer_sequence<int, PerPart>()); }

}  // namespace BenchScope
