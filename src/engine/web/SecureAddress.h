#pragma once
// Service addresses that carry tokens, saves or downloads are https only: a settings reader checks
// each such address with IsHttpsAddress and refuses any other (plain http included) with a line
// that names the setting, so that no file can move the game's traffic into the clear.
#include <string_view>

namespace engine {

// "https://" (any case) followed by something.
inline bool IsHttpsAddress(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != scheme[i]) return false;
  }
  return true;
}

}  // namespace engine
