#pragma once
// Digests and symmetric encryption over OpenSSL. Failures are results, never exceptions or
// crashes: a wrong key, a wrong size or corrupt data gives an empty optional.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string BytesToString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
// Lower-case hexadecimal, two digits per byte.
std::string ToHex(const uint8_t* data, size_t size);
inline std::string ToHex(const Bytes& bytes) { return ToHex(bytes.data(), bytes.size()); }

Bytes Md5(const uint8_t* data, size_t size);
Bytes Sha256(const uint8_t* data, size_t size);
inline std::string Md5Hex(std::string_view data) {
  return ToHex(Md5(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}
inline std::string Md5Hex(const Bytes& data) { return ToHex(Md5(data.data(), data.size())); }
inline std::string Sha256Hex(std::string_view data) {
  return ToHex(Sha256(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}
inline std::string Sha256Hex(const Bytes& data) { return ToHex(Sha256(data.data(), data.size())); }

// Bytes from the system's secure random source (an initialisation vector, a key).
Bytes RandomBytes(size_t count);

// AES in CBC mode with PKCS#7 padding. The key is 16, 24 or 32 bytes (AES-128/192/256), the
// vector 16 bytes; anything else fails. Decryption fails on a wrong key or damaged data whenever
// the padding does not check out.
std::optional<Bytes> AesCbcEncrypt(const Bytes& plain, const Bytes& key, const Bytes& iv);
std::optional<Bytes> AesCbcDecrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv);

}  // namespace sys
