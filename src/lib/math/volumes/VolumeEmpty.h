/*
 * Answers no to all three volume questions without looking at the arguments, the exact opposite of
 * VolumeAll.
 */
#pragma once
// No point and no box.
#include "lib/math/volumes/IVolume.h"

namespace Stagio_Tools::Core {

struct VolumeEmpty final : IVolume {
  bool ContainsAabb(engine::Vector3, engine::Vector3) const override { return false; }
  bool ContainsPoint(engine::Vector3) const override { return false; }
  bool IntersectsAabb(engine::Vector3, engine::Vector3) const override { return false; }
};

}  // namespace Stagio_Tools::Core
