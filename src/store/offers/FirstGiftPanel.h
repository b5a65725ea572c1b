#pragma once
// The first-purchase offer's panel. Before any purchase it invites one (to the shop, or to the
// sailing pack when the departure locked it); once any purchase is recorded one tap hands out the
// pack for free and ends the offer for good. The game and the camera wait while it is open.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

struct GiftConfig;
struct RewardInfo;

class FirstGiftPanel : public CommonPopUpPanel {
  SYS_TYPE(FirstGiftPanel, "Marovia.FirstGiftPanel", CommonPopUpPanel)
 public:
  static constexpr const char* PanelName = "FirstGiftPanel";
  static constexpr const char* TitleSpritePrefix = "img_first_pot_popup_title_text_";
  // The attribution event the claim reports.
  static constexpr const char* ClaimEventToken = "gift_recharge_a";

  ~FirstGiftPanel() override;
  static void DeclareFields(engine::FieldList<FirstGiftPanel>& f);

  engine::Ref<engine::Button> payBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> priceText;
  std::vector<engine::Ref<engine::Transform>> awardItems;
  engine::Ref<engine::Transform> TagTips;
  engine::Ref<engine::Image> TitleImage;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void PayBtnClick();
  void CloseBtnClick();

 private:
  const GiftConfig* Pack() const;
  void ShowItems(const GiftConfig& pack);
  void Claim(const GiftConfig& pack);
  void OpenSailingPack();

  std::vector<std::shared_ptr<RewardInfo>> _rewardInfos;
  std::function<void()> buyVisitorAction;
  bool paused_ = false;
  bool closing_ = false;
};

}  // namespace Marovia
