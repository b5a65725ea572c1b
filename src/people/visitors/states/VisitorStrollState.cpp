/*
 * Walks a visitor to a stroll point, lets the event service step in there, and then waits before
 * the deck controller assigns new work. Resume is the common way out: arrival, a countdown that
 * runs out and a cancelled countdown all lead to it. Callbacks check both the state and the
 * visitor where they use both, because either may be gone after a walk or wait.
 */
#include "people/visitors/states/VisitorStrollState.h"

#include "data/assets/AssetsManager.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/settings/GlobalSettings.h"
#include "data/services/IVoyageEvents.h"
#include "facilities/core/DeckFsmImpl.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "ui/deck/FindGoodsCDView.h"

namespace Marovia {

using M = VisitorFSMMsg;

VisitorStrollState::VisitorStrollState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Stroll);
}

VisitorStrollState::~VisitorStrollState() = default;

void VisitorStrollState::Resolve() {
  if (_resolved) return;
  // Set before the lookups, so they are tried once per state. A missing event service or assets
  // manager leaves the inherited pointer as it was, while a missing analytics service leaves
  // _track null.
  _resolved = true;
  if (Vosk::ILifeScope* scope = _visitor->ThisScope()) {
    if (auto* e = IVoyageEvents::In(scope)) _eventManager = e;
    _track = IAnalytics::In(scope, false);
    if (auto* a = scope->Get<AssetsManager>(false)) _assetsManager = a;
  }
}

void VisitorStrollState::Resume() {
  Resolve();
  // Without the game's tables the visitor moves on at once.
  const GlobalSettings* settings = _assetsManager ? _assetsManager->GlobalSettings.get() : nullptr;
  // This callback needs only the visitor, so it holds a visitor reference and not the state.
  engine::Ref<Visitor> self(_visitor);
  PerformDelay(
      settings ? settings->StrollStay : 0.0f,
      [self] {
        Visitor* v = self.Get();
        if (!v) return;
        // The stroll task is completed before the deck controller is asked for another one.
        v->CompleteTask();
        DeckFsmImpl::I().AssignedTask(v);
      },
      nullptr);
}

void VisitorStrollState::CloseFindGoods() {
  if (FindGoodsCDView* view = _visitor->findGoodsCdView.Get()) view->HideView();
  if (_eventManager) _eventManager->CloseTreasureEvent();
}

void VisitorStrollState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  Resolve();
  std::weak_ptr<VisitorStrollState> weak = WeakSelf<VisitorStrollState>();
  engine::Ref<Visitor> self(_visitor);
  switch (static_cast<M>(cmd)) {
    case M::Enter: {
      if (datas.empty() || !_visitor->Data) return;
      auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
      if (!task) return;
      const engine::Vector3 target = MaroviaManager::I().GetLocPosInDeck(_visitor->Data->Floor, task->TarPos);
      if (_visitor->Data->HadConsume) _visitor->ShowWalkExpression();
      _visitor->Walk(
          target,
          [weak, self] {
            auto state = weak.lock();
            Visitor* v = self.Get();
            if (!state || !v) return;
            // Handed to the event service as a callback, so the stay begins when that service
            // calls it; without the service it runs at once on arrival.
            auto resume = [weak, self] {
              auto s = weak.lock();
              Visitor* visitor = self.Get();
              if (!s || !visitor) return;
              s->Resume();
              visitor->ShowStrollIdleExpression();
            };
            if (state->_eventManager) state->_eventManager->AssignTreasureEvent(v, resume);
            else resume();
          },
          PersonDir::None, true);
      return;
    }
    case M::FindGoodsCD: {
      // Needs two arguments: the countdown in seconds, then the event type.
      if (datas.size() < 2) return;
      const float seconds = sys::ArgAt<float>(datas, 0);
      const auto type = sys::ArgAt<SailingEventType>(datas, 1);
      if (FindGoodsCDView* view = _visitor->findGoodsCdView.Get()) view->Init(type);
      PerformDelay(
          seconds,
          [weak, self, type] {
            auto state = weak.lock();
            Visitor* v = self.Get();
            if (!state || !v) return;
            v->ShowQiPao_gangaExpression();
            // The view and the event are closed before the report and before Resume starts the
            // ordinary stay.
            state->CloseFindGoods();
            // The report needs the event's table row for its id; without analytics, assets or a
            // row it is skipped and the stroll still goes on.
            if (state->_track && state->_assetsManager)
              if (const EventControlDetail* row = state->_assetsManager->GetEventControlDetail(type))
                state->_track->SpecialEventIncomplete(row->Id);
            state->Resume();
          },
          [weak, self, seconds](float progress) {
            auto state = weak.lock();
            Visitor* v = self.Get();
            if (!state || !v) return;
            // The view gets the time left as well as the progress: with 30 seconds in all and
            // Timer() at 12, it is given 18.
            if (FindGoodsCDView* view = v->findGoodsCdView.Get()) view->SetCD(progress, seconds - state->Timer());
          });
      return;
    }
    case M::CancelFindGoodsCD: {
      // Stops the countdown first, as its end would otherwise still close the event and report it
      // incomplete.
      CancelPerformDelay();
      // No argument, an empty one or an empty function means there is nothing to open, so the
      // stroll just resumes.
      if (datas.empty() || !datas[0].has_value()) {
        Resume();
        return;
      }
      auto opener = sys::ArgAt<std::function<void(std::function<void()>)>>(datas, 0);
      if (!opener) {
        Resume();
        return;
      }
      // The opener receives this follow-up and decides when to run it; until then the stroll does
      // not resume from here.
      opener([weak, self] {
        auto state = weak.lock();
        Visitor* v = self.Get();
        if (!state || !v) return;
        v->ShowQiPao_kaixinExpression();
        state->CloseFindGoods();
        state->Resume();
      });
      return;
    }
    default:
      return;
  }
}

}  // namespace Marovia
