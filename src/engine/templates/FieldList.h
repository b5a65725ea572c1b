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
// object is inside the copied tree, and leaves it as it is otherwise. A kept field is copied but
// never named by templates (what code hands the component: fonts, tiles, loaded data). Fields
// are reached through a getter and a setter (member functions or callables) or a data member, in
// list order. A class whose fields a subclass shares declares them in a static function that
// the subclass's list includes with Base(&Base::DeclareFields); that function may name private
// members, which a list outside the class cannot.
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

class Sprite;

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
  } else if constexpr (std::is_same_v<V, std::shared_ptr<Sprite>>) {
    return f.GetSprite(name);
  } else if constexpr (std::is_same_v<V, std::vector<float>>) {
    return f.GetFloatList(name);
  } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
    return f.GetIntList(name);
  } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
    return f.GetStringList(name);
  } else {
    static_assert(sizeof(V) == 0, "this field type has no template form");
  }
}

}  // namespace detail

template <class T>
class FieldList {
 public:
  using Reader = std::function<void(T&, const ComponentFields&, const std::string&)>;
  using Copier = std::function<void(const T&, T&)>;
  using Relinker = std::function<void(const T&, T&, const CloneMap&)>;

  // A plain value: `get` reads it, `set` writes it.
  template <class G, class S>
  FieldList& Value(std::string name, G get, S set) {
    using V = std::decay_t<std::invoke_result_t<G, const T&>>;
    return Field(
        std::move(name),
        [get, set](T& c, const ComponentFields& f, const std::string& n) {
          if (f.Has(n)) std::invoke(set, c, detail::ReadFieldValue<V>(f, n, std::invoke(get, std::as_const(c))));
        },
        [get, set](const T& source, T& copy) { std::invoke(set, copy, std::invoke(get, source)); });
  }
  // A plain value held in a data member.
  template <class V, class C>
    requires std::is_base_of_v<C, T>
  FieldList& Value(std::string name, V C::*member) {
    return Field(
        std::move(name),
        [member](T& c, const ComponentFields& f, const std::string& n) {
          if (f.Has(n)) c.*member = detail::ReadFieldValue<V>(f, n, c.*member);
        },
        [member](const T& source, T& copy) { copy.*member = source.*member; });
  }
  // A value with a template form of its own: `read(fields, name)` gives it when the template
  // names it.
  template <class V, class C, class R>
    requires std::is_base_of_v<C, T> && std::is_invocable_v<R, const ComponentFields&, const std::string&>
  FieldList& Parsed(std::string name, V C::*member, R read) {
    return Field(
        std::move(name),
        [member, read](T& c, const ComponentFields& f, const std::string& n) {
          if (f.Has(n)) c.*member = read(f, n);
        },
        [member](const T& source, T& copy) { copy.*member = source.*member; });
  }

  // Copied, never read from templates.
  template <class G, class S>
  FieldList& Kept(std::string name, G get, S set) {
    return Field(std::move(name), nullptr,
                 [get, set](const T& source, T& copy) { std::invoke(set, copy, std::invoke(get, source)); });
  }
  template <class V, class C>
    requires std::is_base_of_v<C, T>
  FieldList& Kept(std::string name, V C::*member) {
    return Field(std::move(name), nullptr, [member](const T& source, T& copy) { copy.*member = source.*member; });
  }

  // A link to another object of the tree (`get` answers a pointer to L, `set` takes one).
  template <class G, class S>
  FieldList& Link(std::string name, G get, S set) {
    using L = std::remove_pointer_t<std::decay_t<std::invoke_result_t<G, const T&>>>;
    return Field(
        std::move(name),
        [set](T& c, const ComponentFields& f, const std::string& n) {
          if (!f.Has(n)) return;
          Ref<T> self(&c);
          f.Reference<L>(n, [self, set](L* target) {
            if (T* t = self.Get()) std::invoke(set, *t, target);
          });
        },
        [get, set](const T& source, T& copy) { std::invoke(set, copy, std::invoke(get, source)); },
        [get, set](const T& source, T& copy, const CloneMap& map) {
          std::invoke(set, copy, map.Remap(std::invoke(get, source)));
        });
  }
  // A link held in a Ref member.
  template <class L, class C>
    requires std::is_base_of_v<C, T>
  FieldList& Link(std::string name, Ref<L> C::*member) {
    return Field(
        std::move(name),
        [member](T& c, const ComponentFields& f, const std::string& n) {
          if (f.Has(n)) f.Reference(n, c.*member);
        },
        [member](const T& source, T& copy) { copy.*member = source.*member; },
        [member](const T& source, T& copy, const CloneMap& map) {
          copy.*member = Ref<L>(map.Remap((source.*member).Get()));
        });
  }
  // A list of links (destroyed entries stay empty in the copy, in their place).
  template <class L, class C>
    requires std::is_base_of_v<C, T>
  FieldList& Link(std::string name, std::vector<Ref<L>> C::*member) {
    return Field(
        std::move(name),
        [member](T& c, const ComponentFields& f, const std::string& n) {
          if (f.Has(n)) f.ReferenceList(n, c.*member);
        },
        [member](const T& source, T& copy) { copy.*member = source.*member; },
        [member](const T& source, T& copy, const CloneMap& map) {
          std::vector<Ref<L>> links;
          links.reserve((source.*member).size());
          for (const Ref<L>& link : source.*member) links.emplace_back(map.Remap(link.Get()));
          copy.*member = std::move(links);
        });
  }

  // Every field of a base class, declared by `declare`, in its place in this list.
  template <class B>
    requires std::is_base_of_v<B, T>
  FieldList& Base(void (*declare)(FieldList<B>&)) {
    FieldList<B> base;
    declare(base);
    for (auto& field : base.fields_) {
      Reader read;
      if (field.read) read = [r = field.read](T& c, const ComponentFields& f, const std::string& n) { r(c, f, n); };
      Copier copy = [cp = field.copy](const T& source, T& to) { cp(source, to); };
      Relinker relink;
      if (field.relink) {
        relink = [rl = field.relink](const T& source, T& to, const CloneMap& map) { rl(source, to, map); };
      }
      Field(field.name, std::move(read), std::move(copy), std::move(relink));
    }
    return *this;
  }

  // The general form the others build on: `read` may be null (a kept field), `relink` is null
  // for anything but links.
  FieldList& Field(std::string name, Reader read, Copier copy, Relinker relink = nullptr) {
    fields_.push_back(FieldEntry{std::move(name), std::move(read), std::move(copy), std::move(relink)});
    return *this;
  }

  void Read(T& c, const ComponentFields& f) const {
    for (const FieldEntry& field : fields_)
      if (field.read) field.read(c, f, field.name);
  }
  void Copy(const T& source, T& copy) const {
    for (const FieldEntry& field : fields_) field.copy(source, copy);
  }
  void Relink(const T& source, T& copy, const CloneMap& map) const {
    for (const FieldEntry& field : fields_)
      if (field.relink) field.relink(source, copy, map);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const FieldEntry& field : fields_) out.push_back(field.name);
    return out;
  }

 private:
  template <class>
  friend class FieldList;
  struct FieldEntry {
    std::string name;
    Reader read;
    Copier copy;
    Relinker relink;
  };
  std::vector<FieldEntry> fields_;
};

// Declares T's field list once: its template reader (type name `typeName`; none when null, for
// the transforms, which templates place through their own readers) and its cloner.
template <class T>
struct ComponentFieldsDeclaration {
  template <class Build>
  ComponentFieldsDeclaration(const char* typeName, Build build) {
    auto list = std::make_shared<FieldList<T>>();
    build(*list);
    if (typeName) {
      static const TemplateReaderDeclaration reader(typeName, [list](GameObject& object, const ComponentFields& f) -> Component* {
        T* c = object.AddComponent<T>();
        list->Read(*c, f);
        return c;
      });
    }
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
  static const ::engine::ComponentFieldsDeclaration<Type> ENGINE_TEMPLATE_CONCAT(componentFields_, __COUNTER__)( \
      TypeName, __VA_ARGS__)
