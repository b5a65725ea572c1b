/*
 * Gives the shared sequence of EventSceneObject the container's skeleton and button, and answers a
 * tap with the flotsam pop-up. A tap does not touch the sequence, which goes on drifting the
 * object under the pop-up.
 */
#include "events/scene/Event_Container.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "events/EventManager.h"
#include "events/panels/FlotsamEventExecutor.h"
#include "framework/scope/ILifeScope.h"
#include "ui/building/ScaleButton2D.h"

namespace Marovia {

Event_Container::~Event_Container() = default;

engine::skeleton::SkeletonAnimation* Event_Container::Body() const { return container.Get(); }
ScaleButton2D* Event_Container::Button() const { return containerBtn.Get(); }

// The kind is the pop-up's only argument. Without a scope or executor no pop-up opens, yet the
// group button is still hidden and the window still closed. Clearing isClick stops a second tap on
// the object from opening the pop-up again.
void Event_Container::BtnClick(SailingEventType type) {
  if (eventManager_) eventManager_->SceneryEventOperation();
  ShowGroupButton(false);
  if (auto* popup = thisScope_ ? thisScope_->Get<FlotsamEventExecutor>(false) : nullptr) popup->Show(sys::Args{std::any(type)});
  // The sequence runs on; the pop-up's payment closes the event and hides the object.
  isClick = false;
}

// The inherited fields are linked here by name too, because EventSceneObject declares no field
// list of its own.
ENGINE_COMPONENT_FIELDS(Event_Container, "Event_Container", [](engine::FieldList<Event_Container>& f) {
  f.Link("container", &Event_Container::container);
  f.Link("containerBtn", &Event_Container::containerBtn);
  f.Link("TagTips2D", &Event_Container::TagTips2D);
  f.Link("startPoint", &Event_Container::startPoint);
  f.Link("centerPoint", &Event_Container::centerPoint);
  f.Link("endPoint", &Event_Container::endPoint);
  f.Link("progressBar", &Event_Container::progressBar);
});

}  // namespace Marovia
