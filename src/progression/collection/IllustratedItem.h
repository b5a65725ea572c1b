#pragma once
// A card of the role or event page: picture (a silhouette for a locked role without shreds), name,
// frame and stars by the entry's state, the shred bar of a shred role not yet assembled, and the
// red mark or the assemble tip. A tap assembles a role with all its shreds, opens the shred
// conversion for one without, and otherwise the entry's details.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "progression/collection/BookViewBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct CollectionDetail;

class IllustratedItem : public BookViewBase {
  SYS_TYPE(IllustratedItem, "Marovia.IllustratedItem", BookViewBase)
 public:
  static constexpr float ProgressBarMinW = 23.0f;
  static constexpr float ProgressBarMaxW = 310.0f;
  static constexpr float RolePictureHeight = 310.0f;
  static constexpr const char* Locked_Default_Name = "???";
  static constexpr const char* bg_illustrate_card_frame_default = "bg_illustrate_card_frame_default";
  static constexpr const char* event_locked_sprite_name = "bg_illustrator_activ_event_list_card_color_locked";

  ~IllustratedItem() override;

  void Init(std::shared_ptr<CollectionDetail> detail, IllustratedType tempType);
  void ReFreshMineUi();
  void ThisOnClick();
  // The entry's id as an integer; 0 (logged) for a kind outside the book.
  int32_t Id();
  const std::shared_ptr<CollectionDetail>& Detail() const { return _itemDetailData; }

  // The shred bar's width: 0 below one shred, else the share of the need within 23..310.
  static float ShredBarWidth(int32_t curShred, int32_t needShred);

  engine::Ref<engine::Image> character;
  engine::Ref<engine::Image> illustratedItemBg;
  engine::Ref<engine::Image> characterBg;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::RectTransform> redImage;
  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<engine::RectTransform> roleTipImage;
  engine::Ref<engine::Button> mineBtn;
  engine::Ref<engine::RectTransform> fragmentMark;
  engine::Ref<engine::RectTransform> progressCon;
  std::vector<engine::Ref<engine::RectTransform>> starObjArray;
  engine::Ref<engine::RectTransform> ImageLightMask;

 private:
  void InitMineUi();

  IllustratedType mineType = IllustratedType::None;
  int32_t _id = 0;
  std::shared_ptr<CollectionDetail> _itemDetailData;
};

}  // namespace Marovia
