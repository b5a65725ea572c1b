#pragma once
// The not-a-number values the vector types answer for undefined results (one definition for the
// sources of a folder, which compile together).
#include <limits>

namespace Stagio_Tools::Core {

inline constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();
inline constexpr double kNaNd = std::numeric_limits<double>::quiet_NaN();

}  // namespace Stagio_Tools::Core
