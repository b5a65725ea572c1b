#pragma once
// The HUD's task card: the main mission the mission chain picks, with its icon, name, bar and
// count (a live countdown while its facility is built or upgraded). It slides in when the mission
// changes and hides without one; a tap leads to where the mission is done, or claims it.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"
#include "progression/missions/MissionItemInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class MissionManager;
struct MissionConfig;

class TaskCardItem : public Vosk::MonoBase {
  SYS_TYPE(TaskCardItem, "Marovia.TaskCardItem", Vosk::MonoBase)
 public:
  static constexpr float AniCostTime = 0.3f;
  static constexpr float MinProgressPercent = 0.028f;

  ~TaskCardItem() override;
  std::type_index LifeScopeType() const override;
  void OnEnable() override;
  void OnDestroy() override;

  engine::Ref<engine::Button> taskCardBtn;
  engine::Ref<engine::RectTransform> progressFillImg;
  engine::Ref<engine::RectTransform> progressBgImg;
  engine::Ref<engine::Text> taskDescIconTxt;
  engine::Ref<engine::Text> taskNameTxt;
  engine::Ref<engine::Text> progressTxt;
  engine::Ref<engine::Text> completeText;
  engine::Ref<engine::Image> taskCardLogoImg;
  engine::Ref<engine::GameObject> completeTips;
  engine::Ref<engine::GameObject> underWayTips;
  engine::Ref<engine::GameObject> canFinishTaskTips;

  void Init(float safeLeft);
  void OnLanguageChanged() { RefreshTaskCardView(); }
  int32_t TaskID() const { return _taskID; }
  void SetTaskID(int32_t value);
  void RefreshTaskCardView();
  void RefreshTaskCardCutDownTime(int32_t count);
  void OnClickTaskCard();

  float ShowAnchorPosX() const { return _showAnchorPosX; }
  float HideAnchorPosX() const { return _hideAnchorPosX; }

 private:
  void Resolve();
  void SetBar(float progress);
  engine::RectTransform* Rect() const;

  // Held by reference: the game scope may go before the HUD's objects.
  engine::Ref<MissionManager> _missions;
  int32_t _taskID = -1;
  // Kept while shown: a claim takes the record out of the chain's list.
  std::shared_ptr<MissionItemInfo> _missionItemInfo;
  const MissionConfig* _missionConfig = nullptr;
  MissionItemState _missionItemState = MissionItemState::NotStarted;
  float _showAnchorPosX = 0.0f;
  float _hideAnchorPosX = 0.0f;
  bool _listening = false;
};

}  // namespace Marovia
