#pragma once
// The service's result envelope: {"result": …, "code": 200, "message": ""}. "code" is required;
// "result" may be absent or null (error envelopes carry null).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "backend/service/ValueText.h"
#include "runtime/json/JsonConvert.h"

namespace FirebaseExt::Service {

template <class T>
class ResponseResult {
 public:
  ResponseResult() = default;
  ResponseResult(std::optional<T> result, int32_t code) : Result(std::move(result)), Code(code) {}
  ResponseResult(std::optional<T> result, int32_t code, std::string message)
      : Result(std::move(result)), Code(code), Message(std::move(message)) {}

  std::optional<T> Result;
  int32_t Code = 0;
  std::string Message;

  bool Success() const { return Code >= 200 && Code <= 299; }
  std::string ToString() const {
    return "Result: " + (Result ? ValueText(*Result) : std::string()) + ", Code: " + std::to_string(Code) +
           ", Message: " + Message;
  }

  void ReadJson(const sys::Json& in) {
    RequireMember(in, "code");
    sys::ReadFields(in, *this);
  }

  SYS_JSON_FIELDS_EX(ResponseResult, (Result, ReadWrite, "result"), (Code, ReadWrite, "code"),
                     (Message, ReadWrite, "message"))
};

}  // namespace FirebaseExt::Service
