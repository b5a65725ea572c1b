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
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace Marovia {

class PortInvestInfoItem;

class PortInvestInfoPanel : public Vosk::UIPanel {
  SYS_TYPE(PortInvestInfoPanel, "Marovia.PortInvestInfoPanel", Vosk::UIPanel)
 public:
  static constexpr int32_t RefreshPortInvestInfoItem = 0;
  static constexpr int32_t ClosePanel = 1;
  static constexpr int32_t LeftMargin = 156;

  ~PortInvestInfoPanel() override;

  // [port type]
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;
  void Close();

  engine::Ref<engine::Button> closeBtn, maskBtn;
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::RectTransform> _contentSize;
  engine::Ref<PortInvestInfoItem> portInvestInfoItem;
  engine::AnimationCurve showCurve;
  float showAnimDua = 0.3f;

  const std::vector<engine::Ref<PortInvestInfoItem>>& Items() const { return _items; }
  PortType Port() const { return _portType; }

 private:
  void PlayOpening();

  PortType _portType = PortType::None;
  std::vector<engine::Ref<PortInvestInfoItem>> _items;
  std::vector<engine::Ref<PortInvestInfoItem>> _pool;
  float safeLeft = 0.0f;
  int32_t left = LeftMargin;
  bool _closing = false;
  float _progress = 0.0f;
  engine::TweenPtr _showSeq;
};

}  // namespace Marovia
