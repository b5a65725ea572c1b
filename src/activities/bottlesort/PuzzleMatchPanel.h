#pragma once
// The bottle sort screen: the cauldron, the progress bar of levels with the current and next
// level's reward tiles, the board (`BottleSortContent`) and the buttons. Every opening rebuilds
// the board from the record, so judged rows, fixed flasks and unjudged placements survive leaving.
// A won level plays the level-up show: the solved flasks pour into the cauldron, the reward icon
// flies to its tile, the reward pop-up presents the level's rewards, then the next level's row
// slides in (the cauldron changes every three levels). The show runs behind the input blocker.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/records/ActivitySaveRecords.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Mask;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace engine::skeleton {
class SkeletonGraphic;
}

namespace Marovia {

class ActivityAssetsManager;
class ActivityRemainTimeBtn;
class ActivitySaveModel;
class BottleSortContent;
class CloseActivityUIExecutor;
class CommonModuleManager;
class PuzzleMatchManager;
struct ActivityDetailSaveData;

class PuzzleMatchPanel : public Vosk::UIPanel {
  SYS_TYPE(PuzzleMatchPanel, "Marovia.PuzzleMatchPanel", Vosk::UIPanel)
 public:
  // Messages (`Invoke` ids).
  static constexpr int32_t RefreshBottleItem = 0;
  static constexpr int32_t UpLevelInitBottleItem = 1;
  static constexpr int32_t ShowContentMask = 2;
  static constexpr int32_t HidePanel = 3;
  static constexpr int32_t RefreshBottleText = 4;
  static constexpr int32_t RefreshBottleTextAnimation = 5;
  static constexpr int32_t EndActivity = 6;
  static constexpr int32_t TutMode2 = 7;
  static constexpr int32_t TutMode4 = 8;
  static constexpr int32_t TutMode8 = 9;
  static constexpr int32_t TutMode0 = 11;
  static constexpr int32_t TutMode3 = 12;
  static constexpr int32_t TutMode1 = 13;

  static constexpr float animaScale = 2.0f;
  static constexpr float duration = 1.5f;
  static constexpr int32_t color_G = 222;
  static constexpr const char* eventName_guang = "guang";
  static constexpr const char* shuihua = "shuihua";
  static constexpr float amplitude = -300.0f;
  static constexpr float frequency = 400.0f;
  static constexpr float rato = 2.0f;
  // Slots whose flasks pour mirrored, leaning the other way.
  static bool PoursMirrored(int32_t slot) { return slot == 2 || slot == 3 || slot == 5; }
  // The flight of a solved flask to its pour point: two arcs joined at the midpoint, 11 points.
  static std::vector<engine::Vector3> PourPath(engine::Vector3 from, engine::Vector3 to);

  ~PuzzleMatchPanel() override;

  engine::Ref<engine::Button> closeBtn, cauldronBtn, explainBtn, rulesPicBtn, rewardBoxBtn, progressBtn, tutBtn1, tutBtn2,
      tutBtn3;
  engine::Ref<engine::GameObject> bottleMask, rewardIconPos, shuihuaAnima, tileArea, reward_1;
  engine::Ref<engine::RectTransform> progressTran, CauldronTran, shui, wu, CauldronMouthRect;
  // The pour points above the pot (one per slot) and the holder the flying reward icon rests in.
  engine::Ref<engine::RectTransform> animationContent, rewardIconAnima;
  engine::Ref<engine::Mask> CauldronMask;
  engine::Ref<engine::Image> barImage, Cauldron, CauldronMouth, potCover, CauldronBg, CauldronNextBg, rewardIcon_0,
      rewardIcon_1;
  engine::Ref<engine::Text> level_0, rewardText_0, level_1, rewardText_1;
  engine::Ref<engine::skeleton::SkeletonGraphic> shuihuaSkeleton;
  engine::Ref<ActivityRemainTimeBtn> timeBtn;
  engine::Ref<BottleSortContent> content;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;

  // The level-up show and the cauldron.
  void PourOutAnimation(const engine::Ref<engine::RectTransform>& bottle, const std::shared_ptr<BottleRow>& bottleinfos);
  void PlaySplash();
  void RewardIconAnima(std::function<void()> action);
  void SceneChangeAnima();
  // The pot sinks and the lid lifts, the next level's row comes in with the new stage, the old
  // ground fades over the new one and the pot rises again.
  void CauldronChangeAnima();
  void UpLevelBar(bool isUpLv, std::function<void()> action);
  void RefreshCauldron();
  void ShowRewardIcon();
  // Colour of the k-th filled segment of the bar (counted from its last place), orange to red;
  // the green channel stops at 0 past the 15th.
  static engine::Color SegmentColor(int32_t k);
  // Cauldron stage of the current level: 1 for levels 1-3, 2 for 4-6, ...
  int32_t CauldronStage() const;
  void Exit();
  void OnCloseBtn();

  ActivityAssetsManager* Assets() const { return _assetsManager; }
  PuzzleMatchManager* Manager() const { return _manager; }
  CommonModuleManager* Common() const { return _commonModule; }
  ActivitySaveModel* SaveModel() const { return _saveModel; }
  const std::shared_ptr<ActivityDetailSaveData>& ActivityData() const { return _activityData; }

  static void DeclareFields(engine::FieldList<PuzzleMatchPanel>& f);

 private:
  void SetMask(bool show);
  void ShowReward(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& text, int32_t level);
  void Track(const engine::SequencePtr& seq);
  void PourDone();
  void MoveRewardTiles();
  void RedrawRewardTiles();

  ActivitySaveModel* _saveModel = nullptr;
  ActivityAssetsManager* _assetsManager = nullptr;
  PuzzleMatchManager* _manager = nullptr;
  CommonModuleManager* _commonModule = nullptr;
  CloseActivityUIExecutor* _closeActivityUI = nullptr;
  std::shared_ptr<ActivityDetailSaveData> _activityData;
  std::function<void()> _tutContinuation;
  std::vector<engine::SequencePtr> _sequences;
  bool _leaving = false;
  // The bar and the time button move clear of a screen cut-out once per panel.
  bool _safeAreaShifted = false;
};

}  // namespace Marovia
