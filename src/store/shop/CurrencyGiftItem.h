#pragma once
// The shop's first section: one card that sells the three progress packs (sailing, navigation,
// luxurious) with a tab per pack. It shows the first unlocked pack that can still be bought (the
// sailing pack when none can), its rewards, its store price and a comparison price worked out
// exactly from the store's micros and the pack's value percentage.
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct GiftConfig;
class AssetsManager;
class UIShinyDataMono;

class CurrencyGiftItem : public Vosk::MonoBase {
  SYS_TYPE(CurrencyGiftItem, "Marovia.CurrencyGiftItem", Vosk::MonoBase)
 public:
  ~CurrencyGiftItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> giftBtn_0, giftBtn_1, giftBtn_2;
  engine::Ref<engine::Button> payBtn;
  engine::Ref<Marovia::UIShinyDataMono> UIShinyDataMono;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> virtualPriceText;
  engine::Ref<engine::Text> offText;
  engine::Ref<engine::Text> quotaText;
  engine::Ref<engine::Image> titleBg, giftItemInfo, xiangzi;
  std::vector<engine::Ref<engine::RectTransform>> awardItems;
  engine::Ref<engine::RectTransform> offImage;

  void Init();
  void SetGiftItemInfo(const GiftConfig& giftConfig);
  void SetBtnImage(const std::string& id);
  void PayClick();

  const std::string& PayId() const { return PayId_; }
  bool IsPay() const { return isPay; }
  // The three packs' ids, in tab order.
  static std::vector<std::string> PackIds();
  // The comparison price: micros × value percentage / 10^8, exact ("USD" and 4,990,000 × 300
  // give "USD14.97").
  static std::string VirtualPrice(const std::string& currency, int64_t micros, int32_t off);

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnTab(int32_t k);
  engine::Button* Tab(int32_t k) const;
  void SetTabSprite(int32_t k, const char* sprite) const;
  void SetTabName(int32_t k, const std::string& text) const;
  bool Unlocked(const std::string& id) const;
  int32_t Left(const GiftConfig& config) const;

  AssetsManager* _assets = nullptr;
  std::string iconBgName;
  std::string PayId_;
  bool isPay = false;
  engine::SequencePtr sequence;
};

}  // namespace Marovia
