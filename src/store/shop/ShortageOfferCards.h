#pragma once
// The entry cards of the resource offers on the shortage pop-ups. Neither sells anything: a tap
// closes the pop-up that shows the card and opens the offer's panel, while the offer's window
// still runs. An id missing from the offer table leaves the card without a product (logged).
#include <string>
#include <typeindex>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class ShortageOfferCard : public Vosk::MonoBase {
  SYS_TYPE(ShortageOfferCard, "Marovia.ShortageOfferCard", Vosk::MonoBase)
 public:
  ~ShortageOfferCard() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> giftImage;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Button> payBtn;

  GiftType type = GiftType::None;
  std::string id;

  static void DeclareFields(engine::FieldList<ShortageOfferCard>& f);
  void Init(const std::string& giftId);
  void OnPayClick();
  // The card found its offer row.
  bool HasProduct() const { return hasProduct_; }

 protected:
  virtual void ClosePopUps() = 0;

 private:
  bool hasProduct_ = false;
};

class TimeLimitedItem : public ShortageOfferCard {
  SYS_TYPE(TimeLimitedItem, "Marovia.TimeLimitedItem", ShortageOfferCard)
 public:
  ~TimeLimitedItem() override;
  void Init(const std::string& giftId);
  void RefreshUI() {}

 protected:
  void ClosePopUps() override;
};

class DisposableItem : public ShortageOfferCard {
  SYS_TYPE(DisposableItem, "Marovia.DisposableItem", ShortageOfferCard)
 public:
  ~DisposableItem() override;

 protected:
  void ClosePopUps() override;
};

}  // namespace Marovia
