#pragma once
// The binary language table: magic "QLTA", a little-endian 32-bit version, then records of an
// 8-bit flag, an 8-bit key length, a 16-bit value field (0 no value, 1 the empty text, n the
// n - 1 value bytes) and the UTF-8 key and value. Versions 2 and later carry no records.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/collections/Dictionary.h"

namespace StagioSDK {

// Key to text; a key stored without a value maps to nothing (an empty reference).
using TextMap = sys::Dictionary<std::string, std::optional<std::string>>;

class BadLanguageTextAsset : public std::runtime_error {
 public:
  BadLanguageTextAsset() : std::runtime_error("LanguageTextAsset not supported.") {}
};

// A table that ends inside a record.
class EndOfStreamException : public std::runtime_error {
 public:
  EndOfStreamException() : std::runtime_error("Unable to read beyond the end of the stream.") {}
};

class LanguageTextAsset {
 public:
  static constexpr std::array<uint8_t, 4> StrChecked = {0x51, 0x4C, 0x54, 0x41};

  struct Header {
    std::array<uint8_t, 4> Checked{};
    uint32_t Version = 0;
  };

  // Reads one table into `map`; a later record of a key replaces the earlier one.
  static void Reader(std::string_view bytes, TextMap& map);
  static void Reader(const std::vector<uint8_t>& bytes, TextMap& map) {
    Reader(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), map);
  }
};

// Writes tables in the same format (the bundled data's generator and tests).
class LanguageTextWriter {
 public:
  explicit LanguageTextWriter(uint32_t version = 1);
  // A text record; throws std::invalid_argument for a key over 255 or a value over 65534 bytes.
  LanguageTextWriter& Add(std::string_view key, std::optional<std::string_view> value);
  // A record of another flag: only its 4-byte head is written.
  LanguageTextWriter& AddSkipped(uint8_t flag, uint8_t keyLength, uint16_t valueField);
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace StagioSDK
