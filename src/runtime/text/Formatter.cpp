/*
 * Expands composite format strings over boxed arguments and holds the tables of registered
 * formatters. Compose walks the string once, left to right, and passes each item's argument and
 * format to BoxedToString, which tries the built-in types, then the registered formatters, then
 * falls back to the type name. Failures travel as exceptions: FormatArgs turns them into a log
 * line and the raw format string, while a direct caller of BoxedToString receives them. The tables
 * are process-wide, and one mutex guards both.
 */
#include "runtime/text/Formatter.h"

#include <mutex>
#include <unordered_map>

#include "runtime/text/FormatError.h"
#include "runtime/text/NumberFormat.h"
#include "runtime/text/RuntimeLog.h"
#include "runtime/text/Utf16.h"
#include "runtime/time/DateTime.h"
#include "runtime/time/TimeSpan.h"

namespace sys {
namespace {

// The mutex is not recursive, so lookups copy the function out and call it after the lock is
// released; a formatter can then format nested values or register others without deadlock.
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::type_index, EnumNameLookup> enums;
  std::unordered_map<std::type_index, BoxedFormatter> boxed;
};

// A function-local static is built on first use, so registrations made during static
// initialisation find it ready.
Registry& Formatters() {
  static Registry r;
  return r;
}

// 'F' acts exactly as 'G': the registered name, or the number when there is none. 'X' keeps the
// low 32 bits in eight digits, so -1 gives "FFFFFFFF" and 10 gives "0000000A".
std::string EnumText(const BoxedEnum& e, std::string_view format) {
  char f = format.empty() ? 'G' : format[0];
  if (format.size() > 1) throw FormatError("Format string can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
  switch (f) {
    case 'G': case 'g': case 'F': case 'f':
      if (auto name = EnumValueName(e.type, e.value)) return *name;
      return ToString(e.value);
    case 'D': case 'd':
      return ToString(e.value);
    case 'X': case 'x':
      return ToString(static_cast<uint32_t>(e.value), "X8");
    default:
      throw FormatError("Format string can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
  }
}

[[noreturn]] void Malformed() { throw FormatError("Input string was not in a correct format."); }

// Each pass of the loop consumes one literal character, one doubled brace or one whole item.
// "{0,-5:D3}" with 7 reads index 0, left alignment, width 5 and format "D3", and appends "007" and
// two spaces.
std::string Compose(std::string_view f, const Args& args) {
  std::string out;
  size_t i = 0;
  const size_t n = f.size();
  while (i < n) {
    char c = f[i];
    if (c == '}') {
      if (i + 1 < n && f[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Malformed();
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && f[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    if (i >= n || f[i] < '0' || f[i] > '9') Malformed();
    size_t index = 0;
    while (i < n && f[i] >= '0' && f[i] <= '9') {
      index = index * 10 + static_cast<size_t>(f[i] - '0');
      // The cap, checked after every digit, keeps a long run of digits from overflowing the index;
      // the width has the same limit.
      if (index >= 1'000'000) Malformed();
      ++i;
    }
    while (i < n && f[i] == ' ') ++i;
    bool left = false;
    size_t width = 0;
    if (i < n && f[i] == ',') {
      ++i;
      while (i < n && f[i] == ' ') ++i;
      if (i < n && f[i] == '-') {
        left = true;
        ++i;
      }
      if (i >= n || f[i] < '0' || f[i] > '9') Malformed();
      while (i < n && f[i] >= '0' && f[i] <= '9') {
        width = width * 10 + static_cast<size_t>(f[i] - '0');
        if (width >= 1'000'000) Malformed();
        ++i;
      }
      while (i < n && f[i] == ' ') ++i;
    }
    std::string itemFormat;
    if (i < n && f[i] == ':') {
      ++i;
      while (true) {
        if (i >= n) Malformed();
        // A doubled brace is tested before the closing one, so "{0:X}}" reads "X}" as the format,
        // finds no end and is malformed.
        if (f[i] == '}') {
          if (i + 1 < n && f[i + 1] == '}') {
            itemFormat += '}';
            i += 2;
            continue;
          }
          break;
        }
        if (f[i] == '{') {
          if (i + 1 < n && f[i + 1] == '{') {
            itemFormat += '{';
            i += 2;
            continue;
          }
          Malformed();
        }
        itemFormat += f[i++];
      }
    }
    if (i >= n || f[i] != '}') Malformed();
    ++i;
    if (index >= args.size()) {
      throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
    std::string text = BoxedToString(args[index], itemFormat);
    // Width is compared in UTF-16 units, not in the bytes of the string, so multi-byte characters
    // still get their full padding. Longer text is not cut.
    size_t units = Utf16Length(text);
    if (units < width) {
      if (left) {
        out += text;
        out.append(width - units, ' ');
      } else {
        out.append(width - units, ' ');
        out += text;
      }
    } else {
      out += text;
    }
  }
  return out;
}

}  // namespace

void RegisterEnumFormatter(std::type_index type, EnumNameLookup nameOf) {
  Registry& r = Formatters();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.enums[type] = std::move(nameOf);
}

std::optional<std::string> EnumValueName(std::type_index type, int64_t value) {
  EnumNameLookup lookup;
  {
    Registry& r = Formatters();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.enums.find(type);
    if (it == r.enums.end()) return std::nullopt;
    lookup = it->second;
  }
  return lookup ? lookup(value) : std::nullopt;
}

void RegisterBoxedFormatter(std::type_index type, BoxedFormatter formatter) {
  Registry& r = Formatters();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.boxed[type] = std::move(formatter);
}

std::string BoxedToString(const std::any& v, std::string_view format) {
  if (!v.has_value()) return "";
  // any_cast matches the exact stored type, so each integer width needs its own line, and the
  // narrow ones are widened to reach the 32-bit overloads. Text, bool and char ignore the format.
  if (auto p = std::any_cast<int32_t>(&v)) return ToString(*p, format);
  if (auto p = std::any_cast<std::string>(&v)) return *p;
  if (auto p = std::any_cast<int64_t>(&v)) return ToString(*p, format);
  if (auto p = std::any_cast<float>(&v)) return ToString(*p, format);
  if (auto p = std::any_cast<double>(&v)) return ToString(*p, format);
  if (auto p = std::any_cast<bool>(&v)) return ToString(*p);
  if (auto p = std::any_cast<BoxedEnum>(&v)) return EnumText(*p, format);
  if (auto p = std::any_cast<uint32_t>(&v)) return ToString(*p, format);
  if (auto p = std::any_cast<uint64_t>(&v)) return ToString(*p, format);
  if (auto p = std::any_cast<DateTime>(&v)) return p->ToString(format);
  if (auto p = std::any_cast<TimeSpan>(&v)) return p->ToString(format);
  if (auto p = std::any_cast<int16_t>(&v)) return ToString(static_cast<int32_t>(*p), format);
  if (auto p = std::any_cast<uint16_t>(&v)) return ToString(static_cast<uint32_t>(*p), format);
  if (auto p = std::any_cast<int8_t>(&v)) return ToString(static_cast<int32_t>(*p), format);
  if (auto p = std::any_cast<uint8_t>(&v)) return ToString(static_cast<uint32_t>(*p), format);
  if (auto p = std::any_cast<char>(&v)) return std::string(1, *p);
  if (auto p = std::any_cast<const char*>(&v)) return *p ? std::string(*p) : std::string();
  if (auto p = std::any_cast<std::string_view>(&v)) return std::string(*p);
  BoxedFormatter custom;
  {
    Registry& r = Formatters();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.boxed.find(std::type_index(v.type()));
    if (it != r.boxed.end()) custom = it->second;
  }
  if (custom) return custom(v, format);
  return BoxedTypeName(v);
}

std::string FormatArgs(std::string_view format, const Args& args) {
  try {
    // Compose builds its text in a local, so a failure in a late item drops the earlier output too
    // and the caller gets the format string whole.
    return Compose(format, args);
  } catch (const std::exception& e) {
    RuntimeLog(std::string("Invalid format string \"") + std::string(format) + "\": " + e.what());
    return std::string(format);
  }
}

}  // namespace sys
