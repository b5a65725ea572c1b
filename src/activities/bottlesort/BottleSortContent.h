#pragma once
// The bottle sort's board: a scrolling column of rows (the judged rows of the level above the row
// being filled), the tray of flasks on its cloth, the bottle counter with its add button, the
// description bubble and the finished view shown once every level is won.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "data/records/ActivitySaveRecords.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class BottleIcon;
class BottleItem;
class PuzzleMatchPanel;
struct ActivityDetailSaveData;

class BottleSortContent : public Vosk::MonoBase {
  SYS_TYPE(BottleSortContent, "Marovia.BottleSortContent", Vosk::MonoBase)
 public:
  static constexpr const char* AddSprite = "btn_active_cave_treasure_dig_shovel_add";
  static constexpr const char* AddDisableSprite = "btn_active_cave_treasure_dig_shovel_add_disable";

  ~BottleSortContent() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::RectTransform> content, tray, cloth;
  engine::Ref<engine::GameObject> scroll, desBubble, finishedText, endMark, bottleIconPrefab;
  engine::Ref<engine::ScrollRect> scrollRect;
  // Row and tray changes: the content slides 0.85 s after a failed row, the next level's row
  // 1.7 s; tray flasks come in from the right 0.12 s apart, each in 0.8 s; the cloth follows the
  // tray in 0.9 s.
  static constexpr float ContentSlideDua = 0.85f;
  static constexpr float NewLevelRowDua = 1.7f;
  static constexpr float TrayFlaskDua = 0.8f;
  static constexpr float TrayFlaskStep = 0.12f;
  static constexpr float ClothResizeDua = 0.9f;
  // The tip a fixed flask of the row being filled answers a tap with.
  engine::Ref<engine::RectTransform> rightTip;
  // The tutorial's frames: the hand frame over the tray with its hint marks, the second frame
  // (child 0 the judged row, the others shown later, child 3 the arrow) and the bottle counter's.
  engine::Ref<engine::RectTransform> tutModeHand, tutModeFrame2, tutModeBottleMask;
  std::vector<engine::Ref<engine::RectTransform>> tutModeIcons;
  int32_t bottleTutModeIndex = 0;
  static constexpr float HandDownDua = 0.5f;
  static constexpr float HandUpDua = 0.4f;
  static constexpr float StayDua = 0.1f;
  engine::Ref<engine::Text> bottleText, desText;
  engine::Ref<engine::Button> addBtn, bottleBtn;

  engine::Ref<BottleItem> newBottleItem;
  std::vector<engine::Ref<BottleIcon>> bottleIconList;
  int32_t InitBottleNum = 0;

  void Init(std::shared_ptr<ActivityDetailSaveData> activityData);
  void RefreshUI(float animaScale);
  void SortContentAnima(float animaScale, std::function<void()> action);
  void BottleDesText();
  void RefreshBottleText(int32_t BottleNum);
  void BottleTextAnimation(engine::Transform* tran, int32_t bottleNum);
  void MaxLvHideView();
  // The tray refilled for the level; its flasks slide in from the right one after another (the
  // cloth resizes with them after a level-up).
  void BottleIconAnima(float animaScale, bool isUpLv);
  // Tutorial: the hand frame shows and the hand starts on the first mark.
  void TutMode();
  // Tutorial: the mark of the flask just poured goes.
  void TutMode0(int32_t index);
  // Tutorial: the hand frame goes; the second frame shows its first part only.
  void TutMode2();
  // Tutorial: the second frame's other parts show.
  void TutoMode3();
  // Tutorial: the second frame goes; the bottle counter's frame shows, or goes.
  void TutMode7(bool show);
  // The hand moves to the next mark and bobs there.
  void BottleArrowAnima();
  engine::RectTransform* Frame2Part(int32_t i) const;
  // Pops the tip over a fixed flask, holds it and plays it back.
  void ShowRightTipTextCtrl(engine::GameObject* flask);

  void OnDisable() override;
  void SetPanel(PuzzleMatchPanel* panel) { panel_ = engine::Ref<PuzzleMatchPanel>(panel); }
  static void DeclareFields(engine::FieldList<BottleSortContent>& f);

 private:
  void DestroyRows();
  BottleItem* MakeRow(const std::shared_ptr<BottleRow>& row, bool filling);
  void FillTray();
  // The tray laid out anew and the cloth sized to it.
  void SizeClothToTray();
  void SetScrolling(bool on);
  void RemoveBtn();
  // The fixed flasks of the row being filled answer a tap with the tip.
  void AddRightBtns();
  // The tip back on the board, hidden, before a row that may hold it goes.
  void ParkRightTip(bool stopTip = true);
  std::shared_ptr<BottleRow> CopyOfNowSortDic() const;
  std::shared_ptr<PuzzleMatchData> Data() const;
  int32_t LevelCount() const;

  engine::Ref<PuzzleMatchPanel> panel_;
  engine::TweenerPtr countTween_;
  engine::SequencePtr tipSeq_;
  engine::SequencePtr handSeq_;
  engine::SequencePtr traySeq_;
  engine::SequencePtr bubbleSeq_;
  engine::SequencePtr rowSeq_;
  // The next level's row while it slides in, outside the content.
  engine::Ref<engine::GameObject> incomingRow_;
  bool finished_ = false;
};

}  // namespace Marovia
