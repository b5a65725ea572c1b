#include "backend/core/FirebaseExceptions.h"

namespace FirebaseExt {

FirebaseError::~FirebaseError() = default;

NetworkException::NetworkException(int64_t code, const std::string& message, std::string response, std::exception_ptr inner)
    : FirebaseError("Origin: " + message + ", Response: " + response + ".", std::move(inner)),
      ResponseCode(code),
      ResponseMessage(std::move(response)) {}
NetworkException::~NetworkException() = default;
RequestStateException::~RequestStateException() = default;
NotLoginException::~NotLoginException() = default;
NullTokenException::~NullTokenException() = default;
JsonException::~JsonException() = default;

}  // namespace FirebaseExt
