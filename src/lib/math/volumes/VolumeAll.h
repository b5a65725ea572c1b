/*
 * Answers yes to all three volume questions without looking at the arguments, which makes it the
 * neutral part of an intersection.
 */
#pragma once
// Every point and every box.
#include "lib/math/volumes/IVolume.h"

namespace Stagio_Tools::Core {

struct VolumeAll final : IVolume {
  bool ContainsAabb(engine::Vector3, engine::Vector3) const override { return true; }
  bool ContainsPoint(engine::Vector3) const override { return true; }
  bool IntersectsAabb(engine::Vector3, engine::Vector3) const override { return true; }
};

}  // namespace Stagio_Tools::Core
