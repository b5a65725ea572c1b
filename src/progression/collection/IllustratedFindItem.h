#pragma once
// A card of the found-goods page: the goods' picture (dark while not found), name and frame by
// state, the red mark; a tap opens the goods' details.
#include <cstdint>
#include <memory>
#include <typeindex>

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

class IllustratedFindItem : public BookViewBase {
  SYS_TYPE(IllustratedFindItem, "Marovia.IllustratedFindItem", BookViewBase)
 public:
  static constexpr float PictureSize = 180.0f;

  ~IllustratedFindItem() override;

  void Init(std::shared_ptr<CollectionDetail> detail, IllustratedType tempType);
  void ReFreshMineUi();
  void ThisOnClick();
  int32_t Id();
  const std::shared_ptr<CollectionDetail>& Detail() const { return _itemDetailData; }

  engine::Ref<engine::Image> character;
  engine::Ref<engine::Image> illustratedItemBg;
  engine::Ref<engine::Image> characterBg;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::RectTransform> redImage;
  engine::Ref<engine::Button> mineBtn;
  engine::Ref<engine::RectTransform> color_light;

 private:
  void InitMineUi();

  IllustratedType mineType = IllustratedType::None;
  int32_t _id = 0;
  std::shared_ptr<CollectionDetail> _itemDetailData;
};

}  // namespace Marovia
