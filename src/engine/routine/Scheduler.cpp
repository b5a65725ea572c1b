/*
 * Parks suspended coroutines, resumes them from the frame phases and owns tasks while they run. A
 * wait goes through Park: Suspend takes the waiter off the chain of current bodies and issues a
 * Continuation stamped with a new epoch, Add files it in one of three lists, and the Run call for
 * that list resumes it. A key whose stamp no longer matches is stale, so cancelling needs no
 * search through the lists. Ended tasks are held until Collect, because their code may still be on
 * the stack.
 */
#include "engine/routine/Scheduler.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/Task.h"
#include "runtime/core/StaticState.h"

namespace engine::detail {
namespace {

struct Entry {
  WaitCondition condition;
  Continuation key;
  // Time and predicate waits are not tested before a later frame than this one: a zero-second wait
  // parked in frame 10 is due in frame 11 at the earliest.
  int32_t parkFrame = 0;
};

struct SchedulerState {
  std::vector<Entry> frameWaits;
  std::vector<Entry> endOfFrameWaits;
  std::vector<Entry> fixedWaits;
  std::map<uint64_t, std::shared_ptr<TaskStateBase>> running;
  // Reverse index of running, which lets Ended find a task from its raw pointer.
  std::map<const TaskStateBase*, uint64_t> runningIds;
  uint64_t nextId = 1;
  std::vector<std::shared_ptr<TaskStateBase>> ended;
  std::vector<std::shared_ptr<Waiter>> deferred;
  Waiter* current = nullptr;
};

SchedulerState*& Slot() {
  static SchedulerState* s = nullptr;
  return s;
}

// CancelAll needs the state still in place, since ending a task looks it up. The slot is emptied
// before the delete so that destructors run by it find null, not a half-destroyed object.
void ResetState() {
  Scheduler::CancelAll();
  SchedulerState* s = Slot();
  Slot() = nullptr;
  delete s;
}

SchedulerState& State() {
  auto& s = Slot();
  if (!s) {
    s = new SchedulerState();
    sys::StaticState::Register("engine.Scheduler", [] { ResetState(); });
  }
  return *s;
}

bool Ready(Entry& e) {
  int32_t frame = Time::frameCount();
  if (e.condition.kind == WaitKind::Frames) return frame >= e.condition.frame;
  if (e.condition.kind == WaitKind::Ready) return true;
  if (frame <= e.parkFrame) return false;
  switch (e.condition.kind) {
    case WaitKind::ScaledTime: return Time::timeAsDouble() >= e.condition.until;
    case WaitKind::RealTime: return Time::unscaledTimeAsDouble() >= e.condition.until;
    case WaitKind::Until:
    case WaitKind::While: {
      try {
        // A missing predicate counts as true, which ends an Until but keeps a While waiting.
        bool value = e.condition.predicate ? e.condition.predicate() : true;
        return e.condition.kind == WaitKind::Until ? value : !value;
      } catch (...) {
        // The error is raised inside the waiting coroutine.
        if (auto w = e.key.waiter.lock()) w->pending = std::current_exception();
        return true;
      }
    }
    default: return true;
  }
}

// Resumes the entries of `list` that are due; entries added meanwhile wait for the next run.
void RunList(std::vector<Entry>& list, bool all) {
  // Resumed code can park again in this same list, so the entries are swapped out before the loop
  // walks them.
  std::vector<Entry> work;
  work.swap(list);
  std::vector<Entry> keep;
  for (auto& e : work) {
    if (!e.key.Valid()) continue;
    if (all || Ready(e)) {
      Resume(e.key);
    } else {
      keep.push_back(std::move(e));
    }
  }
  // Older waits stay ahead of new ones, which keeps the order of parking.
  for (auto& e : list) keep.push_back(std::move(e));
  list.swap(keep);
}

}  // namespace

// --- Waiter ---

void Waiter::AddChild(const std::shared_ptr<TaskStateBase>& child) {
  // Forget children that have ended so the list stays short.
  std::erase_if(children, [](const std::weak_ptr<TaskStateBase>& c) {
    auto p = c.lock();
    return !p || p->status != TaskStatus::Running;
  });
  children.push_back(child);
}

void Waiter::CancelChildren() {
  // Taken out first, as cancelling resumes awaiters whose code may add children here.
  auto list = std::move(children);
  children.clear();
  for (auto& c : list) {
    if (auto p = c.lock()) p->Cancel();
  }
}

bool Continuation::Valid() const {
  auto w = waiter.lock();
  return w && w->suspended && w->epoch == epoch;
}

Waiter* CurrentWaiter() { return Slot() ? Slot()->current : nullptr; }

void EnterBody(Waiter& w) {
  auto& s = State();
  w.outer = s.current;
  s.current = &w;
  w.running = true;
}

// May run twice for one stop: Suspend or the end of the body leaves first, then ResumeFromWait
// leaves again. The second call no longer finds w as current, so the chain stays as it is.
void LeaveBody(Waiter& w) {
  w.running = false;
  auto* s = Slot();
  if (s && s->current == &w) s->current = w.outer;
  w.outer = nullptr;
}

Continuation Suspend(Waiter& w) {
  LeaveBody(w);
  w.suspended = true;
  // Keys issued earlier die here: a waiter going from epoch 4 to 5 ignores a key stamped 4.
  ++w.epoch;
  return Continuation{w.weak_from_this(), w.epoch};
}

bool Resume(const Continuation& c) {
  auto w = c.waiter.lock();
  if (!w || !w->suspended || w->epoch != c.epoch) return false;
  // Cleared before the body runs, so a second use of the same key returns false.
  w->suspended = false;
  w->ResumeFromWait();
  return true;
}

void Park(Waiter& w, WaitCondition condition) {
  Continuation key = Suspend(w);
  Scheduler::Add(std::move(condition), std::move(key));
}

void RethrowPending(Waiter& w) {
  if (w.pending) std::rethrow_exception(std::exchange(w.pending, nullptr));
}

WaitCondition AfterFrames(int32_t frames) {
  WaitCondition s;
  s.kind = WaitKind::Frames;
  // Two frames asked for in frame 10 give a wait that is due from frame 12.
  s.frame = Time::frameCount() + frames;
  return s;
}

WaitCondition AfterScaledSeconds(double seconds) {
  WaitCondition s;
  s.kind = WaitKind::ScaledTime;
  s.until = Time::timeAsDouble() + seconds;
  return s;
}

WaitCondition AfterRealSeconds(double seconds) {
  WaitCondition s;
  s.kind = WaitKind::RealTime;
  s.until = Time::unscaledTimeAsDouble() + seconds;
  return s;
}

// --- Scheduler ---

void Scheduler::Add(WaitCondition condition, Continuation c) {
  auto& s = State();
  Entry e{std::move(condition), std::move(c), Time::frameCount()};
  switch (e.condition.kind) {
    case WaitKind::EndOfFrame: s.endOfFrameWaits.push_back(std::move(e)); break;
    case WaitKind::FixedStep: s.fixedWaits.push_back(std::move(e)); break;
    default: s.frameWaits.push_back(std::move(e)); break;
  }
}

void Scheduler::RunFrameWaits() {
  // Carries out deferred cancellations before any wait is tested; the entries of tasks cancelled
  // here are then stale and RunList drops them.
  Collect();
  RunList(State().frameWaits, false);
  Collect();
}

void Scheduler::RunEndOfFrame() {
  RunList(State().endOfFrameWaits, true);
  Collect();
}

void Scheduler::RunFixedStep() { RunList(State().fixedWaits, true); }

void Scheduler::Collect() {
  auto* s = Slot();
  if (!s) return;
  if (!s->deferred.empty()) {
    // Abort can defer further work, so the list is moved out. Waiters whose body still runs go
    // back for the next Collect.
    auto list = std::move(s->deferred);
    s->deferred.clear();
    for (auto& w : list) {
      if (w->running) {
        s->deferred.push_back(w);
      } else {
        w->Abort();
      }
    }
  }
  // Freeing a task destroys its frame and locals, which can end other tasks; those land in the
  // emptied list and wait for the next Collect.
  auto dead = std::move(s->ended);
  s->ended.clear();
  dead.clear();
}

void Scheduler::KeepRunning(std::shared_ptr<TaskStateBase> task) {
  auto& s = State();
  uint64_t id = s.nextId++;
  s.runningIds[task.get()] = id;
  s.running[id] = std::move(task);
}

void Scheduler::Ended(TaskStateBase* task) {
  auto* s = Slot();
  if (!s) return;
  auto it = s->runningIds.find(task);
  // A task completed by a TaskSource is not registered, and one that has already ended is gone
  // from the index.
  if (it == s->runningIds.end()) return;
  auto r = s->running.find(it->second);
  s->ended.push_back(std::move(r->second));
  s->running.erase(r);
  s->runningIds.erase(it);
}

void Scheduler::DeferAbort(std::shared_ptr<Waiter> w) { State().deferred.push_back(std::move(w)); }

size_t Scheduler::WaitCount() {
  auto* s = Slot();
  if (!s) return 0;
  size_t n = 0;
  for (auto* list : {&s->frameWaits, &s->endOfFrameWaits, &s->fixedWaits}) {
    // Stale entries stay listed until their list next runs, so they are left out of the count.
    for (auto& e : *list) n += e.key.Valid() ? 1 : 0;
  }
  return n;
}

size_t Scheduler::RunningTaskCount() { return Slot() ? Slot()->running.size() : 0; }

void Scheduler::CancelAll() {
  auto* s = Slot();
  if (!s) return;
  // Cancelling one task can start others (an awaiter's catch block): repeat until none is left.
  for (int round = 0; round < 64 && !s->running.empty(); ++round) {
    auto running = s->running;  // copy: cancelling edits the map
    // A task whose body is on the stack only notes the request and stays in the map; the round
    // limit ends the loop then.
    for (auto& [id, task] : running) task->Cancel();
  }
  s->frameWaits.clear();
  s->endOfFrameWaits.clear();
  s->fixedWaits.clear();
  s->deferred.clear();
  s->current = nullptr;
  auto dead = std::move(s->ended);
  s->ended.clear();
  dead.clear();
}

}  // namespace engine::detail
