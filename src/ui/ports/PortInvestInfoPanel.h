#pragma once
// The investment options of one port, opened over the port screen for an idle port. Investing
// spends the option's points and starts its cool-down; without the points the shortage pop-up
// opens instead.
#include <cstdint>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "ui/ports/PortCardPanel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace Marovia {

class InvestBtnCon;
class PortInvestInfoItem;

class PortInvestInfoPanel : public PortCardPanel {
  SYS_TYPE(PortInvestInfoPanel, "Marovia.PortInvestInfoPanel", PortCardPanel)
 public:
  static constexpr int32_t LeftMargin = 156;

  ~PortInvestInfoPanel() override;

  // [port type]
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  engine::Ref<PortInvestInfoItem> portInvestInfoItem;
  // The investment-point counter; every redraw of it recolours the prices.
  engine::Ref<Marovia::InvestBtnCon> InvestBtnCon;

  const std::vector<engine::Ref<PortInvestInfoItem>>& Items() const { return _items; }
  PortType Port() const { return _portType; }

 protected:
  std::vector<engine::GameObject*> CardObjects() const override;
  void OpeningEnded() override;

 private:
  PortType _portType = PortType::None;
  std::vector<engine::Ref<PortInvestInfoItem>> _items;
  std::vector<engine::Ref<PortInvestInfoItem>> _pool;
};

}  // namespace Marovia
