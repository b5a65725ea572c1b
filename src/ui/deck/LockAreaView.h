#pragma once
// In-scene view of one locked deck area. Its obstacle layer (a LayerHandle on the same object)
// blocks walking until the area is cleared; clearing hides it, removes that obstacle from the
// deck's grid, reports the area id and detaches the view.
#include <cstdint>
#include <functional>

#include "framework/scope/MonoBase.h"
#include "game/floor/IListenFloorChange.h"

namespace Utility {
class LayerHandle;
}

namespace Marovia {

struct BuildingUnlockingInfo;

class LockAreaView : public Vosk::MonoBase, public IListenFloorChange {
 public:
  ~LockAreaView() override;
  std::type_index LifeScopeType() const override;

  void Init(const BuildingUnlockingInfo* row, std::function<void(int32_t)> unlockCb);
  // Shows the clear or the lock icon by the player's level against the area's.
  void Refresh();
  // Clears the area as if its clear button had been pressed.
  void OnClearBtnClick();
  // When the view is shown and its floor is deck 1 or unlocked, brings the camera to the area and
  // calls back; otherwise nothing.
  void Focus(std::function<void()> callback);
  int32_t FocusCount() const { return focusCount_; }
  void FloorChange(int32_t cur) override;

  int32_t AreaId() const { return areaId_; }
  int32_t Floor() const { return floor_; }
  Utility::LayerHandle* GetLayerHandle() const;
  int32_t RefreshCount() const { return refreshCount_; }


 private:
  int32_t areaId_ = 0;
  int32_t floor_ = 0;
  int32_t level_ = 0;
  int32_t refreshCount_ = 0;
  int32_t focusCount_ = 0;
  std::function<void(int32_t)> unlockCb_;
};

}  // namespace Marovia
