/*
 * Turns a tap into a request to focus the jigsaw visitor, and opens the pop-up from that request's
 * callback.
 */
#include "ui/hud/activity/JigsawPuzzleEventBtn.h"

#include "activities/panels/JigsawPuzzleEventExecutor.h"
#include "common/enums/GameEnums.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "framework/scope/GameScopeType.h"
#include "people/visitors/VisitorManager.h"

namespace Marovia {

JigsawPuzzleEventBtn::~JigsawPuzzleEventBtn() = default;

std::type_index JigsawPuzzleEventBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void JigsawPuzzleEventBtn::Init() {
  engine::Ref<JigsawPuzzleEventBtn> self(this);
  // The button is looked up on the widget's own object, which is why ReadFields has nothing to
  // read.
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    if (JigsawPuzzleEventBtn* b = self.Get()) b->OnClick();
  });
  _ready = true;
}

void JigsawPuzzleEventBtn::Hide() { gameObject()->SetActive(false); }

void JigsawPuzzleEventBtn::OnClick() {
  engine::Ref<JigsawPuzzleEventBtn> self(this);
  // Without the activity's visitor aboard the pop-up opens at once.
  VisitorManager::I().FocusActivityVisitor(static_cast<int32_t>(MaroviaCommon::ActivityId::JigsawPuzzle), [self] {
    // The callback may run after the camera move, so the button and its scope are looked up
    // afresh. If the button, the scope or the pop-up's executor is missing, nothing opens.
    JigsawPuzzleEventBtn* b = self.Get();
    Vosk::ILifeScope* scope = b ? b->ThisScope() : nullptr;
    if (auto* popUp = scope ? scope->Get<JigsawPuzzleEventExecutor>(false) : nullptr) popUp->Show({});
  });
}

void JigsawPuzzleEventBtn::ReadFields(const engine::ComponentFields&) {}

ENGINE_TEMPLATE_COMPONENT(JigsawPuzzleEventBtn, "JigsawPuzzleEventBtn");

}  // namespace Marovia
