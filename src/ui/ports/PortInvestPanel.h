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
#include "framework/ui/UIPanel.h"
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

class PortInvestPanel : public Vosk::UIPanel {
  SYS_TYPE(PortInvestPanel, "Marovia.PortInvestPanel", Vosk::UIPanel)
 public:
  static constexpr int32_t RefreshPortInvestItem = 0;
  static constexpr int32_t ClosePanel = 1;
  static constexpr int32_t ReturnPortType = 2;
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
  void OnDestroy() override;
  void Close();

  // A card's tap: the download panel for a port whose art is missing, nothing for a locked port,
  // only closing for the port the port screen shows, else the way to that port's screen.
  void OnCardTapped(PortInvestItem& card);
  bool IsShownPort(PortType port) const { return isPortBuildingOpen && port == atPortType; }

  engine::Ref<engine::Button> closeBtn, maskBtn;
  engine::Ref<engine::ScrollRect> scrollView;
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::RectTransform> _contentSize;
  engine::Ref<PortInvestItem> portInvestItem;
  engine::AnimationCurve showCurve;
  float showAnimDua = 0.3f;

  // --- facts for tests and the runner ---
  const std::vector<engine::Ref<PortInvestItem>>& Items() const { return _items; }
  int32_t Left() const { return left; }
  int32_t CurrentLeft() const { return _curLeft; }
  int32_t CurrentSpacing() const { return _curSpacing; }
  // The sorting order the opening animation gave card i (0 when none).
  int32_t SortingOrderOf(size_t i) const { return i < _orders.size() ? _orders[i] : 0; }
  bool IsAnimating() const { return _animating; }

 private:
  void BuildCards();
  void RefreshTimes();
  void PlayOpening();
  // The row at eased opening progress e (0 tight, 1 laid out).
  void SetLayout(float e);
  void EndOpening();

  std::vector<engine::Ref<PortInvestItem>> _items;
  std::vector<engine::Ref<PortInvestItem>> _pool;
  std::vector<int32_t> _orders;
  float safeLeft = 0.0f;
  int32_t left = LeftMargin;
  int32_t _curLeft = 0;
  int32_t _curSpacing = 0;
  bool _animating = false;
  bool _closing = false;
  bool isPortBuildingOpen = false;
  PortType atPortType = PortType::None;
  float _progress = 0.0f;
  engine::TweenPtr _showSeq;
};

}  // namespace Marovia
