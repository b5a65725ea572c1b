#pragma once
// Announces a HUD feature that has just opened (the lucky wheel, else the daily sign-in): its icon
// and name over a dark backdrop; one tap, once the hint has faded in, flies the icon to the
// feature's HUD button, closes the pop-up and lets the pop-up queue go on.
// Show([MaroviaLvInfo row]); the row travels as a table row (const MaroviaLvInfo*).
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MainUIExecutor;
class SceneViewCtrl;
struct MaroviaLvInfo;

class UnLockNewSystemPanel : public Vosk::UIPanel {
  SYS_TYPE(UnLockNewSystemPanel, "Marovia.UnLockNewSystemPanel", Vosk::UIPanel)
 public:
  static constexpr float animBgDua = 0.25f;
  static constexpr float animTitleDua = 0.2f;
  static constexpr float animContinueTextDua = 0.25f;
  static constexpr float animDismissTextDua = 0.25f;
  static constexpr const char* PanelName = "UnLockNewSystemPanel";

  ~UnLockNewSystemPanel() override;

  engine::Ref<engine::Button> continueBtn;
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::CanvasGroup> titleCanvasGroup;
  engine::Ref<engine::CanvasGroup> allConCanvasGroup;
  engine::Ref<engine::CanvasGroup> continueText;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::RectTransform> unLockSystemItem;
  // Seconds of the icon's flight.
  float animContinu = 0.6f;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;
  void OnContinueBtnClick();

  // Facts for tests.
  bool CanClose() const { return _canClose; }
  engine::Transform* TargetBtn() const { return _targetBtn.Get(); }

 private:
  engine::SequencePtr _seq;
  engine::SequencePtr _closeSeq;
  bool _canClose = false;
  SceneViewCtrl* _sceneViewCtrl = nullptr;
  const MaroviaLvInfo* tempMaroviaLvInfo = nullptr;
  MainUIExecutor* _mainUI = nullptr;
  AssetsManager* _assetsManager = nullptr;
  engine::Ref<engine::Transform> _targetBtn;
  float _titleWidth = 0.0f;
};

}  // namespace Marovia
