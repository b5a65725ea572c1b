#pragma once
// The merge-prop counter over a building. Until the merge mini-game's views exist it keeps the
// building it counts for; whether it shows is the building's call.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Marovia {

class Building;

class MergePropView : public engine::MonoBehaviour {
 public:
  ~MergePropView() override;

  void Init(Building* building);
  void SetProgress(float progress) { Progress = progress; }
  engine::Ref<Building> building;
  // The share of the next prop collected, as the view shows it.
  float Progress = 0.0f;
};

}  // namespace Marovia
