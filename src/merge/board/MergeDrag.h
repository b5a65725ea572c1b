#pragma once
// One item on a merge board: a building item of some level, a bubble (a locked copy that goes
// when its time runs out) or a special item (coins, diamonds, a box, advert coins, a contest
// stocking, a merge key). It shows itself, is selected by a tap, dragged and dropped, merges with
// an equal item into the next level, counts its own lifetime or unlock time down and pays out on a
// second tap. Everything it changes reaches the board through the board panel's messages.
#include <cstdint>
#include <memory>
#include <string>

#include "common/enums/GameEnums.h"
#include "common/records/MergeRecords.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Task.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class Sprite;
template <class T>
class FieldList;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class AssetsManager;
class BuildingMergeManager;
class BuildingMergeUIExecutor;
class MaroviaSaveModel;

class MergeDrag : public Vosk::MonoBase,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IDropHandler {
 public:
  static constexpr const char* pic_merge_item_coin_ = "pic_merge_item_coin_";
  static constexpr const char* pic_merge_item_coin_gold = "pic_merge_item_coin_gold";
  static constexpr const char* pic_merge_item_diamond_1 = "pic_merge_item_diamond_1";
  static constexpr const char* pic_merge_item_box_1 = "pic_merge_item_box_1";
  static constexpr const char* pic_merge_item_key_1 = "pic_merge_item_key_1";
  static constexpr const char* animation = "animation";
  static constexpr const char* hecheng_anima = "hecheng";
  static constexpr const char* dragSlot = "dragSlot";

  ~MergeDrag() override;
  std::type_index LifeScopeType() const override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

  void Init(engine::RectTransform* canvas, engine::Transform* parent, engine::Transform* select,
            const MergeDragInfo& mergeDragInfo);

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnDrop(engine::PointerEventData& eventData) override;

  void OnClick();
  // Pays out a special item (coins, diamonds, a key, a stocking, advert coins after their
  // advert) or opens or starts its box: the item's second tap and the description bar's button.
  void Collect();
  void PutItem(engine::Transform* slot);
  void SelectAnima();
  void HideSelectTrans();
  bool IsSelectTran() const;
  void SetTimeText();
  std::string MergeRemainingTimeStr() const;
  std::string AdMoneyRemainingTimeStr() const;
  std::string GetBoxTimeTextStr() const;
  void RefreshDragUI(bool isAnima);
  void StartBoxCdTime();
  void RefreshBoxMergeCon();
  void SetBoxTimeText();
  void RefreshBoxState(bool isAnima);
  void NotMergeUpdateTime();
  void AdMergeUpdateTime();
  void PlayAdMoneyClick(mc::GoodsType goodsType, engine::Transform* animaTran);
  void SetResClickIndex() { resClickIndex = 0; }
  // Taken off the board: never saved, never put back.
  void Remove();
  bool IsRemoved() const { return mergeDragState == mc::MergeDragState::None; }
  // The number of levels of this kind's chain.
  int32_t ChainLength() const;

  static void DeclareFields(engine::FieldList<MergeDrag>& f);

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> mergeIcon, bubble, countdown;
  engine::Ref<engine::Button> mergeBtn;
  engine::Ref<engine::skeleton::SkeletonGraphic> tuowei, hecheng, baokai, qipao, clockAnim;
  engine::Ref<engine::Text> bubbleTime;
  engine::Ref<engine::Transform> boxLockTip, xingxing, selectParent;

  engine::Vector3 dragOffset;
  engine::Ref<engine::RectTransform> _canvas;
  engine::Ref<engine::Transform> lastSlot, dragParent, selectTrans, beginDragTranParent;
  int32_t mergeId = 0;
  mc::MergeDragState mergeDragState = mc::MergeDragState::None;
  MergeDragInfo mergeDragInfo;  // the item's data (the record's MergeDragInfo)
  int32_t endTime = 0;
  int32_t adMoneyTime = 0;
  bool isPlayAd = false, isMoneyPlayAd = false;
  bool isBoxCd = false;
  std::string pic_merge_item_;
  int32_t resClickIndex = 0;
  bool isPlayQPAnima = false;
  bool isDrag = false;
  float timer = 0.0f, adMoneyTimer = 0.0f;
  int32_t boxEndTime = 0;
  bool isBoxEndTime = false;

 private:
  void Expire();
  void PlayEffect(engine::skeleton::SkeletonGraphic* sk, const char* name, bool loop);
  void PopScale();
  void Pulse(engine::Transform* target, engine::SequencePtr& seq);
  void SetPicture(const std::string& name, float scale);
  void LoadBuildingIcon();
  engine::Task<void> LoadBuildingIconAsync(std::string name, int32_t generation);
  void SwapWith(MergeDrag& other);
  // A merge past the top level: both back, then the top-level tip.
  void BackWithMaxTip(MergeDrag& other);
  int32_t SecondsLeft(const std::shared_ptr<Vosk::DateTimeEx>& end) const;

  AssetsManager* _assetsManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  BuildingMergeUIExecutor* _mergeUI = nullptr;
  BuildingMergeManager* _buildingMergeManager = nullptr;
  engine::SequencePtr rewardSeq, _boxSeq, selectSeq_;
  int32_t iconGeneration_ = 0;
};

}  // namespace Marovia
