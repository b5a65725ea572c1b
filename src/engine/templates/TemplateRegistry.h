#pragma once
// Maps a component's type name in templates to the reader that adds it to an object and reads
// its fields. Readers of the engine's own components (Transform, the UI) are always present;
// a game component declares its reader once, next to its code:
//
//   ENGINE_TEMPLATE_COMPONENT(MainPanel, "MainPanel")   // AddComponent<MainPanel>, then ReadFields
//
// (in a .cpp of the component that the program links), or registers one at run time with
// RegisterReader; run-time registrations last until the world is reset, declarations for good.
// A reader for a transform type ("Transform", "RectTransform") returns the object's transform.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"

namespace engine {

// Adds the component to `object`, reads its fields and returns it (null: nothing added).
using ComponentReader = std::function<Component*(GameObject& object, const ComponentFields& fields)>;

class TemplateRegistry {
 public:
  // Adds or replaces the reader of a type name.
  static void RegisterReader(const std::string& typeName, ComponentReader reader);
  static void UnregisterReader(const std::string& typeName);
  // The reader of a type name; null when none.
  static const ComponentReader* FindReader(const std::string& typeName);
  static bool HasReader(const std::string& typeName) { return FindReader(typeName) != nullptr; }
  // Every type name with a reader, sorted.
  static std::vector<std::string> TypeNames();

  // The reader of a component class: AddComponent<T>(), then T::ReadFields(fields) when T has it.
  template <class T>
  static ComponentReader ReaderFor() {
    return [](GameObject& object, const ComponentFields& fields) -> Component* {
      T* c = object.AddComponent<T>();
      if constexpr (requires(T& t) { t.ReadFields(fields); }) {
        c->ReadFields(fields);
      }
      return c;
    };
  }
  template <class T>
  static void RegisterComponent(const std::string& typeName) {
    RegisterReader(typeName, ReaderFor<T>());
  }
};

// A reader declared at start-up (see ENGINE_TEMPLATE_COMPONENT); present in every world.
struct TemplateReaderDeclaration {
  TemplateReaderDeclaration(const char* typeName, ComponentReader reader);
};

}  // namespace engine

#define ENGINE_TEMPLATE_CONCAT2(a, b) a##b
#define ENGINE_TEMPLATE_CONCAT(a, b) ENGINE_TEMPLATE_CONCAT2(a, b)
#define ENGINE_TEMPLATE_COMPONENT(Type, TypeName)                                            \
  static const ::engine::TemplateReaderDeclaration ENGINE_TEMPLATE_CONCAT(templateReader_, __COUNTER__)( \
      TypeName, ::engine::TemplateRegistry::ReaderFor<Type>())
