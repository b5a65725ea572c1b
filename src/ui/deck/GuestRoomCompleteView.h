#pragma once
// The completion banner of a guest room: "+capacity", which flies to the HUD's capacity counter
// once the banner has stood for its while.
#include "engine/core/Ref.h"
#include "ui/deck/BuildCompleteView.h"

namespace engine {
class Transform;
class WorldText;
}  // namespace engine

namespace Marovia {

class GuestRoomCompleteView : public BuildCompleteView {
 public:
  ~GuestRoomCompleteView() override;
  engine::Ref<engine::WorldText> capacityText;
  engine::Ref<engine::Transform> capacityIcon;
  void Play(Building* building, int32_t capacity, std::function<void()> cb) override;
};

}  // namespace Marovia
