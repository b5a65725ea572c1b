#pragma once
// A closed unit cube with its lowest corner at `offset`, triangles wound outwards.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace testsupport {

inline void CubeMesh(engine::Vector3 offset, std::vector<engine::Vector3>& v, std::vector<int32_t>& t) {
  v.clear();
  for (int i = 0; i < 8; ++i)
    v.push_back(engine::Vector3(static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), static_cast<float>((i >> 2) & 1)) +
                offset);
  t = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
}

}  // namespace testsupport
