#pragma once
// The speed-up of a running port build: diamonds by the minute left, or a rewarded advert while
// the price stays below 11. The price is fixed when the pop-up opens; while it is open the game
// and the camera are paused under its name, so the build cannot end underneath it.
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "data/config/records/KeyEnums.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Marovia {

class PortUnderConstructionPanel : public CommonPopUpPanel {
  SYS_TYPE(PortUnderConstructionPanel, "Marovia.PortUnderConstructionPanel", CommonPopUpPanel)
 public:
  static constexpr const char* LockId = "PortUnderConstructionPanel";
  static constexpr const char* AdId = "ad_portbuild";
  static constexpr const char* yellowBtnBg = "btn_green";
  static constexpr const char* blackBtnBg = "btn_black";
  // The advert is offered below this price.
  static constexpr int32_t MaxAdPrice = 11;

  ~PortUnderConstructionPanel() override;

  // [port type]
  void Show(const sys::Args& args) override;
  void OnHide() override;

  void OnDiamondBuyBtnClick();
  void OnADBuyBtnClick();
  void Close();

  // Diamonds for `remainingSeconds` at `perMinute` diamonds a minute; nothing once it is due.
  static int32_t Price(double remainingSeconds, int32_t perMinute);

  engine::Ref<engine::GameObject> ADBuyBtn, DiamondBuyBtn, closeBtn;
  engine::Ref<engine::Text> DiamondText;

  int32_t DiamondNum() const { return diamondNum; }
  int32_t BuildID() const { return buildID; }
  bool IsAdShown() const { return _adShown; }
  bool IsAdReady() const { return _adReady; }
  const std::string& AdBtnBg() const { return _adBtnBg; }

 private:
  void EndBuild();

  PortType _portType = PortType::None;
  int32_t buildID = 0;
  int32_t diamondNum = 0;
  bool _adShown = false;
  bool _adReady = false;
  bool _closing = false;
  std::string _adBtnBg = blackBtnBg;
};

}  // namespace Marovia
