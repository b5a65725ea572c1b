#pragma once
// One investment option of a port: its cool-down, coin return and price in investment points.
// Options above the port's level are greyed and show the build progress they need.
#include <cstdint>
#include <string>

#include "data/config/records/KeyEnums.h"
#include "data/config/records/PortConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class UIGrayscale;

class PortInvestInfoItem : public Vosk::MonoBase {
  SYS_TYPE(PortInvestInfoItem, "Marovia.PortInvestInfoItem", Vosk::MonoBase)
 public:
  ~PortInvestInfoItem() override;
  std::type_index LifeScopeType() const override;

  void Init(PortType portType, const PortInvertInfo& portInvertInfo);
  void RefreshInvestTextColor();
  void ItemBtnClick();
  engine::RectTransform* GetInvestBtnRect() const;
  // "{0:D2}:{1:D2}:{2:D2}" of whole hours, minutes and seconds; the hours may take more digits.
  static std::string SetSailingTime(int32_t cdTime);

  engine::Ref<engine::Text> TitleText, investCount, investText, investTime, invesrtCoin, investNum;
  engine::Ref<engine::Image> investIcon, investBtnImage;
  engine::Ref<engine::GameObject> investBtnInfo;
  engine::Ref<engine::Button> investBtn;
  engine::Ref<UIGrayscale> grayscale;
  engine::Color redColor = engine::Color::red;
  engine::Color whiteColor = engine::Color::white;

  // --- what the card shows, read by tests and the runner ---
  bool IsAbovePortLevel() const { return _locked; }
  const std::string& LockNote() const { return _lockNote; }
  const std::string& CoolDownText() const { return _time; }
  const std::string& ReturnText() const { return _return; }
  const std::string& ButtonSprite() const { return _btnSprite; }
  bool PriceRed() const { return _priceRed; }
  bool Greyed() const { return _greyed; }
  const PortInvertInfo& Option() const { return _portInvertInfo; }

 private:
  PortType _portType = PortType::None;
  PortInvertInfo _portInvertInfo;
  bool _locked = false;
  bool _greyed = false;
  bool _priceRed = false;
  std::string _lockNote, _time, _return, _btnSprite;
};

}  // namespace Marovia
