#pragma once
// The completion banner of an ordinary facility: its name followed by the "upgraded" text.
#include "engine/core/Ref.h"
#include "ui/deck/BuildCompleteView.h"

namespace engine {
class WorldText;
}

namespace Marovia {

class NormalCompleteView : public BuildCompleteView {
 public:
  ~NormalCompleteView() override;
  engine::Ref<engine::WorldText> buildNameText;
  void Play(Building* building, int32_t capacity, std::function<void()> cb) override;
};

}  // namespace Marovia
