#include "ui/building/MaroviaCover.h"

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

MaroviaCover::~MaroviaCover() = default;

void MaroviaCover::Init() {
  init_ = true;
  gameObject()->SetActive(false);
}

void MaroviaCover::Show(bool show) { gameObject()->SetActive(show); }

ENGINE_COMPONENT_FIELDS(MaroviaCover, "MaroviaCover", [](engine::FieldList<MaroviaCover>&) {});

}  // namespace Marovia
