#pragma once
// The board of the merge panel: its slots, the output button that turns one unit of merge energy
// into a level-1 item, the extra items merges drop next to the merged item, the save of the whole
// board after every change, an idle hint that pulses two items that could merge, and the first
// steps of the board tutorial. Items flying into a slot are the slot's until they land, so the
// saved board never loses one.
#include <cstdint>
#include <string>
#include <vector>

#include "common/records/MergeRecords.h"
#include "data/config/records/MergeConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class BuildingMergeManager;
class BuildingMergeUIExecutor;
class MaroviaSaveModel;
class MergeDrag;
class MergeDropController;
class OutputTextCtrl;
class TutorialHandCtrl;
class TutorialManager;

class MergeContent : public Vosk::MonoBase {
 public:
  static constexpr float FlyTime = 0.4f;  // seconds an item takes into its slot
  static constexpr float HintWait = 2.0f;

  ~MergeContent() override;
  std::type_index LifeScopeType() const override;
  void OnDisable() override;

  void Init(engine::Transform* canvasTrans);
  void EndActivity();
  void InitMergeDrag();
  void RefreshMergeId();
  void RefreshOutputSelect();
  void OutputBtnClick();
  void RefreshClickIndex() { clickIndex = 0; }
  void StartCD();
  void StopCD();
  void RefreshUI(engine::Transform* tran);
  void SetMergeDropData(int32_t id, bool rewardAnima);
  void InstantiateResMerge(MergeDrag* mergeItem, const MergeConfigInfo& row);
  void InstantiateAdMergeMoney(MergeDrag* mergeItem, const MergeConfigInfo& row);
  void InstantiateBoxMerge(MergeDrag* mergeItem, const MergeConfigInfo& row);
  void InstantiateBubbleMerge(MergeDrag* mergeItem, const MergeConfigInfo& row);
  void InstantiateSocksMerge(MergeDrag* mergeItem, const MergeConfigInfo& row);
  void InstantiateMergeUnlockKey(MergeDrag* mergeItem, const MergeConfigInfo& row);
  // The free slot nearest to the item's slot (a tie to the lower one), or -1.
  int32_t GetMergeTranIndex(MergeDrag* mergeItem) const;
  MergeDrag* InstantiateDrag(MergeDrag* mergeItem, engine::Transform* parentTran);
  void DragSetParentAndAnima(MergeDrag* drag, const MergeDragInfo& mergeStruct, int32_t slot);
  void SetRefreshMoneyState(MergeDrag* mdrag);
  void SetRefreshMergeBoxState(MergeDrag* mdrag, bool isAnima);
  void StartTutMode();
  void TutMode6();
  void HideTutModeMask();

  // The slots in child order; index = key in the saved board.
  const std::vector<MergeDropController*>& Slots() const { return _mergeDrops; }
  // The first free slot in list order, or -1.
  int32_t FirstFreeSlot() const;

  static void DeclareFields(engine::FieldList<MergeContent>& f);

  engine::Ref<engine::Transform> mergePos, select, endActivity;
  engine::Ref<MergeDrag> mergeDrag;
  engine::Ref<engine::Button> outputBtn;
  engine::Ref<engine::Image> mergIcon, mergeIconAnima;
  engine::Ref<engine::Text> outputNum;
  engine::Ref<TutorialHandCtrl> tutorialHandCtrl;
  engine::Ref<engine::RectTransform> tutModeMask, outputXingxing;
  engine::Ref<::Marovia::OutputTextCtrl> OutputTextCtrl;
  engine::Ref<engine::Transform> canvas;
  std::string pic_merge_item_;
  int32_t mergeId = 1;
  int32_t clickIndex = 1;
  int32_t InitShovelNum = 0;
  int32_t tutModeIndex = 3;
  bool isCurStep = false;
  std::vector<int32_t> seatList, levelList;

 private:
  ::Marovia::BuildingMergeInfo* Board() const;
  void Spawn(MergeDrag* mergeItem, MergeDragInfo info);
  void FlyInto(MergeDrag* drag, int32_t slot, bool showOnArrival);
  void ShowEnergy(int32_t value);
  void MergeTimeCD();
  void HintStep();
  engine::Transform* BoardNode() const;

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  BuildingMergeUIExecutor* _mergeUI = nullptr;
  BuildingMergeManager* _buildingMergeManager = nullptr;
  TutorialManager* _tutorialManager = nullptr;
  std::vector<MergeDropController*> _mergeDrops;
  engine::SequencePtr mergeCD, mergeSeq, nextMergeSeq;
  engine::TweenerPtr animaMerge;
  engine::SequencePtr _hintWait;  // the wait before the hint timer
  int32_t iconGeneration_ = 0;
};

}  // namespace Marovia
