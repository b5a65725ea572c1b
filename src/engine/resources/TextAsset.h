#pragma once
// A text or binary asset: its bytes as loaded; text() without a leading UTF-8 byte-order mark.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class TextAsset : public Object {
 public:
  TextAsset() = default;
  explicit TextAsset(std::string text) : data_(std::move(text)) {}

  std::string text() const {
    if (data_.size() >= 3 && static_cast<unsigned char>(data_[0]) == 0xEF &&
        static_cast<unsigned char>(data_[1]) == 0xBB && static_cast<unsigned char>(data_[2]) == 0xBF) {
      return data_.substr(3);
    }
    return data_;
  }
  std::vector<uint8_t> bytes() const { return std::vector<uint8_t>(data_.begin(), data_.end()); }
  int64_t dataSize() const { return static_cast<int64_t>(data_.size()); }
  std::string ToString() const { return text(); }

 private:
  std::string data_;
};

}  // namespace engine
