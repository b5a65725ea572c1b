/*
 * Shows the vibration tuning record and copies the tester's edits back into it. UpdatePanel binds
 * the controls and finds the executor, which Show needs to fill them from its record. A toggle
 * change is stored at once through OnToggleClickOn, while the text fields are gathered and saved
 * in OnHide. Without a VibrationExecutor the record is neither read nor written.
 */
#include "online/tester/VibrationPanel.h"

#include <charconv>

#include "common/audio/AudioManager.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "online/tester/VibrationExecutor.h"
#include "ui/building/ScaleToggle.h"

namespace Marovia {

namespace {
engine::Color VibrationLabelColor(const char* hex) {
  engine::Color c(1.0f, 1.0f, 1.0f, 1.0f);
  engine::ColorUtility::TryParseHtmlString(std::string("#") + hex, c);
  return c;
}
}  // namespace

ENGINE_TEMPLATE_COMPONENT(VibrationPanel, "VibrationPanel");

VibrationPanel::~VibrationPanel() = default;

// The order must follow the values of VibrationType, because an index here is cast straight to a
// kind: index 2 is "peekToggle" and Peek is 2.
const std::array<const char*, VibrationPanel::KindCount>& VibrationPanel::ToggleNames() {
  static const std::array<const char*, KindCount> names = {
      "defaultToggle", "popToggle",   "peekToggle",    "nopeToggle",    "lightToggle",
      "mediumToggle",  "heavyToggle", "rigidToggle",   "softToggle",    "errorToggle",
      "successToggle", "warningToggle", "selectionChangedToggle", "customToggle", "patternToggle"};
  return names;
}

void VibrationPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("toggleGroup", toggleGroup);
  for (int32_t i = 0; i < KindCount; ++i) fields.Reference(ToggleNames()[i], toggles[i]);
  fields.Reference("customInput", customInput);
  fields.Reference("patternInput", patternInput);
  fields.Reference("coinAnimInput", coinAnimInput);
  fields.Reference("testBtn", testBtn);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("sailBtn", sailBtn);
}

void VibrationPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // Listeners are added once; a repeated update would otherwise stack them and handle each press
  // several times.
  if (_bound) return;
  _bound = true;
  _executor = dynamic_cast<VibrationExecutor*>(Executor);
  engine::Ref<VibrationPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnCloseBtnClick();
  });
  Utils::OnClick(testBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnTestBtnClick();
  });
  Utils::OnClick(sailBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnSailBtnClick();
  });
  for (int32_t i = 0; i < KindCount; ++i) {
    ScaleToggle* toggle = toggles[i].Get();
    if (!toggle) continue;
    engine::Ref<ScaleToggle> ref(toggle);
    // Captured by value per toggle, so each listener keeps its own kind after the loop has moved
    // on.
    const auto kind = static_cast<VibrationType>(i);
    toggle->onValueChanged().AddListener([self, ref, kind](bool isOn) {
      if (auto* p = self.Get()) p->OnToggleClickOn(ref.Get(), kind, isOn);
    });
  }
}

void VibrationPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  if (!_executor) return;
  const VibrationData& data = _executor->VibrationData();
  if (engine::InputField* input = customInput.Get()) input->SetTextWithoutNotify(std::to_string(data.Custom));
  if (engine::InputField* input = patternInput.Get()) input->SetTextWithoutNotify(data.Pattern);
  if (engine::InputField* input = coinAnimInput.Get()) input->SetTextWithoutNotify(data.CoinAnimParamStr);
  ShowAnim(true, nullptr, true);
  const int32_t stored = static_cast<int32_t>(data.VibrationType);
  // A stored kind outside the toggle range falls back to index 0, which keeps the array access in
  // bounds: 14 selects "patternToggle", while -1 selects "defaultToggle".
  const int32_t index = stored >= 0 && stored < KindCount ? stored : 0;
  if (ScaleToggle* toggle = toggles[index].Get()) {
    toggle->SetIsOnWithoutNotify(true);
    if (toggleGroup) toggleGroup->NotifyToggleOn(toggle, false);
    // The toggle was switched on without its event, so the handler is called directly to colour
    // the labels. This also saves the record, which replaces an out-of-range kind with Default.
    OnToggleClickOn(toggle, static_cast<VibrationType>(index), true);
  }
}

void VibrationPanel::OnToggleClickOn(engine::Toggle* toggle, VibrationType kind, bool isOn) {
  // Changing the choice can also report the toggle that went off; only the one switched on
  // recolours all labels and stores its kind, so the old kind cannot overwrite the new one.
  if (!isOn || !_executor) return;
  for (const auto& other : toggles) {
    auto* label = other ? other->GetComponentInChildren<engine::Text>() : nullptr;
    if (label) label->SetColor(VibrationLabelColor(other.Get() == toggle ? ToggleOnTextColor : ToggleOffTextColor));
  }
  _executor->VibrationData().VibrationType = kind;
  _executor->SaveData();
}

void VibrationPanel::OnTestBtnClick() {
  // Changes the record in memory only; it reaches storage with the next SaveData, from a toggle or
  // from OnHide.
  if (_executor && patternInput) _executor->VibrationData().Pattern = patternInput->text();
}

void VibrationPanel::OnSailBtnClick() {
  if (_executor && patternInput) _executor->VibrationData().Pattern = patternInput->text();
  AudioManager::PlayOnce("se_Sail");
}

void VibrationPanel::OnCloseBtnClick() {
  if (Executor) Executor->Hide(true, true);
}

void VibrationPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  if (!_executor) return;
  VibrationData& data = _executor->VibrationData();
  if (engine::InputField* input = customInput.Get()) {
    const std::string& text = input->text();
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only a text that is a whole int32_t number replaces the value: "250" is stored, while an
    // empty field, "250ms" or an overflowing number keeps the previous one. The pattern and coin
    // texts below are taken as typed.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) data.Custom = value;
  }
  if (engine::InputField* input = patternInput.Get()) data.Pattern = input->text();
  if (engine::InputField* input = coinAnimInput.Get()) data.CoinAnimParamStr = input->text();
  // Saved after all three fields are copied, so one write covers them together with any pattern
  // set by the buttons.
  _executor->SaveData();
}

}  // namespace Marovia
