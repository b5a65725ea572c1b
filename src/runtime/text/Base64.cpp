/*
 * Converts bytes to Base64 text and back, matching three bytes to four characters of six bits
 * each. Both decoding overloads run the one Decode template and differ only in the container it
 * fills. White space is stripped first, so grouping by four and counting the padding work on the
 * characters that remain.
 */
#include "runtime/text/Base64.h"

namespace sys {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Fills a local and assigns it only at the end, which is what leaves the caller's container
// untouched on failure. Empty text succeeds with an empty result.
template <class Out>
bool Decode(std::string_view text, Out& result) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    clean += c;
  }
  if (clean.size() % 4 != 0) return false;
  // Only the last two characters are counted, so "A===" gives 2 and the loop refuses it: its '='
  // at k = 1 comes before 4 - 2.
  size_t padding = 0;
  if (!clean.empty() && clean.back() == '=') ++padding;
  if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++padding;
  Out out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    bool last = i + 4 == clean.size();
    int v[4];
    for (int k = 0; k < 4; ++k) {
      char c = clean[i + k];
      if (c == '=') {
        if (!last || k < 4 - static_cast<int>(padding)) return false;
        v[k] = 0;
      } else {
        v[k] = Value(c);
        if (v[k] < 0) return false;
      }
    }
    // "TQ==" gives 19, 16, 0, 0, so triple is 0x4D0000 and, with a padding of 2, only the byte
    // 0x4D is written.
    uint32_t triple = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out.push_back(static_cast<typename Out::value_type>((triple >> 16) & 0xFF));
    if (!last || padding < 2) out.push_back(static_cast<typename Out::value_type>((triple >> 8) & 0xFF));
    if (!last || padding < 1) out.push_back(static_cast<typename Out::value_type>(triple & 0xFF));
  }
  result = std::move(out);
  return true;
}

}  // namespace

std::string Base64Encode(const uint8_t* data, size_t size) {
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for sizes 0 and 1.
  for (; i + 2 < size; i += 3) {
    uint32_t t = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out += kAlphabet[(t >> 18) & 63];
    out += kAlphabet[(t >> 12) & 63];
    out += kAlphabet[(t >> 6) & 63];
    out += kAlphabet[t & 63];
  }
  if (size - i == 1) {
    uint32_t t = data[i] << 16;
    out += kAlphabet[(t >> 18) & 63];
    out += kAlphabet[(t >> 12) & 63];
    out += "==";
  } else if (size - i == 2) {
    uint32_t t = (data[i] << 16) | (data[i + 1] << 8);
    out += kAlphabet[(t >> 18) & 63];
    out += kAlphabet[(t >> 12) & 63];
    out += kAlphabet[(t >> 6) & 63];
    out += '=';
  }
  return out;
}

bool Base64Decode(std::string_view text, std::vector<uint8_t>& bytes) { return Decode(text, bytes); }
bool Base64Decode(std::string_view text, std::string& bytes) { return Decode(text, bytes); }

}  // namespace sys
