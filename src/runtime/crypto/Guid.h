#pragma once
// A 128-bit identifier. NewGuid makes a random version-4 value from the system's secure random
// source (tests may install a byte source). Text forms: "D" (default) xxxxxxxx-xxxx-xxxx-xxxx-
// xxxxxxxxxxxx, "N" 32 digits, "B" {D}, "P" (D), lower-case hexadecimal.
#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

class Guid {
 public:
  constexpr Guid() = default;  // the empty identifier, all zeros
  // From 16 bytes in the library's byte order (the first three fields little-endian);
  // std::invalid_argument for another length.
  explicit Guid(const std::vector<uint8_t>& bytes);

  static Guid NewGuid();
  static constexpr Guid Empty() { return Guid(); }
  // Reads the D, N, B or P form (any case); false leaves `result` unchanged.
  static bool TryParse(std::string_view text, Guid& result);
  static Guid Parse(std::string_view text);  // FormatError when unreadable

  // A byte source for NewGuid, for tests that need fixed identifiers; null restores the system's.
  static void SetRandomSource(std::function<void(uint8_t* out, size_t count)> source);

  std::string ToString(std::string_view format = {}) const;
  std::vector<uint8_t> ToByteArray() const;
  bool IsEmpty() const { return *this == Guid(); }

  constexpr bool operator==(const Guid&) const = default;
  constexpr auto operator<=>(const Guid&) const = default;

 private:
  std::array<uint8_t, 16> bytes_{};  // in text order
};

}  // namespace sys
