#pragma once
// The client's own errors. Each carries a message and may carry the error that caused it.
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

#include "runtime/json/JsonConvert.h"

namespace FirebaseExt {

class FirebaseError : public std::runtime_error {
 public:
  explicit FirebaseError(const std::string& message, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner_(std::move(inner)) {}
  ~FirebaseError() override;
  const std::exception_ptr& InnerException() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

// A request that the service or the network failed. Message: "Origin: " + message + ", Response: "
// + response + ".".
class NetworkException : public FirebaseError {
 public:
  NetworkException(int64_t code, const std::string& message, std::string response, std::exception_ptr inner = nullptr);
  ~NetworkException() override;

  int64_t ResponseCode;         // the HTTP status, 0 when there was no answer
  std::string ResponseMessage;  // the answer's body, possibly empty

  // The answer's body read as JSON into a T (a bad body raises sys::JsonError).
  template <class T>
  T CovertResponse() const {
    return sys::FromJsonString<T>(ResponseMessage);
  }
};

// A request that was not sent because a precondition failed.
class RequestStateException : public FirebaseError {
 public:
  explicit RequestStateException(const std::string& message, std::exception_ptr inner = nullptr)
      : FirebaseError(message, std::move(inner)) {}
  ~RequestStateException() override;
};

class NotLoginException : public RequestStateException {
 public:
  explicit NotLoginException(std::exception_ptr inner = nullptr) : RequestStateException("User not login.", std::move(inner)) {}
  ~NotLoginException() override;
};

class NullTokenException : public RequestStateException {
 public:
  explicit NullTokenException(std::exception_ptr inner = nullptr)
      : RequestStateException("Require user id token failed.", std::move(inner)) {}
  ~NullTokenException() override;
};

// An answer that is not the expected JSON.
class JsonException : public FirebaseError {
 public:
  explicit JsonException(const std::string& message, std::exception_ptr inner = nullptr)
      : FirebaseError(message, std::move(inner)) {}
  ~JsonException() override;
};

}  // namespace FirebaseExt
