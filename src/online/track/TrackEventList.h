#pragma once
// An event's parameters in the order they were first set, kept from event to event: clearing keeps
// every slot with its text buffers, so refilling it with texts no longer than before allocates
// nothing. Setting a name already present replaces its value in place. The JSON text is the
// compact text of the same object (member names and values, byte for byte), written into the
// caller's buffer.
#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/collections/Dictionary.h"

namespace Marovia {

class TrackEventList {
 public:
  enum class Kind : uint8_t { Null, Text, Int32, Int64, Bool, Double, Float };
  struct Entry {
    std::string name;
    Kind kind = Kind::Null;
    std::string text;
    int64_t integer = 0;
    double number = 0.0;  // a float's value widened, as its JSON number holds it
  };

  void Clear() { size_ = 0; }
  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  const Entry* begin() const { return entries_.data(); }
  const Entry* end() const { return entries_.data() + size_; }
  const Entry* Find(std::string_view name) const;

  template <class T>
  TrackEventList& Put(std::string_view name, const T& value) {
    Entry& e = Slot(name);
    if constexpr (std::is_same_v<T, bool>) {
      e.kind = Kind::Bool;
      e.integer = value ? 1 : 0;
    } else if constexpr (std::is_same_v<T, int32_t>) {
      e.kind = Kind::Int32;
      e.integer = value;
    } else if constexpr (std::is_same_v<T, int64_t>) {
      e.kind = Kind::Int64;
      e.integer = value;
    } else if constexpr (std::is_same_v<T, double>) {
      e.kind = Kind::Double;
      e.number = value;
    } else if constexpr (std::is_same_v<T, float>) {
      e.kind = Kind::Float;
      e.number = static_cast<double>(value);
    } else {
      static_assert(std::is_convertible_v<const T&, std::string_view>, "an analytics parameter is a text or a number");
      e.kind = Kind::Text;
      e.text.assign(std::string_view(value));
    }
    return *this;
  }
  TrackEventList& PutNull(std::string_view name);
  // Drops the entry of that name (the others keep their order); nothing when absent.
  void Remove(std::string_view name);
  // An entry of another list under its own name.
  TrackEventList& Put(const Entry& entry);
  // A boxed value of a kind the bridge takes (none, text, 32/64-bit integer, boolean, double,
  // float, C text); false and nothing set for another kind.
  bool PutAny(std::string_view name, const std::any& value);

  // Appends the compact JSON object; nothing for an empty list (no parameters is the empty text).
  void AppendJson(std::string& out) const;
  // The entries boxed, in order (for observers of what was sent).
  void CopyTo(sys::Dictionary<std::string, std::any>& out) const;

 private:
  Entry& Slot(std::string_view name);

  std::vector<Entry> entries_;
  std::size_t size_ = 0;
};

}  // namespace Marovia
