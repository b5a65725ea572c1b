#pragma once
// Base of every panel: the view component that an executor creates from its template, shows and
// hides. Showing plays the enter animation once (a repeated show only refreshes), hiding plays
// the quit animation unless hard; the end of each is reported to the executor through the action
// given to Init. `isTweenEnd` belongs to panel classes: set it when the panel's own opening has
// ended, so that the back key may reach it; hiding clears it.
//
// Template fields read: "panelAnimation", "quipAnimation" (EPanelAnimation numbers),
// "TweenTarget" (path of the animated rectangle), "AniBubbleTarPosY".
#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/IPanelAnimator.h"
#include "framework/ui/UIEnums.h"
#include "runtime/core/Args.h"

namespace Vosk {

class UIExecutor;
class UISystem;

class UIPanel : public engine::MonoBehaviour {
  SYS_TYPE(UIPanel, "Vosk.UIPanel")
 public:
  UIPanel();
  ~UIPanel() override;

  static constexpr float AniScale = 0.5f;
  static constexpr float AniEnterDuration = 0.35f;
  static constexpr float AniQuitScale = 0.1f;
  static constexpr float AniQuitDuration = 0.15f;
  static constexpr int32_t AniEnterEase = 15;  // out-quint
  static constexpr int32_t AniQuitEase = 14;   // in-quint

  virtual void Init(ILifeScope* scope, UIExecutor* executor, UISystem* uiSystem,
                    std::function<void(EPanelAction)> action);
  virtual void Invoke(int32_t /*msgID*/, const sys::Args& /*args*/) {}
  virtual std::any InvokeReturn(int32_t /*msgID*/, const sys::Args& /*args*/) { return {}; }
  virtual void Show(const sys::Args& args);
  virtual void UpdatePanel() { UpdateText(); }
  virtual void UpdateText() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnHide();
  virtual void OnQuitBefore() {}
  virtual void EnterAnimation();
  virtual void QuitAnimation();
  virtual void OnAnimationCompleted(EPanelAction action);

  void Hide(bool hard);
  void UpdateTextForce() { UpdateText(); }
  engine::RectTransform* RectTransform() const { return rectTransform.Get(); }

  // Template reader (subclasses that read more call it first), through the list of the fields
  // every panel shares, which copies keep too (see engine/templates/FieldList.h).
  void ReadFields(const engine::ComponentFields& fields);
  static void DeclareFields(engine::FieldList<UIPanel>& f);

  void Start() override { OnStart(); }
  void Update() override {
    if (if_update) OnUpdate();
  }
  void OnDestroy() override { StopTween(); }

  engine::Ref<engine::RectTransform> rectTransform;
  UIExecutor* Executor = nullptr;
  ILifeScope* ThisScope = nullptr;
  // (The member cannot take the class's name.)
  UISystem* uiSystem = nullptr;
  EPanelAnimation panelAnimation = EPanelAnimation::none;
  EPanelAnimation quipAnimation = EPanelAnimation::none;
  engine::Ref<engine::RectTransform> TweenTarget;
  float AniBubbleTarPosY = 0.0f;
  bool if_update = false;
  bool isHide = false;
  bool isShow = false;
  bool isTweenEnd = false;
  std::function<void(EPanelAction)> panelActionHandle;
  std::shared_ptr<IPanelTween> tweener;

 protected:
  void StopTween();
  // Tells the executor that an animation has ended.
  void Report(EPanelAction action);
  // A completion callback that does nothing once this panel is gone.
  std::function<void()> Completion(EPanelAction action);
};

}  // namespace Vosk
