#pragma once
// Raised for a format string or a text that cannot be read in the requested form.
#include <stdexcept>
#include <string>

namespace sys {

class FormatError : public std::invalid_argument {
 public:
  explicit FormatError(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace sys
