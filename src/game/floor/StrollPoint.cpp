#include "game/floor/StrollPoint.h"

#include "engine/random/Random.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

StrollPoint::~StrollPoint() = default;

engine::Vector3 StrollPoint::RandomPos() {
  engine::Vector3 p = transform()->position();
  if (Offset == 0.0f) return p;
  _randomPos.x = p.x + engine::Random::Range(-Offset, Offset);
  _randomPos.y = p.y + engine::Random::Range(-Offset, Offset);
  return _randomPos;
}

void StrollPoint::ReadFields(const engine::ComponentFields& f) {
  PersonDir = f.GetEnum("PersonDir", PersonDir);
  Offset = f.GetFloat("Offset", Offset);
  AreaTest = f.GetBool("AreaTest", AreaTest);
}

std::unique_ptr<engine::Component> StrollPoint::Clone() const {
  auto c = std::make_unique<StrollPoint>();
  c->PersonDir = PersonDir;
  c->Offset = Offset;
  c->AreaTest = AreaTest;
  return c;
}

ENGINE_TEMPLATE_COMPONENT(StrollPoint, "StrollPoint");

}  // namespace Marovia
