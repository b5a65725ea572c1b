/*
 * Gives the shared sequence of EventSceneObject the aircraft's skeleton and button, and answers a
 * tap with the extra-visitor pop-up. That pop-up receives a callback leading to Leave, which swaps
 * the running sequence for a shorter one that flies the object out and closes the event as
 * incomplete.
 */
#include "events/scene/Event_Helicopter.h"

#include "data/assets/AssetsManager.h"
#include "data/config/records/EventConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "events/EventManager.h"
#include "events/panels/ExtraVisitorExecutor.h"
#include "framework/scope/ILifeScope.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "ui/building/ScaleButton2D.h"

namespace Marovia {

Event_Helicopter::~Event_Helicopter() = default;

engine::skeleton::SkeletonAnimation* Event_Helicopter::Body() const { return helicopter.Get(); }
ScaleButton2D* Event_Helicopter::Button() const { return helicopterBtn.Get(); }

// The group button stays as it is here; Leave hides it.
void Event_Helicopter::BtnClick(SailingEventType type) {
  if (eventManager_) eventManager_->SceneryEventOperation();
  engine::Ref<Event_Helicopter> self(this);
  // Declared as std::function and not as a bare lambda because std::any keeps the exact type: the
  // receiver can only take it out as the type that was put in.
  std::function<void()> leave = [self, type] {
    if (Event_Helicopter* h = self.Get()) h->Leave(type);
  };
  if (auto* popup = thisScope_ ? thisScope_->Get<ExtraVisitorExecutor>(false) : nullptr)
    popup->Show(sys::Args{std::any(type), std::any(leave)});
  isClick = false;
}

// Killing the running sequence first drops its remaining callbacks; otherwise the event would be
// closed a second time by the old one. The tag and the group button are hidden here because the
// killed sequence can no longer do it.
void Event_Helicopter::Leave(SailingEventType type) {
  if (seq) seq->Kill();
  if (TagTips2D) TagTips2D->gameObject()->SetActive(false);
  ShowGroupButton(false);
  seq = engine::Tweens::Sequence();
  seq->SetId(MaroviaManager::AnimKey)->SetTimeScale(MaroviaManager::I().GameSpeed);
  engine::Transform* moving = Moving();
  // The tween starts from wherever the object is now, so leaving takes the same 5 seconds of
  // sequence time whether it was still drifting or already at the centre.
  if (moving && endPoint) {
    seq->Append(engine::TweenLocalMove(moving, endPoint->localPosition(), MoveSeconds)->SetEase(engine::Ease::Linear));
  } else {
    seq->AppendInterval(MoveSeconds);
  }
  engine::Ref<Event_Helicopter> self(this);
  // Runs after the flight, so the event stays open until the object has arrived. The incomplete
  // report needs both the tracker and the row, while the event is closed even without them. The
  // row is looked up by the captured kind, the one that was tapped.
  seq->AppendCallback([self, type] {
    Event_Helicopter* h = self.Get();
    if (!h) return;
    const EventControlDetail* row = h->assets_ ? h->assets_->GetEventControlDetail(type) : nullptr;
    if (h->track_ && row) h->track_->SpecialEventIncomplete(row->Id);
    if (h->eventManager_) h->eventManager_->CloseCurEvent();
  });
}

// Links the inherited fields along with the three of this class, as the base has no list of its
// own.
ENGINE_COMPONENT_FIELDS(Event_Helicopter, "Event_Helicopter", [](engine::FieldList<Event_Helicopter>& f) {
  f.Link("helicopter", &Event_Helicopter::helicopter);
  f.Link("helicopterBtn", &Event_Helicopter::helicopterBtn);
  f.Link("TagTips2D", &Event_Helicopter::TagTips2D);
  f.Link("startPoint", &Event_Helicopter::startPoint);
  f.Link("centerPoint", &Event_Helicopter::centerPoint);
  f.Link("endPoint", &Event_Helicopter::endPoint);
  f.Link("progressBar", &Event_Helicopter::progressBar);
  f.Link("icon", &Event_Helicopter::icon);
});

}  // namespace Marovia
