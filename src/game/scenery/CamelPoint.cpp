#include "game/scenery/CamelPoint.h"

#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

CamelPoint::~CamelPoint() = default;

void CamelPoint::ReadFields(const engine::ComponentFields& f) { camelDir = f.GetEnum("camelDir", CamelDir::None); }

std::unique_ptr<engine::Component> CamelPoint::Clone() const {
  auto c = std::make_unique<CamelPoint>();
  c->camelDir = camelDir;
  return c;
}

ENGINE_TEMPLATE_COMPONENT(CamelPoint, "CamelPoint");

}  // namespace Marovia
