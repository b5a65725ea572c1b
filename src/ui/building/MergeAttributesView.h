#pragma once
// The building panel's merge tab: the collection of the facility's merge board (one icon per
// collectable item, found or not), how many are found, the earning with its permanent merge
// bonus, and the button that opens the board or, while it is locked, its unlock pop-up.
// Grid items are pooled; every refresh shows exactly one item per collection entry, each with
// its look set afresh, so a shorter collection or a newly found item never keeps an old look.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "common/collections/ObjPool.h"
#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/routine/TaskHost.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class Building;
class DiyUIExecutor;
class MaroviaSaveModel;
struct BuildingConfig;
struct BuildingMergeInfo;
struct MergeRewardConfig;

class MergeAttributesView : public Vosk::MonoBase {
  SYS_TYPE(MergeAttributesView, "Marovia.MergeAttributesView", Vosk::MonoBase)
 public:
  static constexpr const char* NotFoundBg = "bg_building_collection_not_find";
  static constexpr const char* LockedBtnBg = "btn_green";
  static constexpr const char* OpenBtnBg = "btn_yellow";

  ~MergeAttributesView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> enterMergeBtn;
  engine::Ref<engine::RectTransform> AllCollectedBg;
  engine::Ref<engine::Image> mergeItem;
  engine::Ref<engine::RectTransform> mergeGrid;
  engine::Ref<engine::RectTransform> tagTips;
  engine::Ref<engine::Text> enterMergeText;
  engine::Ref<engine::Text> soujiText;
  engine::Ref<engine::Text> earningsText;
  engine::Ref<engine::Text> desText;
  engine::Ref<engine::Text> gatherNum;

  void Init(int32_t bId);
  void RefreshUI(int32_t bId);
  void RefreshTagTip(bool isShow);
  // Gives every grid item back to the pool.
  void HideMergeItem();

  // --- what the tab shows, for tests ---
  struct Item {
    engine::Image* view = nullptr;
    bool found = false;
    std::string icon;  // the item sprite asked for when found
  };
  const std::vector<Item>& Items() const { return items_; }
  const std::string& EnterBtnBgName() const { return enterBtnBg_; }
  bool Locked() const { return locked_; }

  static void DeclareFields(engine::FieldList<MergeAttributesView>& f);

 protected:
  void OnDestroy() override;

 private:
  engine::Task<void> LoadIcons(uint32_t generation, MaroviaCommon::BuildingType type, std::vector<std::pair<engine::Image*, std::string>> wanted);
  void OnEnterClick();

  Building* _building = nullptr;
  const BuildingConfig* bConfig = nullptr;
  BuildingMergeInfo* BuildingMergeInfo_ = nullptr;
  const MergeRewardConfig* rewardConfig = nullptr;
  std::unique_ptr<ObjPool<engine::Image>> mergeItemPool;
  std::shared_ptr<engine::Sprite> itemBg_;  // the template's own background, put back on found items
  std::vector<Item> items_;
  std::string enterBtnBg_;
  bool locked_ = false;
  uint32_t generation_ = 0;
  bool bound_ = false;

  MaroviaSaveModel* save_ = nullptr;
  AssetsManager* assets_ = nullptr;
  DiyUIExecutor* diy_ = nullptr;
  engine::TaskHost tasks_;
};

}  // namespace Marovia
