#pragma once
// A picture as the engine keeps it: its size read from the PNG or JPEG header, and its encoded
// bytes while it stays readable. No pixels are decoded (nothing is drawn here).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D {
 public:
  enum class Format { Png, Jpeg };

  Texture2D(int32_t width, int32_t height, Format format, std::vector<uint8_t> encoded, bool readable);
  ~Texture2D();

  // The picture an encoded PNG or JPEG describes; null for anything else (a truncated header too).
  static std::shared_ptr<Texture2D> FromEncoded(const std::vector<uint8_t>& bytes, bool readable);

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  Format format() const { return format_; }
  bool isReadable() const { return readable_; }
  // The encoded bytes; empty once the picture is not readable.
  const std::vector<uint8_t>& encoded() const { return encoded_; }

 private:
  int32_t width_;
  int32_t height_;
  Format format_;
  std::vector<uint8_t> encoded_;
  bool readable_;
};

}  // namespace engine
