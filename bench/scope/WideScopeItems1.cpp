/*
 * Registers items 50 to 99, the offset being 1 * 50.
 */
#include "scope/WideScope.h"

namespace BenchScope {

void WideScope::RegisterItems1() { RegisterAll<1 * PerPart>(std::make_integer_sequence<int, PerPart>()); }

}  // namespace BenchScope
