#pragma once
// The jigsaw screen. Opening it reads the due lines and the unclaimed summary, lays out the board
// (fragments already placed show their picture, the others their number; the reward buttons
// beside the rows and under the columns), then syncs the record: the fragments taken since the
// last visit are placed and the due lines paid. Those fragments then pop into place under a cover
// that blocks the board; the paid lines play their effect ("heng" rows, "shu" columns) twice and
// the reward pop-up presents them. A completed board unlocks the activity's visitor role, ends the
// activity and, after the role reveal, leaves the module for the new-role pop-up.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/module/ModuleMessageTypes.h"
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
}  // namespace engine

namespace MaroviaActivity {
struct JigsawPuzzleRewardConfig;
}

namespace Marovia {

class ActivityAssetsManager;
class ActivityRemainTimeBtn;
class ActivitySaveModel;
class CloseActivityUIExecutor;
class CommonModuleManager;
class JigsawPuzzleManager;
class TutorialHandCtrl;
struct ActivityDetailSaveData;
struct GetRewardInfo;

// One numbered slot of the board.
class JigsawPuzzleFragmentItem : public engine::MonoBehaviour {
  SYS_TYPE(JigsawPuzzleFragmentItem, "Marovia.JigsawPuzzleFragmentItem")
 public:
  ~JigsawPuzzleFragmentItem() override;
  engine::Ref<engine::Image> fragmentImg;
  engine::Ref<engine::Text> numText;
  int32_t FragmentID = 0;

  void Init(int32_t index, bool isComplete);
  engine::TweenerPtr PlayCollectAnim();
  static void DeclareFields(engine::FieldList<JigsawPuzzleFragmentItem>& f);
};

// The reward of one line.
class JigsawPuzzleRewardBtn : public engine::MonoBehaviour {
  SYS_TYPE(JigsawPuzzleRewardBtn, "Marovia.JigsawPuzzleRewardBtn")
 public:
  static constexpr const char* NormalFrameSpName = "bg_active_fiesta_puzzle_frame_normal";
  static constexpr const char* SelectFrameSpName = "bg_active_fiesta_puzzle_frame_selected";
  static constexpr const char* NormalResColor = "FFFFFF";
  static constexpr const char* CompleteResColor = "8E8E8E";

  ~JigsawPuzzleRewardBtn() override;
  engine::Ref<engine::Image> resImg, bgImg;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::GameObject> completeMark;
  int32_t RewardId = 0;

  void Init(const MaroviaActivity::JigsawPuzzleRewardConfig* config, bool isReward, bool isComplete,
            CommonModuleManager* common, ActivitySaveModel* save, ActivityAssetsManager* assets);
  void SetCompleteUI();
  static void DeclareFields(engine::FieldList<JigsawPuzzleRewardBtn>& f);

 private:
  ActivityAssetsManager* _assets = nullptr;
};

class JigsawPuzzlePanel : public Vosk::UIPanel {
  SYS_TYPE(JigsawPuzzlePanel, "Marovia.JigsawPuzzlePanel", Vosk::UIPanel)
 public:
  static constexpr int32_t CollectAnimPlayCount = 2;
  static constexpr float WideCanvas = 2400.0f;
  static constexpr const char* SoundCompleteOne = "activity_jigsawPuzzle_complete_one";
  static constexpr const char* SoundCompleteList = "activity_jigsawPuzzle_complete_list";
  static constexpr const char* SoundCompleteAll = "activity_jigsawPuzzle_complete_all";
  static constexpr const char* SoundGetRole = "activity_jigsawPuzzle_get_role";

  ~JigsawPuzzlePanel() override;

  engine::Ref<engine::RectTransform> getBtnCon, fragmentItemCon, rewardRowCon, rewardColCon, fragmentsBgRect;
  engine::Ref<engine::Button> getBtn, closeBtn, rulesBtn, rulesConBtn, showCaseBtn;
  engine::Ref<engine::GameObject> cover, windowImg, wardrobeImg;
  engine::Ref<engine::Image> lockCharacter, unLockCharacter, lockIcon, unLockCharacterBg;
  engine::Ref<ActivityRemainTimeBtn> timeBtn;
  engine::Ref<TutorialHandCtrl> handCtrl;
  engine::Ref<engine::GameObject> collectAnimPrefab;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;

  void InitRewardBtns();
  void InitFragmentItems();
  void PlayCollectFragment();
  void PlayCollectAnim();
  void CollectAnimOnComplete();
  void OnRewardComplete();
  void PlayCollectRoleAnim();
  void GetBtnClick();
  void OnCloseBtn();
  void OnShowCaseBtnClick();
  void OnUnLockCharacterBgClick();
  void OnRulesBtnClick();
  void OnRulesConBtnClick();
  void Exit();

  // What the screen shows (for the runner and tests).
  const std::vector<int32_t>& PaidNow() const { return _rewardIds; }
  size_t CollectEffectCount() const { return _collectSks.size(); }
  bool IsAllCollect() const;

  static void DeclareFields(engine::FieldList<JigsawPuzzlePanel>& f);

 private:
  void HideCover();
  void ShowRewardPopUp();
  void LeaveForNewRole();

  ActivitySaveModel* _saveModel = nullptr;
  ActivityAssetsManager* _assetsManager = nullptr;
  JigsawPuzzleManager* _jigsawPuzzleMgr = nullptr;
  CommonModuleManager* _commonModule = nullptr;
  CloseActivityUIExecutor* _closeActivityUI = nullptr;
  std::shared_ptr<ActivityDetailSaveData> _activityData;
  std::vector<engine::Ref<JigsawPuzzleFragmentItem>> _items, _collectItems;
  std::vector<engine::Ref<JigsawPuzzleRewardBtn>> _rewardBtns, _receiveRewardBtns;
  std::vector<int32_t> _rewardIds;
  engine::SequencePtr _collectDelaySeq, _collectFragmentSeq, _collectRoleSeq;
  NewRoleInfoListPtr _newRoleInfos;
  std::shared_ptr<GetRewardInfo> _getRewardInfo;
  std::vector<engine::Ref<engine::GameObject>> _collectSks;
  int32_t _collectAnimPlayCount = 0;
  MaroviaCommon::RoleType _rewardRole{};
  bool _playAudio = false;
  bool _leaving = false;
};

}  // namespace Marovia
