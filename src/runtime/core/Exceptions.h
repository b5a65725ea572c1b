#pragma once
// The language library's programmer errors. what() is the library's full message: argument errors
// append " (Parameter 'name')" when they name a parameter, the null-argument default reads
// "Value cannot be null.", an object-disposed error built from an object name adds
// "Object name: 'name'." on a second line.
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace sys {

class ArgumentException : public std::invalid_argument {
 public:
  ArgumentException(const std::string& message, std::string paramName = {});
  ~ArgumentException() override;
  const std::string& ParamName() const { return paramName_; }
  // The message without the parameter suffix.
  const std::string& BaseMessage() const { return baseMessage_; }

 private:
  std::string baseMessage_;
  std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName, const std::string& message = "Value cannot be null.");
  ~ArgumentNullException() override;
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  static constexpr const char* DefaultMessage = "Specified argument was out of the range of valid values.";
  ArgumentOutOfRangeException(std::string paramName, const std::string& message = DefaultMessage);
  // With the value that was refused: what() adds "Actual value was {value}." on a second line.
  ArgumentOutOfRangeException(std::string paramName, std::string actualValue, const std::string& message);
  ~ArgumentOutOfRangeException() override;
  const std::string& ActualValue() const { return actualValue_; }
  const char* what() const noexcept override { return full_.empty() ? ArgumentException::what() : full_.c_str(); }

 private:
  std::string actualValue_;
  std::string full_;
};

// An index outside an array's bounds.
class IndexOutOfRangeException : public std::out_of_range {
 public:
  explicit IndexOutOfRangeException(const std::string& message = "Index was outside the bounds of the array.");
  ~IndexOutOfRangeException() override;
};

class InvalidOperationException : public std::logic_error {
 public:
  explicit InvalidOperationException(const std::string& message = "Operation is not valid due to the current state of the object.");
  ~InvalidOperationException() override;
};

class ObjectDisposedException : public InvalidOperationException {
 public:
  // The error of a named object ("Cannot access a disposed object." + its name).
  explicit ObjectDisposedException(std::string objectName);
  // An error carrying its own message and no object name.
  static ObjectDisposedException WithMessage(const std::string& message);
  ~ObjectDisposedException() override;
  const std::string& ObjectName() const { return objectName_; }

 private:
  ObjectDisposedException(std::string objectName, const std::string& full);
  std::string objectName_;
};

class NotSupportedException : public std::logic_error {
 public:
  explicit NotSupportedException(const std::string& message = "Specified method is not supported.");
  ~NotSupportedException() override;
};

class NotImplementedException : public std::logic_error {
 public:
  explicit NotImplementedException(const std::string& message = "The method or operation is not implemented.");
  ~NotImplementedException() override;
};

class SerializationException : public std::runtime_error {
 public:
  explicit SerializationException(const std::string& message = "Serialization error.");
  ~SerializationException() override;
};

class InvalidCastException : public std::bad_cast {
 public:
  explicit InvalidCastException(std::string message = "Specified cast is not valid.");
  ~InvalidCastException() override;
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace sys
