/*
 * Stores values under unique names and hands them back by name and exact type. The AddValue
 * overloads and AddNull end in Add, while the getters look up through Get, which throws when the
 * name is absent. Null is stored as std::monostate: the string and array getters return it as an
 * empty result, and the scalar getters reject it as a wrong type.
 */
#include "runtime/serialization/SerializationInfo.h"

#include "runtime/core/Exceptions.h"

namespace sys {

ISerializable::~ISerializable() = default;

void SerializationInfo::Add(std::string_view name, Value value) {
  // Checked before anything is stored, so a refused duplicate leaves the first value in place.
  if (Find(name)) throw SerializationException("Cannot add the same member twice to a SerializationInfo object.");
  entries_.push_back(Entry{std::string(name), std::move(value)});
}

// The overload chosen here fixes the stored type, and with it the one getter that can read the
// member back.
void SerializationInfo::AddValue(std::string_view name, bool value) { Add(name, value); }
void SerializationInfo::AddValue(std::string_view name, int32_t value) { Add(name, value); }
void SerializationInfo::AddValue(std::string_view name, int64_t value) { Add(name, value); }
void SerializationInfo::AddValue(std::string_view name, float value) { Add(name, value); }
void SerializationInfo::AddValue(std::string_view name, double value) { Add(name, value); }
void SerializationInfo::AddValue(std::string_view name, std::string value) { Add(name, std::move(value)); }
void SerializationInfo::AddValue(std::string_view name, DoubleArray value) {
  // A null array is stored as a null member, not as an array, so the getters have a single form of
  // null to test.
  if (!value) return AddNull(name);
  Add(name, std::move(value));
}
void SerializationInfo::AddValue(std::string_view name, SingleArray value) {
  if (!value) return AddNull(name);
  Add(name, std::move(value));
}
void SerializationInfo::AddNull(std::string_view name) { Add(name, std::monostate{}); }

// Compares names exactly, case included, and returns null when none matches; Add relies on that to
// accept a new name.
const SerializationInfo::Entry* SerializationInfo::Find(std::string_view name) const {
  for (const auto& e : entries_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

const SerializationInfo::Value& SerializationInfo::Get(std::string_view name) const {
  const Entry* e = Find(name);
  if (!e) throw SerializationException("Member '" + std::string(name) + "' was not found.");
  return e->value;
}

template <class T>
const T& SerializationInfo::As(std::string_view name) const {
  const Value& v = Get(name);
  // No conversion takes place: a member added as int32_t throws when read through GetInt64, even
  // though the value would fit.
  if (const T* p = std::get_if<T>(&v)) return *p;
  throw InvalidCastException();
}

bool SerializationInfo::GetBoolean(std::string_view name) const { return As<bool>(name); }
int32_t SerializationInfo::GetInt32(std::string_view name) const { return As<int32_t>(name); }
int64_t SerializationInfo::GetInt64(std::string_view name) const { return As<int64_t>(name); }
float SerializationInfo::GetSingle(std::string_view name) const { return As<float>(name); }
double SerializationInfo::GetDouble(std::string_view name) const { return As<double>(name); }

std::optional<std::string> SerializationInfo::GetString(std::string_view name) const {
  const Value& v = Get(name);
  // Null gives nullopt, whereas an absent name has already thrown in Get, so callers can tell the
  // two apart. An empty string comes back as a present value.
  if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  throw InvalidCastException();
}

SerializationInfo::DoubleArray SerializationInfo::GetDoubleArray(std::string_view name) const {
  const Value& v = Get(name);
  // Tested before the array type, since a null member no longer records which kind of array was
  // added; either array getter returns nullptr for it.
  if (std::holds_alternative<std::monostate>(v)) return nullptr;
  if (const auto* a = std::get_if<DoubleArray>(&v)) return *a;
  throw InvalidCastException();
}

SerializationInfo::SingleArray SerializationInfo::GetSingleArray(std::string_view name) const {
  const Value& v = Get(name);
  if (std::holds_alternative<std::monostate>(v)) return nullptr;
  // An array of doubles is refused here rather than narrowed element by element.
  if (const auto* a = std::get_if<SingleArray>(&v)) return *a;
  throw InvalidCastException();
}

}  // namespace sys
