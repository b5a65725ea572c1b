/*
 * Reads and writes the binary language table. Reader checks the magic and version, then walks the
 * records through a bounds-checked cursor and puts each text straight into the caller's map.
 * LanguageTextWriter builds the same layout in memory, so the two must change together.
 */
#include "common/i18n/LanguageTextAsset.h"

#include <cstring>

namespace StagioSDK {

namespace {

// Little-endian cursor over bytes it does not own; the viewed buffer must outlive it. Need runs
// before each access and keeps pos_ within the size, so its subtraction cannot wrap.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  bool CanPeek() const { return pos_ < bytes_.size(); }
  uint8_t U8() {
    Need(1);
    return static_cast<uint8_t>(bytes_[pos_++]);
  }
  uint16_t U16() {
    Need(2);
    uint16_t v = static_cast<uint16_t>(static_cast<uint8_t>(bytes_[pos_]) | (static_cast<uint8_t>(bytes_[pos_ + 1]) << 8));
    pos_ += 2;
    return v;
  }
  uint32_t U32() {
    Need(4);
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes_[pos_ + static_cast<size_t>(i)]);
    pos_ += 4;
    return v;
  }
  void Read(char* out, size_t n) {
    Need(n);
    std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
  }

 private:
  void Need(size_t n) const {
    if (bytes_.size() - pos_ < n) throw EndOfStreamException();
  }
  std::string_view bytes_;
  size_t pos_ = 0;
};

}  // namespace

// A wrong magic or fewer than 4 bytes throws BadLanguageTextAsset; a cut after that throws
// EndOfStreamException. Records read before the cut stay in the map.
void LanguageTextAsset::Reader(std::string_view bytes, TextMap& map) {
  ByteReader reader(bytes);
  Header header;
  if (bytes.size() < 4) throw BadLanguageTextAsset();
  reader.Read(reinterpret_cast<char*>(header.Checked.data()), 4);
  if (header.Checked != StrChecked) throw BadLanguageTextAsset();
  header.Version = reader.U32();
  if (header.Version >= 2) return;
  // Two buffers per file, not per record.
  std::string keyBuffer(255, '\0');
  // Large enough for the longest value: a field of 65535 means 65534 bytes.
  std::string valueBuffer(65535, '\0');
  while (reader.CanPeek()) {
    uint8_t flag = reader.U8();
    uint8_t keyLength = reader.U8();
    uint16_t valueField = reader.U16();
    // A flagged record is its 4-byte head alone, so the next head follows directly and its lengths
    // are not skipped over.
    if (flag != 0) continue;
    reader.Read(keyBuffer.data(), keyLength);
    std::string key(keyBuffer.data(), keyLength);
    std::optional<std::string> value;
    if (valueField >= 1) {
      size_t length = static_cast<size_t>(valueField) - 1;
      reader.Read(valueBuffer.data(), length);
      value = std::string(valueBuffer.data(), length);
    }
    map.Set(std::move(key), std::move(value));
  }
}

LanguageTextWriter::LanguageTextWriter(uint32_t version) {
  bytes_.assign(LanguageTextAsset::StrChecked.begin(), LanguageTextAsset::StrChecked.end());
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(version >> (8 * i)));
}

// Both limits are tested before anything is appended, so a throw leaves the table as it was. Key
// "hi" with text "abc" gives the bytes 00 02 04 00, where 4 is the length 3 plus 1, then the five
// characters.
LanguageTextWriter& LanguageTextWriter::Add(std::string_view key, std::optional<std::string_view> value) {
  if (key.size() > 255) throw std::invalid_argument("language table key longer than 255 bytes: " + std::string(key.substr(0, 40)));
  if (value && value->size() > 65534) throw std::invalid_argument("language table text longer than 65534 bytes: " + std::string(key));
  uint16_t field = value ? static_cast<uint16_t>(value->size() + 1) : 0;
  bytes_.push_back(0);
  bytes_.push_back(static_cast<uint8_t>(key.size()));
  bytes_.push_back(static_cast<uint8_t>(field & 0xFF));
  bytes_.push_back(static_cast<uint8_t>(field >> 8));
  bytes_.insert(bytes_.end(), key.begin(), key.end());
  if (value) bytes_.insert(bytes_.end(), value->begin(), value->end());
  return *this;
}

LanguageTextWriter& LanguageTextWriter::AddSkipped(uint8_t flag, uint8_t keyLength, uint16_t valueField) {
  // Flag 0 marks a text record, and Reader would take the following bytes as its key; it is
  // therefore written as 1.
  bytes_.push_back(flag == 0 ? 1 : flag);
  bytes_.push_back(keyLength);
  bytes_.push_back(static_cast<uint8_t>(valueField & 0xFF));
  bytes_.push_back(static_cast<uint8_t>(valueField >> 8));
  return *this;
}

}  // namespace StagioSDK
