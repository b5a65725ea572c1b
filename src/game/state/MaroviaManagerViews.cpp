// The game manager's pool of floating plus-amount texts.
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"
#include "game/state/MaroviaManager.h"
#include "ui/deck/EventAddResView.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

// Hands out the text that was returned longest ago. It comes back still inactive and under its
// parking parent, so the caller must place and show it.
EventAddResView* MaroviaManager::PopEventAddResView() {
  while (!_eventAddResViews.empty()) {
    engine::Ref<EventAddResView> view = _eventAddResViews.front();
    _eventAddResViews.erase(_eventAddResViews.begin());
    // A pooled text may have been destroyed meanwhile; its dead reference is dropped and the next
    // one tried.
    if (EventAddResView* live = view.Get()) return live;
  }
  engine::Ref<engine::Template> t =
      _assetsManager ? _assetsManager->GetViewPrefab(UICommon::EventAddResView) : engine::Ref<engine::Template>();
  engine::GameObject* made = t ? t->Instantiate() : nullptr;
  return made ? made->GetComponent<EventAddResView>() : nullptr;
}

void MaroviaManager::PushEventAddResView(EventAddResView* view) {
  if (!view) return;
  view->gameObject()->SetActive(false);
  // If the container is gone the text keeps its parent but is pooled all the same.
  if (engine::Transform* spare = _tmpCon.Get()) view->transform()->SetParent(spare, false);
  _eventAddResViews.emplace_back(view);
}

}  // namespace Marovia
