/*
 * Runs the simulated libraries' delayed work and carries their messages to the engine. Schedule
 * queues work, and Pump, hooked into the Messages phase of the frame loop, counts frames and
 * releases what is due, either in place or on a new thread. One mutex guards the queue, the
 * threads and the message log; it is released before queued work, the sink or a join runs, because
 * each of these may lead back into this class.
 */
#include "platform/sim/SimRuntime.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace platform {

SimRuntime& SimRuntime::I() { return sys::Singleton<SimRuntime>::I(); }

SimRuntime::SimRuntime()
    : sink_([](const std::string& o, const std::string& m, const std::string& t) {
        engine::Engine::SendMessage(o, m, t);
      }) {
  // Joined to the frame loop at once, from the thread that first uses the runtime (the main
  // thread in practice), never later from a library thread.
  EnsureAttached();
}

// Destroying a std::thread that is still joinable ends the program, and running work may still use
// the members.
SimRuntime::~SimRuntime() { JoinThreads(); }

void SimRuntime::Schedule(const Delivery& delivery, std::function<void()> work) {
  // Work without delay skips the queue. On the calling thread it runs inside this call, so its
  // exceptions reach the caller and the caller must not hold a lock the work needs.
  if (delivery.frames <= 0 && delivery.seconds <= 0) {
    if (delivery.otherThread) {
      RunOnThread(std::move(work));
    } else {
      work();
    }
    return;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  int64_t ticks = static_cast<int64_t>(delivery.seconds * static_cast<double>(sys::Clock::TicksPerSecond));
  // With both limits given, both must pass. Scheduled at frame 10 with 2 frames, work is due at
  // frame 12, the second Pump from now; with seconds alone the frame limit is already met and the
  // clock decides.
  items_.push_back(Item{frame_ + std::max(delivery.frames, 0), sys::Clock::MonotonicTicks() + ticks,
                        delivery.otherThread, nextOrder_++, std::move(work)});
}

void SimRuntime::Pump() {
  std::vector<Item> due;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++frame_;
    int64_t now = sys::Clock::MonotonicTicks();
    // Waiting items move to the front and due ones to the back. The stable form keeps each group
    // in the order it was scheduled, so answers due together run in that order.
    auto split = std::stable_partition(items_.begin(), items_.end(),
                                       [&](const Item& i) { return !(i.dueFrame <= frame_ && i.dueTicks <= now); });
    std::move(split, items_.end(), std::back_inserter(due));
    items_.erase(split, items_.end());
  }
  // Work that schedules more work adds to items_, not to this list, so the new item waits for a
  // later Pump at the earliest.
  for (auto& item : due) {
    if (item.otherThread) {
      RunOnThread(std::move(item.work));
      continue;
    }
    // Caught per item, so one failing answer does not drop the others due in this frame.
    try {
      item.work();
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
    }
  }
}

size_t SimRuntime::PendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return items_.size();
}

int64_t SimRuntime::FrameCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return frame_;
}

void SimRuntime::RunOnThread(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(mutex_);
  threads_.emplace_back([w = std::move(work)] {
    // An exception leaving a thread's function would end the program.
    try {
      w();
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
    }
  });
}

void SimRuntime::JoinThreads() {
  // Threads may start further threads; join until none is left.
  for (;;) {
    std::vector<std::thread> running;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      running.swap(threads_);
    }
    if (running.empty()) return;
    // Joined without the mutex, since a running thread may need it to schedule work or send a
    // message before it can finish.
    for (auto& t : running) t.join();
  }
}

void SimRuntime::SendMessage(const std::string& objectName, const std::string& methodName, const std::string& text) {
  Sink sink;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back(SentMessage{objectName, methodName, text});
    // Kept for tests; a long run keeps only the latest.
    if (messages_.size() > kKeptMessages) messages_.erase(messages_.begin(), messages_.begin() + kKeptMessages / 2);
    // The copy lets the sink run unlocked, so a receiver may send again or replace the sink. An
    // empty sink only records the message.
    sink = sink_;
  }
  if (sink) sink(objectName, methodName, text);
}

std::vector<SentMessage> SimRuntime::Messages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return messages_;
}

std::vector<SentMessage> SimRuntime::Messages(const std::string& objectName, const std::string& methodName) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<SentMessage> found;
  for (auto& m : messages_)
    if (m.objectName == objectName && m.methodName == methodName) found.push_back(m);
  return found;
}

void SimRuntime::ClearMessages() {
  std::lock_guard<std::mutex> lock(mutex_);
  messages_.clear();
}

void SimRuntime::SetSink(Sink sink) {
  std::lock_guard<std::mutex> lock(mutex_);
  sink_ = std::move(sink);
}

std::any SimRuntime::CallProxy(const std::shared_ptr<AndroidJavaProxy>& proxy, const std::string& method,
                               const sys::Args& args) {
  // A null listener is skipped and a throwing one is logged; both give an empty result, so callers
  // cannot tell them from a method that returns nothing.
  if (!proxy) return std::any();
  try {
    return proxy->Invoke(method, args);
  } catch (const std::exception& e) {
    engine::Debug::LogError("[platform] " + proxy->JavaInterface() + "." + method + " threw: " + e.what());
    return std::any();
  }
}

std::string SimRuntime::Payload(const std::string& identifier, const std::string& value) {
  sys::Json j;
  j["identifier"] = identifier;
  // The value stays a JSON string: the answer true is sent as the text "true", not as a boolean.
  j["value"] = value;
  return sys::DumpJsonStrict(j);
}

void SimRuntime::EnsureAttached() {
  if (attached_) return;
  attached_ = true;
  // The flag above keeps the hook single; a second one would count every frame twice and halve the
  // frame delays.
  engine::Engine::AddPhaseHook(engine::FramePhase::Messages, "platform.SimRuntime", [] { SimRuntime::I().Pump(); });
}

}  // namespace platform
