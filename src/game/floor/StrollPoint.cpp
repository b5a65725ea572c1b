/*
 * Gives walkers a position near a template-placed point, drawn anew at each call within a square
 * around it.
 */
#include "game/floor/StrollPoint.h"

#include "engine/random/Random.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

StrollPoint::~StrollPoint() = default;

engine::Vector3 StrollPoint::RandomPos() {
  engine::Vector3 p = transform()->position();
  // A zero offset returns the exact position, its own z included. With 0.3 and x at 2, the result
  // lies between 1.7 and 2.3.
  if (Offset == 0.0f) return p;
  _randomPos.x = p.x + engine::Random::Range(-Offset, Offset);
  _randomPos.y = p.y + engine::Random::Range(-Offset, Offset);
  return _randomPos;
}

ENGINE_COMPONENT_FIELDS(StrollPoint, "StrollPoint", [](engine::FieldList<StrollPoint>& f) {
  f.Value("PersonDir", &StrollPoint::PersonDir);
  f.Value("Offset", &StrollPoint::Offset);
  f.Value("AreaTest", &StrollPoint::AreaTest);
});

}  // namespace Marovia
