#pragma once
// The board panel's description bar: it names and describes the selected item (or what the
// output button makes, or a placeholder), and carries the one action that item offers: collect
// coins, diamonds, stockings or keys, unlock a bubble with diamonds or an advert, start or open a
// box, watch an advert for advert coins. It also holds the button for more merge energy and the
// one that opens the item chain. It reaches the board only through the panel's messages.
#include <cstdint>
#include <string>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class ADManager;
class AssetsManager;
class BuildingMergeManager;
class BuildingMergeUIExecutor;
class MaroviaSaveModel;
class MergeDrag;
class TrackManager;

class DesContent : public Vosk::MonoBase {
 public:
  static constexpr const char* ic_active_juicy_merge_query = "ic_active_juicy_merge_query";
  static constexpr const char* btn_green = "btn_green";
  static constexpr const char* btn_black = "btn_black";
  static constexpr const char* btn_yellow = "btn_yellow";
  static constexpr const char* GreenOpen = "<color=#2EE62E>";
  static constexpr const char* ColourClose = "</color>";

  ~DesContent() override;
  std::type_index LifeScopeType() const override;
  void OnDisable() override;

  void Init();
  // Describes `item`, or the placeholder when none.
  void RefreshUI(MergeDrag* item);
  // Describes the output button that drops items of `id`.
  void RefreshOutputUI(int32_t id);
  void ShowGetBtn(bool isShow, bool anima);
  void EndActivity();
  void UpdateBtn(bool ready);
  void RefreshVideoCDBtn();
  void RefreshVideoCD();
  void RefreshBubbleTimeText(MergeDrag* item);
  void RefreshAdMoneyTimeText(MergeDrag* item);
  void RefreshBoxTimeText(MergeDrag* item);
  void RefreshOutputMergeBtn(MergeDrag* item);
  void RefreshBoxSpeedCon(MergeDrag* item);
  int32_t DiamondSpeedUpCost(MergeDrag* item) const;
  void RefreshMergeBoxDes();
  // The description key of a box in `state` while `counting` (this box or another counts down).
  static const char* BoxDesKey(mc::MergeBoxState state, bool counting);
  void ShowDetailPopPanel();
  void DeleteMergeDrag();
  // The action button.
  void OutputMergeBtnClick();
  MergeDrag* Selected() const { return mdrag.Get(); }

  static void DeclareFields(engine::FieldList<DesContent>& f);

  engine::Ref<engine::Transform> mergeContent, outputImage, bubbleContent, bubbleName, bubble, outputCoin, adText,
      boxOpenCon, diamondSpeedCon, adSpeedText;
  engine::Ref<engine::Image> mergeIcon, bubbleMergeIcon, countdown;
  engine::Ref<engine::Text> iconName, iconDes, bubbleIconName, bubbleIconDes, bubbleTime, outputDiamondNum, videoCdText,
      countdownText, boxOpenText, diamondText;
  engine::Ref<engine::Button> desBtn, outputMergeBtn, getBtn, deleteBtn;

  engine::Ref<MergeDrag> mdrag;
  int32_t mergeId = -1;
  int32_t OutputDiamond = 0;
  int32_t OutputCoin = 0;
  BigNum AdMergeNum;
  int32_t boxDiamond = 0;
  std::string adId;
  std::string pic_merge_item;

 private:
  void Resolve();
  void ListenForAdverts();
  void CollectLayout();
  void SetButtonSprite(const char* name);
  void SetButtonUsable(bool usable);
  void BubbleClick(MergeDrag& item);
  // Loads the board's item picture `name` into `image` unless the bar moved on meanwhile.
  void LoadItemSprite(engine::Image* image, std::string name);
  engine::Task<void> LoadItemSpriteAsync(engine::Ref<engine::Image> image, std::string name, int32_t generation);

  AssetsManager* _assetsManager = nullptr;
  BuildingMergeUIExecutor* _mergeUI = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  BuildingMergeManager* _buildingMergeManager = nullptr;
  TrackManager* _track = nullptr;
  ADManager* _adManager = nullptr;
  engine::TweenerPtr _tweener;
  int32_t generation_ = 0;  // one per refresh: a late picture of an older one is dropped
};

}  // namespace Marovia
