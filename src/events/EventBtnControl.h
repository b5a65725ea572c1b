#pragma once
// The HUD's side bar of event buttons: one slot per running sailing-event group (sliding in from
// the left when its group is reserved and out when it ends, the slot moved to the end of the bar),
// the activity and jigsaw buttons, and the lazy staff member's rest button.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class RectTransform;
}  // namespace engine

namespace Marovia {

class ActivityCarouselManager;
class ActivityEventBtn;
class AssetsManager;
class Employee;
class EventManager;
class JigsawPuzzleEventBtn;
class MaroviaSaveModel;
class RestConBtn;
class SailingEventBtn;
class TutorialManager;

class EventBtnControl : public Vosk::MonoBase {
 public:
  static constexpr float SlideSeconds = 0.3f;

  ~EventBtnControl() override;
  std::type_index LifeScopeType() const override;

  void Init();
  // HUD message 27: a group's button shown or hidden; `first` marks a sight's first showing.
  void ShowMaroviaEventUI(int32_t eventType, bool show, bool first);
  // HUD message 29: group 1 on its own button, groups 2 and 3 on the treasure button.
  void UpdateProgress(int32_t eventControlGroup, const std::string& timeStr, float progress);
  // The activity and jigsaw buttons follow the open activities (HUD message 60).
  void RefreshActivityBtn();
  void RefreshActivityUI(int32_t num);
  void RefreshActivityProgress(float progress);
  void OnLanguageChanged();
  // At the wharf: the group-1 and group-2 buttons go.
  void Hide();
  // The lazy staff member's rest button (HUD messages 68 and 69).
  void ShowRestUI(Employee* employee);
  void RestBtnAnima(bool show);
  bool RestShown() const;
  void ReadFields(const engine::ComponentFields& f);

  engine::Ref<engine::RectTransform> sailingEventCon, treasureEventCon, TipEventCon;
  engine::Ref<engine::RectTransform> ActivityCon, JigsawPuzzleCon, RestCon, ActivityEventCon;
  engine::Ref<SailingEventBtn> sailingEventBtn, treasureEventBtn, TipEventBtn;
  // The activity button (HUD messages 63 and 64).
  engine::Ref<ActivityEventBtn> activityEventBtn;
  engine::Ref<JigsawPuzzleEventBtn> jigsawPuzzleEventBtn;
  engine::Ref<RestConBtn> restConBtn;
  float eventConHideX = 0.0f;
  float restConHide = 0.0f;

 private:
  void EventBtnAnima(engine::RectTransform* holder, bool show, std::function<void()> then, bool sibling);
  // Shows or hides `holder` and `button` for a reserved group, else puts them away at once.
  void ShowGroup(int32_t group, engine::RectTransform* holder, SailingEventBtn* button, bool show,
                 std::function<void()> then);
  void PutAway(engine::RectTransform* holder, SailingEventBtn* button);
  void RebuildLayout();

  EventManager* eventManager_ = nullptr;
  TutorialManager* tutorial_ = nullptr;
  ActivityCarouselManager* activity_ = nullptr;
  MaroviaSaveModel* saveModel_ = nullptr;
  AssetsManager* assets_ = nullptr;
};

}  // namespace Marovia
