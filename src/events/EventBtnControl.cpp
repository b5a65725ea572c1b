/*
 * Drives the HUD bar's holders, each a panel inside a parent slot that the bar's layout arranges.
 * Init must run first: it fetches the services from the scope and measures the hidden X that the
 * slides use. A group request passes from ShowMaroviaEventUI through ShowGroup, which asks the
 * event manager whether the group is reserved, to EventBtnAnima, which switches slot and holder
 * around a tween and rebuilds the layout. The activity and jigsaw slots are switched without a
 * slide, from the open activities and the save data.
 */
#include "events/EventBtnControl.h"

#include <algorithm>

#include "activities/carousel/ActivityCarouselManager.h"
#include "common/enums/GameEnums.h"
#include "common/widgets/Shown.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "events/EventManager.h"
#include "events/scene/RestConBtn.h"
#include "events/scene/SailingEventBtn.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "tutorial/TutorialManager.h"
#include "activities/panels/JigsawPuzzleRewardExecutor.h"
#include "ui/hud/activity/ActivityEventBtn.h"
#include "ui/hud/activity/JigsawPuzzleEventBtn.h"

namespace Marovia {

namespace {

// The slot is the holder's parent object. The result is null for a null holder or one without a
// parent, so callers that dereference it test it first.
engine::GameObject* BarSlotOf(engine::RectTransform* holder) {
  engine::Transform* parent = holder ? holder->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

}  // namespace

EventBtnControl::~EventBtnControl() = default;

std::type_index EventBtnControl::LifeScopeType() const { return Vosk::GameScopeType(); }

// Without a scope the service pointers stay null, and the later methods test them before use.
void EventBtnControl::Init() {
  if (thisScope_) {
    eventManager_ = thisScope_->Get<EventManager>(false);
    tutorial_ = thisScope_->Get<TutorialManager>(false);
    activity_ = thisScope_->Get<ActivityCarouselManager>(false);
    saveModel_ = thisScope_->Get<MaroviaSaveModel>(false);
    assets_ = thisScope_->Get<AssetsManager>(false);
  }
  // The hidden X is one bar width to the left: a width of 200 gives -200, and a slide in ends at
  // 0. Without ActivityEventCon both positions are 0, so only the active flags hide a holder.
  const float w = ActivityEventCon ? ActivityEventCon->rect().width : 0.0f;
  eventConHideX = -w;
  for (engine::RectTransform* holder : {sailingEventCon.Get(), treasureEventCon.Get(), TipEventCon.Get()}) {
    if (!holder) continue;
    holder->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
    holder->SetAnchoredPosition({eventConHideX, holder->anchoredPosition().y});
  }
  if (RestCon) RestCon->SetAnchoredPosition({eventConHideX, RestCon->anchoredPosition().y});
  int32_t group = 1;
  // The number advances even when a button is missing, so the tip button is still group 3 when
  // there is no treasure button.
  for (SailingEventBtn* button : {sailingEventBtn.Get(), treasureEventBtn.Get(), TipEventBtn.Get()}) {
    if (button) button->Init(group);
    ++group;
  }
  if (JigsawPuzzleEventBtn* jigsaw = jigsawPuzzleEventBtn.Get()) jigsaw->Init();
  if (ActivityEventBtn* items = activityEventBtn.Get()) items->Init();
  if (RestConBtn* rest = restConBtn.Get()) rest->Init();
  // Switched off before the refresh below, whose layout rebuild then sees these four slots as
  // empty.
  for (engine::RectTransform* holder : {sailingEventCon.Get(), treasureEventCon.Get(), TipEventCon.Get(), RestCon.Get()})
    SetActive(BarSlotOf(holder), false);
  RefreshActivityBtn();
}

void EventBtnControl::RebuildLayout() {
  if (ActivityEventCon) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ActivityEventCon.Get());
}

// Showing runs `then` at once, before the slide starts; hiding runs it only after the slide has
// ended and the slot is off. With no holder there is nothing to slide, and `then` still runs so
// that a chain of steps goes on.
void EventBtnControl::EventBtnAnima(engine::RectTransform* holder, bool show, std::function<void()> then, bool sibling) {
  if (!holder) {
    if (then) then();
    return;
  }
  engine::GameObject* slot = BarSlotOf(holder);
  const engine::Ref<EventBtnControl> self(this);
  const engine::Ref<engine::RectTransform> ref(holder);
  if (show) {
    // The start position is set before anything becomes active, so a holder left at 0 does not
    // appear in place before it slides.
    holder->SetAnchoredPosition({eventConHideX, holder->anchoredPosition().y});
    SetActive(slot, true);
    holder->gameObject()->SetActive(true);
    if (sibling && slot) slot->transform()->SetSiblingIndex(2);
    RebuildLayout();
    if (then) then();
    engine::TweenAnchorPosX(holder, 0.0f, SlideSeconds)->SetEase(engine::Ease::OutSine);
    return;
  }
  engine::TweenAnchorPosX(holder, eventConHideX, SlideSeconds)
      ->SetEase(engine::Ease::OutSine)
      ->OnComplete([self, ref, sibling, then = std::move(then)] {
        // The bar or the holder may be gone by the time the slide ends, so both are looked up
        // again through their references. If either is missing, `then` is dropped as well.
        EventBtnControl* bar = self.Get();
        engine::RectTransform* h = ref.Get();
        if (!bar || !h) return;
        engine::GameObject* s = BarSlotOf(h);
        // The slot goes off only now, after the slide, and the rebuild follows the change of order
        // so that the remaining slots are laid out from the final state.
        SetActive(s, false);
        h->gameObject()->SetActive(false);
        if (sibling && s) s->transform()->SetAsLastSibling();
        bar->RebuildLayout();
        if (then) then();
      });
}

// Takes effect at once, with no tween and no callback; either argument may be null.
void EventBtnControl::PutAway(engine::RectTransform* holder, SailingEventBtn* button) {
  if (holder) {
    holder->SetAnchoredPosition({eventConHideX, holder->anchoredPosition().y});
    holder->gameObject()->SetActive(false);
  }
  if (button) button->gameObject()->SetActive(false);
}

void EventBtnControl::ShowGroup(int32_t group, engine::RectTransform* holder, SailingEventBtn* button, bool show,
                                std::function<void()> then) {
  const auto g = static_cast<EventControlGroup>(group);
  // For a group that is not reserved, `show` is ignored and `then` is never called.
  if (!eventManager_ || !eventManager_->IsReserved(g)) {
    PutAway(holder, button);
    return;
  }
  if (button) {
    // The button is filled from the reservation before the slide, on hiding too; the countdown is
    // switched off after Show so that this setting is the last one applied.
    button->Show(eventManager_->Reserved(g), false);
    SetActive(button->GetCountDownCon(), false);
  }
  EventBtnAnima(holder, show, std::move(then), true);
}

void EventBtnControl::ShowMaroviaEventUI(int32_t eventType, bool show, bool first) {
  // With no sailing event types at all, a call for any group puts away the group 1 holder and
  // button and goes no further.
  if (!eventManager_ || eventManager_->sailingEventTypes().Empty()) {
    PutAway(sailingEventCon.Get(), sailingEventBtn.Get());
    return;
  }
  const engine::Ref<EventBtnControl> self(this);
  auto activate = [](engine::Ref<SailingEventBtn> button, bool shown) {
    return [button, shown] {
      if (SailingEventBtn* b = button.Get()) b->gameObject()->SetActive(shown);
    };
  };
  switch (eventType) {
    case 3:
      SetActive(BarSlotOf(TipEventCon.Get()), true);
      ShowGroup(3, TipEventCon.Get(), TipEventBtn.Get(), show, activate(TipEventBtn, show));
      return;
    case 2: {
      const engine::Ref<SailingEventBtn> button = treasureEventBtn;
      // When showing, this runs before the slide begins, so the tutorial is handed the button's
      // transform while the holder is still at its hidden X.
      ShowGroup(2, treasureEventCon.Get(), treasureEventBtn.Get(), show, [self, button, show] {
        SailingEventBtn* b = button.Get();
        if (b) b->gameObject()->SetActive(show);
        EventBtnControl* bar = self.Get();
        if (bar && bar->tutorial_ && b) bar->tutorial_->StartFindGoods(engine::Ref<engine::RectTransform>(b->GetComponent<engine::RectTransform>()));
      });
      return;
    }
    case 1:
      // A first showing is two slides in a row: the holder goes out, then the button is refilled
      // while out of view, and the inner call slides it in again if `show` is set. With `first`
      // false the group takes the single slide of ShowGroup.
      if (first) {
        const engine::Ref<SailingEventBtn> button = sailingEventBtn;
        EventBtnAnima(sailingEventCon.Get(), false, [self, button, show] {
          EventBtnControl* bar = self.Get();
          if (!bar) return;
          // Asked again here because the reservation may have ended during the slide out.
          if (!bar->eventManager_ || !bar->eventManager_->IsReserved(EventControlGroup::SailingEvent)) {
            bar->PutAway(bar->sailingEventCon.Get(), button.Get());
            return;
          }
          if (SailingEventBtn* b = button.Get()) {
            // Off while its content changes; the inner callback sets it to `show`.
            b->gameObject()->SetActive(false);
            b->Show(bar->eventManager_->Reserved(EventControlGroup::SailingEvent), true);
            SetActive(b->GetCountDownCon(), false);
          }
          bar->EventBtnAnima(bar->sailingEventCon.Get(), show, [button, show] {
            if (SailingEventBtn* b = button.Get()) b->gameObject()->SetActive(show);
          }, true);
        }, true);
        return;
      }
      ShowGroup(1, sailingEventCon.Get(), sailingEventBtn.Get(), show, activate(sailingEventBtn, show));
      return;
    default:
      return;
  }
}

void EventBtnControl::UpdateProgress(int32_t eventControlGroup, const std::string& timeStr, float progress) {
  // Every number but 1 picks the treasure button here, so the range test on the next line is what
  // drops values such as 0 or 4.
  SailingEventBtn* button = eventControlGroup == 1 ? sailingEventBtn.Get() : treasureEventBtn.Get();
  if (eventControlGroup >= 1 && eventControlGroup <= 3 && button) button->UpdateProgress(timeStr, progress);
}

void EventBtnControl::RefreshActivityBtn() {
  using Id = MaroviaCommon::ActivityId;
  std::vector<Id> open;
  if (activity_) open = activity_->CurActivityIds();
  auto isOpen = [&open](Id id) { return std::find(open.begin(), open.end(), id) != open.end(); };
  const JigsawPuzzleSaveData* jigsaw = saveModel_ ? saveModel_->JigsawPuzzleSaveData.get() : nullptr;
  // True only when the jigsaw record exists, which is why the code below reads `jigsaw` and
  // `saveModel_` without testing them again.
  const bool fragmentsLeft = jigsaw && !jigsaw->CollectAllFragment;
  SetActive(BarSlotOf(JigsawPuzzleCon.Get()), isOpen(Id::JigsawPuzzle) && fragmentsLeft);
  const SailingSaveData* voyage = saveModel_ ? saveModel_->SailingSaveData.get() : nullptr;
  // The fragment reward is due when the ship is at the wharf and its StartPort is the PortId of
  // the row for the current TakeId. Both the lookup result and the entry it points to can be null.
  if (isOpen(Id::JigsawPuzzle) && fragmentsLeft && voyage && voyage->IsAtWharf && assets_) {
    const auto* row = assets_->Activities().JigsawPuzzleEventConfigDic.Find(jigsaw->TakeId);
    if (row && *row && (*row)->PortId == voyage->StartPort) {
      if (auto* reward = thisScope_ ? thisScope_->Get<JigsawPuzzleRewardExecutor>(false) : nullptr)
        reward->Show(sys::Args{std::any((*row)->Id)});
      // Called for a matching row even when the reward executor is absent, so the save model's
      // step does not depend on the pop-up.
      saveModel_->AddJigsawPuzzleTakeId();
    }
  }
  const bool match = isOpen(Id::PuzzleMatch), grid = isOpen(Id::GridBasedGame);
  SetActive(BarSlotOf(ActivityCon.Get()), match || grid);
  if (ActivityEventBtn* items = activityEventBtn.Get()) {
    // PuzzleMatch wins when both activities are open: the button gets 2, and 1 only when
    // GridBasedGame is open alone. With neither, the slot is already off and the button is left
    // alone.
    if (match) {
      items->Show(2);
    } else if (grid) {
      items->Show(1);
    }
  }
  RebuildLayout();
}

void EventBtnControl::RefreshActivityUI(int32_t num) {
  if (ActivityEventBtn* items = activityEventBtn.Get()) items->RefreshMergeUI(num);
}

void EventBtnControl::RefreshActivityProgress(float progress) {
  if (ActivityEventBtn* items = activityEventBtn.Get()) items->RefreshProgress(progress);
}

void EventBtnControl::OnLanguageChanged() {
  // Until loading is done the buttons are not touched.
  if (!MaroviaManager::I().LoadReady) return;
  if (SailingEventBtn* b = sailingEventBtn.Get()) b->OnLanguageChanged();
  if (SailingEventBtn* b = treasureEventBtn.Get()) b->OnLanguageChanged();
  if (ActivityEventBtn* items = activityEventBtn.Get()) items->OnLanguageChanged();
}

void EventBtnControl::Hide() {
  if (SailingEventBtn* b = sailingEventBtn.Get()) b->gameObject()->SetActive(false);
  if (SailingEventBtn* b = treasureEventBtn.Get()) b->gameObject()->SetActive(false);
}

void EventBtnControl::ShowRestUI(Employee* employee) {
  if (RestConBtn* rest = restConBtn.Get()) rest->Show(employee);
  RestBtnAnima(true);
}

bool EventBtnControl::RestShown() const {
  // A non-null slot implies a non-null RestCon, so the last test can use it directly. Both slot
  // and holder must be active, as RestBtnAnima switches both.
  const engine::GameObject* slot = BarSlotOf(RestCon.Get());
  return slot && slot->activeSelf() && RestCon->gameObject()->activeSelf();
}

void EventBtnControl::RestBtnAnima(bool show) {
  engine::RectTransform* holder = RestCon.Get();
  if (!holder) return;
  int32_t active = 0;
  if (ActivityEventCon)
    for (int32_t i = 0; i < ActivityEventCon->childCount(); ++i)
      if (ActivityEventCon->GetChild(i)->gameObject()->activeSelf()) ++active;
  // With five or more active children in the bar the slide in starts twice as far out: for a width
  // of 200, four children give -200 and five give -400.
  restConHide = active < 5 ? eventConHideX : 2.0f * eventConHideX;
  if (show) {
    SetActive(BarSlotOf(holder), true);
    holder->gameObject()->SetActive(true);
    holder->SetAnchoredPosition({restConHide, holder->anchoredPosition().y});
    RebuildLayout();
    engine::TweenAnchorPosX(holder, 0.0f, SlideSeconds)->SetEase(engine::Ease::OutSine);
    return;
  }
  const engine::Ref<EventBtnControl> self(this);
  const engine::Ref<engine::RectTransform> ref(holder);
  engine::TweenAnchorPosX(holder, eventConHideX, SlideSeconds)->SetEase(engine::Ease::OutSine)->OnComplete([self, ref] {
    EventBtnControl* bar = self.Get();
    engine::RectTransform* h = ref.Get();
    if (!bar || !h) return;
    // As in EventBtnAnima, the slot is switched off only after the slide, and the rebuild then
    // closes the gap.
    SetActive(BarSlotOf(h), false);
    h->gameObject()->SetActive(false);
    bar->RebuildLayout();
  });
}

// The strings are the field names used for the lookup, so renaming a member here does not rename
// its entry in the template data.
void EventBtnControl::ReadFields(const engine::ComponentFields& f) {
  f.Reference("sailingEventCon", sailingEventCon);
  f.Reference("treasureEventCon", treasureEventCon);
  f.Reference("TipEventCon", TipEventCon);
  f.Reference("ActivityCon", ActivityCon);
  f.Reference("JigsawPuzzleCon", JigsawPuzzleCon);
  f.Reference("RestCon", RestCon);
  f.Reference("ActivityEventCon", ActivityEventCon);
  f.Reference("sailingEventBtn", sailingEventBtn);
  f.Reference("treasureEventBtn", treasureEventBtn);
  f.Reference("TipEventBtn", TipEventBtn);
  f.Reference("activityEventBtn", activityEventBtn);
  f.Reference("jigsawPuzzleEventBtn", jigsawPuzzleEventBtn);
  f.Reference("restConBtn", restConBtn);
}

ENGINE_TEMPLATE_COMPONENT(EventBtnControl, "EventBtnControl");

}  // namespace Marovia
