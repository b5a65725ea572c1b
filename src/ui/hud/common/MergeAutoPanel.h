#pragma once
// The merge auto-production pop-up: how far the merge activity's building is towards its next
// batch of items, and one slot per staff member of that building with its level. A slot below its
// top level leads to that staff member's upgrade in the building panel; a slot at the top shows a
// short tip. Holds the game and the camera while shown. No screen opens it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/ConfigEnums.h"
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class Building;

class MergeAutoPanel : public CommonPopUpPanel {
  SYS_TYPE(MergeAutoPanel, "Marovia.MergeAutoPanel", CommonPopUpPanel)
 public:
  static constexpr const char* PanelName = "MergeAutoPanel";
  static constexpr float BarWidth = 672.0f;
  ~MergeAutoPanel() override;

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<engine::Text> desText;
  // One child per staff slot: its own image is the background, with children "head" (image),
  // "lv" (text) and a button on the slot.
  engine::Ref<engine::RectTransform> staffCon;
  engine::Ref<engine::Text> tipsText;
  engine::Ref<engine::RectTransform> maxTip;
  // The slot backgrounds: at the top level, and below it.
  std::shared_ptr<engine::Sprite> slotMaxSp, slotUpSp;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void RefreshUI();
  // A slot tapped: the tip at the top level, else that staff member's upgrade.
  void OnSlotClick(int32_t slot);

  // The head picture of a staff kind at a level ("" for kinds without one).
  static std::string HeadName(EmployeeType type, int32_t level);
  // "Lv3", or "Max" at the top level.
  static std::string LevelLabel(int32_t level, bool atMax);
  // The bar's width for `collected` of `needed`; empty without a target.
  static float ProgressWidth(int32_t collected, int32_t needed);

  static void DeclareFields(engine::FieldList<MergeAutoPanel>& f);

 private:
  struct Slot {
    int32_t eId = 0;
    bool atMax = false;
  };
  void Close();
  void KillTip();

  Building* _building = nullptr;
  std::vector<Slot> _slots;
  engine::SequencePtr _tipSeq;
};

}  // namespace Marovia
