#pragma once
// The staff overview: one deck at a time (tabs 1F, 2F, 3F), one cell per facility of that deck
// from the building manager's view records, which are rebuilt on each opening. Cells, manager
// items and staff items come from pools and go back on each deck switch. The panel changes no
// game state; its buttons lead to the staff panel, the lobby-manager pop-ups, the build flow or
// the construction speed-up. The game and the camera wait while it is open.
#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
}  // namespace engine

namespace Marovia {

class EmployeeManagementCell;
class EmployeeManagementFloorToggle;
class EmployeeManagementItem;

class EmployeeManagementPanel : public Vosk::UIPanel {
  SYS_TYPE(EmployeeManagementPanel, "Marovia.EmployeeManagementPanel", Vosk::UIPanel)
 public:
  static constexpr const char* LockId = "EmployeeManagementPanel";
  static constexpr int32_t PlayAnimCellCount = 4;

  ~EmployeeManagementPanel() override;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void OnToggleClickOn(EmployeeManagementFloorToggle* tab);
  void ShowFloorCells(int32_t floorId);
  // The entry: background, title bar, tab column and list area slide in, then the first cells rise.
  void ShowAnim();
  // The slide-out, then hidden and destroyed.
  void HideAnim();

  int32_t CurFloorId() const { return curFloorId; }
  const std::vector<EmployeeManagementCell*>& ShownCells() const { return shownCells_; }
  const std::vector<EmployeeManagementCell*>& PlayAnimCells() const { return playAnimCells; }
  // How many times the shown deck's cells were rebuilt.
  int32_t CellBuilds() const { return cellBuilds_; }

  engine::Ref<engine::RectTransform> tmpCon;
  engine::Ref<engine::RectTransform> scrollViewCon;
  engine::Ref<engine::RectTransform> leftCon;
  engine::Ref<engine::RectTransform> rightCon;
  engine::Ref<engine::RectTransform> topCon;
  engine::Ref<EmployeeManagementCell> cellObj;
  engine::Ref<EmployeeManagementItem> managerItemObj;
  engine::Ref<EmployeeManagementItem> employeeItemObj;
  engine::Ref<EmployeeManagementFloorToggle> floor1Toggle;
  engine::Ref<EmployeeManagementFloorToggle> floor2Toggle;
  engine::Ref<EmployeeManagementFloorToggle> floor3Toggle;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::ScrollRect> scrollRectPro;
  engine::Ref<engine::Image> bgImg;
  engine::AnimationCurve showCurve;  // the easing of the cells' rise

 private:
  template <class T>
  T* Pop(std::vector<T*>& pool, T* original, engine::RectTransform* parent);
  template <class T>
  void Park(T* item);
  void FinishEntry();
  void ApplySafeArea();
  void KillSequences();
  void SetListLayout(bool enabled);

  std::vector<EmployeeManagementCell*> cellPool_, shownCells_, playAnimCells;
  std::vector<EmployeeManagementItem*> managerPool_, employeePool_, managerItems, employeeItems;
  std::vector<EmployeeManagementFloorToggle*> toggles;
  int32_t curFloorId = 0;
  int32_t cellBuilds_ = 0;
  bool paused_ = false;
  bool closing_ = false;
  bool safeAreaApplied_ = false;
  engine::SequencePtr showSeq_, cellSeq_, hideSeq_;
};

}  // namespace Marovia
