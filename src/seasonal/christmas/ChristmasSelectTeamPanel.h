#pragma once
// The contest's team choice panel. Join mode (not in a contest): both teams' roles, player
// counts and the time left, with a join button per team that opens the confirmation view.
// End mode (the player's contest is over): the result with the score bar and the player's team
// marked; its button ends the contest, with the end reward when the player collected at least
// the grand prize's points. Show([bool isJoin, ChristmasActivityRoundData]); Invoke(-1) closes it.
#include <cstdint>
#include <memory>

#include "common/popup/CommonPopUpView.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonDataHold.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"
#include "seasonal/christmas/ChristmasActivityRoundData.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class ChristmasRoleHeadView;
class ScoreProgressCon;

// Joins the chosen team: the join reward (the ladder's first row), the team's role and the join
// button, which joins through the contest service and opens the score panel.
class ChristmasJoinConfirmView : public CommonPopUpView {
  SYS_TYPE(ChristmasJoinConfirmView, "Marovia.ChristmasJoinConfirmView", CommonPopUpView)
 public:
  ~ChristmasJoinConfirmView() override;
  engine::Ref<engine::GameObject> joinBtn, cancelBtn, closeBtn;
  engine::Ref<engine::Image> resIcon;
  engine::Ref<engine::Text> rewardNumText, titleText;
  engine::Ref<ChristmasRoleHeadView> roleHeadView;

  void Init(Vosk::ILifeScope* scope);
  void Show(Vosk::ILifeScope* scope, std::shared_ptr<ChristmasActivityRoundData> roundData, int32_t teamId,
            int32_t roleType);
  void ReadFields(const engine::ComponentFields& f);

 private:
  void OnJoin();
  void Hide();
  Vosk::ILifeScope* _lifeScope = nullptr;
  std::shared_ptr<ChristmasActivityRoundData> _roundData;
  int32_t _teamId = 0;
  bool _joining = false;
};

class ChristmasSelectTeamPanel : public Vosk::UIPanel {
  SYS_TYPE(ChristmasSelectTeamPanel, "Marovia.ChristmasSelectTeamPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "ChristmasSelectTeamPanel";
  static constexpr float TimeRefreshSeconds = 20.0f;
  ~ChristmasSelectTeamPanel() override;

  engine::Ref<engine::GameObject> joinTeamABtn, joinTeamBBtn, closeBtn, teamARoleBtn, teamBRoleBtn, endBtn;
  engine::Ref<engine::Text> remainingTimeText, rewardDiamondText, teamAPeopleText, teamBPeopleText, teamARoleNameText,
      teamBRoleNameText, teamADialogText, teamBDialogText;
  engine::Ref<ChristmasJoinConfirmView> christmasJoinConfirmView;
  engine::Ref<engine::GameObject> descrCon, teamAPeopleCon, teamBPeopleCon, rewardView, teamATips, teamBTips, teamATag,
      teamBTag;
  engine::Ref<engine::RectTransform> vsRect, teamADialogRect, teamBDialogRect, titleConRect, rewardCon;
  engine::Ref<engine::Image> lightImg;
  engine::Ref<engine::CanvasGroup> remainTimeGroup;
  engine::Ref<ScoreProgressCon> scoreProgress;
  // The two roles, the versus mark ("pk") and the result banner ("cn" / "en").
  engine::Ref<engine::skeleton::SkeletonGraphic> teamARoleSk, teamBRoleSk, vsSk, resultSk;
  engine::skeleton::SkeletonDataHold santaClausSkData, reindeerSkData, gingerbreadManSkData, snowmanSkData;
  engine::AnimationCurve showCurve;

  void ReadFields(const engine::ComponentFields& f);
  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void Close();

  bool IsJoin() const { return _isJoin; }
  int32_t TeamARoleType() const { return _teamARoleType; }
  int32_t TeamBRoleType() const { return _teamBRoleType; }
  // The skeleton data a role's figure plays (reindeer 2, gingerbread man 3, snowman 4, any
  // other value Santa Claus); null when the template names none.
  engine::SkeletonDataAsset* RoleSkData(int32_t role) const;

 private:
  void RefreshTime();
  void ShowDialog(bool teamA);
  void OnEnd();
  void KillSequences();
  void SetUpRoleSkeleton(engine::skeleton::SkeletonGraphic* sk, int32_t role);
  void PlayOpening();

  bool _isJoin = true;
  std::shared_ptr<ChristmasActivityRoundData> _roundData;
  int32_t _teamARoleType = 1, _teamBRoleType = 2;
  engine::SequencePtr _dialogSeq, _showSeq;
  bool _paused = false;
  bool _closing = false;
};

}  // namespace Marovia
