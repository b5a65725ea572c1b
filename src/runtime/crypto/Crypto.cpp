#include "runtime/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace sys {
namespace {

Bytes Digest(const EVP_MD* md, const uint8_t* data, size_t size) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (EVP_Digest(data, size, out.data(), &length, md, nullptr) != 1) return {};
  out.resize(length);
  return out;
}

const EVP_CIPHER* CipherFor(size_t keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

std::optional<Bytes> Run(bool encrypt, const Bytes& input, const Bytes& key, const Bytes& iv) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (!cipher || iv.size() != 16) return std::nullopt;
  if (!encrypt && (input.empty() || input.size() % 16 != 0)) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx) return std::nullopt;
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) return std::nullopt;
  Bytes out(input.size() + 16);
  int written = 0, tail = 0;
  if (input.size() > static_cast<size_t>(INT32_MAX - 32)) return std::nullopt;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

}  // namespace

std::string ToHex(const uint8_t* data, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 0xF];
  }
  return out;
}

Bytes Md5(const uint8_t* data, size_t size) { return Digest(EVP_md5(), data, size); }
Bytes Sha256(const uint8_t* data, size_t size) { return Digest(EVP_sha256(), data, size); }

Bytes RandomBytes(size_t count) {
  Bytes out(count);
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
    throw std::runtime_error("The system's random source failed.");
  }
  return out;
}

std::optional<Bytes> AesCbcEncrypt(const Bytes& plain, const Bytes& key, const Bytes& iv) {
  return Run(true, plain, key, iv);
}

std::optional<Bytes> AesCbcDecrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
  return Run(false, cipher, key, iv);
}

}  // namespace sys
