#pragma once
// The wharf beside the ship at a port. It shows the port of a port type under `PortObj` (the
// wharf's own object), with the buildings the player has built there; in the port building mode
// it enlarges the port, shows the build buttons, previews a chosen building tinted green and
// places it for good once paid. Port instances stay under `PortObj`, reused by name, until
// released. Visitors walk the shown port's points; without a port they walk the wharf's own.
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Task.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class GameObject;
}  // namespace engine

namespace Vosk {
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class PortBuildingExecutor;
class PortBuildingManager;
class PortCtrl;
class PortUnderConstructionExecutor;
class SceneCreator;
class SceneViewCtrl;
class StrollPoint;

class WhartCtrl : public Vosk::MonoBase {
  SYS_TYPE(WhartCtrl, "Marovia.WhartCtrl", Vosk::MonoBase)
 public:
  static constexpr const char* BaseColor = "_BaseColor";
  static constexpr const char* PreviewColor = "#5DFF68";
  static constexpr const char* wColor = "#FFFFFF";
  // Depth of a previewed building.
  static constexpr float PreviewZ = -41.0f;

  ~WhartCtrl() override;
  std::type_index LifeScopeType() const override;

  void Init();
  // Activates the wharf and shows the port without build buttons.
  void DisplayPort(Marovia::PortType portType);
  // The three run on their own; the task ends when the templates have loaded and all is placed.
  engine::Task<void> SetPortPrefab(Marovia::PortType portType, bool isShowBtn);
  engine::Task<void> SetPortBuilding(int32_t level, bool isShowBtn, bool isPlayAnima);
  engine::Task<void> PreviewPortBuilding(int32_t level);

  void ItemClick(engine::Transform* button, int32_t id);
  void SetBuildingBtn(bool isShow);
  void IsShowBuildBtnTip2D(bool isShow);
  engine::Transform* BuildTran(int32_t level) const;
  void HideBuilding(Marovia::PortType portType, int32_t level);
  void ReleaseBuilding(int32_t level);
  void ReleasePortPrefab();
  void ReleasePortBuilding();
  void PlaySomkingAnima(int32_t level);
  void SmogAnimComplete();

  std::vector<StrollPoint*> GetStandPoints() const;
  std::vector<StrollPoint*> GetEnterStairPoints() const;
  std::vector<StrollPoint*> GetDismissPoints() const;

  // At departure: the sail sound and vibration when the manual-operation tutorial is done, then
  // the wharf is hidden.
  void BeginLeaveWhart();

  PortCtrl* GetCurPortCtrl() const { return _curPortCtrl.Get(); }
  // "{0}_Building_{1}" with the port's enumerator name and the level.
  static std::string BuildingName(Marovia::PortType portType, int32_t level);

  engine::Ref<engine::Transform> PortObj;
  Marovia::PortType PortType = Marovia::PortType::None;
  engine::Ref<engine::GameObject> port;
  engine::Ref<engine::Transform> PreviewBuilding;
  // The wharf's own points, walked while no port is shown.
  std::vector<engine::Ref<StrollPoint>> EnterStairPoints;
  std::vector<engine::Ref<StrollPoint>> DismissPoints;

  void ReadFields(const engine::ComponentFields& f);

 private:
  engine::Task<void> ShowPort(Marovia::PortType portType, bool isShowBtn);
  engine::Task<void> PlaceBuilding(int32_t level, bool isShowBtn, bool isPlayAnima);
  engine::Task<void> Preview(int32_t level);
  // Loads and places a new building instance under the port's building parent; null when the
  // template is missing or the port went away meanwhile.
  engine::Task<engine::Transform*> NewBuilding(Marovia::PortType portType, std::string name);
  engine::Transform* FindBuilding(const std::string& name) const;
  std::vector<class PortBuildingBtnItem*> Buttons() const;
  void SaveUnLockPortLevelDicData(int32_t level, bool isShowBtn);
  void PortBuildingPreviewColor(engine::Transform* t);
  void PortBuildingColor(engine::Transform* t);
  static void Tint(engine::Transform* t, const char* htmlColor);

  engine::Ref<PortCtrl> _curPortCtrl;
  SceneCreator* _sceneCreator = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  SceneViewCtrl* _sceneViewCtrl = nullptr;
  PortBuildingManager* _portBuildingManager = nullptr;
  Vosk::UIExecutor* _mainUI = nullptr;
  PortBuildingExecutor* _portBuildingUI = nullptr;
  PortUnderConstructionExecutor* _underConstructionUI = nullptr;
};

}  // namespace Marovia
