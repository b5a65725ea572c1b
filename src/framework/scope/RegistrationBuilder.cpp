/*
 * Collects the types one registered object takes part as, storing beside each the object's pointer
 * already cast to it.
 */
#include "framework/scope/RegistrationBuilder.h"

#include <algorithm>

#include "framework/core/VoskException.h"

namespace Vosk {

namespace {
std::string MissingTypeMessage(const sys::TypeInfo& impl, const sys::TypeInfo& type) {
  // "{0} 中不存在类型 {1}"
  return impl.FullName() + " 中不存在类型 " + type.FullName();
}
}  // namespace

RegistrationBuilder& RegistrationBuilder::As(std::initializer_list<const sys::TypeInfo*> types) {
  for (const auto* t : types) AsType(*t);
  return *this;
}

void RegistrationBuilder::AsType(const sys::TypeInfo& type) {
  // Throws before anything is appended for this type; types listed earlier in the same As call
  // stay.
  if (!impl_->IsAssignableTo(type)) throw VoskException(MissingTypeMessage(*impl_, type), &type);
  if (std::find(types_.begin(), types_.end(), &type) != types_.end()) return;
  Append(type);
}

RegistrationBuilder& RegistrationBuilder::AsImplementedInterfaces() {
  for (const auto* t : impl_->Interfaces()) Append(*t);
  return *this;
}

void RegistrationBuilder::Append(const sys::TypeInfo& type) {
  // Both vectors grow together, so index i names a type and its pointer.
  types_.push_back(&type);
  pointers_.push_back(impl_->CastTo(object_, type));
}

}  // namespace Vosk
