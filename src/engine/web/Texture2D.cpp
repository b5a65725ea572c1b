/*
 * Finds out whether bytes are a PNG or a JPEG, and how large the picture is, from the header
 * alone. FromEncoded tries PNG, then JPEG, and builds a texture from the first that gives a size.
 * Both readers check bounds before they read and write w and h only on success.
 */
#include "engine/web/Texture2D.h"

#include <utility>

namespace engine {

namespace {

uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}
uint32_t Be16(const std::vector<uint8_t>& b, size_t at) { return (uint32_t(b[at]) << 8) | uint32_t(b[at + 1]); }

bool PngSize(const std::vector<uint8_t>& b, int32_t& w, int32_t& h) {
  static constexpr uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  // 8 signature bytes, 4 of chunk length, 4 of chunk type, then width at 16 and height at 20,
  // which ends at 24.
  if (b.size() < 24) return false;
  for (size_t i = 0; i < 8; ++i)
    if (b[i] != kSignature[i]) return false;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
  const uint32_t width = Be32(b, 16), height = Be32(b, 20);
  // Larger values would not fit int32_t.
  if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return false;
  w = static_cast<int32_t>(width);
  h = static_cast<int32_t>(height);
  return true;
}

// Walks the marker segments up to the first start-of-frame, which carries the size.
bool JpegSize(const std::vector<uint8_t>& b, int32_t& w, int32_t& h) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  size_t at = 2;
  while (at + 1 < b.size()) {
    if (b[at] != 0xFF) return false;
    while (at < b.size() && b[at] == 0xFF) ++at;  // fill bytes
    if (at >= b.size()) return false;
    const uint8_t marker = b[at++];
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return false;  // end of image or scan before any frame
    if (at + 2 > b.size()) return false;
    // The length counts its own two bytes. For FF E0 00 10 at offset 2, at is 4 here and the
    // length 16, so the next marker is looked for at 20.
    const uint32_t length = Be16(b, at);
    if (length < 2 || at + length > b.size()) return false;
    // C4, C8 and CC lie in the frame range but are no frame headers.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Two length bytes, one of precision, two of height and two of width.
      if (length < 7) return false;
      const uint32_t height = Be16(b, at + 3), width = Be16(b, at + 5);
      if (width == 0 || height == 0) return false;
      w = static_cast<int32_t>(width);
      h = static_cast<int32_t>(height);
      return true;
    }
    at += length;
  }
  return false;
}

}  // namespace

// An unreadable texture keeps its size and format but drops the bytes.
Texture2D::Texture2D(int32_t width, int32_t height, Format format, std::vector<uint8_t> encoded, bool readable)
    : width_(width), height_(height), format_(format), encoded_(readable ? std::move(encoded) : std::vector<uint8_t>{}),
      readable_(readable) {}

Texture2D::~Texture2D() = default;

std::shared_ptr<Texture2D> Texture2D::FromEncoded(const std::vector<uint8_t>& bytes, bool readable) {
  int32_t w = 0, h = 0;
  if (PngSize(bytes, w, h)) return std::make_shared<Texture2D>(w, h, Format::Png, bytes, readable);
  if (JpegSize(bytes, w, h)) return std::make_shared<Texture2D>(w, h, Format::Jpeg, bytes, readable);
  return nullptr;
}

}  // namespace engine
