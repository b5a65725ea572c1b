/*
 * Wires two buttons that show and hide the notice and switch the engine's time scale with it.
 * ReadFields must have filled the references before Init, which copies the notice's reference into
 * the handlers.
 */
#include "framework/startup/TheRightAge.h"

#include "common/utils/Utils.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "game/scope/MaroviaLifetimeScope.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(TheRightAge, "TheRightAge");

std::type_index TheRightAge::LifeScopeType() const { return std::type_index(typeid(MaroviaLifetimeScope)); }

void TheRightAge::ReadFields(const engine::ComponentFields& fields) {
  fields.Reference("PauseBtn", PauseBtn);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("Nonage", Nonage);
}

void TheRightAge::Init() {
  if (auto* nonage = Nonage.Get()) nonage->SetActive(false);
  engine::Ref<engine::GameObject> nonage = Nonage;
  Utils::OnClick(PauseBtn.Get(), [nonage] {
    if (auto* n = nonage.Get()) n->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
  });
  Utils::OnClick(closeBtn.Get(), [nonage] {
    if (auto* n = nonage.Get()) n->SetActive(false);
    // Sets the scale to 1 outright; the value from before the notice opened is not remembered.
    engine::Time::SetTimeScale(1.0f);
  });
}

}  // namespace Marovia
