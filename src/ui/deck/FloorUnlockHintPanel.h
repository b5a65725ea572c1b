#pragma once
// The hint over a locked deck: the ship level that unlocks it and the facilities waiting there,
// each card opening the facility's details. Holds the deck's details atlas while open.
#include <cstdint>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Marovia {

struct FloorUnlockHintItemInfo;

class FloorUnlockHintPanel : public CommonPopUpPanel {
  SYS_TYPE(FloorUnlockHintPanel, "Marovia.FloorUnlockHintPanel", CommonPopUpPanel)
 public:
  ~FloorUnlockHintPanel() override;

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> closeNameViewBtn;
  engine::Ref<engine::GameObject> buildNameView;
  engine::Ref<engine::Button> MoreGameBtn;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> DescrText;
  engine::Ref<engine::RectTransform> Content_2F;
  engine::Ref<engine::RectTransform> Content_3F;
  engine::Ref<engine::RectTransform> Content_LH;
  engine::Ref<engine::RectTransform> Content_2F_R;
  engine::Ref<engine::RectTransform> Content_3F_R;
  engine::Ref<engine::RectTransform> Content_LH_R;
  int32_t floorId = 0;

  void UpdatePanel() override;
  // args: the floor id (2, 3 or -1).
  void Show(const sys::Args& args) override;
  void OnHide() override;

  void OnItemClick(const FloorUnlockHintItemInfo* info);
  void OnCloseBtnClick();

  // The item container of a deck (null for a deck without one).
  engine::RectTransform* ItemContainer(int32_t floor) const;
};

}  // namespace Marovia
