#pragma once
// The foredeck (building 200000, type 901): the free leisure deck at the bow, and while a
// limited-time activity is open the place where its items are earned: visitors draw by the
// painter (puzzle match) or pray by the praying character (grid game); every finished step fills
// the bar towards the next batch of items, which the player taps to hand to the activity.
#include <cstdint>
#include <functional>
#include <string>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "facilities/core/Building.h"

namespace engine::skeleton {
class SkeletonAnimation;
}

namespace Vosk {
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class ActivityPropView;
class ForedeckFsmImpl;

class Foredeck : public Building {
  SYS_TYPE(Foredeck, "Marovia.Foredeck", Building)
 public:
  static constexpr int32_t Id = 200000;
  static constexpr const char* YateIdleAnimName = "front_idle2";
  static constexpr const char* YatePray1AnimName = "front_pray_chang1";
  static constexpr const char* YatePray2AnimName = "front_pray_chang2";
  static constexpr const char* YatePray3AnimName = "front_pray_chang3";
  static constexpr const char* PrayCustomId = "F_Pray";
  static constexpr const char* DrawCustomId = "F_Draw";

  Foredeck();
  ~Foredeck() override;

  // Set in the template.
  engine::Ref<engine::GameObject> chair2Con;  // "Chair6" to "Chair9": only while no activity is open
  engine::Ref<engine::GameObject> drawCon;
  engine::Ref<engine::skeleton::SkeletonAnimation> drawSk;
  engine::Ref<engine::GameObject> yateCon;
  engine::Ref<engine::skeleton::SkeletonAnimation> yateSk;
  engine::Ref<engine::skeleton::SkeletonAnimation> prayLightSk;
  engine::Ref<ActivityPropView> puzzlePropView, gridPropView;

  void SetUp() override;
  void UpdateText() override;
  // The activity rotation opened or closed an activity.
  void OnActivityChanged() override;
  void Pause(bool isPause) override;
  void SpeedUp(float speed) override;
  void OnDiyModeChanged(DIYMode mode) override;
  void FsmResetStatus() override;

  bool IsPuzzleMatchOpen() const;
  bool IsGridBasedGameOpen() const;
  // The characters and views of the open activity; the extra chairs while none is.
  void ShowActivitycharacter();
  // The character's prayer: the opening, the middle part looping, the closing; then `prayCb`.
  void PlayPrayAnim(std::function<void()> prayCb);
  // How often the middle part of the prayer loops so the whole prayer lasts about the behaviour time.
  static int32_t PrayLoopTarget(float behaviourTime, float pray1, float pray2, float pray3);
  int32_t PrayLoopTargetCount() const { return _prayLoopTarget; }
  // The bought activity visitors still to come queue at the activity line.
  void GenerateActivityFakeVisitor();
  // Shows deck 1 and focuses the camera on the activity corner (the extra chairs' container) at
  // its largest size, then calls back (may be null).
  virtual void FocusActivity(std::function<void()> onComplete);
  float RefreshProgressUI(MaroviaCommon::ActivityId activityId) const;
  // The open activity's view shows the items, the bar and the full mark.
  void RefreshPropUI();
  void RefreshPropUI(MaroviaCommon::ActivityId activityId);
  // The bar of the view in use while a visitor draws or prays (`progress` of its step).
  void PropCollectProgress(float progress);
  void OnPropViewClick(MaroviaCommon::ActivityId activityId);
  ForedeckFsmImpl* Controller() const { return _foredeckFsmImpl; }

 private:
  void RefreshView(ActivityPropView* view, MaroviaCommon::ActivityId activityId);
  void OnPrayAnimComplete(const std::string& name);
  void SetSkSpeed(float speed);

  int32_t _prayLoopTarget = 1;
  int32_t _prayLoopCount = 0;
  std::function<void()> _onPrayCb;
  ActivityPropView* _curPropView = nullptr;
  MaroviaCommon::ActivityId _curActivityId = MaroviaCommon::ActivityId::PuzzleMatch;
  float _propCollectTimer = 0.0f;
  Vosk::UIExecutor* _mainUI = nullptr;
  ForedeckFsmImpl* _foredeckFsmImpl = nullptr;
};

}  // namespace Marovia
