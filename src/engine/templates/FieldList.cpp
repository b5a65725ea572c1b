/*
 * Runs a component's field rows: each row's function pointers read one field from a template, copy
 * it, or point a link at the clone's counterpart, and FieldTable walks them in list order. A base
 * class's rows are wrapped in forwarding rows, which convert the component pointer and call the
 * original row in the base table they share. DeclareComponentFields then hands one immutable table
 * to both the template reader and the cloner.
 */
#include "engine/templates/FieldList.h"

namespace engine::detail {

namespace {

// A base list's row, seen from the subclass: the component is converted by `up`, then the row
// at `index` of the base table (held by the row) does the work.
struct BaseAccess {
  void* (*up)(void*);
  size_t index;
};

// The cast is right only for rows made by AddBase, whose `held` is a FieldTable; other rows keep
// accessors or callables there.
const FieldSlot& BaseSlot(const FieldSlot& slot, const BaseAccess& a) {
  return static_cast<const FieldTable*>(slot.held.get())->Row(a.index);
}

void ReadBase(const FieldSlot& slot, void* c, const ComponentFields& f, const std::string& n) {
  // When the base list includes a base of its own, the row called here forwards again, so the
  // pointer climbs one class per call.
  const BaseAccess& a = slot.Access<BaseAccess>();
  const FieldSlot& base = BaseSlot(slot, a);
  base.read(base, a.up(c), f, n);
}

// `up` only converts the pointer; the source is never written through it.
void CopyBase(const FieldSlot& slot, const void* source, void* copy) {
  const BaseAccess& a = slot.Access<BaseAccess>();
  const FieldSlot& base = BaseSlot(slot, a);
  base.copy(base, a.up(const_cast<void*>(source)), a.up(copy));
}

void RelinkBase(const FieldSlot& slot, const void* source, void* copy, const CloneMap& map) {
  const BaseAccess& a = slot.Access<BaseAccess>();
  const FieldSlot& base = BaseSlot(slot, a);
  base.relink(base, a.up(const_cast<void*>(source)), a.up(copy), map);
}

}  // namespace

FieldTable::FieldTable() = default;
FieldTable::FieldTable(const FieldTable&) = default;
FieldTable::FieldTable(FieldTable&&) noexcept = default;
FieldTable& FieldTable::operator=(const FieldTable&) = default;
FieldTable& FieldTable::operator=(FieldTable&&) noexcept = default;
FieldTable::~FieldTable() = default;

const FieldSlot& FieldTable::Row(size_t index) const { return slots_[index]; }

// The returned reference lasts only until the next row is added, as the vector may then move its
// rows.
FieldSlot& FieldTable::Add(std::string name, FieldReadFn read, FieldCopyFn copy, FieldRelinkFn relink) {
  FieldSlot& slot = slots_.emplace_back();
  slot.name = std::move(name);
  slot.read = read;
  slot.copy = copy;
  slot.relink = relink;
  return slot;
}

void FieldTable::AddBase(FieldTable&& base, void* (*up)(void*)) {
  auto held = std::make_shared<const FieldTable>(std::move(base));
  const std::vector<FieldSlot>& rows = held->slots_;
  slots_.reserve(slots_.size() + rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // A null read or relink stays null in the wrapper, since Read and Relink decide by that null
    // whether to skip a row.
    FieldSlot& slot = Add(rows[i].name, rows[i].read ? &ReadBase : nullptr, &CopyBase,
                          rows[i].relink ? &RelinkBase : nullptr);
    ::new (static_cast<void*>(slot.access)) BaseAccess{up, i};
    // Each wrapper shares ownership of the base table, which therefore lives as long as the last
    // row that forwards to it.
    slot.held = held;
  }
}

void FieldTable::Read(void* component, const ComponentFields& f) const {
  for (const FieldSlot& slot : slots_)
    if (slot.read) slot.read(slot, component, f, slot.name);
}

void FieldTable::Copy(const void* source, void* copy) const {
  // There is no null check here: every row must bring a copy function, kept fields included.
  for (const FieldSlot& slot : slots_) slot.copy(slot, source, copy);
}

void FieldTable::Relink(const void* source, void* copy, const CloneMap& map) const {
  for (const FieldSlot& slot : slots_)
    if (slot.relink) slot.relink(slot, source, copy, map);
}

std::vector<std::string> FieldTable::Names() const {
  std::vector<std::string> out;
  out.reserve(slots_.size());
  for (const FieldSlot& slot : slots_) out.push_back(slot.name);
  return out;
}

void DeclareComponentFields(const char* typeName, const std::type_info& type, FieldTable&& table,
                            const ComponentFieldsHooks& hooks) {
  auto list = std::make_shared<const FieldTable>(std::move(table));
  // The hooks are copied into the lambdas because `hooks` is a reference, and the declaration
  // passes a temporary.
  ComponentFieldsHooks h = hooks;
  if (typeName) {
    const TemplateReaderDeclaration reader(typeName, [list, h](GameObject& object, const ComponentFields& f) -> Component* {
      Component* c = h.add(object);
      list->Read(h.self(*c), f);
      return c;
    });
  }
  // `self` only converts the pointer; the source is never written through it.
  ComponentCloning::Declare(type, ComponentCloner{
      [list, h](const Component& source) -> std::unique_ptr<Component> {
        std::unique_ptr<Component> copy = h.make();
        list->Copy(h.self(const_cast<Component&>(source)), h.self(*copy));
        return copy;
      },
      [list, h](const Component& source, Component& copy, const CloneMap& map) {
        list->Relink(h.self(const_cast<Component&>(source)), h.self(copy), map);
      },
  });
}

}  // namespace engine::detail
