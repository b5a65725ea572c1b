#pragma once
// The ship level-up panel: grants the new level's goods when shown, shows the level number, then
// the cards of what the level unlocks and grants and the five-level strip. The first tap moves
// from the badge to the cards, the second closes: the oil flies to the HUD and the first newly
// unlocked HUD feature flies its icon to its button. Closing queues the offers the level opened
// and goes on with the pop-up queue (or the hull ceremony of a young ship).
//
// Each level is granted once: the last level granted is saved, so two level-ups merged into one
// panel grant both levels and a panel shown again grants nothing more.
#include <cstdint>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"
#include "ui/hud/MainPanelMsg.h"
#include "runtime/core/EnumNames.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class LevelUpItem;
class LevelUpProgressBar;
class MainUIExecutor;
class MaroviaSaveModel;
class SceneViewCtrl;
class ITutorialGuide;
struct MaroviaLvInfo;

// The HUD feature whose icon flies at the end.
class LevelUpdatePanel : public Vosk::UIPanel {
  SYS_TYPE(LevelUpdatePanel, "Marovia.LevelUpdatePanel", Vosk::UIPanel)
 public:
  enum class LevelUpState : int32_t { None = 0, LvUpEnd = 1, WaitRewardsEnd = 2, ShowRewardsEnd = 3, End = 4 };
  static constexpr float UnlockItemW = 266.0f;
  static constexpr float UnlockItemPadding = 80.0f;
  static constexpr const char* PanelName = "LevelUpdatePanel";

  ~LevelUpdatePanel() override;

  engine::Ref<engine::Button> continueBtn;
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::CanvasGroup> titleCanvasGroup;
  engine::Ref<engine::CanvasGroup> allConCanvasGroup;
  engine::Ref<engine::CanvasGroup> progressBarCanvasGroup;
  engine::Ref<engine::CanvasGroup> continueText;
  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::RectTransform> levelCon;
  engine::Ref<engine::RectTransform> starCon;
  engine::Ref<engine::RectTransform> centerCon;
  engine::Ref<engine::RectTransform> rewardCon;
  engine::AnimationCurve levelScaleCurve;
  engine::Ref<engine::RectTransform> levelUpItemObj;
  engine::Ref<LevelUpProgressBar> progressBar;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;
  void OnContinueBtnClick();

  LevelUpItem* FindLevelUpItem(MaroviaCommon::LevelUpItemType itemType) const;

  // Facts for tests.
  LevelUpState State() const { return _levelUpState; }
  const std::vector<LevelUpItem*>& Items() const { return _levelUpItems; }
  MainPanelSystemItem SystemItem() const { return _mainPanelSystemItem; }

 private:
  void AddRes();
  void InitItems();
  void CreateLevelUpItem(MaroviaCommon::LevelUpItemType itemType, int32_t value, PortType portType);
  void StartAnim();
  void ShowLevel();
  void PlayLevelDismissAnim();
  void PlayGetRewardAnim();
  void PlayProgressBarAnim();
  void KillSequences();

  engine::SequencePtr _startSeq, _lvUpSeq, _showRewardItemSeq, _levelDismissSeq, _playProgressBarSeq, _hideSeq;
  MaroviaSaveModel* _saveModel = nullptr;
  SceneViewCtrl* _sceneViewCtrl = nullptr;
  AssetsManager* _assetsManager = nullptr;
  ITutorialGuide* _tutorialManager = nullptr;
  MainUIExecutor* _mainUI = nullptr;
  const MaroviaLvInfo* _lvInfo = nullptr;
  LevelUpState _levelUpState = LevelUpState::None;
  std::vector<LevelUpItem*> _levelUpItems;
  LevelUpItem* _oilItem = nullptr;
  MainPanelSystemItem _mainPanelSystemItem = MainPanelSystemItem::None;
  // The goods granted by this show, over every level not granted before.
  int32_t _oil = 0, _certificate = 0, _invest = 0;
  float _animBgDua = 0.25f, _animTitleDua = 0.2f, _animContinueTextDua = 0.25f, _animDismissTextDua = 0.25f;
  float _titleWidth = 0.0f;
};

}  // namespace Marovia
