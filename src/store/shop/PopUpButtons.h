#pragma once
// The small pop-ups of the shop and the offers bind their buttons to their own methods and close
// through their UI system the same way.
#include "common/utils/Utils.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UISystem.h"

namespace Marovia {

// The button's click calls the panel's method, through the global click throttle; nothing once
// the panel is destroyed. A missing button is left alone.
template <class P>
void BindPopUpButton(P* panel, const engine::Ref<engine::Button>& button, void (P::*action)()) {
  engine::Button* b = button.Get();
  if (!b) return;
  b->onClick().RemoveAllListeners();
  engine::Ref<P> self(panel);
  Utils::OnClick(b, [self, action] {
    if (P* p = self.Get()) (p->*action)();
  });
}

// Hides the pop-up through its UI system (hard, destroyed); a pop-up shown without one hides itself.
inline void ClosePopUp(Vosk::UIPanel& panel) {
  if (panel.uiSystem && panel.Executor) panel.uiSystem->HidePanel(panel.Executor, true, true);
  else panel.OnHide();
}

}  // namespace Marovia
