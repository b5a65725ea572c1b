/*
 * Binds a tap to the endless offer's panel and feeds the entrance's two displays. The tap looks
 * the panel up in the button's scope each time, while the time text is pulled from GiftManager on
 * each RefreshUI and the red dot is set by whoever calls SetTagTips.
 */
#include "store/offers/endless/EndlessBtn.h"

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/GameScopeType.h"
#include "store/offers/EndlessGiftExecutor.h"
#include "store/offers/GiftManager.h"

namespace Marovia {

EndlessBtn::~EndlessBtn() = default;
std::type_index EndlessBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void EndlessBtn::Init() {
  engine::Ref<EndlessBtn> self(this);
  // The callback holds a Ref, and a button that is gone or has no scope makes the tap do nothing.
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    EndlessBtn* b = self.Get();
    Vosk::ILifeScope* scope = b ? b->ThisScope() : nullptr;
    if (auto* panel = scope ? scope->Get<EndlessGiftExecutor>(false) : nullptr) panel->Show({});
  });
}

void EndlessBtn::SetTagTips(bool show) {
  if (engine::GameObject* tip = TagTips.Get()) tip->SetActive(show);
}

void EndlessBtn::RefreshUI() {
  if (engine::Text* t = Time.Get()) t->SetText(GiftManager::I().SetEndlessTime());
}

void EndlessBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("Time", Time);
  f.Reference("TagTips", TagTips);
}

ENGINE_TEMPLATE_COMPONENT(EndlessBtn, "EndlessBtn");

}  // namespace Marovia
