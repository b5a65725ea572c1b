#include "common/widgets/Rotate.h"

#include "engine/core/Time.h"
#include "engine/templates/FieldList.h"

namespace Marovia {

// The angle is taken from the transform at Start.
ENGINE_COMPONENT_FIELDS(Rotate, "Rotate", [](engine::FieldList<Rotate>&) {});

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
  angle.y += engine::Time::deltaTime() * 100.0f;
  transform()->SetEulerAngles(angle);
}

}  // namespace Marovia
