#pragma once
// The chain of the open board's items, opened from the item bar: one cell per item of the board's
// table, the selected one marked and scrolled into view, the levels not reached yet darkened
// behind a question mark. Show([the selected item's id]).
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"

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

class MergeDetailPopPanel : public CommonPopUpPanel {
  SYS_TYPE(MergeDetailPopPanel, "Marovia.MergeDetailPopPanel", CommonPopUpPanel)
 public:
  static constexpr const char* bg_active_juicy_merge_floor_normal = "bg_active_juicy_merge_floor_normal";
  static constexpr const char* bg_active_juicy_merge_floor_selected = "bg_active_juicy_merge_floor_selected";
  static constexpr float MostScroll = -1010.0f;
  ~MergeDetailPopPanel() override;

  void Show(const sys::Args& args) override;
  void SetIcon(engine::Image* icon, const std::string& name);

  static void DeclareFields(engine::FieldList<MergeDetailPopPanel>& f);

  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::RectTransform> mergeItem;
  engine::Ref<engine::Button> okBtn;
  engine::Ref<engine::Text> titleText;
  float spacing = 10.0f;  // between cells
  std::string pic_merge_item_;

 private:
  engine::Task<void> SetIconAsync(engine::Ref<engine::Image> icon, std::string name);

  AssetsManager* _assetsManager = nullptr;
  BuildingMergeManager* _buildingMerge = nullptr;
};

}  // namespace Marovia
