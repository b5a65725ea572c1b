#pragma once
// The board panel's smaller views in their least form, with the operations the panel routes to
// them: the description bar of the selected item (its name), the level rewards column (takes the
// item that reached a new level off the board), the reward detail bubble, the rules picture and
// the maximum-level tip.
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class Building;
class MergeDrag;
struct GoodsInfo;

class DesContent : public Vosk::MonoBase {
 public:
  ~DesContent() override;
  std::type_index LifeScopeType() const override;
  void Init();
  // The selected item, or the output button when none.
  void RefreshUI(MergeDrag* item);
  void ShowGetBtn(bool show, bool noEnergy);
  void RefreshOutputUI(int32_t level);
  void RefreshBubbleTimeText(MergeDrag* item);
  void RefreshAdMoneyTimeText(MergeDrag* item);
  void RefreshBoxTimeText(MergeDrag* item);
  void RefreshOutputMergeBtn(MergeDrag* item);
  void RefreshMergeBoxDes() {}
  void RefreshVideoCD() {}
  void RefreshVideoCDBtn() {}
  MergeDrag* Selected() const { return selected_.Get(); }

  static void DeclareFields(engine::FieldList<DesContent>& f);
  engine::Ref<engine::Text> nameText, timeText;

 private:
  engine::Ref<MergeDrag> selected_;
};

class MergeRewardContent : public Vosk::MonoBase {
 public:
  ~MergeRewardContent() override;
  std::type_index LifeScopeType() const override;
  void Init() {}
  // The item `trans` reached `level` for the first time: it leaves the board for the column.
  void RefreshUI(int32_t level, engine::Transform* trans);
};

class RewardDetail : public Vosk::MonoBase {
 public:
  ~RewardDetail() override;
  std::type_index LifeScopeType() const override;
  void Init() {}
  void RefreshUI(const GoodsInfo& info, int32_t mergeRewardState);
};

class MergeRuleImageBtn : public Vosk::MonoBase {
 public:
  ~MergeRuleImageBtn() override;
  std::type_index LifeScopeType() const override;
  void Init(Building* building);
};

class BuildingMergeMaxLvTips : public Vosk::MonoBase {
 public:
  ~BuildingMergeMaxLvTips() override;
  std::type_index LifeScopeType() const override;
  // Shows the tip over `rect`.
  void Show(engine::RectTransform* rect);
};

}  // namespace Marovia
