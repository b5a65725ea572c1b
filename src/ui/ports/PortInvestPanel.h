#pragma once
// The port list: one card per port of the investment table, shown from the HUD's port button or
// from the port screen's list button. Opened from the port screen it leaves the HUD hidden when it
// closes, and a tap on the port that screen already shows only closes the list.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "ui/ports/PortCardPanel.h"
#include "ui/ports/PortCardRow.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Marovia {

class PortInvestItem;

class PortInvestPanel : public PortCardPanel {
  SYS_TYPE(PortInvestPanel, "Marovia.PortInvestPanel", PortCardPanel)
 public:
  // The card row slides in from these.
  static constexpr int32_t StartLeft = PortCardRow::StartLeft;
  static constexpr int32_t StartSpacing = PortCardRow::StartSpacing;
  static constexpr int32_t EndSpacing = PortCardRow::EndSpacing;
  static constexpr int32_t LeftMargin = 51;

  ~PortInvestPanel() override;

  // [] or [true, port type]
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  // A card's tap: the download panel for a port whose art is missing, nothing for a locked port,
  // only closing for the port the port screen shows, else the way to that port's screen.
  void OnCardTapped(PortInvestItem& card);
  bool IsShownPort(PortType port) const { return isPortBuildingOpen && port == atPortType; }

  engine::Ref<engine::ScrollRect> scrollView;
  engine::Ref<PortInvestItem> portInvestItem;

  // --- facts for tests and the runner ---
  const std::vector<engine::Ref<PortInvestItem>>& Items() const { return _items; }

 protected:
  std::vector<engine::GameObject*> CardObjects() const override;
  void OpeningEnded() override;
  void BeforeClose() override;

 private:
  void BuildCards();
  void RefreshTimes();

  std::vector<engine::Ref<PortInvestItem>> _items;
  std::vector<engine::Ref<PortInvestItem>> _pool;
  bool isPortBuildingOpen = false;
  PortType atPortType = PortType::None;
};

}  // namespace Marovia
