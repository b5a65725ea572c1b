#pragma once
// Type names and implemented interfaces. A class declares, with one macro inside its body, its
// full name ("Vosk.ITick") and its direct bases in order; the descriptor then lists every base it
// inherits (classes and interfaces, the bases' own lists included, without repeats), each with a
// cast that turns a pointer to the class into a correctly adjusted pointer to that base.
//
//   class ITick : public virtual IBase {
//     SYS_TYPE(ITick, "Vosk.ITick", sys::Interface, IBase)
//    public:
//     virtual void Tick(float dt) = 0;
//   };
//   class Clock : public Base, public ITick {
//     SYS_TYPE(Clock, "Game.Clock", Base, ITick)   // Base's own list comes along
//     ...
//
// `sys::Interface` in the base list marks the declared type as an interface. The macro leaves the
// access at public. A class without the macro is named by its demangled C++ name and inherits the
// descriptor of its nearest declared base (when that base is unambiguous).
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace sys {

// Marker listed among the bases of an interface's declaration.
struct Interface {};

class TypeInfo;

// One inherited type and how to reach it: `cast` takes a pointer to the describing type (as
// void*) and returns the pointer to the base (as void*).
struct TypeBase {
  const TypeInfo* type;
  std::function<void*(void*)> cast;
};

class TypeInfo {
 public:
  TypeInfo(std::string fullName, bool isInterface, std::type_index cppType, std::vector<TypeBase> bases);
  TypeInfo(const TypeInfo&) = default;
  TypeInfo(TypeInfo&&) = default;
  TypeInfo& operator=(const TypeInfo&) = default;
  TypeInfo& operator=(TypeInfo&&) = default;
  // Out of line: every declared type's description is a static whose destructor would be
  // emitted in each unit that declares one.
  ~TypeInfo();

  // "Vosk.ITick"; the demangled C++ name for an undeclared class.
  const std::string& FullName() const { return fullName_; }
  bool IsInterface() const { return isInterface_; }
  std::type_index CppType() const { return cppType_; }
  // Every inherited class and interface, in declaration order, without repeats.
  const std::vector<TypeBase>& Bases() const { return bases_; }
  // Only the interfaces of Bases(), in the same order.
  std::vector<const TypeInfo*> Interfaces() const;
  // This type or one of its bases.
  bool IsAssignableTo(const TypeInfo& other) const;
  // Pointer adjusted from this type to `target` (this type itself or a base); null when it is
  // neither or `object` is null.
  void* CastTo(void* object, const TypeInfo& target) const;

 private:
  std::string fullName_;
  bool isInterface_;
  std::type_index cppType_;
  std::vector<TypeBase> bases_;
};

std::string DemangledTypeName(const std::type_info& type);

namespace detail {

template <class T, class = void>
struct HasTypeDecl : std::false_type {};
template <class T>
struct HasTypeDecl<T, std::void_t<typename T::SysTypeSelf>> : std::true_type {};

// The nearest declared class of T (T itself when T carries the macro); void when none or ambiguous.
template <class T, class = void>
struct DeclaredOf {
  using type = void;
};
template <class T>
struct DeclaredOf<T, std::void_t<typename T::SysTypeSelf>> {
  using type = typename T::SysTypeSelf;
};

template <class D, class B>
void* UpCast(void* p) {
  return static_cast<B*>(static_cast<D*>(p));
}

void AppendBase(std::vector<TypeBase>& out, const TypeInfo& base, std::function<void*(void*)> toBase);

template <class T>
const TypeInfo& TypeOfImpl();

template <class D, class B>
void AddBase(std::vector<TypeBase>& out) {
  if constexpr (!std::is_same_v<B, Interface>) {
    static_assert(std::is_base_of_v<B, D>, "a listed base must be a base of the declared class");
    AppendBase(out, TypeOfImpl<B>(), &UpCast<D, B>);
  }
}

template <class D, class... Bases>
const TypeInfo& Declare(const char* fullName) {
  static const TypeInfo info = [fullName] {
    std::vector<TypeBase> bases;
    (AddBase<D, Bases>(bases), ...);
    constexpr bool isInterface = (std::is_same_v<Bases, Interface> || ...);
    return TypeInfo(fullName, isInterface, std::type_index(typeid(D)), std::move(bases));
  }();
  return info;
}

template <class T>
const TypeInfo& Undeclared() {
  static const TypeInfo info = [] {
    std::vector<TypeBase> bases;
    using Near = typename DeclaredOf<T>::type;
    if constexpr (!std::is_void_v<Near>) {
      if constexpr (std::is_base_of_v<Near, T>) AppendBase(bases, Near::SysStaticType(), &UpCast<T, Near>);
    }
    return TypeInfo(DemangledTypeName(typeid(T)), false, std::type_index(typeid(T)), std::move(bases));
  }();
  return info;
}

template <class T>
const TypeInfo& TypeOfImpl() {
  using Near = typename DeclaredOf<T>::type;
  if constexpr (std::is_same_v<Near, T>) {
    return T::SysStaticType();
  } else {
    return Undeclared<T>();
  }
}

}  // namespace detail

// The descriptor of T (cv and references ignored).
template <class T>
const TypeInfo& TypeOf() {
  return detail::TypeOfImpl<std::remove_cv_t<std::remove_reference_t<T>>>();
}

// Full name of T ("Vosk.ITick", or the demangled C++ name).
template <class T>
const std::string& TypeNameOf() {
  return TypeOf<T>().FullName();
}

}  // namespace sys

#define SYS_TYPE(Class, FullName, ...)                                              \
 public:                                                                             \
  using SysTypeSelf = Class;                                                         \
  static const ::sys::TypeInfo& SysStaticType() {                                    \
    return ::sys::detail::Declare<Class __VA_OPT__(, ) __VA_ARGS__>(FullName);        \
  }
