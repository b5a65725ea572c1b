#pragma once
// The tutorial overlay: for the mode it was opened with it darkens the screen, cuts a hole around
// what the player must use next, pulses a glow there, points at it with the hand, shows the
// captain's line, and turns taps into step advances. The director moves it on with step messages;
// each mode's step script (TutorialPanelScripts*.cpp) says what each step shows. When a mode ends
// the overlay destroys itself and tells the director, which chains the next one.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"
#include "runtime/core/Args.h"
#include "runtime/core/EnumNames.h"
#include "tutorial/tips/TutorialTextCtrl.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class ActivityTutorialTextCtrl;
class Building;
class TreasureItem;
class HollowOutImage;
class TutorialHandCtrl;
class TutorialTextCtrl;

SYS_ENUM(GlowType, int32_t, normal = 0, circle = 1)

class TutorialPanel : public Vosk::UIPanel {
  SYS_TYPE(TutorialPanel, "Marovia.TutorialPanel", Vosk::UIPanel)
 public:
  using TutMode = MaroviaCommon::TutMode;

  static constexpr int32_t RestaurantBId = 102001;
  static constexpr int32_t GuestAreaId = 200002;
  static constexpr int32_t WaiterId = 300002;
  static constexpr int32_t RecruitEmployeeMId = 900003;
  static constexpr int32_t DIYMId = 900017;
  static constexpr float CaptainImgLeftPadding = 54.0f;
  static constexpr float CaptainImgAnimDua = 0.45f;
  static constexpr float TalkBgAnimDua = 0.3f;
  static constexpr float NextTalkBgAnimDua = 0.3f;
  static constexpr float NextHideTalkBgAnimDua = 0.2f;
  static constexpr float HideDialogueAnimDua = 0.25f;
  static constexpr float glowAnimDur = 1.3f;
  static constexpr float HandBuildOffsetX = 70.0f;
  static constexpr float HandBuildOffsetY = 20.0f;
  static constexpr const char* LoginSuccess = "LoginSuccess";

  ~TutorialPanel() override;
  static void DeclareFields(engine::FieldList<TutorialPanel>& f);

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) override;

  void OnBgBtnClick();
  void OnHelperBtnClick();
  void OnSkipBtnClick();
  void OnLoginBtnClick();

  // What the step scripts use.
  void SetBgImgEnable(bool enable);
  void SetGlowActive(bool isActive);
  void HideAllView();
  void PlayGlowAnim(engine::Vector3 pos, GlowType type, bool isAnchoredPos, engine::Vector2 size, bool playAnim);
  void ShowDialogue(const std::string& textKey, bool bgEnabled);
  void ShowDialogueStr(const std::string& text, bool bgEnabled);
  void NextDialogue(const std::string& textKey, bool bgEnabled);
  void HideDialogue(std::function<void()> cb, bool bgEnabled);
  void SaveData(bool track, bool isSkip);
  void TutorialComplete();
  void HideActivityTutorialText();

  TutMode CurMode() const { return _tutMode; }
  int32_t CurStep() const { return _curStep; }
  // A dialogue animation runs: background taps wait for it.
  bool DialoguePlaying() const;

  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::GameObject> dialogueCon;
  engine::Ref<engine::RectTransform> captainImg;
  engine::Ref<engine::RectTransform> talkBgImg;
  engine::Ref<engine::CanvasGroup> talkBgGroup;
  engine::Ref<engine::Text> dialogueText;
  engine::AnimationCurve showCurve;
  engine::Ref<engine::Button> helperBtn;
  engine::Ref<engine::Button> loginBtn;
  engine::Ref<engine::Button> skipBtn;
  engine::Ref<HollowOutImage> hollowMask;
  engine::Ref<TutorialHandCtrl> handCtrl;
  engine::Ref<TutorialTextCtrl> tutorialText;
  engine::Ref<ActivityTutorialTextCtrl> activityTutorialText;
  engine::Ref<engine::RectTransform> glow;
  engine::Ref<engine::RectTransform> glow_circle;
  engine::Ref<engine::GameObject> mask;
  // The lost-goods tutorial's chest in the scene, kept by its script.
  engine::Ref<Marovia::TreasureItem> treasureItem;

 private:
  void NextStep(TutMode mode, const sys::Args* paras);
  void RunScript(const sys::Args* paras);
  // The opening chain's scripts.
  void PrologueStep();
  void FirstFloorStep(const sys::Args* paras);
  void BuildRestaurantStep(const sys::Args* paras);
  void RecruitStep(const sys::Args* paras);
  void ManualOperationStep();
  void MissionRewardStep(const sys::Args* paras);
  void SecondSailStep();
  void OpenFirstStep(const sys::Args& args);
  // The feature, port, lost-goods, activity and merge scripts (false: the mode has none).
  bool OpenFeatureFirstStep(const sys::Args& args);
  bool RunFeatureScript(const sys::Args* paras);
  bool FeatureHelperAction();
  void DIYStep(const sys::Args* paras);
  void SetportStep(const sys::Args* paras);
  void ClearAreaStep(const sys::Args* paras);
  void RecruitEmployeeStep(const sys::Args* paras);
  void ResidentVisitorStep(const sys::Args* paras);
  void GuestLotteryStep(const sys::Args* paras);
  void EndlessGiftStep(const sys::Args* paras);
  void PortInvestStep(const sys::Args* paras);
  void FindGoodsStep(const sys::Args* paras);
  void OpenGridStep(const sys::Args* paras);
  void PuzzleMatchStep(const sys::Args* paras);
  void MergeStep(const sys::Args* paras);
  void LeaderboardStep();
  void HandAt(engine::RectTransform* target, float angle, engine::Vector2 offset);
  void HandOff();
  void HideDialogueCon();
  // Moves the pass-through target to `target`, pulses the round glow there and points the hand.
  void TrackAndGlow(engine::RectTransform* target, float angle, engine::Vector2 offset);
  // Step patterns the feature scripts share: only the hole (mask on, dialogue and background off);
  // every highlight off, the background taking taps or not (the activity form also hides its tip);
  // the parameters' button (index 2) glowing; a button pointed at with the button corner.
  void MaskOnlyFocus();
  void ClearHighlight(bool background);
  void ClearActivityHighlight(bool background);
  void GlowAtParaButton();
  void PointAtButton(engine::RectTransform* button, float angle, engine::Vector2 offset);
  // The activity hole at `target` (radius 20, precision 25); the pass-through target too unless not asked.
  void HoleAt(engine::RectTransform* target, bool passThrough);
  void ShowActivityTip(const std::string& text, engine::RectTransform* target, ArrowDir dir, MaroviaCommon::ActivityId activity);
  // The scene pattern without a corner size or a redrawn hole.
  void PointAtSceneOnly(engine::Vector3 world, float helperSide, float angle, engine::Vector2 offset);
  void CompleteAfterDialogue();
  // Highlight patterns: a UI element, or a scene point through the helper button.
  void PointAt(engine::RectTransform* target, float radius, int32_t precision, engine::Vector2 corner, float angle,
               engine::Vector2 offset);
  void PointAtScene(engine::Vector3 world, float helperSide, engine::Vector2 corner, float angle, engine::Vector2 offset);
  void TrackTarget(engine::RectTransform* target);
  void ShowMask(bool show);
  void ShowTip(const std::string& text, engine::RectTransform* target);
  void HideTips();
  void ShowHelper(bool show);
  // Sets the mode's done flag in the saved record, then saves and reports the step.
  void SaveFlag(TutMode mode);
  engine::Vector3 LocalPoint(engine::RectTransform* target) const;
  engine::RectTransform* ParaRect(size_t index) const;
  std::string ParaText(size_t index) const;
  void HelperAction();
  // Pauses the camera under the overlay's name, or lifts that pause.
  void Resume(bool pause);

  TutMode _tutMode = TutMode::None;
  int32_t _curStep = 0;
  engine::Ref<Building> _building;  // the merge tutorial's building
  engine::Ref<Building> _room;      // the resident tutorial's guest room
  engine::Ref<engine::Component> _leaderboardPresenter;
  sys::Args _tutParas;
  std::shared_ptr<engine::Sequence> _dialogueSeq;
  bool _touchOff = false;
  bool _cameraPaused = false;
};

}  // namespace Marovia
