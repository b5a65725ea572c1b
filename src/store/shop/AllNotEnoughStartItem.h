#pragma once
// The header row of the combined shortage pop-up: it points to where the missing goods are earned
// (setting sail for coins, a fuel-saving hull skin for fuel, the lucky wheel for certificates and
// investment, the daily sign-in for merge keys).
#include <functional>
#include <typeindex>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class AllNotEnoughStartItem : public Vosk::MonoBase {
  SYS_TYPE(AllNotEnoughStartItem, "Marovia.AllNotEnoughStartItem", Vosk::MonoBase)
 public:
  static constexpr const char* SailSprite = "pic_marovia_set_sail";
  static constexpr const char* CardSprite = "bg_shop_card";
  static constexpr const char* SkinCardSprite = "bg_shop_card_pack_skin_aurora";
  static constexpr const char* WheelSprite = "inapp_staff_wheel";

  ~AllNotEnoughStartItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> currencyImage;
  engine::Ref<engine::Image> PayItemImage;
  engine::Ref<engine::Button> setSailBtn;
  engine::Ref<engine::Text> SetSailText;
  engine::Ref<engine::Text> goPanelText;
  engine::Ref<engine::Text> currencyNum;
  engine::Ref<engine::Image> currencyBg;
  engine::Ref<engine::Image> offImage;
  engine::Ref<engine::Image> light;

  MaroviaCommon::GoodsType _goodsType = MaroviaCommon::GoodsType::None;
  std::function<void()> HidePanel;
  std::function<void()> _goSailingAction;

  void Init(MaroviaCommon::GoodsType goodsType, std::function<void()> hidePanel, std::function<void()> goSailingAction);
  void OnBtnClick();
};

}  // namespace Marovia
