#pragma once
// The engineer over a building site or an upgrade: it mirrors its figure when asked, shows the
// remaining time and a progress bar, and a tap on the bar opens the speed-up of its building.
#include <cstdint>
#include <string>

#include "data/records/BuildingRecords.h"
#include "engine/core/Ref.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

namespace engine {
class ComponentFields;
class SpriteRenderer;
}

namespace Marovia {

class Building;
class ScaleButton2D;

class BuildingEngineer : public engine::MonoBehaviour {
 public:
  ~BuildingEngineer() override;

  // Bar width per unit of progress, and the width of an empty bar.
  static constexpr float ProgressWidth = 1.05f;
  static constexpr float ProgressMinWidth = 0.3f;

  void Init(Building* building, BuildingState buildingState, bool flipX);
  // `progress` runs from 0 to 1; the bar's height stays as it is.
  void RefreshProgress(float progress, const std::string& text);

  engine::Ref<engine::Transform> animCon;
  engine::Ref<ScaleButton2D> progressBtn;
  engine::Ref<engine::SpriteRenderer> progressBar;
  std::string timeText;


  engine::Ref<Building> Target;
  Marovia::BuildingState State = Marovia::BuildingState::None;
  bool FlipX = false;

};

}  // namespace Marovia
