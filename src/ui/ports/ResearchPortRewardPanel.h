#pragma once
// The celebration of the port the ship's level has just opened: logo and name over a darkening
// background, a turning light and a continue line; a tap closes it once everything has faded in.
// On the way out it hands over to the feature-unlock pop-up of the level, and at the level that
// opens port upgrades the HUD shows its port-building button. It changes no game state.
#include <cstdint>
#include <memory>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct MaroviaLvInfo;

class ResearchPortRewardPanel : public Vosk::UIPanel {
  SYS_TYPE(ResearchPortRewardPanel, "Marovia.ResearchPortRewardPanel", Vosk::UIPanel)
 public:
  static constexpr float animBgDua = 0.25f;
  static constexpr float animTitleDua = 0.2f;
  static constexpr float animContinueTextDua = 0.25f;
  static constexpr float animDismissTextDua = 0.25f;
  static constexpr float UnlockItemW = 192.0f;
  static constexpr float UnlockItemH = 229.0f;
  static constexpr float UnlockItemPadding = 43.0f;

  ~ResearchPortRewardPanel() override;

  // [const MaroviaLvInfo*] (or a shared row)
  void Show(const sys::Args& args) override;
  void UpdatePanel() override;
  void OnHide() override;
  void OnDestroy() override;
  void OnContinue();

  // The port the ship's current level unlocks: the last row of the port table with that unlock
  // level, None when there is none.
  PortType PortOfLevel() const;

  engine::Ref<engine::Button> continueBtn;
  engine::Ref<engine::Image> bgImg, PortLogoImage;
  engine::Ref<engine::CanvasGroup> titleCanvasGroup, allConCanvasGroup;
  engine::Ref<engine::Text> continueText, portNameText;
  engine::Ref<engine::RectTransform> ligthRect;

  // --- facts for tests ---
  bool CanClose() const { return canClose; }
  PortType Port() const { return _port; }

 private:
  void Dismiss();
  void KillTweens();

  const MaroviaLvInfo* unlockBuildItem = nullptr;
  std::shared_ptr<const MaroviaLvInfo> _heldRow;  // keeps a shared row alive
  bool canClose = false;
  bool _closing = false;
  PortType _port = PortType::None;
  engine::TweenPtr seq, _light, _continue, _dismiss;
};

}  // namespace Marovia
