/*
 * Runs a scene event object through its life as one tween sequence, built anew by Init: move in,
 * open the tap window, run the bar and the countdown side by side, close the window, move out,
 * close the event. Subclasses supply the skeleton, the button and the reaction to a tap. The
 * sequence's callbacks switch isClick, which decides whether a tap on the object counts. Where a
 * transform is missing, an interval of equal length takes the place of its tween, so the timing
 * stays the same.
 */
#include "events/scene/EventSceneObject.h"

#include <cstdio>

#include "common/tween/TweenTools.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/EventConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "events/EventManager.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

namespace {

struct SceneObjectLook {
  SailingEventType type;
  const char* animation;
  float tagX, tagY;
};

// The animation on track 0 and the tap tag's place of each kind.
constexpr SceneObjectLook kSceneObjectLooks[] = {
    {SailingEventType::WoodenBox, "1", -0.13f, 1.01f},
    {SailingEventType::SmallContainer, "2", 0.04f, 1.01f},
    {SailingEventType::LargeContainer, "3", 0.08f, 1.38f},
    {SailingEventType::Helicopter, "3", -0.03f, 2.12f},
    {SailingEventType::New_Hot_Air_Balloon, "2", 0.3f, 6.06f},
};

}  // namespace

EventSceneObject::~EventSceneObject() = default;

std::type_index EventSceneObject::LifeScopeType() const { return Vosk::GameScopeType(); }

// Fractions are cut off and negative values count as zero: 75.9 gives "01:15" and -2 gives
// "00:00". Minutes are not wrapped into hours, so 3700 gives "61:40".
std::string EventSceneObject::CountdownText(float seconds) {
  const int32_t whole = seconds > 0.0f ? static_cast<int32_t>(seconds) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  return text;
}

// Does its work once, on the first call that finds a scope; a call without one leaves resolved_
// false so that a later Init can try again. The tag's scale has to be read only this once, because
// Init's sequence shrinks the tag and a later reading could catch it part-way.
void EventSceneObject::Resolve() {
  if (resolved_ || !thisScope_) return;
  resolved_ = true;
  eventManager_ = thisScope_->Get<EventManager>(false);
  assets_ = thisScope_->Get<AssetsManager>(false);
  mainUI_ = thisScope_->Get<MainUIExecutor>(false);
  track_ = thisScope_->Get<TrackManager>(false);
  if (engine::Transform* tag = TagTips2D.Get()) tagFullScale_ = tag->localScale();
}

// The body's transform is what drifts, not this component's own.
engine::Transform* EventSceneObject::Moving() const {
  engine::skeleton::SkeletonAnimation* body = Body();
  return body ? body->transform() : nullptr;
}

void EventSceneObject::ShowGroupButton(bool show) {
  Vosk::Send(mainUI_, MainPanelMsg::ShowEventBtn, static_cast<int32_t>(EventControlGroup::SailingEvent), show);
}

// Changes the width only; the bar keeps its current height.
void EventSceneObject::SetBarWidth(float width) {
  if (engine::SpriteRenderer* bar = progressBar.Get()) bar->SetSize({width, bar->size().y});
}

// A kind that is not in the table leaves the animation and the tag's place as they were. The tag
// is placed even when there is no body to animate.
void EventSceneObject::PlaceTag(SailingEventType type) {
  for (const SceneObjectLook& look : kSceneObjectLooks) {
    if (look.type != type) continue;
    if (engine::skeleton::SkeletonAnimation* body = Body())
      if (auto* state = body->AnimationState()) state->SetAnimation(0, look.animation, true);
    if (engine::Transform* tag = TagTips2D.Get()) tag->SetLocalPosition({look.tagX, look.tagY, -0.00001f});
  }
}

// Can be called again for a further event: it resets what an earlier run may have left behind,
// kills that run's sequence and builds a new one.
void EventSceneObject::Init(SailingEventType type) {
  Resolve();
  EventType = type;
  PlaceTag(type);
  if (ScaleButton2D* button = Button()) {
    engine::Ref<EventSceneObject> self(this);
    // The isClick test sits in this handler and not in BtnClick, so a direct call of BtnClick
    // works outside the window as well.
    button->Init([self, type] {
      EventSceneObject* o = self.Get();
      if (o && o->isClick) o->BtnClick(type);
    });
  }
  // Back to the state before the window: not tappable, at the start point, tag hidden, bar full.
  // An earlier sequence that was killed half-way never ran its own closing steps.
  isClick = false;
  engine::Transform* moving = Moving();
  if (moving && startPoint) moving->SetLocalPosition(startPoint->localPosition());
  if (TagTips2D) TagTips2D->gameObject()->SetActive(false);
  SetBarWidth(ProgressBarMaxW);
  const EventControlDetail* row = assets_ ? assets_->GetEventControlDetail(type) : nullptr;
  duration = row ? row->Duration : 0.0f;

  // The old sequence must go first, or its remaining callbacks would close the new event and hide
  // the object.
  if (seq) seq->Kill();
  seq = engine::Tweens::Sequence();
  seq->SetId(MaroviaManager::AnimKey)->SetTimeScale(MaroviaManager::I().GameSpeed);
  if (moving && centerPoint) {
    seq->Append(engine::TweenLocalMove(moving, centerPoint->localPosition(), MoveSeconds)->SetEase(engine::Ease::Linear));
  } else {
    seq->AppendInterval(MoveSeconds);
  }
  engine::Ref<EventSceneObject> self(this);
  // Opens the window once the object has arrived. The tag starts at 0.3 of its full scale here
  // because the next tween grows it from its current scale. Taps count from this moment, before
  // the bar starts to shrink.
  seq->AppendCallback([self, type] {
    EventSceneObject* o = self.Get();
    if (!o) return;
    if (engine::Transform* tag = o->TagTips2D.Get()) {
      tag->gameObject()->SetActive(true);
      tag->SetLocalScale(o->tagFullScale_ * TagStartScale);
    }
    o->isClick = true;
    if (o->eventManager_) {
      o->eventManager_->AddEventContorlGrops(EventControlGroup::SailingEvent, type);
      o->eventManager_->IsFlotsamEventCD = true;
    }
    o->ShowGroupButton(true);
  });
  if (engine::Transform* tag = TagTips2D.Get()) {
    seq->Append(engine::TweenScale(tag, tagFullScale_, TagScaleSeconds));
  } else {
    seq->AppendInterval(TagScaleSeconds);
  }
  // A copy taken now, so the countdown keeps one length even if `duration` changes later. With 30
  // seconds and a time scale of 1, the window opens at 5 s, the bar starts at 5.3 s, the window
  // closes at 35.3 s and the event at 40.3 s.
  const float total = duration;
  seq->Append(TweenTools::ToiL(ProgressBarMaxW, ProgressBarMinW, total, [self](float w, bool done) {
                if (EventSceneObject* o = self.Get()) o->SetBarWidth(done ? ProgressBarMinW : w);
              })->SetEase(engine::Ease::Linear));
  // Join starts the countdown together with the bar. Progress is the elapsed share: with 12 of 30
  // seconds left it is 1 - 12 / 30 = 0.6. A zero total counts as finished, which avoids a division
  // by zero.
  seq->Join(TweenTools::ToiL(total, 0.0f, total, [self, total](float v, bool done) {
              EventSceneObject* o = self.Get();
              if (!o) return;
              const float left = done ? 0.0f : v;
              const float progress = total > 0.0f ? 1.0f - left / total : 1.0f;
              Vosk::Send(o->mainUI_, MainPanelMsg::UpdateEventBtnProgress,
                         static_cast<int32_t>(EventControlGroup::SailingEvent), CountdownText(left), progress);
            })->SetEase(engine::Ease::Linear));
  // Ends the tap window before the object starts to leave, so it cannot be tapped while drifting
  // out.
  seq->AppendCallback([self] {
    EventSceneObject* o = self.Get();
    if (!o) return;
    if (o->TagTips2D) o->TagTips2D->gameObject()->SetActive(false);
    o->isClick = false;
    o->ShowGroupButton(false);
  });
  if (moving && endPoint) {
    seq->Append(engine::TweenLocalMove(moving, endPoint->localPosition(), MoveSeconds)->SetEase(engine::Ease::Linear));
  } else {
    seq->AppendInterval(MoveSeconds);
  }
  seq->AppendCallback([self] {
    EventSceneObject* o = self.Get();
    if (!o) return;
    if (o->eventManager_) o->eventManager_->CloseCurEvent();
    o->gameObject()->SetActive(false);
  });
}

}  // namespace Marovia
