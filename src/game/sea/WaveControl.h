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

  std::unique_ptr<engine::Component> Clone() const override;

 private:
  bool init_ = false;
};

}  // namespace Marovia
