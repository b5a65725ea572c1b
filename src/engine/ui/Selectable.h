#pragma once
// Base of the interactive widgets: interactable (also switched off by a CanvasGroup above with
// interactable off), a selection state from pointer down, up, enter, exit and selection, and the
// transition it asks for. No pixels change: the state and the tint colour or sprite it would
// show are recorded for tests and tweens.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIBehaviour.h"
#include "runtime/core/EnumNames.h"

namespace engine {

struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
};

struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  Selectable();
  ~Selectable() override;

  // The fields subclasses share (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<Selectable>& f);
  SYS_ENUM_IN_CLASS(Transition, int32_t, None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3)
  SYS_ENUM_IN_CLASS(SelectionState, int32_t, Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4)

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; }
  const SpriteState& spriteState() const { return spriteState_; }
  void SetSpriteState(const SpriteState& s) { spriteState_ = s; }
  const AnimationTriggers& animationTriggers() const { return animationTriggers_; }
  void SetAnimationTriggers(const AnimationTriggers& a) { animationTriggers_ = a; }

  // Interactable and allowed by the canvas groups above.
  virtual bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return hasSelection_; }
  // What the last transition asked for: the state, and per kind the tint, sprite or trigger.
  SelectionState lastTransitionState() const { return lastState_; }
  Color lastTintColor() const { return lastTint_; }
  const std::shared_ptr<Sprite>& lastSwapSprite() const { return lastSprite_; }
  const std::string& lastTrigger() const { return lastTrigger_; }

  virtual void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition();

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
  SpriteState spriteState_;
  AnimationTriggers animationTriggers_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  SelectionState lastState_ = SelectionState::Normal;
  Color lastTint_ = Color::white;
  std::shared_ptr<Sprite> lastSprite_;
  std::string lastTrigger_;
};

}  // namespace engine
