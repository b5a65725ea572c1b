#pragma once
// Multicast event. Subscribing gives a token that removes the handler; a keyed subscription
// (owner and name) replaces an earlier one with the same key, for code that removes "the same
// action" before adding it. Firing walks a copy of the list; a handler removed while the event
// fires is skipped, because calling it could reach a freed object.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sys {

template <class... Ts>
using Action = std::function<void(Ts...)>;

// Removes its subscription when reset or destroyed; movable, not copyable.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  Subscription(Subscription&& o) noexcept : remove_(std::exchange(o.remove_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      remove_ = std::exchange(o.remove_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  void Reset() {
    if (remove_) std::exchange(remove_, nullptr)();
  }
  // Keeps the handler subscribed for the life of the event.
  void Release() { remove_ = nullptr; }
  explicit operator bool() const { return static_cast<bool>(remove_); }

 private:
  std::function<void()> remove_;
};

// Key of a keyed subscription: the subscribing object and a name for the handler.
struct EventKey {
  const void* owner = nullptr;
  std::string name;
  bool operator==(const EventKey& o) const { return owner == o.owner && name == o.name; }
};

template <class... Ts>
class Event {
 public:
  using Handler = std::function<void(Ts...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // Adds a handler; the token removes it.
  [[nodiscard]] Subscription Subscribe(Handler h) {
    uint64_t id = Add(std::move(h), nullptr);
    return MakeToken(id);
  }
  // Adds a handler that stays for the life of the event (or until RemoveAll / Remove(key)).
  void Add(Handler h) { Add(std::move(h), nullptr); }
  // Removes the handler with this key if present, then adds this one at the end.
  void Set(const EventKey& key, Handler h) {
    Remove(key);
    Add(std::move(h), std::make_unique<EventKey>(key));
  }
  // Removes the handler with this key; true when one was there.
  bool Remove(const EventKey& key) {
    auto& entries = state_->entries;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (it->key && *it->key == key) {
        *it->alive = false;
        entries.erase(it);
        return true;
      }
    }
    return false;
  }
  bool Contains(const EventKey& key) const {
    for (auto& e : state_->entries)
      if (e.key && *e.key == key) return true;
    return false;
  }
  void RemoveAll() {
    for (auto& e : state_->entries) *e.alive = false;
    state_->entries.clear();
  }
  size_t Count() const { return state_->entries.size(); }
  bool Empty() const { return state_->entries.empty(); }

  void Invoke(Ts... args) const {
    std::vector<std::pair<std::shared_ptr<bool>, Handler>> snapshot;
    snapshot.reserve(state_->entries.size());
    for (auto& e : state_->entries) snapshot.emplace_back(e.alive, e.handler);
    for (auto& [alive, handler] : snapshot) {
      if (*alive) handler(args...);  // handlers may destroy this event: only the snapshot is used
    }
  }
  void operator()(Ts... args) const { Invoke(args...); }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
    std::unique_ptr<EventKey> key;
    std::shared_ptr<bool> alive;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
  };

  uint64_t Add(Handler h, std::unique_ptr<EventKey> key) {
    uint64_t id = state_->nextId++;
    state_->entries.push_back(Entry{id, std::move(h), std::move(key), std::make_shared<bool>(true)});
    return id;
  }
  Subscription MakeToken(uint64_t id) {
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) {
        auto& entries = s->entries;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
          if (it->id == id) {
            *it->alive = false;
            entries.erase(it);
            return;
          }
        }
      }
    });
  }

  std::shared_ptr<State> state_;
};

}  // namespace sys
