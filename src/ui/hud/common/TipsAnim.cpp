/*
 * Freezes the inherited loop at time scale 0 on disable; enabling resumes it, or calls DoAnim if
 * no active one exists.
 */
#include "ui/hud/common/TipsAnim.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

TipsAnim::~TipsAnim() = default;

void TipsAnim::OnEnable() {
  if (_anim && _anim->IsActive()) {
    _anim->SetTimeScale(1.0f);
    return;
  }
  DoAnim();
}

void TipsAnim::OnDisable() {
  if (_anim) _anim->SetTimeScale(0.0f);
}

ENGINE_TEMPLATE_COMPONENT(TipsAnim, "TipsAnim");

}  // namespace Marovia
