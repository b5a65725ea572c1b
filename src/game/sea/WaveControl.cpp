#include "game/sea/WaveControl.h"

#include "engine/templates/TemplateRegistry.h"
#include "game/floor/FloorManager.h"

namespace Marovia {

WaveControl::~WaveControl() = default;

void WaveControl::Init() {
  if (init_) return;
  init_ = true;
  FloorManager::ListenFloorChange(this);
}

void WaveControl::FloorChange(int32_t) {}

std::unique_ptr<engine::Component> WaveControl::Clone() const { return std::make_unique<WaveControl>(); }

ENGINE_TEMPLATE_COMPONENT(WaveControl, "WaveControl");

}  // namespace Marovia
