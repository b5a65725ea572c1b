/*
 * Shows a staff member's head on a button and opens the lazy-employee pop-up for whoever is set
 * when it is tapped. Init has to run before Show, because it fetches the AssetsManager that Show
 * takes the head picture from, and it ends by hiding the button.
 */
#include "events/scene/RestConBtn.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/scope/GameScopeType.h"
#include "people/staff/Employee.h"
#include "ui/staff/EmployeeBeingLazyUIExecutor.h"

namespace Marovia {

RestConBtn::~RestConBtn() = default;

std::type_index RestConBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

// The tap handler reads `employee` at tap time, so one registration serves later calls of Show
// with other people. The pop-up gets a plain Employee pointer as its argument.
void RestConBtn::Init() {
  assets_ = thisScope_ ? thisScope_->Get<AssetsManager>(false) : nullptr;
  if (auto* button = GetComponent<engine::Button>()) {
    const engine::Ref<RestConBtn> self(this);
    Utils::OnClick(button, [self] {
      RestConBtn* b = self.Get();
      if (!b || !b->thisScope_) return;
      if (auto* lazy = b->thisScope_->Get<EmployeeBeingLazyUIExecutor>(false)) lazy->Show(sys::Args{std::any(b->employee.Get())});
    });
  }
  Hide();
}

// With a null `who`, or before Init has found the assets, the button still appears but its picture
// stays unchanged.
void RestConBtn::Show(Employee* who) {
  gameObject()->SetActive(true);
  employee = engine::Ref<Employee>(who);
  if (employeeIcon && assets_ && who) employeeIcon->SetSprite(assets_->GetEmployeeHeadSprite(who->CurHeadSpName()));
}

// Only the object is switched off; `employee` keeps its last value until the next Show.
void RestConBtn::Hide() { gameObject()->SetActive(false); }

void RestConBtn::ReadFields(const engine::ComponentFields& f) { f.Reference("employeeIcon", employeeIcon); }

ENGINE_TEMPLATE_COMPONENT(RestConBtn, "RestConBtn");

}  // namespace Marovia
