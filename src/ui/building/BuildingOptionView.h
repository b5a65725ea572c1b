#pragma once
// The in-scene view over one building slot: the option button (build, lock, level-up or resident
// icon), the red hint marks, the engineer of a construction or upgrade, and the placeholder picture
// of a slot not built yet. It also carries the slot's camera focus point.
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>

#include "data/records/BuildingRecords.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Vector3.h"
#include "ui/building/DiyUIMsg.h"
#include "engine/routine/Task.h"
#include "engine/tween/Tween.h"
#include "framework/scope/MonoBase.h"
#include "game/floor/IListenFloorChange.h"

namespace engine {
class ComponentFields;
class GameObject;
class WorldText;
}

namespace Marovia {

struct BuildingConfig;
class AssetsManager;
class Building;
class BuildingEngineer;
class BuildSpeedUpUIExecutor;
class DiyUIExecutor;
class GPDownloadUIExecutor;
class MaroviaSaveModel;
class IMissions;
class IContentPacks;
class ResidentUIExecutor;
class SceneViewCtrl;
class SolicitingManager;
class SpriteMeshRenderer;
class ToastUIExecutor;

class BuildingOptionView : public Vosk::MonoBase,
                           public virtual IListenFloorChange,
                           public virtual engine::IPointerDownHandler,
                           public virtual engine::IPointerUpHandler,
                           public virtual engine::IPointerExitHandler,
                           public virtual engine::IPointerClickHandler {
  SYS_TYPE(BuildingOptionView, "Marovia.BuildingOptionView", Vosk::MonoBase)
 public:
  static constexpr float BUTTON_SCALE_VALUE = 0.8f;
  static constexpr float BUTTON_SCALE_DURATION = 0.1f;
  // The engineer layers just in front of (or behind) its building.
  static constexpr float EngineerDepth = 0.01f;
  // How far the activity focus sits from the slot's focus point.
  static constexpr float ActivityFocusX = 3.58f;
  static constexpr float ActivityFocusY = 1.34f;

  BuildingOptionView();
  ~BuildingOptionView() override;
  std::type_index LifeScopeType() const override;

  int32_t BId = -1;
  // The slot's position; only its z layers the engineer.
  engine::Vector3 BuildingPos;
  engine::Ref<engine::Transform> FocusPoint;
  engine::Ref<engine::Transform> optionBtn;
  engine::Ref<engine::Transform> buildIcon, lvUpIcon, lockIcon, residentIcon;
  engine::Ref<engine::Transform> content;
  engine::Ref<engine::Transform> engineerCon, engineerBuildCon, engineerUpgradeCon;
  engine::Ref<engine::Transform> buildTips, upgradeTips;
  engine::Ref<SpriteMeshRenderer> placeholder, placeholderIcon;
  std::string placeholderSpName, placeholderIconSpName;
  bool UpdateEngineerFlipX = false;
  bool UpdateEngineerBack = false;
  // The ship level the slot asks for, as the view writes it.
  engine::Ref<engine::WorldText> lvLimitText;  // the ship level the slot requires

  void Init();
  void Refresh();
  void FloorChange(int32_t cur) override;
  // Shows the placeholder only while the building exists unfinished; hides it otherwise.
  void ShowPlaceholder(bool isShow);
  void HidePlaceholder(bool release);
  void LoadAndShowPlaceholder();
  engine::Transform* GetPlacehodlerTrans() const;
  engine::Transform* GetBuildBtnTrans() const { return buildIcon.Get(); }
  // Switches to the slot's deck and glides the camera there at the widest zoom, then calls `cb`;
  // nothing happens, and `cb` never runs, when the view is hidden or its deck is locked.
  void Focus(std::function<void()> cb);
  void ActivityFocus(std::function<void()> cb);
  void UpdateBuildPorgress(BuildingState buildingState, float progress, const std::string& remainingTimeStr);
  void PushBuildingEngineer();
  void HandleBuildSpeedUp();
  // Updates the hint marks; answers whether the player can pay for the next step.
  bool CheckBuildAndUpgradeTips();

  // The ship level the slot asks for (1 without a row), and whether the player has it.
  int32_t RequiredLevel() const;
  bool CanBuildNow() const;
  bool IsAreaLocked() const;
  BuildingEngineer* ShownEngineer() const;
  // How many times the view was refreshed, for the callers' own checks.
  int32_t RefreshCount() const { return refreshCount_; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnDestroy() override;


 private:
  Building* GetBuilding();
  void OnLevelUp();
  void ScaleButton(float factor);
  void FocusCamera(engine::Vector3 target, std::function<void()> cb);
  bool IsIcon(const engine::GameObject* go) const;
  engine::Task<void> LoadPlaceholderAsync();
  void OpenPanel(DiyUIMsg msg);

  AssetsManager* assetsManager_ = nullptr;
  MaroviaSaveModel* saveModel_ = nullptr;
  DiyUIExecutor* diyUI_ = nullptr;
  SceneViewCtrl* sceneViewCtrl_ = nullptr;
  ToastUIExecutor* toastUI_ = nullptr;
  BuildSpeedUpUIExecutor* buildSpeedUpUI_ = nullptr;
  SolicitingManager* solicitingManager_ = nullptr;
  IMissions* missionManager_ = nullptr;
  IContentPacks* remoteAssetPackMgr_ = nullptr;
  GPDownloadUIExecutor* downloadUI_ = nullptr;
  ResidentUIExecutor* residentUI_ = nullptr;

  const BuildingConfig* BConfig = nullptr;
  engine::Ref<Building> building_;
  engine::Ref<BuildingEngineer> _buildingEngineer;
  engine::Vector3 optionBtnOriScale = engine::Vector3::one;
  engine::TweenPtr optionBtnTweener;
  bool listening_ = false;
  int32_t refreshCount_ = 0;
};

}  // namespace Marovia
