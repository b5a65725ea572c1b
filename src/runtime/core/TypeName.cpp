#include "runtime/core/TypeName.h"

#include "runtime/core/Args.h"

namespace sys {

TypeInfo::TypeInfo(std::string fullName, bool isInterface, std::type_index cppType, std::vector<TypeBase> bases)
    : fullName_(std::move(fullName)), isInterface_(isInterface), cppType_(cppType), bases_(std::move(bases)) {}

TypeInfo::~TypeInfo() = default;

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
  std::vector<const TypeInfo*> out;
  for (const auto& b : bases_)
    if (b.type->IsInterface()) out.push_back(b.type);
  return out;
}

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
  if (&other == this) return true;
  for (const auto& b : bases_)
    if (b.type == &other) return true;
  return false;
}

void* TypeInfo::CastTo(void* object, const TypeInfo& target) const {
  if (!object) return nullptr;
  if (&target == this) return object;
  for (const auto& b : bases_)
    if (b.type == &target) return b.cast(object);
  return nullptr;
}

std::string DemangledTypeName(const std::type_info& type) { return DemangledName(type); }

namespace detail {

void AppendBase(std::vector<TypeBase>& out, const TypeInfo& base, std::function<void*(void*)> toBase) {
  auto has = [&out](const TypeInfo* t) {
    for (const auto& b : out)
      if (b.type == t) return true;
    return false;
  };
  // A base reached twice (a shared interface) keeps its first path; both lead to the same
  // subobject because interfaces are inherited virtually, and the first is what the class declares.
  if (!has(&base)) out.push_back(TypeBase{&base, toBase});
  for (const auto& inner : base.Bases()) {
    if (has(inner.type)) continue;
    auto innerCast = inner.cast;
    out.push_back(TypeBase{inner.type, [toBase, innerCast](void* p) { return innerCast(toBase(p)); }});
  }
}

}  // namespace detail
}  // namespace sys
