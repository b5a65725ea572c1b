#include "ui/building/MaroviaCover.h"

#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

MaroviaCover::~MaroviaCover() = default;

void MaroviaCover::Init() {
  init_ = true;
  gameObject()->SetActive(false);
}

void MaroviaCover::Show(bool show) { gameObject()->SetActive(show); }

std::unique_ptr<engine::Component> MaroviaCover::Clone() const { return std::make_unique<MaroviaCover>(); }

ENGINE_TEMPLATE_COMPONENT(MaroviaCover, "MaroviaCover");

}  // namespace Marovia
