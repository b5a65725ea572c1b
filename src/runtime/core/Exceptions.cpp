#include "runtime/core/Exceptions.h"

namespace sys {

namespace {
std::string WithParam(const std::string& message, const std::string& paramName) {
  return paramName.empty() ? message : message + " (Parameter '" + paramName + "')";
}
}  // namespace

ArgumentException::ArgumentException(const std::string& message, std::string paramName)
    : std::invalid_argument(WithParam(message, paramName)), baseMessage_(message), paramName_(std::move(paramName)) {}
ArgumentException::~ArgumentException() = default;

ArgumentNullException::ArgumentNullException(std::string paramName, const std::string& message)
    : ArgumentException(message, std::move(paramName)) {}
ArgumentNullException::~ArgumentNullException() = default;

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, const std::string& message)
    : ArgumentException(message, std::move(paramName)) {}
ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, std::string actualValue,
                                                         const std::string& message)
    : ArgumentException(message, std::move(paramName)), actualValue_(std::move(actualValue)) {
  full_ = std::string(std::invalid_argument::what()) + "\nActual value was " + actualValue_ + ".";
}
ArgumentOutOfRangeException::~ArgumentOutOfRangeException() = default;

IndexOutOfRangeException::IndexOutOfRangeException(const std::string& message) : std::out_of_range(message) {}
IndexOutOfRangeException::~IndexOutOfRangeException() = default;

InvalidOperationException::InvalidOperationException(const std::string& message) : std::logic_error(message) {}
InvalidOperationException::~InvalidOperationException() = default;

ObjectDisposedException::ObjectDisposedException(std::string objectName)
    : ObjectDisposedException(objectName, "Cannot access a disposed object.\nObject name: '" + objectName + "'.") {}
ObjectDisposedException::ObjectDisposedException(std::string objectName, const std::string& full)
    : InvalidOperationException(full), objectName_(std::move(objectName)) {}
ObjectDisposedException ObjectDisposedException::WithMessage(const std::string& message) {
  return ObjectDisposedException(std::string(), message);
}
ObjectDisposedException::~ObjectDisposedException() = default;

NotSupportedException::NotSupportedException(const std::string& message) : std::logic_error(message) {}
NotSupportedException::~NotSupportedException() = default;

NotImplementedException::NotImplementedException(const std::string& message) : std::logic_error(message) {}
NotImplementedException::~NotImplementedException() = default;

SerializationException::SerializationException(const std::string& message) : std::runtime_error(message) {}
SerializationException::~SerializationException() = default;

InvalidCastException::InvalidCastException(std::string message) : message_(std::move(message)) {}
InvalidCastException::~InvalidCastException() = default;

}  // namespace sys
