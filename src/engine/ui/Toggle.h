#pragma once
// An on/off switch. A click flips it; in a ToggleGroup switching one on switches the others off,
// and switching the last one off is refused unless the group allows it. onValueChanged reports
// each change; SetIsOnWithoutNotify changes the value silently.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  SYS_ENUM_IN_CLASS(ToggleTransition, int32_t, None = 0, Fade = 1)
  using ToggleEvent = UiEvent<bool>;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool v) { Set(v, true); }
  void SetIsOnWithoutNotify(bool v) { Set(v, false); }
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* g);
  ToggleTransition toggleTransition() const { return toggleTransition_; }
  void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g) { graphic_ = g; }
  ToggleEvent& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  ~Toggle() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<Toggle>& f);

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void SetToggleGroup(ToggleGroup* g, bool setMember);
  void InternalToggle();

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
  Ref<Graphic> graphic_;
  ToggleEvent onValueChanged_;
};

}  // namespace engine
