#pragma once
// The race screen. Showing it ends an Open round that reached its target or ran out, pays the
// reward of a round whose result is shown now, sets up the five tracks (the player on top, then
// the rivals in their stored order) from the values shown last time, stores the current ones as
// shown and closes the round. The player's finishing ribbon at the target starts the chest
// ceremony, whose completion presents the reward and leaves. The close button waits for the
// tracks when the round has a result to show, and leaves only when nothing was paid (a paid
// round leaves through its reward pop-up). The first visit of round 0 opens the rules, whose
// closing starts the race tutorial.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class ActivityRemainTimeBtn;
class ActivitySaveModel;
class CommonModuleManager;
class LeaderboardManager;
class LeaderboardPresenter;
class LeaderboardRaceTrack;
class LeaderboardShowChestView;
struct ActivityDetailSaveData;
struct LeaderboardPlayerData;

class LeaderboardPanel : public Vosk::UIPanel {
  SYS_TYPE(LeaderboardPanel, "Marovia.LeaderboardPanel", Vosk::UIPanel)
 public:
  using Skeleton = engine::skeleton::SkeletonGraphic;
  ~LeaderboardPanel() override;

  engine::Ref<engine::Button> closeBtn, rulesBtn, rulesConBtn, presenterBtn;
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::Text> targetValueText, resText;
  engine::Ref<LeaderboardRaceTrack> playerRaceTrack;
  std::vector<engine::Ref<LeaderboardRaceTrack>> aiRaceTrackList;
  engine::Ref<engine::RectTransform> characterImgRect, content, rewardCon, endLineRect, tutChestRect;
  // Skeletons that carry the ship and ribbon data the tracks use.
  engine::Ref<Skeleton> shipDataAsset, ribbonDataAsset;
  engine::Ref<ActivityRemainTimeBtn> timeBtn;
  engine::Ref<engine::Image> resIcon;
  engine::Ref<LeaderboardPresenter> leaderboardPresenter;
  engine::Ref<LeaderboardShowChestView> showChestView;

  void UpdatePanel() override;
  void AdaptiveSafeArea();
  void Show(const sys::Args& args) override;
  void SetUpUI();
  void OnRulesBtnClick();
  void OnRulesConBtnClick();
  void OnPresenterBtnClick();
  void OnChestBtnClick(engine::RectTransform* point, int32_t ranking);
  void OnAnimCallback(const std::shared_ptr<LeaderboardPlayerData>& racer, Skeleton* chestSk);
  void OnCloseBtnClick();
  void Exit();
  void OnHide() override;

  // What the screen decided at its showing (for the runner and tests).
  bool HadRewardShown() const { return _hadReward; }

  static void DeclareFields(engine::FieldList<LeaderboardPanel>& f);

 private:
  bool TutorialPending() const;
  void StartTutorial();

  LeaderboardManager* _leaderboardManager = nullptr;
  CommonModuleManager* _commonModule = nullptr;
  ActivitySaveModel* _saveModel = nullptr;
  std::shared_ptr<ActivityDetailSaveData> _activityData;
  engine::SequencePtr _rewardConSeq;
  bool _hadReward = false;
  bool _playRibbonAudio = false;
  bool _leaving = false;
};

}  // namespace Marovia
