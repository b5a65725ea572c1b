/*
 * Hands out shader property ids from one process-wide table, with a map for name to id and a
 * vector for id to name, both guarded by one lock.
 */
#include "engine/render/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
// Never reset: ids kept in statics must stay valid across worlds.
struct PropertyTable {
  std::mutex lock;
  std::unordered_map<std::string, int32_t> ids;
  std::vector<std::string> names;
};
PropertyTable& Table() {
  static PropertyTable table;
  return table;
}
}  // namespace

int32_t Shader::PropertyToID(const std::string& name) {
  PropertyTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  // The next id is the count of names so far: the first name gets 0, the second 1, and a known
  // name keeps its id. The id must stay equal to the name's index in the vector.
  auto [it, added] = t.ids.try_emplace(name, static_cast<int32_t>(t.names.size()));
  if (added) t.names.push_back(name);
  return it->second;
}

std::string Shader::PropertyName(int32_t id) {
  PropertyTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  return id >= 0 && static_cast<size_t>(id) < t.names.size() ? t.names[static_cast<size_t>(id)] : std::string();
}

}  // namespace engine
