/*
 * Tracks whether a control is pressed, selected, hovered or disabled and picks the matching look.
 * Event handlers only set a flag and call EvaluateAndTransition, which derives one state from all
 * the flags and hands it to DoStateTransition. That step records a tint, a sprite or an animation
 * trigger, depending on transition_. Selection itself belongs to the EventSystem: hasSelection_
 * changes on OnSelect and OnDeselect, and is cleared on disable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Selectable::Selectable() = default;
Selectable::~Selectable() = default;

void Selectable::Awake() {
  UIBehaviour::Awake();
  // A graphic that is already set wins; otherwise one on the same object is used.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  // interactable_ is already false here, so any evaluation set off by the deselection sees
  // Disabled. Only this object's own selection is cleared.
  if (!v && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == gameObject()) {
    EventSystem::current()->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

// The order of the tests is the priority: a control both selected and hovered shows Selected, and
// a held one stays Pressed even after the pointer has left it.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // Does nothing while the EventSystem is in the middle of another selection change, so selections
  // do not nest.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject(), eventData);
  }
  // Set even when interaction is off. The state is Disabled for now, but if interaction returns
  // while the button is held, the next evaluation gives Pressed.
  pointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransition();
}

// Goes straight to the transition, since the look must be set whatever was recorded before.
void Selectable::OnEnable() { DoStateTransition(currentSelectionState(), true); }

// Clears the flags because the matching exit, up or deselect events may not arrive while disabled;
// otherwise the control could come back looking hovered or pressed.
void Selectable::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
  hasSelection_ = false;
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::EvaluateAndTransition() {
  // The flags still change while inactive; only the transition is held back.
  if (!IsActive()) return;
  DoStateTransition(currentSelectionState(), false);
}

// Updates only the result that belongs to transition_; the other two keep their earlier values.
void Selectable::DoStateTransition(SelectionState state, bool) {
  lastState_ = state;
  switch (transition_) {
    case Transition::ColorTint: {
      Color c = colors_.normalColor;
      switch (state) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
      }
      // The multiplier scales the chosen color: a channel of 0.4 with a multiplier of 2 becomes
      // 0.8.
      lastTint_ = c * colors_.colorMultiplier;
      break;
    }
    case Transition::SpriteSwap:
      switch (state) {
        // Null stands for no replacement sprite in the normal state.
        case SelectionState::Normal: lastSprite_ = nullptr; break;
        case SelectionState::Highlighted: lastSprite_ = spriteState_.highlightedSprite; break;
        case SelectionState::Pressed: lastSprite_ = spriteState_.pressedSprite; break;
        case SelectionState::Selected: lastSprite_ = spriteState_.selectedSprite; break;
        case SelectionState::Disabled: lastSprite_ = spriteState_.disabledSprite; break;
      }
      break;
    case Transition::Animation:
      switch (state) {
        case SelectionState::Normal: lastTrigger_ = animationTriggers_.normalTrigger; break;
        case SelectionState::Highlighted: lastTrigger_ = animationTriggers_.highlightedTrigger; break;
        case SelectionState::Pressed: lastTrigger_ = animationTriggers_.pressedTrigger; break;
        case SelectionState::Selected: lastTrigger_ = animationTriggers_.selectedTrigger; break;
        case SelectionState::Disabled: lastTrigger_ = animationTriggers_.disabledTrigger; break;
      }
      break;
    case Transition::None:
      break;
  }
}

// Pointer and selection flags are not declared, as they come from live events rather than from
// settings.
void Selectable::DeclareFields(FieldList<Selectable>& f) {
  f.Value("interactable", &Selectable::interactable_);
  f.Value("transition", &Selectable::transition_);
  // The graphic the selectable tints: named by path; a copy tints its own copy of it.
  f.Link("targetGraphic", &Selectable::targetGraphic_);
  f.Kept("colors", &Selectable::colors_);
  f.Kept("spriteState", &Selectable::spriteState_);
  f.Kept("animationTriggers", &Selectable::animationTriggers_);
}

}  // namespace engine
