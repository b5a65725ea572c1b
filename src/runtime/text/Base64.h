#pragma once
// Standard Base64 with '=' padding. Decoding skips blanks, tabs and line breaks and fails (false,
// output untouched) on any other character, a bad length or misplaced padding.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

std::string Base64Encode(const uint8_t* data, size_t size);
inline std::string Base64Encode(const std::vector<uint8_t>& bytes) { return Base64Encode(bytes.data(), bytes.size()); }
inline std::string Base64Encode(std::string_view bytes) {
  return Base64Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
bool Base64Decode(std::string_view text, std::vector<uint8_t>& bytes);
bool Base64Decode(std::string_view text, std::string& bytes);

}  // namespace sys
