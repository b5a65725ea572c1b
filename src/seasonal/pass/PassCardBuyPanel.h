#pragma once
// The purchase pop-up of a paid growth fund tier. Show([RegisterPassCardInfoData]): the tier's
// diamonds and bonus, the store's price (or "Buy" while the store does not know the product) and
// the tier's title and art. The buy button starts the store purchase; the fund closes the pop-up
// when the purchase is confirmed (HidePanel).
#include <memory>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

struct RegisterPassCardInfoData;

class PassCardBuyPanel : public CommonPopUpPanel {
  SYS_TYPE(PassCardBuyPanel, "Marovia.PassCardBuyPanel", CommonPopUpPanel)
 public:
  ~PassCardBuyPanel() override;

  engine::Ref<engine::Text> diamondText;
  engine::Ref<engine::Text> offText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> desText;
  engine::Ref<engine::Image> contentBg;
  engine::Ref<engine::Image> diamondPile;
  engine::Ref<engine::Image> cardImg;
  engine::Ref<engine::Image> titleBg;
  engine::Ref<engine::Image> shineImg;
  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::Button> closeBtn;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void ReadFields(const engine::ComponentFields& fields);

  void Close();

 private:
  bool _canClose = true;
  std::shared_ptr<RegisterPassCardInfoData> _info;
};

}  // namespace Marovia
