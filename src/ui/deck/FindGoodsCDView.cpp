/*
 * Shows the countdown of a find event and opens the matching pop-up when tapped. Init sets the
 * event type and icon and restarts the view, SetCD feeds it the elapsed share and the seconds
 * left, and HideView puts it away. Each SetCD also sends the time text and the progress to the
 * HUD, so both displays work from the same numbers.
 */
#include "ui/deck/FindGoodsCDView.h"

#include <algorithm>
#include <cmath>

#include "data/assets/AssetsManager.h"
#include "data/config/records/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tween/TransformShortcuts.h"
#include "events/panels/FindGoodsExecutor.h"
#include "events/panels/OpenTreasurePanelExecutor.h"
#include "events/panels/ShowFindGoodsType.h"
#include "data/services/IVoyageEvents.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "runtime/core/Args.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/DeckViewCommon.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

FindGoodsCDView::~FindGoodsCDView() = default;

std::string FindGoodsCDView::CountdownText(float seconds) {
  if (seconds <= 0.0f) return "00:00";
  // Fractions are dropped and minutes are not split into hours: 75.9 gives 01:15 and 3725 gives
  // 62:05.
  const int32_t whole = static_cast<int32_t>(seconds);
  return sys::Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

void FindGoodsCDView::Init(SailingEventType type) {
  _type = type;
  _progress = 0.0f;
  // The enum's text becomes part of the sprite name, so renaming a value also changes which sprite
  // is requested.
  iconName = sys::EnumToString(type);
  if (auto* assets = Vosk::Service<AssetsManager>(MaroviaManager::I().Scope())) {
    if (SpriteMeshRenderer* r = iconRenderer.Get()) r->SetTexture(assets->GetFindGoodsSprite("Event_" + iconName));
  }
  gameObject()->SetActive(true);
  if (engine::Transform* p = progressView.Get()) {
    p->gameObject()->SetActive(true);
    p->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
    engine::TweenScale(p, 1.0f, 0.3f);
  }
  DeckViewCommon::SetBarWidth(progressBar.Get(), 0.0f);
  // Init can run again for another event, but the handler is bound once; it reads _type at tap
  // time and so follows the latest event. Without a button the flag stays false and the next Init
  // tries again.
  if (!_tapBound) {
    if (ScaleButton2D* button = GetComponent<ScaleButton2D>()) {
      engine::Ref<FindGoodsCDView> self(this);
      button->Init([self] {
        if (self) self->OnTap();
      });
      _tapBound = true;
    }
  }
}

void FindGoodsCDView::OnTap() {
  // The bubble rides on its visitor, whose scope holds the pop-ups.
  const Visitor* owner = GetComponentInParent<Visitor>();
  Vosk::ILifeScope* scope = owner ? owner->ThisScope() : nullptr;
  if (_type == SailingEventType::Treasure) {
    if (auto* pop = Vosk::Service<OpenTreasurePanelExecutor>(scope)) pop->Show(sys::MakeArgs(true, ShowFindGoodsType::ShowTip));
    return;
  }
  IVoyageEvents* events = IVoyageEvents::In(scope);
  // The visitor's scope is asked first and the game manager's second. If neither has the events
  // service, the pop-up gets an empty visitor Ref.
  if (!events) events = IVoyageEvents::In(MaroviaManager::I().Scope());
  if (auto* pop = Vosk::Service<FindGoodsExecutor>(scope))
    pop->Show(sys::MakeArgs(events ? events->FindGoodsFinder() : engine::Ref<Visitor>(), _type, true, ShowFindGoodsType::ShowTip));
}

void FindGoodsCDView::SetCD(float time, float timer) {
  // The bar shrinks as time passes: 0.25 elapsed with 90 seconds left fills it to 0.75, a width of
  // 1.2525, and sends 01:30 and 0.25 to the HUD. _progress keeps the uncapped value.
  const float passed = std::min(time, 1.0f);
  _progress = time;
  _remaining = timer;
  DeckViewCommon::SetBarWidth(progressBar.Get(), 1.0f - passed);
  _timeText = CountdownText(timer);
  // Before the game scope is up (no HUD) nobody shows the progress.
  Send(Vosk::Service<MainUIExecutor>(MaroviaManager::I().Scope()), MainPanelMsg::UpdateEventBtnProgress,
       EventControlGroup::FindTreasure, _timeText, passed);
}

void FindGoodsCDView::HideView() {
  if (engine::Transform* p = progressView.Get()) {
    // Only the progress part goes off here and the root stays active; Init switches both on again.
    p->gameObject()->SetActive(false);
  } else {
    gameObject()->SetActive(false);  // a view without its bar object hides whole
  }
}

ENGINE_COMPONENT_FIELDS(FindGoodsCDView, "FindGoodsCDView", [](engine::FieldList<FindGoodsCDView>& f) {
  f.Link("iconRenderer", &FindGoodsCDView::iconRenderer);
  f.Link("progressView", &FindGoodsCDView::progressView);
  f.Link("progressBar", &FindGoodsCDView::progressBar);
});

}  // namespace Marovia
