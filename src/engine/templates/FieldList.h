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
//
// Hundreds of sources declare lists, so a field costs little to compile: each entry is a row of
// plain function pointers (small static templates per kind of field and value type, shared by the
// fields of the same types) with its accessors (member pointers, captureless callables) copied
// into the row; the rows, the base lists and the declaration's reader and cloner live in
// FieldList.cpp. Only the general Field() form holds std::functions.
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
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

struct FieldSlot;
// The component arrives as a void* made from a pointer to the list's own type; the functions
// cast it back to that same type, and a base list's rows get it converted to the base first.
using FieldReadFn = void (*)(const FieldSlot& slot, void* component, const ComponentFields& f, const std::string& name);
using FieldCopyFn = void (*)(const FieldSlot& slot, const void* source, void* copy);
using FieldRelinkFn = void (*)(const FieldSlot& slot, const void* source, void* copy, const CloneMap& map);

// Accessors small and trivially copyable enough to live in the row itself.
inline constexpr size_t kFieldAccessSize = 32;
template <class A>
inline constexpr bool kInlineFieldAccess = std::is_trivially_copyable_v<A> && sizeof(A) <= kFieldAccessSize &&
                                           alignof(A) <= alignof(std::max_align_t);

// One row of a field list: `read` null for a kept field, `relink` null for anything but links.
struct FieldSlot {
  std::string name;
  FieldReadFn read = nullptr;
  FieldCopyFn copy = nullptr;
  FieldRelinkFn relink = nullptr;
  alignas(std::max_align_t) unsigned char access[kFieldAccessSize] = {};
  // Accessors too large for the row, a base list, or the general form's callables.
  std::shared_ptr<const void> held;

  template <class A>
  const A& Access() const {
    if constexpr (kInlineFieldAccess<A>) {
      return *std::launder(reinterpret_cast<const A*>(access));
    } else {
      return *static_cast<const A*>(held.get());
    }
  }
};

// The rows of a list, whatever its component type (out of line: one copy for every list).
class FieldTable {
 public:
  FieldTable();
  FieldTable(const FieldTable&);
  FieldTable(FieldTable&&) noexcept;
  FieldTable& operator=(const FieldTable&);
  FieldTable& operator=(FieldTable&&) noexcept;
  ~FieldTable();

  FieldSlot& Add(std::string name, FieldReadFn read, FieldCopyFn copy, FieldRelinkFn relink);
  // Every row of `base` in its place, reached through `up` (the component converted to the
  // base's type, as a void* of that type).
  void AddBase(FieldTable&& base, void* (*up)(void*));

  void Read(void* component, const ComponentFields& f) const;
  void Copy(const void* source, void* copy) const;
  void Relink(const void* source, void* copy, const CloneMap& map) const;
  std::vector<std::string> Names() const;
  const FieldSlot& Row(size_t index) const;

 private:
  std::vector<FieldSlot> slots_;
};

// What the declaration needs of its type: add one to an object, make an empty one, and see a
// component of the type as the void* its list's rows take.
struct ComponentFieldsHooks {
  Component* (*add)(GameObject& object);
  std::unique_ptr<Component> (*make)();
  void* (*self)(Component& component);
};
// Declares the reader (when `typeName` is not null) and the cloner of `type` from its rows.
void DeclareComponentFields(const char* typeName, const std::type_info& type, FieldTable&& table,
                            const ComponentFieldsHooks& hooks);

}  // namespace detail

template <class T>
struct ComponentFieldsDeclaration;

template <class T>
class FieldList {
 public:
  using Reader = std::function<void(T&, const ComponentFields&, const std::string&)>;
  using Copier = std::function<void(const T&, T&)>;
  using Relinker = std::function<void(const T&, T&, const CloneMap&)>;

  // A plain value: `get` reads it, `set` writes it.
  template <class G, class S>
  FieldList& Value(std::string name, G get, S set) {
    return Add(std::move(name), &ReadValueVia<G, S>, &CopyVia<G, S>, nullptr, Via<G, S>{get, set});
  }
  // A plain value held in a data member.
  template <class V, class C>
    requires std::is_base_of_v<C, T>
  FieldList& Value(std::string name, V C::*member) {
    return Add(std::move(name), &ReadMember<V, C>, &CopyMember<V, C>, nullptr, member);
  }
  // A value with a template form of its own: `read(fields, name)` gives it when the template
  // names it.
  template <class V, class C, class R>
    requires std::is_base_of_v<C, T> && std::is_invocable_v<R, const ComponentFields&, const std::string&>
  FieldList& Parsed(std::string name, V C::*member, R read) {
    return Add(std::move(name), &ReadParsed<V, C, R>, &CopyParsed<V, C, R>, nullptr, Parser<V, C, R>{member, read});
  }

  // Copied, never read from templates.
  template <class G, class S>
  FieldList& Kept(std::string name, G get, S set) {
    return Add(std::move(name), nullptr, &CopyVia<G, S>, nullptr, Via<G, S>{get, set});
  }
  template <class V, class C>
    requires std::is_base_of_v<C, T>
  FieldList& Kept(std::string name, V C::*member) {
    return Add(std::move(name), nullptr, &CopyMember<V, C>, nullptr, member);
  }

  // A link to another object of the tree (`get` answers a pointer to L, `set` takes one).
  template <class G, class S>
  FieldList& Link(std::string name, G get, S set) {
    return Add(std::move(name), &ReadLinkVia<G, S>, &CopyVia<G, S>, &RelinkVia<G, S>, Via<G, S>{get, set});
  }
  // A link held in a Ref member.
  template <class L, class C>
    requires std::is_base_of_v<C, T>
  FieldList& Link(std::string name, Ref<L> C::*member) {
    return Add(std::move(name), &ReadRef<L, C>, &CopyMember<Ref<L>, C>, &RelinkRef<L, C>, member);
  }
  // A list of links (destroyed entries stay empty in the copy, in their place).
  template <class L, class C>
    requires std::is_base_of_v<C, T>
  FieldList& Link(std::string name, std::vector<Ref<L>> C::*member) {
    return Add(std::move(name), &ReadRefList<L, C>, &CopyMember<std::vector<Ref<L>>, C>, &RelinkRefList<L, C>, member);
  }

  // Every field of a base class, declared by `declare`, in its place in this list.
  template <class B>
    requires std::is_base_of_v<B, T>
  FieldList& Base(void (*declare)(FieldList<B>&)) {
    FieldList<B> base;
    declare(base);
    table_.AddBase(std::move(base.table_), &UpTo<B>);
    return *this;
  }

  // The general form the others build on: `read` may be null (a kept field), `relink` is null
  // for anything but links.
  FieldList& Field(std::string name, Reader read, Copier copy, Relinker relink = nullptr) {
    detail::FieldSlot& slot = table_.Add(std::move(name), read ? &ReadGeneral : nullptr, &CopyGeneral,
                                         relink ? &RelinkGeneral : nullptr);
    slot.held = std::make_shared<const General>(General{std::move(read), std::move(copy), std::move(relink)});
    return *this;
  }

  void Read(T& c, const ComponentFields& f) const { table_.Read(&c, f); }
  void Copy(const T& source, T& copy) const { table_.Copy(&source, &copy); }
  void Relink(const T& source, T& copy, const CloneMap& map) const { table_.Relink(&source, &copy, map); }
  std::vector<std::string> Names() const { return table_.Names(); }

 private:
  template <class>
  friend class FieldList;
  template <class>
  friend struct ComponentFieldsDeclaration;

  template <class G, class S>
  struct Via {
    G get;
    S set;
  };
  template <class V, class C, class R>
  struct Parser {
    V C::*member;
    R read;
  };
  struct General {
    Reader read;
    Copier copy;
    Relinker relink;
  };

  template <class A>
  FieldList& Add(std::string name, detail::FieldReadFn read, detail::FieldCopyFn copy, detail::FieldRelinkFn relink,
                 A access) {
    detail::FieldSlot& slot = table_.Add(std::move(name), read, copy, relink);
    if constexpr (detail::kInlineFieldAccess<A>) {
      ::new (static_cast<void*>(slot.access)) A(access);
    } else {
      slot.held = std::make_shared<const A>(std::move(access));
    }
    return *this;
  }

  static T& Self(void* c) { return *static_cast<T*>(c); }
  static const T& Self(const void* c) { return *static_cast<const T*>(c); }
  // A real conversion, so a base at any offset (multiple inheritance) is reached.
  template <class B>
  static void* UpTo(void* c) {
    B* base = static_cast<T*>(c);
    return base;
  }

  template <class G, class S>
  static void ReadValueVia(const detail::FieldSlot& slot, void* c, const ComponentFields& f, const std::string& n) {
    using V = std::decay_t<std::invoke_result_t<G, const T&>>;
    if (!f.Has(n)) return;
    const Via<G, S>& a = slot.Access<Via<G, S>>();
    T& self = Self(c);
    std::invoke(a.set, self, detail::ReadFieldValue<V>(f, n, std::invoke(a.get, std::as_const(self))));
  }
  template <class G, class S>
  static void CopyVia(const detail::FieldSlot& slot, const void* source, void* copy) {
    const Via<G, S>& a = slot.Access<Via<G, S>>();
    std::invoke(a.set, Self(copy), std::invoke(a.get, Self(source)));
  }
  template <class V, class C>
  static void ReadMember(const detail::FieldSlot& slot, void* c, const ComponentFields& f, const std::string& n) {
    V C::*member = slot.Access<V C::*>();
    T& self = Self(c);
    if (f.Has(n)) self.*member = detail::ReadFieldValue<V>(f, n, self.*member);
  }
  template <class V, class C>
  static void CopyMember(const detail::FieldSlot& slot, const void* source, void* copy) {
    V C::*member = slot.Access<V C::*>();
    Self(copy).*member = Self(source).*member;
  }
  template <class V, class C, class R>
  static void ReadParsed(const detail::FieldSlot& slot, void* c, const ComponentFields& f, const std::string& n) {
    const Parser<V, C, R>& a = slot.Access<Parser<V, C, R>>();
    if (f.Has(n)) Self(c).*(a.member) = a.read(f, n);
  }
  template <class V, class C, class R>
  static void CopyParsed(const detail::FieldSlot& slot, const void* source, void* copy) {
    V C::*member = slot.Access<Parser<V, C, R>>().member;
    Self(copy).*member = Self(source).*member;
  }

  template <class G, class S>
  static void ReadLinkVia(const detail::FieldSlot& slot, void* c, const ComponentFields& f, const std::string& n) {
    using L = std::remove_pointer_t<std::decay_t<std::invoke_result_t<G, const T&>>>;
    if (!f.Has(n)) return;
    Ref<T> self(&Self(c));
    f.BindReference(n, &ComponentFields::PickAs<L>, typeid(L), [self, set = slot.Access<Via<G, S>>().set](void* target) {
      if (T* t = self.Get()) std::invoke(set, *t, static_cast<L*>(target));
    });
  }
  template <class G, class S>
  static void RelinkVia(const detail::FieldSlot& slot, const void* source, void* copy, const CloneMap& map) {
    const Via<G, S>& a = slot.Access<Via<G, S>>();
    std::invoke(a.set, Self(copy), map.Remap(std::invoke(a.get, Self(source))));
  }
  template <class L, class C>
  static void ReadRef(const detail::FieldSlot& slot, void* c, const ComponentFields& f, const std::string& n) {
    if (f.Has(n)) f.Reference(n, Self(c).*(slot.Access<Ref<L> C::*>()));
  }
  template <class L, class C>
  static void RelinkRef(const detail::FieldSlot& slot, const void* source, void* copy, const CloneMap& map) {
    Ref<L> C::*member = slot.Access<Ref<L> C::*>();
    Self(copy).*member = Ref<L>(map.Remap((Self(source).*member).Get()));
  }
  template <class L, class C>
  static void ReadRefList(const detail::FieldSlot& slot, void* c, const ComponentFields& f, const std::string& n) {
    if (f.Has(n)) f.ReferenceList(n, Self(c).*(slot.Access<std::vector<Ref<L>> C::*>()));
  }
  template <class L, class C>
  static void RelinkRefList(const detail::FieldSlot& slot, const void* source, void* copy, const CloneMap& map) {
    std::vector<Ref<L>> C::*member = slot.Access<std::vector<Ref<L>> C::*>();
    const std::vector<Ref<L>>& from = Self(source).*member;
    std::vector<Ref<L>> links;
    links.reserve(from.size());
    for (const Ref<L>& link : from) links.emplace_back(map.Remap(link.Get()));
    Self(copy).*member = std::move(links);
  }

  static void ReadGeneral(const detail::FieldSlot& slot, void* c, const ComponentFields& f, const std::string& n) {
    slot.Access<General>().read(Self(c), f, n);
  }
  static void CopyGeneral(const detail::FieldSlot& slot, const void* source, void* copy) {
    slot.Access<General>().copy(Self(source), Self(copy));
  }
  static void RelinkGeneral(const detail::FieldSlot& slot, const void* source, void* copy, const CloneMap& map) {
    slot.Access<General>().relink(Self(source), Self(copy), map);
  }

  detail::FieldTable table_;
};

// Declares T's field list once: its template reader (type name `typeName`; none when null, for
// the transforms, which templates place through their own readers) and its cloner.
template <class T>
struct ComponentFieldsDeclaration {
  template <class Build>
  ComponentFieldsDeclaration(const char* typeName, Build build) {
    FieldList<T> list;
    build(list);
    detail::DeclareComponentFields(typeName, typeid(T), std::move(list.table_), detail::ComponentFieldsHooks{&Add, &Make, &Self});
  }

 private:
  static Component* Add(GameObject& object) { return object.AddComponent<T>(); }
  static std::unique_ptr<Component> Make() { return std::make_unique<T>(); }
  static void* Self(Component& c) { return static_cast<T*>(&c); }
};

}  // namespace engine

#define ENGINE_COMPONENT_FIELDS(Type, TypeName, ...)                                                    \
  static const ::engine::ComponentFieldsDeclaration<Type> ENGINE_TEMPLATE_CONCAT(componentFields_, __COUNTER__)( \
      TypeName, __VA_ARGS__)
