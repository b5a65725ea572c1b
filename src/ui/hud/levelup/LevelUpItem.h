#pragma once
// One card of the level-up panel: an unlock card (icon and name) or, for oil, certificates and
// investment, a goods card with its amount.
#include <cstdint>
#include <memory>
#include <string>

#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;

class LevelUpItem : public engine::MonoBehaviour {
 public:
  using ItemType_t = MaroviaCommon::LevelUpItemType;
  ~LevelUpItem() override;

  engine::Ref<engine::RectTransform> rewardCon;
  engine::Ref<engine::RectTransform> resCon;
  engine::Ref<engine::Text> rewardNameText;
  engine::Ref<engine::Text> resNameText;
  engine::Ref<engine::Text> resValueText;
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Image> resBg;
  engine::Ref<engine::Image> resIcon;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  AssetsManager* _assetsManager = nullptr;

  void Init(ItemType_t itemType, int32_t value, PortType portType);
  ItemType_t ItemType() const { return _itemType; }
  engine::RectTransform* RewardIconRect() const;

  // Goods cards show an amount; every other type is an unlock card.
  static bool IsGoods(ItemType_t type);
  // The card's name key and the strip's tip key by type ("" outside the table).
  static std::string NameKey(ItemType_t type);
  static std::string TipKey(ItemType_t type);
  // The card's icon and the strip's preview icon (null outside the table or when not loaded).
  static std::shared_ptr<engine::Sprite> CardIcon(AssetsManager* assets, ItemType_t type, PortType port);
  static std::shared_ptr<engine::Sprite> PreviewIcon(AssetsManager* assets, ItemType_t type);

 private:
  ItemType_t _itemType{};
};

}  // namespace Marovia
