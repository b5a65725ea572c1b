#pragma once
// The board panel's level rewards column: one row per level of the board's reward table, the
// board role's button above it, and the flight of an item that reached a new level into its row
// (the list scrolls to the row, the item leaves the board, the row shows the level claimable).
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class MergeRewardItem;

class MergeRewardContent : public Vosk::MonoBase {
 public:
  static constexpr float FirstRowsY = -650.0f;
  static constexpr float ScrollTime = 0.3f;

  ~MergeRewardContent() override;
  std::type_index LifeScopeType() const override;
  void OnDisable() override;

  void Init();
  // Scrolls to `level`'s row; with `trans` (the item that reached it), flies the item into it.
  void RefreshUI(int32_t level, engine::Transform* trans);
  // The list container's vertical position that shows `level`'s row; false without that row.
  bool ScrollTarget(int32_t level, float& target) const;

  static void DeclareFields(engine::FieldList<MergeRewardContent>& f);

  engine::Ref<engine::RectTransform> content;
  engine::Ref<MergeRewardItem> item;
  engine::Ref<engine::Button> visitorBtn;
  engine::Ref<engine::Image> visitorIcon;
  engine::Ref<engine::ScrollRect> scrollView;
  float spacing = 20.0f;  // between rows
  std::vector<engine::Ref<MergeRewardItem>> RewardItems;
  float initContentY = 0.0f;

 private:
  std::vector<engine::SequencePtr> seqs;
  int32_t role_ = 0;
};

}  // namespace Marovia
