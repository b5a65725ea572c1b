#pragma once
// Sells the second build engineer as an in-app product. While open it holds the camera and, when
// nobody else does, the game pause under its own name; closing gives back only what it took.
// The purchase flow grants the engineer and closes the pop-up.
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Marovia {

class BuyEngineerPanel : public CommonPopUpPanel {
  SYS_TYPE(BuyEngineerPanel, "Marovia.BuyEngineerPanel", CommonPopUpPanel)
 public:
  static constexpr const char* DefaultProduct = "gift_boatman_b";

  ~BuyEngineerPanel() override;

  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> payText;
  engine::Ref<engine::Text> TitleText;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void OnBuyBtnClick();
  void OnCloseBtnClick();

  static void DeclareFields(engine::FieldList<BuyEngineerPanel>& f);

  const std::string& Product() const { return gift_boatman_b; }

 private:
  bool _bound = false;
  bool _canClose = true;
  std::string gift_boatman_b = DefaultProduct;
};

}  // namespace Marovia
