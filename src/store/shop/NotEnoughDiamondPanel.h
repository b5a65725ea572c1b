#pragma once
// The diamond shortage pop-up: the diamond offers running now (piggy bank, growth fund,
// sailing-star pack, the time-limited diamond pack), a free-diamond advert under the day's cap and
// the way into the shop's diamonds. Four entries or fewer fill the middle column, more the left
// one. Each showing is a fresh pop-up; every hide destroys it.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct GoodsConfig;
class DiamondBtn;
class DisposableItem;
class FuelOilBtn;
class MoneyBtn;
class TimeLimitedItem;

class NotEnoughDiamondPanel : public Vosk::UIPanel {
  SYS_TYPE(NotEnoughDiamondPanel, "Marovia.NotEnoughDiamondPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "NotEnoughDiamondPanel";
  static constexpr const char* btn_black = "btn_black";
  static constexpr const char* btn_green = "btn_green";
  static constexpr const char* pic_growth_fund = "pic_growth_fund";
  static constexpr const char* pic_choose_pack = "pic_choose_pack";
  static constexpr float animaTime = 0.45f;

  ~NotEnoughDiamondPanel() override;

  engine::Ref<engine::Button> closeBtn, tmpBtn, goShopBtn, PigGiftBtn, PassGiftBtn, ProgressGiftBtn, adBtn;
  engine::Ref<engine::RectTransform> payTextObj;
  engine::Ref<engine::Text> payText, priceText, currencyNum, AdNum, empText;
  engine::Ref<engine::Image> offImage, passImage, sailingStarImage;
  engine::Ref<engine::RectTransform> PigGift, PassGift, ProgressGift, AdItem;
  engine::Ref<Marovia::TimeLimitedItem> TimeLimitedItem;
  engine::Ref<Marovia::DisposableItem> DisposableItem;
  engine::Ref<engine::RectTransform> LeftContent, MiddleContent;
  engine::Ref<Marovia::MoneyBtn> MoneyBtn;
  engine::Ref<Marovia::DiamondBtn> DiamondBtn;
  engine::Ref<Marovia::FuelOilBtn> FuelOilBtn;

  const GoodsConfig* goodsConfig = nullptr;
  bool isShowAllEnoughDiamondSwitch = false;
  GiftType giftType = GiftType::None;
  std::string giftLimitationId;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void OnCloseClick();
  void OnShopClick();
  void OnAdClick();
  // What the advert entry shows.
  bool AdSoldOut() const { return soldOut_; }
  const std::vector<engine::Ref<engine::RectTransform>>& ShownEntries() const { return AnimaTrans; }

 private:
  void BindButtons();
  void ShowAnim();
  void ShowAdNum();
  void ShowSoldOut();
  void SetAdBtnSprite(const char* name);
  void OnAdWatched(bool rewarded);
  void Close();
  void HideThen(void (*open)(Vosk::ILifeScope*));

  std::vector<engine::Ref<engine::RectTransform>> AnimaTrans;
  engine::SequencePtr seq;
  bool paused_ = false;
  bool atlas_ = false;
  bool soldOut_ = false;
  bool hiding_ = false;
};

}  // namespace Marovia
