#pragma once
// The type-keyed container of one scope: one object per registered type, a later registration
// replacing an earlier one. The stored pointer is the object as its registered type.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Vosk {

class IOCContainer {
 public:
  void Register(std::type_index type, std::shared_ptr<void> object) { mInstances[type] = std::move(object); }
  // Null when nothing is registered under the type.
  std::shared_ptr<void> Get(std::type_index type) const {
    auto it = mInstances.find(type);
    return it == mInstances.end() ? nullptr : it->second;
  }
  bool Contains(std::type_index type) const { return mInstances.count(type) != 0; }
  size_t Count() const { return mInstances.size(); }
  void Clear() { mInstances.clear(); }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> mInstances;
};

}  // namespace Vosk
