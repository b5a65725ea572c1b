#pragma once
// One locked area of a deck: rubbish over building slots, a cover, hidden decorations and an
// obstacle (the LayerHandle on the same object) that blocks walking. Its icons show whether the
// ship level allows clearing; clearing saves the area at once, bounces the rubbish away group by
// group, fades the cover, refreshes the slots, pops the decorations in, re-bakes the deck's grid,
// reports the area id and removes the view.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "framework/scope/MonoBase.h"
#include "game/floor/IListenFloorChange.h"

namespace engine {
class GameObject;
class Transform;
class WorldText;
}  // namespace engine
namespace Utility {
class LayerHandle;
}

namespace Marovia {

class BuildingOptionView;
class RubbishTween;
struct BuildingUnlockingInfo;

class LockAreaView : public Vosk::MonoBase,
                     public IListenFloorChange,
                     public virtual engine::IPointerDownHandler,
                     public virtual engine::IPointerUpHandler,
                     public virtual engine::IPointerExitHandler,
                     public virtual engine::IPointerClickHandler {
 public:
  static constexpr float PieceStagger = 0.05f;

  ~LockAreaView() override;
  std::type_index LifeScopeType() const override;

  // Template fields. `areaId` -1 marks an area no tap clears; 0 takes the row's id.
  int32_t areaId = 0;
  engine::Ref<engine::Transform> content, leftTweenItems, rightTweenItems, middleTweenItems, floor1, SpineTrans,
      OptionBtn, ClearBtnIcon, UnLockIcon;
  engine::Ref<engine::WorldText> lockLv;
  engine::Ref<engine::GameObject> starCon;

  void Init(const BuildingUnlockingInfo* row, std::function<void(int32_t)> unlockCb);
  // The clear icon once the ship level reaches the area's, the lock icon before.
  void Refresh();
  void OnClearBtnClick();
  // When the view is shown and its deck open: the deck is switched and the camera glides to the
  // button, then `callback`; otherwise nothing.
  void Focus(std::function<void()> callback);
  void FloorChange(int32_t cur) override;
  void SetOptionState(bool isShow);
  engine::Transform* GetClearBtnIcon() const { return ClearBtnIcon.Get(); }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

  int32_t AreaId() const { return areaId; }
  int32_t Floor() const { return floor_; }
  Utility::LayerHandle* GetLayerHandle() const;
  int32_t RefreshCount() const { return refreshCount_; }
  int32_t FocusCount() const { return focusCount_; }
  bool Clearing() const { return clearing_; }
  RubbishTween* GetRubbishTween() const { return rubbishTween_.Get(); }
  const std::vector<engine::Ref<engine::Transform>>& RubbishList() const { return rubbishList; }
  const std::vector<engine::Ref<engine::Transform>>& Decorations() const { return zhuangshi; }

 private:
  bool UnderLowerHold() const;
  bool IsIcon(engine::GameObject* go) const;
  void ScaleButton(float factor);
  void HideLockAreaView();
  void CompleteUnlock();

  const BuildingUnlockingInfo* buildingUnlocking = nullptr;
  std::vector<engine::Ref<BuildingOptionView>> optionViews;
  std::vector<engine::Ref<engine::Transform>> zhuangshi;
  std::vector<engine::Ref<engine::Transform>> rubbishList;
  engine::Ref<RubbishTween> rubbishTween_;
  std::function<void(int32_t)> onUnlock;
  engine::Vector3 optionBtnOriScale = engine::Vector3::one;
  engine::TweenPtr optionBtnTweener;
  int32_t floor_ = 0;
  int32_t level_ = 0;
  int32_t refreshCount_ = 0;
  int32_t focusCount_ = 0;
  bool clearing_ = false;
};

}  // namespace Marovia
