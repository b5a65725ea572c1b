#pragma once
// The grid dig's board screen: the board of cells (GridActivityContent), the door and pillar
// (GridAnimaBgContent), the chest row (GridActivityBoxList), the chest view (GridShowChestView)
// and the remaining-time button. The screen owns the long presentations that span its parts: a
// found gem's flight into its door slot, the level change (door opening, chest flight, next board)
// and a chest's flight into the chest view. A click mask blocks input from a dig until its
// presentation has ended; the whole level change runs under it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class ActivityRemainTimeBtn;
class ActivitySaveModel;
class CloseActivityUIExecutor;
class CommonModuleManager;
class GridActivityBoxList;
class GridActivityContent;
class GridAnimaBgContent;
class GridShowChestView;
class OpenGridManager;
struct ActivityDetailSaveData;

class OpenGridActivityPanel : public Vosk::UIPanel {
  SYS_TYPE(OpenGridActivityPanel, "Marovia.OpenGridActivityPanel", Vosk::UIPanel)
 public:
  static constexpr int32_t PlayGemAnima = 0;
  static constexpr int32_t ShowClickMask = 1;
  static constexpr int32_t HidePanel = 2;
  static constexpr int32_t ShowShovelDes = 3;
  static constexpr int32_t RefreshShovelNumText = 4;
  static constexpr int32_t EndActivity = 5;
  static constexpr int32_t TutMode5 = 6;
  static constexpr int32_t GridBoxAnimation = 7;
  static constexpr int32_t HideDoorTextCtrl = 8;
  static constexpr float animaScale = 2.0f;
  static constexpr float animaDoorScale = 2.6f;
  static constexpr float BoardRestX = 226.0f;

  ~OpenGridActivityPanel() override;

  engine::Ref<engine::Button> closeBtn, ruleBtn, rulePicBtn, tutMaskBtn4, tutMaskBtn5, tutMaskBtnAll;
  engine::Ref<engine::GameObject> clickMask, doorDes, nextDoorMaskCon;
  engine::Ref<engine::Text> doorDesText;
  engine::Ref<engine::RectTransform> flyLayer;
  engine::Ref<GridActivityContent> gridContent;
  engine::Ref<GridAnimaBgContent> animaBgContent;
  engine::Ref<GridActivityBoxList> boxList;
  engine::Ref<GridShowChestView> chestView;
  engine::Ref<ActivityRemainTimeBtn> timeBtn;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void PlayGemAnimtion(const engine::Ref<engine::Image>& gem, int32_t index);
  void ShowAnima();
  void BoxAnimation(const engine::Ref<engine::Transform>& chest, int32_t index, std::function<void()> onComplete);
  void DoorDesText();
  void HideOpenGridPanel();
  void EndActivityIfOpen();

  // What the screen shows (for the runner and tests).
  bool ClickMaskShown() const;
  bool LevelChangeRunning() const { return _levelChange != nullptr; }

  static void DeclareFields(engine::FieldList<OpenGridActivityPanel>& f);

 private:
  void SetClickMask(bool shown);
  void StartNextDoorPulse();
  void StopNextDoorPulse();
  void OnRulePicClick();
  void OnTutMask4Click();
  void OnTutMask5Click();
  void OnTutMaskAllClick();
  void ChestFlight(std::function<void()> then);
  void Settle(std::function<void()> then);
  void EndLevelChange();
  void Leave();

  ActivitySaveModel* _saveModel = nullptr;
  CommonModuleManager* _commonModule = nullptr;
  OpenGridManager* _gridManager = nullptr;
  CloseActivityUIExecutor* _closeActivityUI = nullptr;
  std::shared_ptr<ActivityDetailSaveData> _activityData;
  engine::SequencePtr _doorDesSeq, _pulseSeq, _gemSeq, _levelChange, _chestFlySeq;
  std::vector<engine::Ref<engine::Image>> _doorSlotImages;
  bool _leaving = false;
};

}  // namespace Marovia
