#pragma once
// How Instantiate copies a component of a given type: `copy` makes the new component with the
// source's values, `relink` points its links into the copied tree once the whole tree exists.
// Component types declare theirs through their field list (engine/templates/FieldList.h), the
// same list their template reader reads, so a copy keeps every field the type declares. A type
// without a declared cloner is refused by Instantiate.
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/core/CloneMap.h"

namespace engine {

class Component;

struct ComponentCloner {
  std::function<std::unique_ptr<Component>(const Component& source)> copy;
  std::function<void(const Component& source, Component& copy, const CloneMap& map)> relink;
};

class ComponentCloning {
 public:
  // Declared at start-up, once per type; constant facts of the program, never reset.
  static bool Declare(std::type_index type, ComponentCloner cloner);
  // The cloner of exactly this type (a subclass does not inherit its base's); null when none.
  static const ComponentCloner* Find(std::type_index type);
};

}  // namespace engine
