/*
 * Buttons and toggles turn a left click or a submit into an accepted press, and a group keeps its
 * toggles exclusive. A press reaches Toggle::Set, which writes the new value first and then asks
 * the group; the group switches the others off, and each of those comes back through its own
 * toggle. Membership follows activity: a toggle registers while active, leaves on disable and
 * rejoins on enable through the link it keeps. The group holds Refs, so destroyed toggles drop out
 * of its list.
 */
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

// ---- Button ----

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  ++clicks_;
  onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

Button::Button() = default;
Button::~Button() = default;

ENGINE_COMPONENT_FIELDS(Button, "Button", [](FieldList<Button>& f) { f.Base(&Selectable::DeclareFields); });
ENGINE_LINK_ANCHOR(Button);

// ---- Toggle ----

void Toggle::SetGroup(ToggleGroup* g) { SetToggleGroup(g, true); }

void Toggle::SetToggleGroup(ToggleGroup* g, bool setMember) {
  // Leaving comes first even when g is the same group, so a toggle that registers again moves to
  // the end of the list.
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  if (setMember) group_ = g;
  if (g && IsActive()) g->RegisterToggle(this);
  // A toggle that joins while on wins: the members already on go off.
  if (g && isOn_ && IsActive()) g->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  // Stored before the group is asked, because AnyTogglesOn must count the new value, and the
  // others must find this one on when they are switched off.
  isOn_ = value;
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    // The last toggle on cannot go off unless the group allows it. With A on and B off,
    // A.Set(false) finds none on, puts A back to true, and listeners are invoked with true.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(group_.Get(), false);
}

void Toggle::OnDisable() {
  // From here the group no longer counts this toggle as on; group_ itself stays set for the next
  // OnEnable.
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

Toggle::~Toggle() = default;

void Toggle::DeclareFields(FieldList<Toggle>& f) {
  f.Base(&Selectable::DeclareFields);
  f.Value("isOn", &Toggle::isOn_);
  f.Value("toggleTransition", &Toggle::toggleTransition_);
  f.Link("graphic", &Toggle::graphic_);
  // The copy joins the group (its own copy when the group was copied too) as it wakes.
  f.Link("group", &Toggle::group_);
}

ENGINE_COMPONENT_FIELDS(Toggle, "Toggle", &Toggle::DeclareFields);
ENGINE_LINK_ANCHOR(Toggle);

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* t) {
  if (!t) return;
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  for (auto& r : toggles_)
    if (r.Get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.Get()) out.push_back(t);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Walks a copy, since listeners may register or unregister toggles and so change toggles_.
  for (Toggle* t : toggles()) {
    if (t == toggle) continue;
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff_;
  // Without this the last toggle would put itself back on in Toggle::Set.
  allowSwitchOff_ = true;
  for (Toggle* t : toggles()) {
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  auto all = toggles();
  if (!allowSwitchOff_ && !AnyTogglesOn() && !all.empty()) {
    all.front()->SetIsOn(true);
    NotifyToggleOn(all.front());
  }
  auto on = ActiveToggles();
  // With A and C on, only C goes off; A still being on lets it.
  if (on.size() > 1) {
    Toggle* first = GetFirstActiveToggle();
    for (Toggle* t : on)
      if (t != first) t->SetIsOn(false);
  }
}

ToggleGroup::~ToggleGroup() = default;

ENGINE_COMPONENT_FIELDS(ToggleGroup, "ToggleGroup", [](FieldList<ToggleGroup>& f) {
  f.Value("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
});
ENGINE_LINK_ANCHOR(ToggleGroup);

}  // namespace engine
