/*
 * Stores named values in reusable slots and writes them out as JSON text or boxed values. Setters
 * go through Slot, which returns the entry already holding a name or takes the next free one; the
 * entry's kind then tells the writers which of its value fields is valid. Only the first size_
 * entries count, and those behind them are spares whose old contents must not be read.
 */
#include "online/track/TrackEventList.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {

// Printable ASCII without a quote or backslash is written as it is; any other text goes through
// the JSON library's own escaping (rare: texts beyond ASCII), which allocates.
bool TrackPlainText(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7F || byte == '"' || byte == '\\') return false;
  }
  return true;
}

void TrackQuoted(std::string& out, std::string_view text) {
  if (TrackPlainText(text)) {
    out.push_back('"');
    out.append(text);
    out.push_back('"');
  } else {
    out.append(sys::DumpJson(sys::Json(std::string(text))));
  }
}

template <class I>
void TrackInteger(std::string& out, I number) {
  // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
  // of room. to_chars writes no terminating null, hence the explicit length.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), number);
  out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace

const TrackEventList::Entry* TrackEventList::Find(std::string_view name) const {
  for (const Entry& e : *this)
    if (e.name == name) return &e;
  return nullptr;
}

// A reused slot still holds its earlier kind and values, so the caller has to set the kind and the
// matching field. The reference lasts only until a new name makes the vector grow.
TrackEventList::Entry& TrackEventList::Slot(std::string_view name) {
  for (std::size_t i = 0; i < size_; ++i)
    if (entries_[i].name == name) return entries_[i];
  if (size_ == entries_.size()) entries_.emplace_back();
  Entry& e = entries_[size_++];
  e.name.assign(name);
  return e;
}

void TrackEventList::Remove(std::string_view name) {
  for (std::size_t i = 0; i < size_; ++i) {
    if (entries_[i].name != name) continue;
    // The slot moves behind the used ones, keeping its buffers for a later entry.
    std::rotate(entries_.begin() + static_cast<std::ptrdiff_t>(i), entries_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                entries_.begin() + static_cast<std::ptrdiff_t>(size_));
    // With a, b, c in use, removing a leaves b, c, a in the vector and a count of 2, so a is now
    // the first spare.
    --size_;
    return;
  }
}

TrackEventList& TrackEventList::PutNull(std::string_view name) {
  Slot(name).kind = Kind::Null;
  return *this;
}

TrackEventList& TrackEventList::Put(const Entry& entry) {
  Entry& e = Slot(entry.name);
  e.kind = entry.kind;
  e.integer = entry.integer;
  e.number = entry.number;
  if (entry.kind == Kind::Text) e.text.assign(entry.text);
  return *this;
}

// any_cast matches the exact stored type and converts nothing: a boxed unsigned integer or
// string_view is refused, before a slot is taken for it.
bool TrackEventList::PutAny(std::string_view name, const std::any& value) {
  if (!value.has_value()) {
    PutNull(name);
  } else if (const auto* s = std::any_cast<std::string>(&value)) {
    Put(name, *s);
  } else if (const auto* i = std::any_cast<int32_t>(&value)) {
    Put(name, *i);
  } else if (const auto* l = std::any_cast<int64_t>(&value)) {
    Put(name, *l);
  } else if (const auto* b = std::any_cast<bool>(&value)) {
    Put(name, *b);
  } else if (const auto* d = std::any_cast<double>(&value)) {
    Put(name, *d);
  } else if (const auto* f = std::any_cast<float>(&value)) {
    Put(name, *f);
  } else if (const auto* c = std::any_cast<const char*>(&value)) {
    Put(name, std::string_view(*c ? *c : ""));
  } else {
    return false;
  }
  return true;
}

void TrackEventList::AppendJson(std::string& out) const {
  if (Empty()) return;
  out.push_back('{');
  bool first = true;
  for (const Entry& e : *this) {
    if (!first) out.push_back(',');
    first = false;
    TrackQuoted(out, e.name);
    out.push_back(':');
    switch (e.kind) {
      case Kind::Null: out.append("null"); break;
      case Kind::Text: TrackQuoted(out, e.text); break;
      case Kind::Int32:
      case Kind::Int64: TrackInteger(out, e.integer); break;
      case Kind::Bool: out.append(e.integer ? "true" : "false"); break;
      case Kind::Double:
      case Kind::Float: {
        // JSON has no number for NaN or infinity, and the digit writer below accepts finite values
        // only.
        if (!std::isfinite(e.number)) {
          out.append("null");
          break;
        }
        char buffer[64];
        // Writes the shortest digits that read back as the same double. A float was widened first,
        // so 0.1f comes out as 0.10000000149011612.
        const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof(buffer), e.number);
        out.append(buffer, static_cast<std::size_t>(end - buffer));
        break;
      }
    }
  }
  out.push_back('}');
}

void TrackEventList::CopyTo(sys::Dictionary<std::string, std::any>& out) const {
  for (const Entry& e : *this) {
    switch (e.kind) {
      case Kind::Null: out.Set(e.name, std::any()); break;
      case Kind::Text: out.Set(e.name, std::any(e.text)); break;
      case Kind::Int32: out.Set(e.name, std::any(static_cast<int32_t>(e.integer))); break;
      case Kind::Int64: out.Set(e.name, std::any(e.integer)); break;
      case Kind::Bool: out.Set(e.name, std::any(e.integer != 0)); break;
      case Kind::Double: out.Set(e.name, std::any(e.number)); break;
      // Widening a float to double is exact, so narrowing it here gives back the value that was
      // put in.
      case Kind::Float: out.Set(e.name, std::any(static_cast<float>(e.number))); break;
    }
  }
}

}  // namespace Marovia
