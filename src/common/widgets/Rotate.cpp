#include "common/widgets/Rotate.h"

#include "engine/templates/TemplateRegistry.h"
#include "engine/core/Time.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(Rotate, "Rotate");

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
  angle.y += engine::Time::deltaTime() * 100.0f;
  transform()->SetEulerAngles(angle);
}

}  // namespace Marovia
