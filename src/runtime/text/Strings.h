#pragma once
// Ordinal text helpers over UTF-8. Case mapping is ASCII only; white space is the language's
// set (ASCII controls \t..\r, blank, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029,
// U+202F, U+205F, U+3000). Widths count UTF-16 units.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Negative, zero or positive, by bytes (the order of code points).
int CompareOrdinal(std::string_view a, std::string_view b);
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);

inline bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
inline bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

enum class SplitOptions { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2, RemoveEmptyAndTrim = 3 };
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
// An empty separator gives the whole text as the only entry.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);

bool IsWhiteSpace(char32_t c);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// Trims the given ASCII characters.
std::string Trim(std::string_view text, std::string_view chars);

// Every occurrence of `from` replaced; an empty `from` raises std::invalid_argument.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// A null text is an empty view here.
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
bool IsNullOrWhiteSpace(std::string_view text);

// Pads to totalWidth UTF-16 units (negative width raises std::out_of_range).
std::string PadLeft(std::string_view text, int32_t totalWidth, char pad = ' ');
std::string PadRight(std::string_view text, int32_t totalWidth, char pad = ' ');

}  // namespace sys
