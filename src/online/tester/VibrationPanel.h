#pragma once
// The vibration tuning panel: fifteen toggles for the kind (the chosen one's label dark, the
// others light; choosing saves at once), the custom duration, the pattern and the coin-fly text.
// The texts are taken when the panel hides; a duration that is not a whole number keeps the old.
//
// Template fields: those of CommonPopUpPanel, "toggleGroup", the fifteen toggles by name (see
// ToggleNames, in kind order), "customInput", "patternInput", "coinAnimInput", "testBtn",
// "closeBtn", "sailBtn". Each toggle's label is the first text inside it.
#include <array>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "online/tester/VibrationData.h"

namespace engine {
class Button;
class InputField;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Marovia {

class ScaleToggle;
class VibrationExecutor;

class VibrationPanel : public CommonPopUpPanel {
  SYS_TYPE(VibrationPanel, "Marovia.VibrationPanel", CommonPopUpPanel)
 public:
  static constexpr const char* ToggleOnTextColor = "632E07";
  static constexpr const char* ToggleOffTextColor = "62EEFF";
  static constexpr int32_t KindCount = 15;
  // The toggles, at the index of their kind.
  static const std::array<const char*, KindCount>& ToggleNames();

  ~VibrationPanel() override;

  engine::Ref<engine::ToggleGroup> toggleGroup;
  std::array<engine::Ref<ScaleToggle>, KindCount> toggles;
  engine::Ref<engine::InputField> customInput;
  engine::Ref<engine::InputField> patternInput;
  engine::Ref<engine::InputField> coinAnimInput;
  engine::Ref<engine::Button> testBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> sailBtn;

  void ReadFields(const engine::ComponentFields& fields);
  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnToggleClickOn(engine::Toggle* toggle, VibrationType kind, bool isOn);
  void OnTestBtnClick();
  void OnSailBtnClick();
  void OnCloseBtnClick();

 private:
  VibrationExecutor* _executor = nullptr;
  bool _bound = false;
};

}  // namespace Marovia
