/*
 * Adds vibration and sound to ButtonPro's click, steered by template fields, and maps a sound type
 * to its clip.
 */
#include "ui/building/ScaleButton.h"

#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "data/profile/UserManager.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

const char* ScaleButtonClip(ScaleButtonSound soundType) {
  // Only Toggle has its own clip; Click and Close share the click sound.
  return soundType == ScaleButtonSound::Toggle ? AudioCommon::Button_Toggle : AudioCommon::Button_Click;
}

void ScaleButton::OnPointerClick(engine::PointerEventData& eventData) {
  // The base handles the click first, so the feedback follows the button's action.
  ButtonPro::OnPointerClick(eventData);
  if (buttonVibration != ButtonVibration::None) UserManager::TapVibration(ScaleButton2D::VibrationMs);
  if (playSound) AudioManager::PlayOnce(ScaleButtonClip(soundType));
}

void ScaleButton::DeclareFields(engine::FieldList<ScaleButton>& f) {
  // Lets a template set ButtonPro's fields on this component as well.
  f.Base(&Utility::ButtonPro::DeclareFields);
  f.Value("playSound", &ScaleButton::playSound);
  f.Value("soundType", &ScaleButton::soundType);
  f.Value("buttonVibration", &ScaleButton::buttonVibration);
}

ENGINE_COMPONENT_FIELDS(ScaleButton, "ScaleButton", &ScaleButton::DeclareFields);

}  // namespace Marovia
