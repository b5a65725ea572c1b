#pragma once
// The lobby-manager purchase pop-up of one deck: the free trial once, then timed use for a
// rewarded advert (a limited number a day, counted from the day's start) or ownership for
// diamonds. Every purchase saves the deck's record; the free and diamond buttons do nothing once
// closing has begun, and neither does the advert button.
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class DiamondBtn;
class ServiceCenterBase;
struct LobbyManagerConfig;
struct LobbyMgrSaveData;

class BuyLobbyMgrPanel : public CommonPopUpPanel {
  SYS_TYPE(BuyLobbyMgrPanel, "Marovia.BuyLobbyMgrPanel", CommonPopUpPanel)
 public:
  static constexpr float DiamondBtnLongW = 450.0f;

  ~BuyLobbyMgrPanel() override;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void OnFreeBtnClick();
  void OnAdBtnClick();
  void OnDiamondBuyBtnClick();
  void OnCloseBtnClick();
  void UpdateADBtn(bool ready);
  // Takes the manager: timed for an advert or the trial, owned otherwise.
  void HandleBuy(bool isAd, bool isTrial);

  const std::string& AdId() const { return adId; }

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> freeBtn;
  engine::Ref<engine::Button> diamondBuyBtn;
  engine::Ref<engine::Button> adBuyBtn;
  engine::Ref<engine::Text> trialDuaText;
  engine::Ref<engine::Text> costDiamondText;
  engine::Ref<engine::Text> adLimintText;
  engine::Ref<engine::Text> descrText;
  std::string enableBgSp;
  std::string unEnableBgSp;
  engine::Ref<engine::Image> adBuyBtnBgImg;
  engine::Ref<engine::RectTransform> adShiny;
  engine::Ref<engine::RectTransform> diamondShiny;
  engine::Ref<engine::RectTransform> shopCon;
  engine::Ref<engine::RectTransform> adTipIcon;
  engine::Ref<DiamondBtn> diamondBtn;

 private:
  void ResetADDate();
  std::string LockId() const;

  ServiceCenterBase* center = nullptr;
  LobbyMgrSaveData* record = nullptr;
  const LobbyManagerConfig* config = nullptr;
  bool clickClose = false;
  bool listening_ = false;
  bool paused_ = false;
  std::string adId;
};

}  // namespace Marovia
