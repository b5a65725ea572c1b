#pragma once
// The quit confirmation. With a native advert ready it shows the layout with the advert slot and
// places the advert in it once the layout has scaled in; otherwise the plain layout. Camera and
// game stand still while it is shown.
#include <cstdint>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Marovia {

class GameQuitPanel : public CommonPopUpPanel {
  SYS_TYPE(GameQuitPanel, "Marovia.GameQuitPanel", CommonPopUpPanel)
 public:
  static constexpr double AdWidthFactor = 1.14;
  static constexpr int32_t AdBottomMargin = 20;
  static constexpr const char* NativePlacement = "native_exit";
  static constexpr const char* NativeLayout = "pexo_native_ad_mrec";

  ~GameQuitPanel() override;

  engine::Ref<engine::Button> quitBtn;
  engine::Ref<engine::Button> resumeBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> adQuitBtn;
  engine::Ref<engine::Button> adResumeBtn;
  engine::Ref<engine::RectTransform> noAdContent;
  engine::Ref<engine::RectTransform> adContent;
  engine::Ref<engine::RectTransform> adSlot;

  // The advert's vertical margin, height and width, from the safe-area height, the UI's standard
  // height and the slot's anchored y and height (truncated toward zero, in double precision).
  struct AdSlotSize {
    int32_t y = 0, h = 0, w = 0;
    bool operator==(const AdSlotSize&) const = default;
  };
  static AdSlotSize SizeAdSlot(double safeAreaHeight, double standardHeight, double slotAnchoredY, double slotHeight);

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void ReadFields(const engine::ComponentFields& fields);

  bool ShowsAdvert() const { return _withAdvert; }

 private:
  void Close();

  bool _withAdvert = false;
};

}  // namespace Marovia
