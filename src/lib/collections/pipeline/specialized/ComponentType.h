#pragma once
// A component type as a value: its identity and a test whether a scene object carries one.
#include <functional>
#include <typeindex>

#include "engine/core/GameObject.h"

namespace Stagio_Tools::Pipeline::Specialized {

class ComponentType {
 public:
  template <class T>
  static ComponentType Of() {
    return ComponentType(typeid(T), [](const engine::GameObject& go) { return go.GetComponent<T>() != nullptr; });
  }
  bool IsOn(const engine::GameObject& go) const { return has_(go); }
  bool operator==(const ComponentType& other) const { return id_ == other.id_; }

 private:
  ComponentType(std::type_index id, std::function<bool(const engine::GameObject&)> has) : id_(id), has_(std::move(has)) {}
  std::type_index id_;
  std::function<bool(const engine::GameObject&)> has_;
};

}  // namespace Stagio_Tools::Pipeline::Specialized
