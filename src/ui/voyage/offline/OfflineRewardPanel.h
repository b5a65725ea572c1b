#pragma once
// The offline reward panel: one toggle per offline assistant in table order and the selected
// assistant's detail side. An owned assistant's coins are collected, or doubled after an advert;
// one not owned shows what it would have brought and its price.
#include <cstdint>
#include <memory>
#include <string>

#include "common/enums/GameEnums.h"
#include "common/popup/CommonPopUpPanel.h"
#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

struct OfflineLvUpConfig;
class OfflineToggleInfo;

class OfflineRewardPanel : public CommonPopUpPanel {
  SYS_TYPE(OfflineRewardPanel, "Marovia.OfflineRewardPanel", CommonPopUpPanel)
 public:

  // Advert placement, reason of the coins and name colour of each assistant (the first's for
  // an unknown one).
  struct AssistantLook {
    const char* adId;
    MaroviaCommon::AddPropertyType reason;
    const char* color;
  };
  static AssistantLook LookOf(OfflineRoleType id);
  // "Hangup_des_describe" filled with the whole hours, the minutes component and a line break.
  static std::string AbsenceText(double seconds);

  ~OfflineRewardPanel() override;

  void Show(const sys::Args& args) override;
  void OnHide() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;

  void SetOfflineInfo(std::shared_ptr<const OfflineLvUpConfig> row);
  void OnReceiveBtnClick();
  void OnAdBtnClick();
  // The advert's answer: a payout doubles the coins.
  void OnAdResult(bool rewarded);
  void OnIapBtnClick();
  void Close();

  engine::Ref<engine::RectTransform> toggles;
  engine::Ref<engine::Image> Icon, offlineInfoImage, rightbg, rightTitlebg, moneyBg;
  engine::Ref<engine::Text> rightTitleText, moneyText, buyText, RunTimeText, offlineTimeText;
  engine::Ref<engine::skeleton::SkeletonGraphic> RoleSpine;
  engine::Ref<engine::GameObject> noCon, beCon, lockImage, TagTips;
  engine::Ref<engine::Button> receiveBtn, adBtn, iapBtn, closeBtn;
  engine::Ref<engine::Text> adBtnText, iapBtnText;
  engine::Ref<engine::GameObject> adShiny;

  // --- facts for tests ---
  const OfflineLvUpConfig* Selected() const { return _offlineLvUpConfig.get(); }
  const std::string& AdId() const { return adID; }
  MaroviaCommon::AddPropertyType Reason() const { return AddPropertyType; }
  const std::string& ReceiveBtnSprite() const { return receiveSprite_; }
  const std::string& AdBtnSprite() const { return adSprite_; }
  const std::string& MoneyBgSprite() const { return moneyBgSprite_; }

 private:
  void BindButtons();
  void RefreshToggles(bool setStates);
  void UpdateAdBtn(bool ready);
  void ListenAd();
  void SetBtnSprite(engine::Button* btn, std::string& shown, const std::string& name);
  int32_t SelectedCoin() const;
  void GiveCoins(int32_t coins);

  std::shared_ptr<const OfflineLvUpConfig> _offlineLvUpConfig;
  int32_t _revenueCoin = 0;
  std::string adID;
  MaroviaCommon::AddPropertyType AddPropertyType{};
  std::string receiveSprite_, adSprite_, moneyBgSprite_;
};

}  // namespace Marovia
