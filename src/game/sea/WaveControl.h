#pragma once
// The sea-wave view of the ship body. The wave trains come with the sea scenery; so far it is
// prepared and listens to floor changes.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "game/floor/IListenFloorChange.h"

namespace Marovia {

class WaveControl : public engine::MonoBehaviour, public IListenFloorChange {
 public:
  ~WaveControl() override;

  void Init();
  void FloorChange(int32_t cur) override;
  bool IsInit() const { return init_; }
  // Restarts the wave animation (after an arrival); counted until the wave trains exist.
  void Refresh() { ++refreshes_; }
  int32_t Refreshes() const { return refreshes_; }

  std::unique_ptr<engine::Component> Clone() const override;

 private:
  bool init_ = false;
  int32_t refreshes_ = 0;
};

}  // namespace Marovia
