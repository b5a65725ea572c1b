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
  ArgumentOutOfRangeException(std::string paramName, const std::string& message);
  ~ArgumentOutOfRangeException() override;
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
