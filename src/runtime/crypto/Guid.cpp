#include "runtime/crypto/Guid.h"

#include <mutex>
#include <stdexcept>

#include "runtime/core/StaticState.h"
#include "runtime/crypto/Crypto.h"
#include "runtime/text/FormatError.h"

namespace sys {
namespace {

struct SourceState {
  std::mutex mutex;
  std::function<void(uint8_t*, size_t)> source;
};

SourceState& Source() { return Singleton<SourceState>::I(); }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Positions in text order of the library's byte order (fields a, b, c little-endian).
constexpr int kByteOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

}  // namespace

Guid::Guid(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != 16) throw std::invalid_argument("Byte array for Guid must be exactly 16 bytes long.");
  for (int i = 0; i < 16; ++i) bytes_[kByteOrder[i]] = bytes[i];
}

void Guid::SetRandomSource(std::function<void(uint8_t*, size_t)> source) {
  SourceState& s = Source();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.source = std::move(source);
}

Guid Guid::NewGuid() {
  Guid g;
  std::function<void(uint8_t*, size_t)> source;
  {
    SourceState& s = Source();
    std::lock_guard<std::mutex> lock(s.mutex);
    source = s.source;
  }
  if (source) {
    source(g.bytes_.data(), g.bytes_.size());
  } else {
    Bytes random = RandomBytes(16);
    std::copy(random.begin(), random.end(), g.bytes_.begin());
  }
  g.bytes_[6] = static_cast<uint8_t>((g.bytes_[6] & 0x0F) | 0x40);  // version 4
  g.bytes_[8] = static_cast<uint8_t>((g.bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return g;
}

std::string Guid::ToString(std::string_view format) const {
  char f = format.empty() ? 'D' : format[0];
  if (format.size() > 1) throw FormatError("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or \"x\".");
  std::string hex = ToHex(bytes_.data(), bytes_.size());
  std::string d = hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
                  hex.substr(20);
  switch (f) {
    case 'D': case 'd': return d;
    case 'N': case 'n': return hex;
    case 'B': case 'b': return "{" + d + "}";
    case 'P': case 'p': return "(" + d + ")";
    default:
      throw FormatError("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or \"x\".");
  }
}

std::vector<uint8_t> Guid::ToByteArray() const {
  std::vector<uint8_t> out(16);
  for (int i = 0; i < 16; ++i) out[i] = bytes_[kByteOrder[i]];
  return out;
}

bool Guid::TryParse(std::string_view text, Guid& result) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
    text = text.substr(1, 36);
  }
  std::string hex;
  if (text.size() == 36) {
    for (size_t i = 0; i < 36; ++i) {
      bool dash = i == 8 || i == 13 || i == 18 || i == 23;
      if (dash != (text[i] == '-')) return false;
      if (!dash) hex += text[i];
    }
  } else if (text.size() == 32) {
    hex = std::string(text);
  } else {
    return false;
  }
  Guid g;
  for (int i = 0; i < 16; ++i) {
    int hi = HexValue(hex[2 * i]), lo = HexValue(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    g.bytes_[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  result = g;
  return true;
}

Guid Guid::Parse(std::string_view text) {
  Guid g;
  if (!TryParse(text, g)) throw FormatError("Unrecognized Guid format.");
  return g;
}

}  // namespace sys
