#pragma once
// What one Instantiate has copied so far: each source object (game object or component) to its
// copy. A link to an object inside the copied tree is moved to that object's copy; a link to an
// object outside it stays as it was.
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class CloneMap {
 public:
  void Add(const Object* source, Object* copy) { copies_[source] = copy; }
  // The copy of `source`; null when it lies outside the copied tree.
  Object* Find(const Object* source) const {
    auto it = copies_.find(source);
    return it == copies_.end() ? nullptr : it->second;
  }
  // Where a copied link to `source` points: its copy inside the tree, else `source` itself.
  template <class T>
  T* Remap(T* source) const {
    if (!source) return nullptr;
    if (Object* copy = Find(dynamic_cast<const Object*>(source))) return dynamic_cast<T*>(copy);
    return source;
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
