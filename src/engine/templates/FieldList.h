#pragma once
// One list of a component's fields that serves both its template reader and Instantiate, so the
// two can never disagree about what a component holds:
//
//   ENGINE_COMPONENT_FIELDS(CanvasGroup, "CanvasGroup", [](engine::FieldList<CanvasGroup>& f) {
//     f.Value("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
//   });
//   ENGINE_COMPONENT_FIELDS(ScrollRect, "ScrollRect", [](engine::FieldList<ScrollRect>& f) {
//     f.Link("content", &ScrollRect::content, &ScrollRect::SetContent);
//   });
//
// A value field is read from the template by its name (an absent one keeps the component's
// default) and copied as it is. A link field names another object of the tree: the template
// binds it by path once the tree is built; a copy points it at the same object's copy when that
// object is inside the copied tree, and leaves it as it is otherwise. Fields are reached through
// the component's own getter and setter, in list order.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ComponentCloning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"

namespace engine {

namespace detail {

// A template value of type V (numbers, texts, vectors, colours, rectangles, enumerations).
template <class V>
V ReadFieldValue(const ComponentFields& f, const std::string& name, V def) {
  if constexpr (std::is_same_v<V, bool>) {
    return f.GetBool(name, def);
  } else if constexpr (std::is_enum_v<V>) {
    return f.GetEnum(name, def);
  } else if constexpr (std::is_same_v<V, float>) {
    return f.GetFloat(name, def);
  } else if constexpr (std::is_integral_v<V>) {
    return static_cast<V>(f.GetInt(name, static_cast<int32_t>(def)));
  } else if constexpr (std::is_same_v<V, std::string>) {
    return f.GetString(name, std::move(def));
  } else if constexpr (std::is_same_v<V, Vector2>) {
    return f.GetVector2(name, def);
  } else if constexpr (std::is_same_v<V, Vector3>) {
    return f.GetVector3(name, def);
  } else if constexpr (std::is_same_v<V, Vector4>) {
    return f.GetVector4(name, def);
  } else if constexpr (std::is_same_v<V, Color>) {
    return f.GetColor(name, def);
  } else if constexpr (std::is_same_v<V, Rect>) {
    return f.GetRect(name, def);
  } else {
    static_assert(sizeof(V) == 0, "this field type has no template form");
  }
}

}  // namespace detail

template <class T>
class FieldList {
 public:
  // A plain value: `get` reads it, `set` writes it.
  template <class G, class S>
  FieldList& Value(std::string name, G get, S set) {
    using V = std::decay_t<std::invoke_result_t<G, const T&>>;
    fields_.push_back(Field{
        std::move(name),
        [get, set](T& c, const ComponentFields& f, const std::string& n) {
          if (f.Has(n)) (c.*set)(detail::ReadFieldValue<V>(f, n, (c.*get)()));
        },
        [get, set](const T& source, T& copy) { (copy.*set)((source.*get)()); },
        nullptr,
    });
    return *this;
  }

  // A link to another object of the tree (`get` answers a pointer to L, `set` takes one).
  template <class G, class S>
  FieldList& Link(std::string name, G get, S set) {
    using L = std::remove_pointer_t<std::decay_t<std::invoke_result_t<G, const T&>>>;
    fields_.push_back(Field{
        std::move(name),
        [set](T& c, const ComponentFields& f, const std::string& n) {
          if (!f.Has(n)) return;
          Ref<T> self(&c);
          f.Reference<L>(n, [self, set](L* target) {
            if (T* t = self.Get()) (t->*set)(target);
          });
        },
        [get, set](const T& source, T& copy) { (copy.*set)((source.*get)()); },
        [get, set](const T& source, T& copy, const CloneMap& map) { (copy.*set)(map.Remap((source.*get)())); },
    });
    return *this;
  }

  void Read(T& c, const ComponentFields& f) const {
    for (const Field& field : fields_) field.read(c, f, field.name);
  }
  void Copy(const T& source, T& copy) const {
    for (const Field& field : fields_) field.copy(source, copy);
  }
  void Relink(const T& source, T& copy, const CloneMap& map) const {
    for (const Field& field : fields_)
      if (field.relink) field.relink(source, copy, map);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Field& field : fields_) out.push_back(field.name);
    return out;
  }

 private:
  struct Field {
    std::string name;
    std::function<void(T&, const ComponentFields&, const std::string&)> read;
    std::function<void(const T&, T&)> copy;
    std::function<void(const T&, T&, const CloneMap&)> relink;
  };
  std::vector<Field> fields_;
};

// Declares T's field list once: its template reader (type name `typeName`) and its cloner.
template <class T>
struct ComponentFieldsDeclaration {
  template <class Build>
  ComponentFieldsDeclaration(const char* typeName, Build build) {
    auto list = std::make_shared<FieldList<T>>();
    build(*list);
    static const TemplateReaderDeclaration reader(typeName, [list](GameObject& object, const ComponentFields& f) -> Component* {
      T* c = object.AddComponent<T>();
      list->Read(*c, f);
      return c;
    });
    ComponentCloning::Declare(typeid(T), ComponentCloner{
        [list](const Component& source) -> std::unique_ptr<Component> {
          auto copy = std::make_unique<T>();
          list->Copy(static_cast<const T&>(source), *copy);
          return copy;
        },
        [list](const Component& source, Component& copy, const CloneMap& map) {
          list->Relink(static_cast<const T&>(source), static_cast<T&>(copy), map);
        },
    });
  }
};

}  // namespace engine

#define ENGINE_COMPONENT_FIELDS(Type, TypeName, ...)                                                    \
  static const ::engine::ComponentFieldsDeclaration<Type> ENGINE_TEMPLATE_CONCAT(componentFields_, __LINE__)( \
      TypeName, __VA_ARGS__)
