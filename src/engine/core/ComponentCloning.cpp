/*
 * Keeps one process-wide table from a component's exact type to its cloner, guarded by a mutex.
 */
#include "engine/core/ComponentCloning.h"

#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

struct Declared {
  std::mutex mutex;
  std::unordered_map<std::type_index, ComponentCloner> cloners;
};

// Filled by static declarations before main; never reset (like the template readers).
Declared& Table() {
  static Declared table;
  return table;
}

}  // namespace

bool ComponentCloning::Declare(std::type_index type, ComponentCloner cloner) {
  Declared& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // False when the type was already declared; the new cloner then replaces the old one.
  return t.cloners.insert_or_assign(type, std::move(cloner)).second;
}

const ComponentCloner* ComponentCloning::Find(std::type_index type) {
  Declared& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.cloners.find(type);
  // Later insertions do not move the map's elements, so this pointer stays valid after the lock is
  // released.
  return it == t.cloners.end() ? nullptr : &it->second;
}

}  // namespace engine
