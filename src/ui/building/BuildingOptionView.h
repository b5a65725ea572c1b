#pragma once
// The in-scene option view over one building (build, lock, level-up or resident icon). Its icons
// come with the building panels; so far it keeps its building id, is prepared and refreshed, and
// focuses the camera on its building.
#include <cstdint>
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class BuildingOptionView : public engine::MonoBehaviour {
 public:
  ~BuildingOptionView() override;

  int32_t BId = -1;
  // The building's local position on its floor.
  engine::Vector3 BuildingPos;
  engine::Ref<engine::Transform> FocusPoint;

  void Init();
  void Refresh();
  // Shows or hides the placeholder drawn where the building is not built yet.
  void ShowPlaceholder(bool show) { placeholderShown_ = show; }
  bool PlaceholderShown() const { return placeholderShown_; }
  // Moves the camera onto the view and calls back.
  void Focus(std::function<void()> cb);

  int32_t InitCount() const { return initCount_; }
  int32_t RefreshCount() const { return refreshCount_; }


 private:
  int32_t initCount_ = 0;
  int32_t refreshCount_ = 0;
  bool placeholderShown_ = true;
};

}  // namespace Marovia
