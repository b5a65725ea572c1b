#include "runtime/core/StaticState.h"

namespace sys {

std::mutex& StaticState::Mutex() {
  static std::mutex m;
  return m;
}

std::vector<StaticState::Entry>& StaticState::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

void StaticState::Register(std::string name, std::function<void()> reset) {
  std::lock_guard<std::mutex> lock(Mutex());
  Entries().push_back(Entry{std::move(name), std::move(reset)});
}

void StaticState::ResetAll() {
  // Resets may create and register state of their own; keep going until nothing is left.
  for (int round = 0; round < 16; ++round) {
    std::vector<Entry> entries;
    {
      std::lock_guard<std::mutex> lock(Mutex());
      entries.swap(Entries());
    }
    if (entries.empty()) return;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->reset();
  }
}

std::vector<std::string> StaticState::Names() {
  std::lock_guard<std::mutex> lock(Mutex());
  std::vector<std::string> names;
  for (auto& e : Entries()) names.push_back(e.name);
  return names;
}

}  // namespace sys
