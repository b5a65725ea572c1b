#pragma once
// The framework's exception: a message and the offending type.
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "runtime/core/TypeName.h"

namespace Vosk {

class VoskException : public std::runtime_error {
 public:
  VoskException(std::string message, const sys::TypeInfo* invalidType = nullptr)
      : std::runtime_error(std::move(message)), invalidType_(invalidType) {}
  // The type that caused the error (null when none applies).
  const sys::TypeInfo* InvalidType() const { return invalidType_; }

 private:
  const sys::TypeInfo* invalidType_;
};

// An object used in a role it does not implement.
class InvalidCastException : public std::bad_cast {
 public:
  explicit InvalidCastException(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace Vosk
