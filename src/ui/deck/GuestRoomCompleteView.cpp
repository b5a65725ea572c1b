/*
 * Writes the gained capacity on the banner, asks the HUD to show its capacity display, and leaves
 * the timing to the inherited PlaySequence. That call receives the caller's completion callback
 * and a second one that sends the gain and its screen position to the HUD.
 */
#include "ui/deck/GuestRoomCompleteView.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/Args.h"
#include "ui/deck/DeckViewCommon.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

GuestRoomCompleteView::~GuestRoomCompleteView() = default;

void GuestRoomCompleteView::Play(Building*, int32_t capacity, std::function<void()> cb) {
  if (engine::WorldText* t = capacityText.Get()) t->SetText("+" + std::to_string(capacity));
  // Without a HUD (no game scope yet) the banner plays alone.
  Send(Vosk::Service<MainUIExecutor>(MaroviaManager::I().Scope()), MainPanelMsg::ShowCapacityConUI, true);
  // Without a linked icon the flight starts from the banner's own transform.
  engine::Ref<engine::Transform> icon(capacityIcon.Get() ? capacityIcon.Get() : transform());
  PlaySequence(std::move(cb), [icon, capacity] {
    // The HUD is looked up again because this runs later, when the scope may have changed.
    auto* hud = Vosk::Service<MainUIExecutor>(MaroviaManager::I().Scope());
    if (!hud) return;
    // The position is read now rather than when Play was called, so it follows an icon that has
    // moved; if the icon is gone, zero is sent.
    const engine::Vector3 at = icon ? DeckViewCommon::ToScreen(icon->position()) : engine::Vector3::zero;
    Send(hud, MainPanelMsg::AddCapacity, at, capacity);
  });
}

ENGINE_COMPONENT_FIELDS(GuestRoomCompleteView, "GuestRoomCompleteView", [](engine::FieldList<GuestRoomCompleteView>& f) {
  f.Link("capacityText", &GuestRoomCompleteView::capacityText);
  f.Link("capacityIcon", &GuestRoomCompleteView::capacityIcon);
});

}  // namespace Marovia
