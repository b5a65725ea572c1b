#pragma once
// The skin-merge bundle: one item per seasonal skin pack of the bundle, each with its own price,
// and a buy-all button with the bundle's discount and time left; and the no-advert pack's panel,
// whose buy does nothing once a no-advert product was bought. Camera and game wait while the
// skin-merge panel is open, with multi-touch off.
#include <functional>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/popup/CommonPopUpPanel.h"
#include "data/config/records/KeyEnums.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class AssetsManager;

class SkinMergeGiftItem : public engine::MonoBehaviour {
 public:
  static constexpr const char* ChristmasCharacter = "img_pack_popup_christmas_charactor_the_old";
  static constexpr const char* HalloweenCharacter = "img_pack_popup_halloween_charactor_monv400042";
  static constexpr const char* FrogCharacter = "img_skin_frog_charactor_qianshuiyuan";

  ~SkinMergeGiftItem() override;

  engine::Ref<engine::Text> oilText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> diamondText;
  engine::Ref<engine::Button> payBtn;
  engine::Ref<engine::Image> visitorIcon;
  engine::Ref<engine::Image> itemBg;

  // Shows the skin pack `id`; false (logged) when the offer table has no such pack.
  bool Init(AssetsManager* assets, const std::string& id, const std::function<std::string(GiftType)>& func);
  void PayClick();
  const std::string& Id() const { return id_; }
  const std::string& BgSprite() const { return bgSprite_; }
  const std::string& Character() const { return character_; }

 private:
  std::string id_;
  std::string bgSprite_;
  std::string character_;
};

class SkinMergeGiftPanel : public CommonPopUpPanel {
  SYS_TYPE(SkinMergeGiftPanel, "Marovia.SkinMergeGiftPanel", CommonPopUpPanel)
 public:
  ~SkinMergeGiftPanel() override;
  static void DeclareFields(engine::FieldList<SkinMergeGiftPanel>& f);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> allPayBtn;
  engine::Ref<engine::Transform> content;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> allPayText;
  engine::Ref<engine::Text> offText;
  engine::Ref<SkinMergeGiftItem> item;
  std::vector<std::string> itemBgs;

  // The item background of a pack kind: Hallowmas the third, frog the second, others the first.
  std::string GetItemBgSprite(GiftType type) const;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void CloseBtnClick();
  const std::vector<engine::Ref<SkinMergeGiftItem>>& Items() const { return items_; }

 private:
  std::string bundleId_;
  std::vector<engine::Ref<SkinMergeGiftItem>> items_;
  bool paused_ = false;
  bool closing_ = false;
};

class InterstitialGiftPanel : public CommonPopUpPanel {
  SYS_TYPE(InterstitialGiftPanel, "Marovia.InterstitialGiftPanel", CommonPopUpPanel)
 public:
  ~InterstitialGiftPanel() override;
  static void DeclareFields(engine::FieldList<InterstitialGiftPanel>& f);

  engine::Ref<engine::Button> payBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> payText;
  std::string id;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnBuyBtnClick();
  void OnCloseBtnClick();

 private:
  bool closing_ = false;
};

}  // namespace Marovia
