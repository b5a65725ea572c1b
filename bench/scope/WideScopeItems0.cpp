/*
 * Runs the four registration parts in order and holds the first, items 0 to 49.
 */
#include "scope/WideScope.h"

namespace BenchScope {

void WideScope::Configure() {
  RegisterItems0();
  RegisterItems1();
  RegisterItems2();
  RegisterItems3();
}

void WideScope::RegisterItems0() { RegisterAll<0 * PerPart>(std::make_integer_sequence<int, PerPart>()); }

}  // namespace BenchScope
