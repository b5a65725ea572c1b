#pragma once
// What one registration lists: the type it was registered under and the types it takes part as.
#include <initializer_list>
#include <vector>

#include "runtime/core/TypeName.h"

namespace Vosk {

class Scope;

class RegistrationBuilder {
 public:
  // `object` points to the object as `implementationType`; `scope` is its Scope part when the
  // implementation type derives from Scope, else null.
  RegistrationBuilder(const sys::TypeInfo& implementationType, void* object, Scope* scope)
      : impl_(&implementationType), object_(object), scope_(scope) {}

  const sys::TypeInfo& ImplementationType() const { return *impl_; }
  const std::vector<const sys::TypeInfo*>& InterfaceTypes() const { return types_; }

  // Appends each type in order, skipping one already listed. A type the implementation type is
  // not assignable to raises VoskException "{0} 中不存在类型 {1}".
  template <class... I>
  RegistrationBuilder& As() {
    (AsType(sys::TypeOf<I>()), ...);
    return *this;
  }
  RegistrationBuilder& As(std::initializer_list<const sys::TypeInfo*> types);
  // Appends every interface of the implementation type in its declared order, without checking
  // what is listed already.
  RegistrationBuilder& AsImplementedInterfaces();
  bool IsScope() const { return scope_ != nullptr; }

  // The object as the implementation type, as its Scope part, and as the i-th listed type.
  void* Object() const { return object_; }
  Scope* ScopeObject() const { return scope_; }
  void* ObjectAs(size_t index) const { return pointers_.at(index); }
  // The object as any type the implementation type is assignable to; null otherwise.
  void* ObjectAs(const sys::TypeInfo& type) const { return impl_->CastTo(object_, type); }

 private:
  void AsType(const sys::TypeInfo& type);
  void Append(const sys::TypeInfo& type);

  const sys::TypeInfo* impl_;
  void* object_;
  Scope* scope_;
  std::vector<const sys::TypeInfo*> types_;
  std::vector<void*> pointers_;
};

}  // namespace Vosk
